#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/Common/BoardItemTypes.h"
#include "Game/Minigames/TileSort/Views/TileSortTraySlots.h"
#include "Utilities/TestSeam.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace parlor {
class IHapticsService;
class TrayLastCellHintView;
}  // namespace parlor

namespace parlor::tilesort {

class ITileMatchAudio;
class TileSortClearAnimationView;
class TileSortMatchStreakCelebrationView;
class TileSortSuperbMomentCelebrationView;
class TileSortTrayProgressView;
class TileSortBoardItemView;
class TileSortTrayCellView;

// The row of slots every tapped tile flies into. The slot rules are the slot list's; this view
// stages them: the flight, the shift of the tiles to the right, the glow and merge of a three,
// the compaction, the tray-clear effect and the nearly-full warning. Overlapping flights and
// merges are kept apart by the slots' states.
class TileSortTrayView : public engine::Component {
public:
    static constexpr float StartDelay = 4 / 60.0f;
    static constexpr float MoveDuration = 0.25f;
    static constexpr float ShiftDelay = 0.15f;
    static constexpr float GlowDelay = 11 / 60.0f;
    static constexpr float LandDelay = 7 / 60.0f;
    static constexpr float MatchPause = 55 / 60.0f;
    static constexpr float CellCleanupDelay = 0.25f;
    static constexpr float CellDestroyDelay = 1.0f;
    static constexpr float FadeOutDuration = 10 / 60.0f;
    static constexpr float PulseScale = 1.015f;
    static constexpr int SortingLayerSteps = 1000;

    TileSortTrayView() { _receivesUpdates = false; }

    void SetServices(IHapticsService* hapticsService, ITileMatchAudio* matchAudio);
    void Configure(int traySize, int highestTileLayer, int sortingOrder, bool hasReward, float maxWidth);
    engine::Vector3 GetPosForIndex(int index) const;
    engine::Task<void> AddToTrayAsync(TileSortBoardItemView& view, bool isMatched, bool isLastTile);
    void EnableLastCellHint(bool isAlmostFull);
    bool TryGetTilesToMoveToBoard(int maxCount, std::vector<TileSortTrayCellView*>& cells) const;
    void RemoveFromTray(TileSortTrayCellView& cell);
    // The rightmost flying or resting cell of the shape; none when there is none.
    TileSortTrayCellView* TryGetLastTileOfShape(TileShape shape) const;
    int CountUniqueShapesInTray() const { return _slots.CountUniqueShapes(); }

    float TrayScale() const { return _trayScale; }
    float TrayHeight() const;
    const TileSortTraySlots& Slots() const { return _slots; }
    TileSortTrayCellView* Cell(int key) const;
    bool IsClearEffectArmed() const { return _triggerClearTrayEffect; }
    PARLOR_TEST_SEAM(int ClearEffectsPlayed() const { return _clearEffectsPlayed; })
    bool IsPulsing() const { return _trayPulseSequence.IsActive(); }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& TrayRenderers() const { return _trayRenderers; }

    engine::Ref<engine::Transform> _tray;
    engine::Ref<engine::SpriteRenderer> _trayBack;
    engine::Ref<engine::SpriteRenderer> _trayFront;
    float _trayMarginOx = 0.2f;
    engine::Ref<engine::Transform> _cellsParent;
    std::string _cellPrefab;
    engine::Ref<TrayLastCellHintView> _lastCellHintView;
    float _cellOffsetOy = 0.18f;
    float _cellWidth = 1;
    float _cellSpacing = 0;
    std::string _dividerPrefab;
    engine::Vector2 _dividerOffset{0.5f, 0.1f};
    // The celebrations, reset for every level: every tenth match's progress, every fifth's
    // confetti, and a match that frees the last slot.
    engine::Ref<TileSortTrayProgressView> _progressView;
    engine::Ref<TileSortMatchStreakCelebrationView> _matchStreakView;
    engine::Ref<TileSortSuperbMomentCelebrationView> _superbMomentView;
    engine::Ref<TileSortClearAnimationView> _clearAnimationView;

private:
    engine::Task<void> ScheduleCellShift(std::vector<int> keys, float delay);
    engine::Task<void> ScheduleGlowFadeIn(int a, int b, int c, float delay);
    engine::Task<void> WaitForPendingMergesToComplete(int a, int b, int c);
    engine::Task<void> CompactLastMatchCells();
    engine::Task<void> TriggerMatchAnimationAsync(int left, int middle, int right, bool isLastTile);
    // The merge, impact, clean-up and end of one cell of a three; `impacts` counts the impacts.
    void RemoveTileFromTray(int key, TrayAnimationType kind, bool isLastTile, std::shared_ptr<int> impacts);
    engine::Task<void> FadeOutTray();
    void PlaySlides(const std::vector<TileSortTraySlots::Slide>& slides);
    void ResolveMatchEffects(bool isLastTile, bool wasTrayAtLastSlot);
    void OnTilePlaced();
    void Slide(int key, int to, int count);

    TileSortTraySlots _slots;
    std::map<int, engine::Ref<TileSortTrayCellView>> _cells;
    std::vector<engine::Ref<engine::SpriteRenderer>> _trayRenderers;
    IHapticsService* _hapticsService = nullptr;
    ITileMatchAudio* _matchAudio = nullptr;
    engine::Tween _trayPulseSequence;
    int _highestTileLayer = 0;
    int _panelSize = 7;
    int _sortingOrder = 0;
    bool _hasReward = true;
    bool _triggerClearTrayEffect = false;
    PARLOR_TEST_SEAM(int _clearEffectsPlayed = 0;)
    float _trayScale = 1;
    int _counter = 0;
};

}  // namespace parlor::tilesort
