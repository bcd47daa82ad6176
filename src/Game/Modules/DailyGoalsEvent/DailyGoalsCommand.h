#pragma once

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsEventModelContainer.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

// Base of the commands that change the running daily-goals event: beside the meta container it
// keeps the event's container current, null while no event runs, and resolves the config service.
template <class TParams, class TStatus = void, class TResult = void>
class DailyGoalsCommand : public GameMetaCommand<TParams, TStatus, TResult> {
public:
    using GameMetaCommand<TParams, TStatus, TResult>::GameMetaCommand;
    void Init(ContextBase& context) override {
        GameMetaCommand<TParams, TStatus, TResult>::Init(context);
        _configService = &context.GetService<ConfigService>();
    }
    void UpdateContainers() override {
        GameMetaCommand<TParams, TStatus, TResult>::UpdateContainers();
        _dailyGoalsContainer =
            this->_containerService ? this->_containerService->template GetContainer<DailyGoalsEventModelContainer>() : nullptr;
    }

protected:
    ConfigService* _configService = nullptr;
    std::shared_ptr<DailyGoalsEventModelContainer> _dailyGoalsContainer;
};

}  // namespace parlor
