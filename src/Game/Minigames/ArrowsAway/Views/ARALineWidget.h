#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Boosters/IBoosterHighlightable.h"
#include "Game/Minigames/ArrowsAway/Models/ARAArrowModel.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace parlor {
class IPrefabFactoryService;
}

namespace parlor::arrowsaway {

class ARACameraWidget;
class ARAConfig;
class ARALineMotion;

struct ARALineWidgetParam {
    std::shared_ptr<ARAArrowModel> Arrow;
    const ARAConfig* Config = nullptr;
    // The grid's; the width turns the arrow's flat indices into cells.
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    engine::Ref<ARACameraWidget> CameraWidget;
};

// One arrow on screen: a line through its cells' centres with a head on the head cell, placed on
// the head cell, one world unit a cell. It takes the presses the lines widget hands it, raises
// OnClicked on a release that counts as a tap, and looks the part of its state. Its motions are
// ARALineMotion's.
class ARALineWidget : public VTWidget<ARALineWidgetParam>, public IBoosterHighlightable {
public:
    using Param = ARALineWidgetParam;
    enum class ArrowState : std::int32_t { Normal = 0, Selected = 1, Blocker = 2, Resolved = 3 };

    static constexpr const char* TemplateKey = "ArrowsAway/Line";
    static constexpr const char* HeadSprite = "arrow_head";
    static constexpr int LaunchFramesPerOneCell = 2;
    static constexpr float NormalWidth = 0.2f;
    static constexpr float SelectedWidth = 0.26667f;
    static constexpr float NormalHeadScale = 1.0f;
    static constexpr float SelectedHeadScale = 1.3333f;
    static constexpr int ScaleAnimationFrames = 8;
    static constexpr int BlockerFlashFrames = 10;
    // The line, its head and its helper line under `root`, as the game's resting look expects.
    static void BuildTemplate(engine::GameObject& root);

    static engine::Task<ARALineWidget*> InstantiateSetupAsync(Prefab<ARALineWidget> prefab, IPrefabFactoryService& factory,
                                                              engine::Vector3 position, engine::GameObject* parent,
                                                              std::shared_ptr<ARAArrowModel> arrow, const ARAConfig* config,
                                                              std::int32_t width, std::int32_t height, ARACameraWidget* cameraWidget);

    void Setup(std::shared_ptr<ARAArrowModel> arrow, const ARAConfig* config, std::int32_t width, std::int32_t height,
               ARACameraWidget* cameraWidget);

    const std::shared_ptr<ARAArrowModel>& Arrow() const;
    std::int32_t ArrowLength() const;
    bool IsSelected() const { return _isSelected; }
    bool IsUnderPointer() const { return _isUnderPointer; }
    bool IsAnimating() const { return _isAnimating; }
    ArrowState State() const { return _state; }
    engine::Vector2 LastScreenPosition() const { return _lastScreenPosition; }
    void SetLastScreenPosition(engine::Vector2 position) { _lastScreenPosition = position; }
    engine::Signal<ARALineWidget*, engine::Vector2>& OnClicked() { return _onClicked; }
    void Unsubscribe() { _onClicked.DisconnectAll(); }

    // IBoosterHighlightable: the line, its head and its guide line move to the layer together.
    std::shared_ptr<const IGameItemModel> GameItemModel() const override { return Arrow(); }
    void SetGameObjectLayer(int layer) override;
    int GameObjectLayer() const { return _layer; }

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();

    void EnableLineHelper(bool isEnabled);
    bool IsLineHelperShown() const;
    // Of a world point to the resting polyline, x and y only.
    float Distance(engine::Vector3 touchPosition);
    // One point a cell, head first, relative to the head.
    std::vector<engine::Vector3> GeneratePositions() const;
    // Whole cells from the head to the edge of the view along the arrow; `extended` measures the
    // largest zoom-out instead of the current view.
    int CalculateDistanceToScreenEdge(bool extended) const;

    // Colour and size back to the resting look without the state test; the tweens run on.
    void ForceUpdateStateToNormal(int durationInFrames);
    engine::Color GetNewColor(ArrowState state) const;

    engine::Task<void> AnimateGameShow();
    engine::Task<void> AnimateLaunch();
    engine::Task<void> AnimateHitByMagicWand();
    engine::Task<void> AnimateDissolve();
    // The tapped arrow's mistake blink; completes at once.
    void AnimateArrowIsBlocked();
    engine::Task<void> AnimateIsBlocker();
    // The bump into `target`, the blocker's cell; the moved points.
    engine::Task<std::vector<engine::Vector3>> MoveToPosition(Vector2Int target);
    engine::Task<void> MoveToInitialPosition(Vector2Int target, std::vector<engine::Vector3> currentPos);

    engine::LineRenderer* Line() const { return _line.Get(); }
    engine::SpriteRenderer* Head() const { return _head.Get(); }
    engine::LineRenderer* HelperLine() const { return _helperLine.Get(); }

    // Press time before the line counts as selected, in seconds.
    float _pointerDownDelay = 0.2f;
    engine::Ref<engine::SpriteRenderer> _head;
    engine::Ref<engine::LineRenderer> _line;
    engine::Ref<engine::LineRenderer> _helperLine;

protected:
    void Init(ContextBase&) override {}
    void Dispose() override;
    void OnParamsChanged() override;

private:
    friend class ARALineMotion;

    void AnimateToState(ArrowState newState, int durationInFrames, bool force);
    void ProceedColorChangeAnimation(ArrowState newState, int durationInFrames);
    void ProceedScaleAnimation(ArrowState newState);
    engine::Sequence CreateColorChangeTween(engine::Color newColor, int durationInFrames);
    engine::Sequence CreateColorBlinkTween(engine::Color currentColor, engine::Color newColor, int durationInFrames, bool newColorRemain);
    // The head and the line to `to` in `seconds`, from the line's colour when the tween starts.
    engine::Sequence ColorStep(engine::Color to, float seconds);
    engine::Task<void> SelectAfterDelay(engine::CancellationToken token);
    void CancelPointerDownTask();
    void KillColorTween();
    const ARAConfig* Config() const;

    engine::Signal<ARALineWidget*, engine::Vector2> _onClicked;
    bool _isUnderPointer = false;
    bool _isSelected = false;
    bool _animateBlink = false;
    bool _isAnimating = false;
    int _defaultColorAnimationDurationInFrames = 7;
    ArrowState _state = ArrowState::Normal;
    engine::Tween _colorChangeTween;
    engine::Tween _scaleTween;
    std::unique_ptr<engine::CancellationTokenSource> _pointerDownCts;
    int _markAsBlockerRequestsCount = 0;
    int _layer = 0;
    engine::Vector2 _lastScreenPosition;
    std::optional<std::vector<engine::Vector3>> _cachedPositions;
};

}  // namespace parlor::arrowsaway
