#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Game/Containers/AbstractMinigameTimeBasedModelContainer.h"
#include "Game/Minigames/TripleMatch/Models/GameItemModel.h"
#include "Game/Minigames/TripleMatch/Models/TRMObjectiveModel.h"
#include "Game/Minigames/TripleMatch/Models/TRMTrayItems.h"

namespace parlor::triplematch {

class TRMConfig;
class TRMLevelData;

// The state of one triple-match level; never stored. The play and booster commands are its only
// writers. After every command no tray list holds 3 items, every item is in exactly one of
// Items, a tray list or neither (gone), and an objective that reached 0 has left Objectives.
class TRMModelContainer final : public AbstractMinigameTimeBasedModelContainer {
public:
    using ObjectivePtr = std::shared_ptr<TRMObjectiveModel>;

    const TRMConfig* Config = nullptr;
    std::shared_ptr<const TRMLevelData> LevelData;
    // On the field, in spawn order; items returned from the tray at the end.
    std::vector<std::shared_ptr<GameItemModel>> Items;
    // Not yet finished, in level order.
    std::vector<ObjectivePtr> Objectives;
    TRMTrayItems ItemsInTray;

    const IMiniGameLevelData* LevelDataInterface() const override;
    // Timed when the level's limit is above 0.
    bool IsTimeBasedLevel() const override;
    int ElementsCountInTray() const { return static_cast<int>(ItemsInTray.ItemCount()); }
    // Drops each of `objectives` from Objectives (those the objectives bar cannot show).
    void RemoveObjectives(const std::vector<ObjectivePtr>& objectives);

    bool IsOnField(const GameItemModel* item) const;
    // The first open objective of the kind; null when none is open.
    ObjectivePtr FirstObjectiveOf(TRMGameItemType kind) const;

    // Which open objective counted an item that waits in the tray, so that an item returned to
    // the field gives its count back to that objective only.
    void NoteCountedBy(const GameItemModel& item, ObjectivePtr objective);
    // Null when no objective counted it.
    ObjectivePtr CountedBy(const GameItemModel& item) const;
    void ForgetCounted(const GameItemModel& item) { _countedBy.erase(&item); }

private:
    std::unordered_map<const GameItemModel*, ObjectivePtr> _countedBy;
};

}  // namespace parlor::triplematch
