#pragma once

#include "Game/Core/Results/CommandResultHandlerBase.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAMagicWandBoosterCommand.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace parlor {
class GameMenuScreenPresenter;
}

namespace parlor::arrowsaway {

class ARAGameWidget;
class ARALineWidget;

// Plays the magic wand's result under the HUD's effect, the boosters locked: once the effect has
// appeared its arrows are struck one after another, 2 frames apart, each line destroyed at the
// end of its own strike and the last one handed to the board's arrow-removed flow (the win when
// the board is empty). Leaving the level ends the sequence without finishing the booster.
class ARAMagicWandBoosterResultHandler final : public CommandResultHandlerBase<ARAMagicWandBoosterCommand::Result> {
public:
    static constexpr int StrikeIntervalFrames = 2;

    ARAMagicWandBoosterResultHandler(ARAGameWidget* gameWidget, GameMenuScreenPresenter* menuPresenter);

protected:
    void HandleInternal(const ARAMagicWandBoosterCommand::Result& result, const CommandContext& context) override;

private:
    engine::Task<void> Strike(ARAMagicWandBoosterCommand::Result result, bool levelWon);
    static engine::Task<void> DestroyWhenStruck(engine::Task<void> strike, engine::Ref<ARAGameWidget> gameWidget,
                                                engine::Ref<ARALineWidget> lineWidget);

    engine::Ref<ARAGameWidget> _gameWidget;
    GameMenuScreenPresenter* _menuPresenter = nullptr;
};

}  // namespace parlor::arrowsaway
