#pragma once

#include <chrono>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

// Base of the commands that change the lives record: the lives provider, the config service and
// the record itself. Lives are never counted directly; these commands move the two stamps.
template <class TParams, class TStatus = void>
class LivesCommandBase : public GameMetaCommand<TParams, TStatus> {
public:
    static constexpr const char* NoSaveMessage = "No save to change lives in.";

    using GameMetaCommand<TParams, TStatus>::GameMetaCommand;

    void Init(ContextBase& context) override {
        GameMetaCommand<TParams, TStatus>::Init(context);
        _livesDataProvider = &context.GetService<LivesDataProvider>();
        _configService = &context.GetService<ConfigService>();
    }

protected:
    LivesModel& Lives() { return this->_gameMetaModelContainer->LivesModel; }
    bool HasSave(typename GameMetaCommand<TParams, TStatus>::Status& status) const {
        if (this->_gameMetaModelContainer) return true;
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    std::chrono::seconds Interval() const { return std::chrono::seconds(_livesDataProvider->GetRegenerationIntervalSeconds()); }
    std::int64_t MaxLives() const { return _livesDataProvider->GetMaxLives(); }

    LivesDataProvider* _livesDataProvider = nullptr;
    ConfigService* _configService = nullptr;
};

}  // namespace parlor
