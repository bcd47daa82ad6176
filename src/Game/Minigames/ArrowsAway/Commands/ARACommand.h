#pragma once

#include <memory>
#include <string>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Framework/Vantor/Commands/VTInternalCommand.h"
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor::arrowsaway {

// Base of the commands that read and change an arrows-away level: keeps the level's container
// current (null while no level is set up).
template <class TBase>
class ARACommand : public TBase {
public:
    using TBase::TBase;
    void UpdateContainers() override {
        _modelContainer = this->_containerService ? this->_containerService->template GetContainer<ARAModelContainer>() : nullptr;
    }

protected:
    std::shared_ptr<ARAModelContainer> _modelContainer;
};

// The result of a command without parameters or status of its own; each such command derives a
// type of its own from it, so that a listener tells the results of one chain apart.
struct ARAPlainResult : VTCommandResult<VTCommand<>::Params> {};

// "Level is either lost: True or solved: False".
std::string LevelOverMessage(const ARAModelContainer& level);

// The win flow, then (unless `tryLose` is false or the win ran) the lose flow: each command is
// checked afresh and executed when it may run, as a child of the running command.
void RunWinThenLoseFlow(CommandService& commands, bool tryLose);

}  // namespace parlor::arrowsaway
