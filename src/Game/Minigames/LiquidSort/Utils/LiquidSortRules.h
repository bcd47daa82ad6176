#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Game/Minigames/LiquidSort/Models/BottleModel.h"
#include "Game/Minigames/LiquidSort/Utils/PourPlan.h"
#include "Game/Minigames/LiquidSort/Utils/TargetOffer.h"

namespace parlor::liquidsort {

// The rules of liquid sort as plain functions over bottles: the commands call them, and so can a
// level generator or solver that has no command service. Bottles are named by their index in
// the list; bottles that do not change may be shared between lists.
struct LiquidSortRules {
    using Bottles = std::span<const std::shared_ptr<BottleModel>>;

    static constexpr const char* NoRoomMessage = "Target Rod has no room for rod item.";
    static constexpr const char* SourceFilledMessage = "Source bottle is filled";
    static constexpr const char* SourceCoveredMessage = "Source bottle is covered";
    static constexpr const char* SourceFrozenMessage = "Source bottle is frozen";
    static constexpr const char* SourceEmptyMessage = "Source bottle is empty";
    static constexpr const char* DifferentTypesMessage = "Target Rod had different item types.";
    // A pour into its own bottle would lift the run upwards and leave a gap below it.
    static constexpr const char* SameBottleMessage = "Source and target bottle are the same.";
    static constexpr const char* NotHiddenMessage = "Next item is not hidden";
    static constexpr const char* NotCompletedMessage = "Bottle is not completed";
    static constexpr const char* NoColorMessage = "Bottle has no color";

    // May the bottle be poured from: refused for a completed, veiled, frozen or empty bottle, in
    // that order. A bottle whose topmost unit is hidden passes with a run of 0 units.
    static bool CanPourFrom(const BottleModel& source, BottleTopRun& run, const char*& reason);
    // The whole slot walk of a target; a veiled or frozen bottle offers no slot.
    static TargetOffer ScanTarget(const BottleModel& target);
    // The pour rule on two bottles. A hidden top may be poured (moving nothing) only into a
    // bottle without a visible unit.
    static bool CanPour(const BottleModel& source, const BottleModel& target, PourPlan& plan);
    // Moves an allowed plan's units: the run lands in the target's lowest empty slots.
    static void Pour(BottleModel& source, BottleModel& target, const PourPlan& plan);
    // Takes back a pour made with that plan: every unit returns to the slot it came from and a
    // completion it made is cleared. Reveals, veils and thaws stay as they are.
    static void UndoPour(BottleModel& source, BottleModel& target, const PourPlan& plan);

    // The hidden run on top of the bottle: its top slot and its units of the top's colour.
    static bool TryGetHiddenTop(const BottleModel& bottle, int& topIndex, int& count);
    static void Reveal(BottleModel& bottle, int topIndex, int count);

    // The other veiled bottles the completed bottle's colour lifts, ascending; the reason when
    // the bottle cannot lift any.
    static std::vector<int> VeilsLiftedBy(Bottles bottles, int completedIndex, const char*& reason);
    // A bottle's neighbours on its platform row; -1 where there is none, and both -1 without rows.
    static void GetAdjacentBottleIndices(const std::optional<std::vector<int>>& platformSizes, int bottleIndex, int& left,
                                         int& right);
    // The frozen row neighbours of a completed bottle, left first.
    static std::vector<int> FrozenNeighboursOf(Bottles bottles, const std::optional<std::vector<int>>& platformSizes,
                                               int completedIndex, const char*& reason);

    // The first bottle neither completed nor empty; -1 when the level is solved.
    static int FirstUnfinishedBottle(Bottles bottles);
    static bool IsSolved(Bottles bottles) { return FirstUnfinishedBottle(bottles) < 0; }
    // Some empty bottle that is neither veiled nor frozen.
    static bool HasEmptyBottle(Bottles bottles);
    // No ordered pair of different bottles allows a pour of a whole run.
    static bool HasNoMoves(Bottles bottles);
    // Not solved, no usable empty bottle and no whole-run pour. A solved board is never lost.
    static bool IsLost(Bottles bottles) { return !IsSolved(bottles) && !HasEmptyBottle(bottles) && HasNoMoves(bottles); }
};

}  // namespace parlor::liquidsort
