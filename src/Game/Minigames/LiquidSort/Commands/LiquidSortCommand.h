#pragma once

#include <memory>

#include "Framework/Vantor/Commands/VTInternalCommand.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor::liquidsort {

// Base of the commands that change a liquid-sort level: keeps the level's container current.
template <class TBase>
class LiquidSortCommand : public TBase {
public:
    using TBase::TBase;
    void UpdateContainers() override {
        _container = this->_containerService ? this->_containerService->template GetContainer<LiquidSortModelContainer>()
                                             : nullptr;
    }

protected:
    std::shared_ptr<LiquidSortModelContainer> _container;
};

}  // namespace parlor::liquidsort
