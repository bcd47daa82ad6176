#pragma once

#include <memory>

#include "Framework/Vantor/Commands/VTInternalCommand.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor::columnsortext {

// Base of the commands that change a ColumnSortExt level: keeps the level's container current.
// Without a level every command refuses with NoLevelMessage.
template <class TBase>
class ColumnSortExtCommand : public TBase {
public:
    static constexpr const char* NoLevelMessage = "No ColumnSortExt level is being played.";

    using TBase::TBase;
    void UpdateContainers() override {
        _container = this->_containerService ? this->_containerService->template GetContainer<ColumnSortExtModelContainer>()
                                             : nullptr;
    }

protected:
    std::shared_ptr<ColumnSortExtModelContainer> _container;
};

}  // namespace parlor::columnsortext
