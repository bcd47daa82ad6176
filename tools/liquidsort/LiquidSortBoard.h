#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Minigames/ColumnSort/RodItemData.h"
#include "Game/Minigames/LiquidSort/Models/BottleModel.h"

namespace parlor::liquidsort {

class LiquidSortLevelData;
class LiquidSortModelContainer;

// A liquid-sort board played by the game's own rules (LiquidSortRules) without a command
// service: the level tools' view of a level. A pour runs the follow-ups of MoveBottleItemCommand
// in its order; bottles a pour does not change stay shared with the board it came from.
class LiquidSortBoard {
public:
    std::vector<std::shared_ptr<BottleModel>> Bottles;
    // Bottles per platform row; a completed bottle thaws its frozen row neighbours.
    std::optional<std::vector<int>> PlatformSizes;

    bool IsLevelSolved() const;
    // The rules' loss: not solved, no free empty bottle and no pour of a whole run.
    bool IsLevelFailed() const;

    // The pour from bottle `from` into bottle `to`, then the reveal of the source's hidden top,
    // the veils the target's colour lifts and, when the pour completed the target, the thaw of its
    // row neighbours. False, with the board unchanged, when the rules refuse the pour.
    bool Pour(int from, int to);

    // The level in play.
    static LiquidSortBoard FromContainer(const LiquidSortModelContainer& container);
    // The board the game's set-up gives the level (seeded random units and veils, colour order,
    // colour counts; rows from its layout id, or the default rows without one that fits); none,
    // with the set-up's reason, when the game would refuse it. Colour variants only rename colours
    // and are left out. Each colour gets its own stand-in colour config.
    static std::optional<LiquidSortBoard> FromLevel(const LiquidSortLevelData& level, std::string& reason);
    // The stand-in colour config of a unit kind and colour.
    static BottleItemConfigReference ColorOf(const columnsort::RodItemData& item);
};

}  // namespace parlor::liquidsort
