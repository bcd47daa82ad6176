/*
 * Answers questions about a level's state and records which objective counted which item. Items
 * are matched by object identity, so an equal copy does not count as the same item.
 */
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"

#include <algorithm>

#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"

namespace parlor::triplematch {

const IMiniGameLevelData* TRMModelContainer::LevelDataInterface() const { return LevelData.get(); }

// Without level data the level counts as untimed.
bool TRMModelContainer::IsTimeBasedLevel() const { return LevelData && LevelData->TimeLimit > 0; }

void TRMModelContainer::RemoveObjectives(const std::vector<ObjectivePtr>& objectives) {
    // Compares pointers, so another objective of the same kind stays. The argument must not be
    // Objectives itself, as erasing would change the list being walked.
    for (const ObjectivePtr& objective : objectives) std::erase(Objectives, objective);
}

bool TRMModelContainer::IsOnField(const GameItemModel* item) const {
    return item && std::ranges::any_of(Items, [&](const auto& onField) { return onField.get() == item; });
}

TRMModelContainer::ObjectivePtr TRMModelContainer::FirstObjectiveOf(TRMGameItemType kind) const {
    const auto it = std::ranges::find(Objectives, kind, &TRMObjectiveModel::ItemType);
    return it == Objectives.end() ? nullptr : *it;
}

void TRMModelContainer::NoteCountedBy(const GameItemModel& item, ObjectivePtr objective) {
    // Null clears the entry, so the map never stores a null objective.
    if (objective) _countedBy[&item] = std::move(objective);
    else _countedBy.erase(&item);
}

TRMModelContainer::ObjectivePtr TRMModelContainer::CountedBy(const GameItemModel& item) const {
    const auto it = _countedBy.find(&item);
    return it == _countedBy.end() ? nullptr : it->second;
}

}  // namespace parlor::triplematch
