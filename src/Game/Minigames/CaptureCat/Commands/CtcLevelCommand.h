#pragma once

#include <memory>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Framework/Vantor/Commands/VTInternalCommand.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor::capturecat {

// Base of the commands that read and change a running capture-cat level: keeps the level's
// container current (null while no level is set up).
template <class TBase>
class CtcLevelCommand : public TBase {
public:
    using TBase::TBase;
    void UpdateContainers() override {
        _modelContainer = this->_containerService ? this->_containerService->template GetContainer<CaptureCatModelContainer>() : nullptr;
    }

protected:
    // The level's board; null without a level.
    CtcBoardModel* Board() const { return _modelContainer ? _modelContainer->Board.get() : nullptr; }

    std::shared_ptr<CaptureCatModelContainer> _modelContainer;
};

}  // namespace parlor::capturecat
