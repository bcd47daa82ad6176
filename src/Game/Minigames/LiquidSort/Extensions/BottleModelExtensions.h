#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Game/Minigames/LiquidSort/Models/BottleModel.h"

namespace parlor::liquidsort {

// Reordering a bottle's units by whole runs for the shuffle booster.
struct BottleModelExtensions {
    using Group = std::vector<BottleItemModel>;
    // Per group: the colour of its first unit (none when that one is hidden) and its length.
    using Signature = std::vector<std::pair<BottleItemConfigReference, int>>;
    // An integer in [0, n).
    using NextRandom = std::function<int(int n)>;

    // The filled units bottom up in groups: a run of visible units of one colour, or one hidden unit.
    static std::vector<Group> CutIntoGroups(const BottleModel& bottle);
    // The groups in their order bottom up, then the bottle's empty slots.
    static std::vector<BottleItemModel> Assemble(const std::vector<Group>& groups, int capacity);
    // A new slot list: the groups shuffled so the visible order changes.
    static std::vector<BottleItemModel> ShuffleBottle(const BottleModel& bottle, const NextRandom& next = {});
    static void ShuffleUnitsWithVisibleChange(std::vector<Group>& groups, const NextRandom& next = {});
    static Signature GetVisibleSignature(const std::vector<Group>& groups);
    static bool VisibleSignaturesEqual(const Signature& a, const Signature& b);
    // Every order of the groups whose visible signature differs from the bottle's, each slot list once.
    static std::vector<std::vector<BottleItemModel>> VisiblyDifferentOrders(const BottleModel& bottle);
};

}  // namespace parlor::liquidsort
