#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/Common/BoardItemTypes.h"
#include "Game/Minigames/TableSort/Views/TableSortTraySlots.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Utilities/TestSeam.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor {
class IHapticsService;
class IMatchAudio;
class TrayLastCellHintView;
}

namespace parlor::tablesort {

class ItemCellModel;
class TableSortItemViewBase;
class TableSortTrayCellView;

// The panel of seven slots under the board: it takes arriving muffins into the slot its slot
// list gives, slides the row, plays a three's merge, empties the panel's cells and fades the
// panel after a rewarded level's last muffin.
class TableSortTrayView : public engine::Component {
public:
    static constexpr float SlotSeconds = 4 / 60.0f;
    static constexpr float LandSeconds = 7 / 60.0f;
    static constexpr float CellsLeaveSeconds = 10 / 60.0f;
    static constexpr float MatchSeconds = 1.0f;

    TableSortTrayView() { _receivesUpdates = false; }

    void SetServices(IHapticsService* haptics, IMatchAudio* matchAudio);
    void Configure(int panelSize, int sortingOrder, bool fadeTray);
    engine::Vector3 GetPosForIndex(int slot) const;
    // Takes the muffin into its slot, and matches; completes once it has landed or its three has
    // gone.
    engine::Task<void> AttachToCellContainer(std::unique_ptr<ItemCellModel> model, TableSortItemViewBase& view, bool isLastTile);
    void EnableLastCellHint(bool isAlmostFull);
    // Up to maxCount InTray cells from the right, in right-to-left order, no more of a kind than
    // `counted` gives (the kind's count in the panel's model).
    bool TryGetItemsToMoveToExtraPool(int maxCount, std::vector<TableSortTrayCellView*>& cells,
                                      const std::function<int(const ItemDataDto&)>& counted);
    bool RemoveFromTray(TableSortTrayCellView& cell);

    const TableSortTraySlots& Slots() const { return _slots; }
    TableSortTrayCellView* CellOf(int slotId) const;
    bool IsHintShown() const;
    PARLOR_TEST_SEAM(int ClearEffectsPlayed() const { return _clearEffectsPlayed; })
    PARLOR_TEST_SEAM(int MatchBurstsPlayed() const { return _matchBurstsPlayed; })
    bool IsFaded() const { return _faded; }
    int PanelSize() const { return _panelSize; }

    engine::Ref<engine::SpriteRenderer> _tray;
    float _trayMarginOx = 0.2f;
    engine::Ref<engine::GameObject> _cellsParent;
    Prefab<TableSortTrayCellView> _cellPrefab;
    engine::Ref<TrayLastCellHintView> _lastCellHintView;
    engine::Ref<engine::GameObject> clearTrayEffect;
    // How long a match's burst stays; its crumbs are gone well before.
    static constexpr float MatchBurstSeconds = 1.0f;
    // The burst a match leaves where its middle muffin merged (none: no burst).
    std::string _particlesPrefab;
    engine::Vector3 _particlesOffset;
    float _cellOffsetOy = 0.18f;
    float _cellWidth = 1;
    float _cellSpacing = 0;
    engine::Vector2 _dividerOffset{0.5f, 0.1f};

private:
    engine::Sequence TriggerMatchAnimation(int left, int middle, int right, bool isLastTile);
    engine::Sequence RemoveFromTray(TableSortTrayCellView& cell, TrayAnimationType type);
    engine::Sequence FadeOutTray(bool isLastTile);
    void Compact();
    void PlayClearTrayEffect();
    void PlayMatchParticles(TableSortItemViewBase& view);
    static engine::Task<void> DestroyAfter(engine::Ref<engine::GameObject> object, float seconds);

    TableSortTraySlots _slots;
    std::map<int, engine::Ref<TableSortTrayCellView>> _cells;
    std::vector<engine::Ref<engine::SpriteRenderer>> _trayRenderers;
    IHapticsService* _hapticsService = nullptr;
    IMatchAudio* _matchAudio = nullptr;
    int _panelSize = 7;
    bool _shouldFadeTray = false;
    int _sortingOrder = 0;
    bool _triggerClearTrayEffect = false;
    PARLOR_TEST_SEAM(int _clearEffectsPlayed = 0;)
    PARLOR_TEST_SEAM(int _matchBurstsPlayed = 0;)
    bool _faded = false;
};

}  // namespace parlor::tablesort
