#pragma once

#include "Game/Core/Results/CommandResultHandlerBase.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAEraserBoosterCommand.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace parlor::arrowsaway {

class ARAGameWidget;
class ARALineWidget;

// Plays the eraser's result: the erased arrow's line leaves the board's lists and dissolves, then
// goes through the board's arrow-removed flow, which wins the level when it was the last. An
// arrow without a line was only taken from the model. Destroying the line ends the sequence.
class ARAEraserBoosterResultHandler final : public CommandResultHandlerBase<ARAEraserBoosterCommand::Result> {
public:
    explicit ARAEraserBoosterResultHandler(ARAGameWidget* gameWidget);

protected:
    void HandleInternal(const ARAEraserBoosterCommand::Result& result, const CommandContext& context) override;

private:
    static engine::Task<void> Erase(engine::Ref<ARAGameWidget> gameWidget, engine::Ref<ARALineWidget> lineWidget, bool levelWon);

    engine::Ref<ARAGameWidget> _gameWidget;
};

}  // namespace parlor::arrowsaway
