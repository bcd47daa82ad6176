/*
 * Plays pours on boards that share bottles through shared pointers, so copying a board copies only
 * the pointers. Pour asks the rules first, then swaps in private copies of the bottles it is about
 * to change and runs the follow-ups on them. Boards come either from a container in play or from a
 * level, which passes through the game's set-up steps before its slots become bottles.
 */
#include "LiquidSortBoard.h"

#include <fmt/format.h>

#include "Game/Minigames/LiquidSort/Commands/SetupLiquidSortLevelCommand.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"

namespace parlor::liquidsort {

namespace {

using columnsort::RodData;
using columnsort::RodElement;
using columnsort::RodType;

// The bottle at `index` as this board's own copy, so a change leaves the boards it is shared with.
BottleModel& Own(std::vector<std::shared_ptr<BottleModel>>& bottles, int index) {
    auto& bottle = bottles[static_cast<std::size_t>(index)];
    // The slot is repointed to a fresh copy before any write; writing through the old pointer
    // would change every board that shares the bottle.
    bottle = std::make_shared<BottleModel>(*bottle);
    return *bottle;
}

}  // namespace

bool LiquidSortBoard::IsLevelSolved() const { return LiquidSortRules::IsSolved(Bottles); }

bool LiquidSortBoard::IsLevelFailed() const { return LiquidSortRules::IsLost(Bottles); }

bool LiquidSortBoard::Pour(int from, int to) {
    const int count = static_cast<int>(Bottles.size());
    if (from < 0 || from >= count || to < 0 || to >= count) return false;
    PourPlan plan;
    if (!LiquidSortRules::CanPour(*Bottles[static_cast<std::size_t>(from)], *Bottles[static_cast<std::size_t>(to)], plan)) return false;
    // Copies are made only once the rules accept, so a refused pour leaves every pointer as it
    // was.
    BottleModel& source = Own(Bottles, from);
    BottleModel& target = Own(Bottles, to);
    LiquidSortRules::Pour(source, target, plan);

    int top = 0;
    int hidden = 0;
    // Runs while `source` is still this board's bottle; the loops below may repoint slots through
    // Own.
    if (LiquidSortRules::TryGetHiddenTop(source, top, hidden)) LiquidSortRules::Reveal(source, top, hidden);
    const char* reason = nullptr;
    for (const int veiled : LiquidSortRules::VeilsLiftedBy(Bottles, to, reason)) Own(Bottles, veiled).CoverModel.reset();
    // Neighbours depend on PlatformSizes, so a board with other rows can thaw other bottles after
    // the same pour.
    if (plan.CompletesTarget)
        for (const int frozen : LiquidSortRules::FrozenNeighboursOf(Bottles, PlatformSizes, to, reason)) Own(Bottles, frozen).IsFrozen = false;
    return true;
}

LiquidSortBoard LiquidSortBoard::FromContainer(const LiquidSortModelContainer& container) {
    LiquidSortBoard board;
    board.PlatformSizes = container.PlatformSizes;
    // Each bottle is copied, so pours here never reach the container's models.
    for (const auto& bottle : container.Bottles) board.Bottles.push_back(std::make_shared<BottleModel>(*bottle));
    return board;
}

std::optional<LiquidSortBoard> LiquidSortBoard::FromLevel(const LiquidSortLevelData& level, std::string& reason) {
    // The set-up steps rewrite the level they are given, so they work on a copy and the caller's
    // level stays as read.
    LiquidSortLevelData prepared(level.LevelGuid());
    prepared.CopyFrom(level);
    int capacity = 0;
    // Order matters: the capacity found first feeds later steps, and the first failure ends the
    // chain with its reason.
    if (!SetupLiquidSortLevelCommand::GetCapacity(prepared, capacity, reason) ||
        !SetupLiquidSortLevelCommand::ReplaceRandomRods(prepared, capacity, reason) ||
        !SetupLiquidSortLevelCommand::ApplyColorsDueToOrder(prepared, reason) ||
        !SetupLiquidSortLevelCommand::CheckColorCounts(prepared, capacity, reason))
        return std::nullopt;

    LiquidSortBoard board;
    for (const RodData& rod : prepared.Rods) {
        auto bottle = std::make_shared<BottleModel>();
        for (const RodElement& slot : rod.Items) {
            BottleItemModel& item = bottle->Items.emplace_back();
            // An empty slot still adds its item, so the bottle keeps one item per slot.
            if (!slot.IsPiece()) continue;
            item.Config = ColorOf(slot.ItemData);
            item.IsHidden = slot.ElementType == columnsort::RodElementType::HiddenItem;
        }
        bottle->IsFrozen = rod.Type == RodType::Frozen;
        if (rod.Type == RodType::Covered) bottle->CoverModel = BottleCoverModel(ColorOf(rod.CoverData()));
        board.Bottles.push_back(std::move(bottle));
    }
    if (!SetupLiquidSortLevelCommand::CheckPlayable(board.Bottles, reason)) return std::nullopt;
    // The game's own row rule, over the default distribution where the shipped layouts would pick.
    const int count = static_cast<int>(board.Bottles.size());
    board.PlatformSizes = LiquidSortLayoutConfig().GetLayout(count, prepared.LayoutId, prepared.Seed()).Platforms();
    return board;
}

BottleItemConfigReference LiquidSortBoard::ColorOf(const columnsort::RodItemData& item) {
    // Kind fills the bits above the 16 of the colour, so pairs cannot collide within these masks:
    // kind 2, colour 5 gives 0x20005, plus 1 is 0x20006, padded to 32 hex digits.
    const auto kind = static_cast<unsigned>(static_cast<int>(item.Id) & 0xFF);
    const auto color = static_cast<unsigned>(static_cast<int>(item.Color) & 0xFFFF);
    return BottleItemConfigReference(SerializableGuid(fmt::format("{:032x}", (kind << 16 | color) + 1)));
}

}  // namespace parlor::liquidsort
