#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Game/Minigames/CaptureCat/Models/CatCaptureData.h"
#include "Game/Minigames/CaptureCat/Models/CtcBlockModel.h"
#include "Game/Minigames/CaptureCat/Utils/MovementResult.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/CtcDragTuning.h"
#include "Schemas/GeneratedCode/GameElementDragged.h"
#include "engine/core/Math.h"

namespace parlor {
class CommandService;
}

namespace parlor::capturecat {

class CaptureCatModelContainer;
class CtcBlockMovementCalculator;
class ICtcDragBlockView;
class ICtcDragFeedback;
class ICtcDragLayout;

// The finger-drag gesture of one block, free of widgets: finger positions in, the drawn
// position, whole-cell rebases into the models, captures and the committed move out. The block
// follows the finger held back by the movement rules; a release snaps it to whole cells.
class CtcDragCore {
public:
    static constexpr float CornerStopThreshold = 0.5f;
    static constexpr float MinExcessThreshold = 0.001f;
    static constexpr std::int32_t SafeStopBackoffSteps = 5;

    struct Collaborators {
        ICtcDragLayout* Layout = nullptr;
        CommandService* Commands = nullptr;
        ICtcDragFeedback* Feedback = nullptr;
        std::shared_ptr<CtcBlockMovementCalculator> Calculator;
        std::shared_ptr<CaptureCatModelContainer> Container;
    };

    CtcDragCore(ICtcDragBlockView& view, CtcDragTuning tuning = {});

    void Initialize(Collaborators collaborators) { _c = std::move(collaborators); }

    CtcDragTuning& Tuning() { return _tuning; }
    ICtcDragBlockView& View() const { return *_view; }
    bool IsPointerActive() const { return _isPointerActive; }
    bool IsDragging() const { return _isDragging; }
    bool IsSliding() const { return _isSliding; }
    bool IsCombinedDrag() const { return _group.size() > 1; }
    // The finger position the drag uses, and the one the block's reference position matches.
    engine::Vector2 EffectiveFinger() const { return _effectiveFinger; }

    // Times are the game's scaled time in seconds.
    void Grab(engine::Vector2 fingerWorld, float now);
    void Drag(engine::Vector2 fingerWorld, float now);
    void Release();
    // Once a frame; only smoothing moves anything here.
    void Step(float deltaTime);

    void DeselectIfActive();
    void FinalizeSlideIfActive();
    void ForceFinalizeOnTimeUp();

    // Rounds v (in cells) away from zero once its fraction reaches the threshold.
    static std::int32_t ApplySnapThreshold(float v, float threshold);
    // A clip of the gesture, for the drag report.
    static GameElementDragged BuildDragRecord(std::int64_t touchNumber, engine::Vector2 pointerScreen, engine::Vector2 screenSize,
                                              const std::string& levelId, Vector2Int start, Vector2Int end, bool completed);

private:
    struct Partner {
        ICtcDragBlockView* View = nullptr;
        std::vector<Vector2Int> StartCells;
        engine::Vector2 StartPosition;
    };

    std::shared_ptr<CtcBlockModel> LiveModel() const;
    static bool IsLive(const std::shared_ptr<CtcBlockModel>& model) { return model && model->IsInteractable(); }
    float CellSize() const;

    MovementResult Movement(Vector2Int delta);
    engine::Vector2 CollisionBoundaries(engine::Vector2 desired, Vector2Int gridDelta);
    Vector2Int MaxGridDelta(engine::Vector2 offset) const;
    Vector2Int SnappedGridDelta(engine::Vector2 offset) const;
    Vector2Int NearestGridDelta(engine::Vector2 offset) const;
    engine::Vector2 ClampToBounds(engine::Vector2 offset, engine::Vector2 bound) const;

    void CatchUp(float dt);
    void UpdateAxisEngagement(engine::Vector2 finger, engine::Vector2 target);
    Vector2Int Rebase(engine::Vector2 offset);
    void PlaceWithPartners(engine::Vector2 offset);
    void ProcessCaptures(engine::Vector2 offset);
    // Ran out, last cat.
    std::pair<bool, bool> CollectCaptures(const std::shared_ptr<CtcBlockModel>& model, const std::vector<Vector2Int>& cells, engine::Vector2 offset,
                                          std::vector<CatCaptureData>& into);

    void Commit();
    // The move command for the reference cells shifted by delta; the block drawn at its model cells.
    void MoveFromReference(const CtcBlockModel& model, Vector2Int delta);
    void Report(Vector2Int end);
    void ResetSelection();
    void ResetInputState();
    void SetSelectedLookAll(bool selected);
    void StartReleaseSlide();
    void ValidateSlideTarget();
    void FinishSlide();
    void ForcedEnd();

    void SetUpCombinedDrag();
    void DropDeadPartners();
    void ContinueAfterPartnerRanOut();
    void SettleDroppedPartners(const std::vector<std::shared_ptr<CtcBlockModel>>& component);
    void ClearCombinedDrag();
    void SyncGroupAfterForcedCommit();
    engine::Vector2 CentreOf(const std::vector<Vector2Int>& cells) const;

    ICtcDragBlockView* _view;
    CtcDragTuning _tuning;
    Collaborators _c;

    bool _isPointerActive = false;
    bool _isDragging = false;
    bool _isSliding = false;
    engine::Vector2 _dragStartWorldPos;
    engine::Vector2 _blockStartWorldPos;
    std::vector<Vector2Int> _startCells;
    // The cells at the grab: the report spans the whole gesture, not only what followed the last rebase.
    Vector2Int _grabCorner;
    engine::Vector2 _effectiveFinger;
    engine::Vector2 _absorbedExcess;
    bool _xDisengaged = false;
    bool _yDisengaged = false;
    engine::Vector2 _smoothTarget;
    engine::Vector2 _smoothVelocity;
    float _lastDragTime = 0;
    std::set<std::int32_t> _capturedCatIds;
    std::int64_t _touchNumber = 0;

    std::vector<Partner> _partners;
    std::vector<std::shared_ptr<CtcBlockModel>> _group;
    std::vector<CatCaptureData> _capturesBuffer;
    std::vector<CatCaptureData> _peerCapturesBuffer;
    std::vector<std::shared_ptr<CtcBlockModel>> _componentBuffer;
};

}  // namespace parlor::capturecat
