/*
 * Reorders a bottle's filled units by whole groups, either into one shuffled slot list or into a
 * list of the possible ones. Both paths cut the slots into groups, rearrange the groups and
 * compare visible signatures with the starting one, to catch an order that looks unchanged. The
 * groups are then laid out again at the bottle's capacity. The bottle itself is only read.
 */
#include "Game/Minigames/LiquidSort/Extensions/BottleModelExtensions.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"

namespace parlor::liquidsort {

namespace {

// Past this many groups the orders are sampled rather than all listed.
constexpr std::size_t MostGroupsListed = 6;
constexpr int SampledOrders = 720;

int EngineRandom(int n) { return engine::Random::Range(0, n); }

// Hidden units are compared by their real config too, so two lists that look alike but hide
// different colours count as different.
bool SameSlots(const std::vector<BottleItemModel>& a, const std::vector<BottleItemModel>& b) {
    return std::ranges::equal(a, b, [](const BottleItemModel& x, const BottleItemModel& y) {
        return x.IsHidden == y.IsHidden && x.Config.Uuid() == y.Config.Uuid();
    });
}

}  // namespace

// Bottom up, red red hidden red gives three groups: [red red], [hidden], [red]. A hidden unit
// closes the open run, so the red above it cannot join the reds below.
std::vector<BottleModelExtensions::Group> BottleModelExtensions::CutIntoGroups(const BottleModel& bottle) {
    std::vector<Group> groups;
    bool open = false;
    for (const BottleItemModel& item : bottle.Items) {
        // An empty slot is dropped without closing the run.
        if (item.IsEmpty()) continue;
        if (item.IsHidden) {
            groups.push_back({item});
            open = false;
        } else if (open && groups.back().front().SameColor(item)) {
            groups.back().push_back(item);
        } else {
            groups.push_back({item});
            open = true;
        }
    }
    return groups;
}

std::vector<BottleItemModel> BottleModelExtensions::Assemble(const std::vector<Group>& groups, int capacity) {
    std::vector<BottleItemModel> items;
    for (const Group& group : groups) items.insert(items.end(), group.begin(), group.end());
    // Taking the larger of the two sizes means the resize can only add slots, never cut off units.
    items.resize(static_cast<std::size_t>(std::max(capacity, static_cast<int>(items.size()))));
    return items;
}

std::vector<BottleItemModel> BottleModelExtensions::ShuffleBottle(const BottleModel& bottle, const NextRandom& next) {
    std::vector<Group> groups = CutIntoGroups(bottle);
    ShuffleUnitsWithVisibleChange(groups, next);
    return Assemble(groups, bottle.Capacity());
}

// Shuffles in place, filling positions from the last down to the second. With three groups, the
// first draw picks one of 0 to 2 for position 2, the next one of 0 to 1 for position 1.
void BottleModelExtensions::ShuffleUnitsWithVisibleChange(std::vector<Group>& groups, const NextRandom& next) {
    if (groups.size() < 2) return;
    const Signature before = GetVisibleSignature(groups);
    // With no generator given, the engine's is wrapped in a temporary, which this const reference
    // keeps alive until the method returns.
    const NextRandom& draw = next ? next : NextRandom(&EngineRandom);
    for (std::size_t n = groups.size(); n > 1;) {
        // The draw indexes the groups directly, so it must stay within [0, n).
        const auto k = static_cast<std::size_t>(draw(static_cast<int>(n)));
        --n;
        std::swap(groups[n], groups[k]);
    }
    if (!VisibleSignaturesEqual(GetVisibleSignature(groups), before)) return;
    const auto visible = std::ranges::find_if(groups, [](const Group& group) { return !group.front().IsHidden; });
    // With hidden groups only, each order has the same signature, so no swap could show a change.
    if (visible == groups.end()) return;
    const auto index = static_cast<std::size_t>(visible - groups.begin());
    // One swap forces the change. If the lowest visible group is at 2, it trades places with the
    // hidden group at 0. If it is at 0, it trades with group 1, which is hidden or of another
    // colour, because CutIntoGroups joins equal neighbours.
    std::swap(groups[0], groups[index == 0 ? 1 : index]);
}

BottleModelExtensions::Signature BottleModelExtensions::GetVisibleSignature(const std::vector<Group>& groups) {
    Signature signature;
    for (const Group& group : groups) {
        // Skipping empty groups keeps front() valid below.
        if (group.empty()) continue;
        signature.emplace_back(group.front().IsHidden ? BottleItemConfigReference() : group.front().Config,
                               static_cast<int>(group.size()));
    }
    return signature;
}

bool BottleModelExtensions::VisibleSignaturesEqual(const Signature& a, const Signature& b) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return x.first.Uuid() == y.first.Uuid() && x.second == y.second; });
}

// For the groups red, hidden, red with equal reds, the six permutations give three distinct slot
// lists. One of them is the starting order, so two are returned. The result is empty for fewer
// than two groups or for hidden groups only.
std::vector<std::vector<BottleItemModel>> BottleModelExtensions::VisiblyDifferentOrders(const BottleModel& bottle) {
    const std::vector<Group> groups = CutIntoGroups(bottle);
    const Signature before = GetVisibleSignature(groups);
    std::vector<std::vector<BottleItemModel>> orders;
    const auto consider = [&](const std::vector<std::size_t>& order) {
        std::vector<Group> arranged;
        for (const std::size_t index : order) arranged.push_back(groups[index]);
        if (VisibleSignaturesEqual(GetVisibleSignature(arranged), before)) return;
        std::vector<BottleItemModel> items = Assemble(arranged, bottle.Capacity());
        if (std::ranges::none_of(orders, [&](const auto& known) { return SameSlots(known, items); })) orders.push_back(std::move(items));
    };
    std::vector<std::size_t> order(groups.size());
    // next_permutation lists all orders only when it starts from the ascending one.
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Six groups give 720 permutations, as many as the samples drawn for larger bottles. Above
    // six, the result holds just the distinct orders the sampling hit and may lack some.
    if (groups.size() <= MostGroupsListed) {
        do consider(order);
        while (std::next_permutation(order.begin(), order.end()));
    } else {
        for (int sample = 0; sample < SampledOrders; ++sample) {
            for (std::size_t n = order.size(); n > 1;) {
                const auto k = static_cast<std::size_t>(EngineRandom(static_cast<int>(n)));
                --n;
                std::swap(order[n], order[k]);
            }
            consider(order);
        }
    }
    return orders;
}

}  // namespace parlor::liquidsort
