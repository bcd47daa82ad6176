#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortBoardText.h"
#include "support/MetaSaveFixture.h"

namespace parlor::liquidsort::test {

// The check's refusal afresh; empty when the command would run (or refuses without a text).
template <class TCommand>
inline std::string Reason(TCommand& command) {
    std::shared_ptr<const typename TCommand::Status> status;
    return command.CanExecute(status, true) ? std::string() : status->ReasonMessage;
}

// A liquid-sort level in play over the meta save, with a playing entry so a win runs the
// meta-game's level win.
class LiquidSortMoveTest : public parlor::test::MetaSaveTest {
protected:
    void Play(const std::vector<std::string>& bottles, std::optional<std::vector<int>> rows = std::nullopt) {
        if (!_booted) {
            Boot();
            StartNewGame();
            _booted = true;
        }
        containers->DestroyContainer<LiquidSortModelContainer>();
        level = std::make_shared<LiquidSortModelContainer>();
        level->Bottles = Bottles(bottles);
        level->PlatformSizes = std::move(rows);
        auto data = std::make_shared<LiquidSortLevelData>(Guid::NewGuid());
        level->LevelData = data;
        containers->SetContainer(level);
        auto& levels = Meta()->LevelProgressionModel;
        levels.CurrentlyPlayingMiniGameType = MiniGameType::LiquidSort;
        MinigameLevelEntryData entry;
        entry.LevelData = data;
        levels.CurrentlyPlayingSequenceEntry = entry;
    }
    MoveBottleItemCommand& Move(int from, int to) {
        return MoveBottleItemCommandExtensions::GetMoveBottleItemCommand(Commands(), from, to);
    }
    // The names of the liquid-sort commands a pour ran below it, in the order they finished, and
    // their result list.
    CommandContext Pour(int from, int to) {
        CommandContext seen;
        MoveBottleItemCommandExtensions::ExecuteMoveBottleItemCommand(
            Commands(), from, to, [&](const MoveBottleItemCommand::Result&, const CommandContext& context) { seen = context; });
        return seen;
    }
    template <class TResult>
    static std::vector<const TResult*> ResultsOf(const CommandContext& context) {
        std::vector<const TResult*> found;
        for (const auto& result : context.DescendentResults)
            if (const auto* typed = dynamic_cast<const TResult*>(result.get())) found.push_back(typed);
        return found;
    }

    std::shared_ptr<LiquidSortModelContainer> level;

private:
    bool _booted = false;
};

}  // namespace parlor::liquidsort::test
