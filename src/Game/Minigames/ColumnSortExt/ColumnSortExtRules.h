#pragma once

#include <span>

#include "Game/Minigames/ColumnSortExt/RodModel.h"

namespace parlor::columnsortext {

// What a move from one rod to another takes: as much of the source's top run as the target has
// room for.
struct RodMovePlan {
    // Items taken off the source.
    int MoveAmount = 0;
    // The length of the equal run on top of the source, and the slot of its lowest item.
    int SourceRunLength = 0;
    int SourceRunStart = -1;
    // The target's lowest empty slot; -1 when it has none.
    int TargetStart = -1;
    bool CompletesTarget = false;

    int AmountRemainingAtSource() const { return SourceRunLength - MoveAmount; }
};

// The rules of the extended column sort as plain functions over rods: the commands call them,
// and so can a level tool that has no command service. Rods are named by their index.
struct ColumnSortExtRules {
    using Rods = std::span<const RodModel>;

    static constexpr const char* SourceOutOfRangeMessage = "Source Rod index is out of range.";
    static constexpr const char* TargetOutOfRangeMessage = "Target Rod index is out of range.";
    static constexpr const char* SameRodMessage = "Source and target Rod are the same.";
    static constexpr const char* SourceCoveredMessage = "Source Rod is covered.";
    static constexpr const char* TargetCoveredMessage = "Target Rod is covered.";
    static constexpr const char* NoRoomMessage = "Target Rod has no room for rod item.";
    static constexpr const char* AlreadyCompletedMessage = "Rod is already completed";
    static constexpr const char* HiddenItemMessage = "Can't move hidden item";
    static constexpr const char* SourceEmptyMessage = "Source Rod has no rod item.";
    static constexpr const char* DifferentTypesMessage = "Target Rod had different item types.";
    static constexpr const char* NotHiddenMessage = "Next item is not hidden";
    static constexpr const char* NotCoveredMessage = "Rod is not covered";
    static constexpr const char* NotUnlockedMessage = "No completed Rod unlocks the cover";

    // Whether a tap may lift the rod's top run, and its length: refused for a covered, empty or
    // completed rod and for a hidden top.
    static bool CanLift(const RodModel& rod, int& runLength, const char*& reason);
    // The move rule. `plan` is filled as far as the checks got, also when the move is refused.
    static bool CanMove(Rods rods, int from, int to, RodMovePlan& plan, const char*& reason);
    // Moves an allowed plan's items: the top of the run keeps its order in the target's lowest
    // empty slots, the empty slots take its place; a completing move marks the target.
    static void Move(RodModel& source, RodModel& target, const RodMovePlan& plan);

    // The rod's top item when it is hidden; -1 otherwise.
    static int HiddenTopSlot(const RodModel& rod);
    // Whether a completed rod of the cover's kind lets the covered rod open.
    static bool CanOpenCover(Rods rods, int index, const char*& reason);
    // The first rod neither completed nor empty; -1 when the level is won.
    static int FirstUnfinishedRod(Rods rods);

    // The whole move with its follow-ups as MoveRodItemCommand runs them: the move, the reveal
    // of the source's hidden top and, after a completing move, the covers that open. False, with
    // the rods unchanged, when the move is refused.
    static bool Play(std::span<RodModel> rods, int from, int to);
};

}  // namespace parlor::columnsortext
