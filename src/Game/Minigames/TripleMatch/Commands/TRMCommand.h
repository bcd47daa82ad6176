#pragma once

#include <memory>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Framework/Vantor/Commands/VTInternalCommand.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor::triplematch {

// Base of the commands that read and change a triple-match level: keeps the level's container
// current (null while no level is set up).
template <class TBase>
class TRMCommand : public TBase {
public:
    static constexpr const char* NoContainerMessage = "Model Container is null";

    using TBase::TBase;
    void UpdateContainers() override {
        _modelContainer = this->_containerService ? this->_containerService->template GetContainer<TRMModelContainer>() : nullptr;
    }

protected:
    std::shared_ptr<TRMModelContainer> _modelContainer;
};

// The result of a command without parameters or status of its own; each such command derives a
// type of its own from it, so that a listener tells the results of one chain apart.
struct TRMPlainResult : VTCommandResult<VTCommand<>::Params> {};

}  // namespace parlor::triplematch
