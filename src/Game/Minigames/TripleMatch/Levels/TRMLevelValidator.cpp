/*
 * Collects, as text, the reasons a level cannot be won or shown; an empty list means none was
 * found. Validate judges the record alone and in stages: an oversized pile or a lack of objectives
 * ends it at once, then kinds and counts are tested, and the objectives' sums are compared with
 * the pile if those pass. ValidateShown asks a separate question, whether an item table can show
 * the objectives, through two lookups that the config overload builds. Neither check calls the
 * other, so a caller that needs both answers makes both calls.
 */
#include "Game/Minigames/TripleMatch/Levels/TRMLevelValidator.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include <fmt/format.h>

#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Vantor/AbstractVTAssetReferenceExtensions.h"

namespace parlor::triplematch {

namespace {

// An enum variable can hold a number that names no kind, so the range is tested on the number
// itself.
bool IsKind(TRMGameItemType kind) {
    const auto value = static_cast<std::int32_t>(kind);
    return value >= 0 && value < TRMGameItemTypeCount;
}

}  // namespace

std::vector<std::string> TRMLevelValidator::Validate(const TRMLevelData& level) {
    // Returns before anything walks the pile; exactly 300 items pass and 301 do not.
    if (level.ItemDtos.size() > static_cast<std::size_t>(MaxItems))
        return {fmt::format("The level has {} items; a level holds at most {}", level.ItemDtos.size(), MaxItems)};
    if (level.ObjectiveDtos.empty()) return {NoObjectivesMessage};
    std::vector<std::string> reasons;
    // A set, so ten items of one unknown kind give a single reason, and the kinds are reported in
    // ascending order.
    std::set<std::int32_t> unknown;
    for (const ItemDto& item : level.ItemDtos)
        if (!IsKind(item.ItemType)) unknown.insert(static_cast<std::int32_t>(item.ItemType));
    for (const std::int32_t kind : unknown)
        reasons.push_back(fmt::format("The pile holds items of kind {}, which is no item kind (0 to {})", kind, TRMGameItemTypeCount - 1));
    for (std::size_t i = 0; i < level.ObjectiveDtos.size(); ++i) {
        const ObjectiveDto& objective = level.ObjectiveDtos[i];
        if (!IsKind(objective.ItemType))
            reasons.push_back(fmt::format("Objective {} asks for kind {}, which is no item kind (0 to {})", i,
                                          static_cast<std::int32_t>(objective.ItemType), TRMGameItemTypeCount - 1));
        else if (objective.Count < 1)
            reasons.push_back(fmt::format("Objective {} ({}) asks for {} items; it could never be finished", i,
                                          TRMGameItemTypeName(objective.ItemType), objective.Count));
    }
    // The sums below rely on known kinds and counts of at least 1: a count of -3 would lower its
    // kind's sum and hide an excess.
    if (!reasons.empty()) return reasons;
    // Every collected item counts against one objective of its kind, so the objectives of a kind
    // together ask for no more items than the pile holds.
    std::set<TRMGameItemType> checked;
    for (const ObjectiveDto& objective : level.ObjectiveDtos) {
        const TRMGameItemType kind = objective.ItemType;
        // A kind already summed is skipped, so two objectives of one kind give at most one reason.
        if (!checked.insert(kind).second) continue;
        // Summed in 64 bits, since two large 32-bit counts could overflow.
        std::int64_t asked = 0;
        for (const ObjectiveDto& other : level.ObjectiveDtos)
            if (other.ItemType == kind) asked += other.Count;
        const auto held = std::ranges::count(level.ItemDtos, kind, &ItemDto::ItemType);
        // Objectives of 6 and 3 for one kind ask for 9: a pile with 6 of them gives a reason, one
        // with 9 passes.
        if (asked > held)
            reasons.push_back(fmt::format("The objectives ask for {} items of {}, but the level holds {}", asked, TRMGameItemTypeName(kind), held));
    }
    return reasons;
}

std::vector<std::string> TRMLevelValidator::ValidateShown(const TRMLevelData& level, const TRMConfig& config) {
    return ValidateShown(
        level,
        [&config](TRMGameItemType kind) {
            VTPrefabReference<> reference;
            return config.TryGetItemRefByType(kind, reference) && AbstractVTAssetReferenceExtensions::IsValid(reference);
        },
        [&config](TRMGameItemType kind) {
            VTSpriteReference icon;
            return config.TryGetItemUiIconByType(kind, icon);
        });
}

std::vector<std::string> TRMLevelValidator::ValidateShown(const TRMLevelData& level,
                                                          const std::function<bool(TRMGameItemType)>& hasTemplate,
                                                          const std::function<bool(TRMGameItemType)>& hasIcon) {
    std::vector<std::string> reasons;
    bool anyShown = false;
    for (std::size_t i = 0; i < level.ObjectiveDtos.size(); ++i) {
        const TRMGameItemType kind = level.ObjectiveDtos[i].ItemType;
        // Skipped before the template test, so an objective that is left out for its icon gives no
        // reason about its template.
        if (!hasIcon(kind)) continue;
        anyShown = true;
        if (!hasTemplate(kind))
            reasons.push_back(fmt::format("Objective {} ({}) asks for items the item table has no template to show by; it could "
                                          "never be finished",
                                          i, TRMGameItemTypeName(kind)));
    }
    // A level without objectives gives no reason here; Validate reports that case.
    if (!anyShown && !level.ObjectiveDtos.empty()) reasons.emplace_back(NoObjectiveShownMessage);
    return reasons;
}

}  // namespace parlor::triplematch
