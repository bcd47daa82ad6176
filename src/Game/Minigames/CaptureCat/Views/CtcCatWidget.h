#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Boosters/IBoosterHighlightable.h"
#include "Game/Minigames/CaptureCat/Levels/CtcDirection.h"
#include "Game/Minigames/CaptureCat/Models/CatCaptureData.h"
#include "Game/Minigames/CaptureCat/Models/CtcCatModel.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/input/EventHandlers.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider2D;
class GameObject;
class Renderer2D;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace parlor {
class IHapticsService;
}

namespace parlor::capturecat {

class CtcBlockWidget;
class CtcCatFallSfxWidget;

struct CtcCatWidgetParam {
    std::shared_ptr<CtcCatModel> Model;
    bool StartIdleAnimation = false;
    // The board's height in cells: lower rows draw nearer the viewer.
    std::int32_t LevelHeight = 0;
};

// One cat: a skeletal figure skinned by its colour that idles on its cell, grows while a block
// of its colour is held, stands as a balloon target, and flies or falls into the block that
// takes it. It reads its model and never changes it.
class CtcCatWidget : public VTWidget<CtcCatWidgetParam>,
                     public IBoosterHighlightable,
                     public engine::IPointerDownHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
public:
    using Param = CtcCatWidgetParam;
    // Picks a whole number in [minInclusive, maxExclusive).
    using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

    struct Constants {
        static constexpr std::int32_t InitialSortingValue = 1000;
        static constexpr std::int32_t SortingStepPerCell = 100;
    };
    struct ColorToSkinName {
        CtcColor Color = CtcColor::White;
        std::string SkinName;
    };

    static constexpr const char* TemplateKey = "CaptureCat/Cat";
    static constexpr const char* AutomationId = "CtcCat";
    // The skin of a colour no entry names.
    static constexpr const char* DefaultSkin = "default";
    static constexpr float EnlargeSeconds = 5.0f / 60.0f;

    void Setup(std::shared_ptr<CtcCatModel> model, bool startIdleAnimation, std::int32_t levelHeight);

    std::shared_ptr<CtcCatModel> Model() const { return Params() ? Params()->Model : nullptr; }
    std::int32_t LevelHeight() const { return Params() ? Params()->LevelHeight : 0; }
    std::int32_t SortingOrder() const;
    void SetSortingOrder(std::int32_t order);
    static std::int32_t GetSortingOrder(std::int32_t oy, std::int32_t ox) {
        return ox + Constants::InitialSortingValue + oy * Constants::SortingStepPerCell;
    }
    void ConfigureSortingOrder();
    const std::string& SkinName() const;

    void StartIdleAnimation();
    void StopIdleLoop();
    bool IsIdleLoopRunning() const { return _idleLoopCts != nullptr; }
    void StopAllAnimations();
    void StartBoxAnimation(CtcDirection boxDirection);
    void SetAnimationSpeed(float speed);
    void DoLocalMoveAnimation(engine::Vector3 targetPos, float duration);
    void Enlarge(bool isSelected);
    float Scale() const;

    void StartSelection();
    void StopSelection();
    void PlayBalloonAnimation();
    // The balloon the cat hangs from on its way to the block; none for a cat built without one.
    engine::GameObject* Balloon() const;
    bool IsSelectable() const;

    // IPointerDownHandler, IPointerEnterHandler, IPointerExitHandler
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnPointerExit(engine::PointerEventData&) override {}
    engine::Signal<CtcCatWidget*>& OnCatPointerDown() { return _onCatPointerDown; }

    // IBoosterHighlightable
    std::shared_ptr<const IGameItemModel> GameItemModel() const override { return Model(); }
    void SetGameObjectLayer(int layer) override;

    engine::Task<void> PlayFallAnimation(bool isLastCat, engine::CancellationToken ct, bool playParticles);
    void PlayFallParticles();

    // The capture: the cat moves into the block's captured-cats container and falls under its
    // masks, flying there first for the balloon and the magnet. A failure faults the task.
    engine::Task<void> AnimateCatCaptured(engine::Ref<CtcBlockWidget> blockWidget, CatCaptureData capture, std::int32_t catFallDurationFrames,
                                          engine::CancellationToken ct);
    engine::Task<void> AnimateCatFlyingToBlockCell(engine::Ref<CtcBlockWidget> blockWidget, CatCaptureData capture, std::int32_t catFallDurationFrames,
                                                   bool isCeil, engine::CancellationToken ct);
    engine::Task<void> AnimateFallIntoBlock(engine::Ref<CtcBlockWidget> blockWidget, CatCaptureData capture, std::int32_t catFallDurationFrames,
                                            engine::CancellationToken ct, bool waitForCatOpening);
    void ApplyFlySortingOrder();
    void MakeVisibleInsideTheMask();
    bool IsVisibleOnlyInsideMask() const;

    // 0 with fewer than two idles; otherwise any index but the one played last.
    std::int32_t GetRandomIdleIndex();
    void SetRandomSource(RandomRange random) { _random = std::move(random); }
    engine::SkeletonAnimation* Figure() const { return _skeletonSkeletonAnimation.Get(); }
    CtcCatFallSfxWidget* FallSfx() const { return _catSfxWidget.Get(); }

    float _defaultScale = 0.78f;
    float _activeScale = 0.85f;
    std::vector<ColorToSkinName> _colorIdToSkinName;
    std::vector<std::string> _idleAnimations;
    std::string _betweenIdlesAnimation;
    std::vector<std::string> _fallAnimations;
    std::string _fallLastAnimation;
    std::int32_t _lastCatExtraDelayFrames = 20;
    std::vector<std::string> _boxAnimations;
    std::int32_t _selectionAnimationDurationInFrames = 60;
    std::string _selectionStartedAnimation;
    std::string _selectionIdleAnimation;
    std::string _selectionActionAnimation;
    // Object templates of the two effects; empty: none.
    std::string _catFallParticles;
    std::string _catBalloonParticles;
    engine::Vector3 _balloonParticlesOffset{0, 1, 0};
    std::int32_t _initialDelayFramesMin = 0;
    std::int32_t _initialDelayFramesMax = 60;
    std::int32_t _betweenIdlesDurationFramesMin = 5;
    std::int32_t _betweenIdlesDurationFramesMax = 30;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;
    void OnViewDestroyed() override;

private:
    friend struct CtcCatTemplates;

    engine::Task<void> RunIdleLoop(engine::CancellationToken ct);
    engine::Task<void> WaitForAnimationCompleteAsync(std::shared_ptr<engine::TrackEntry> entry, engine::CancellationToken ct);
    engine::Task<void> WaitFrames(std::int32_t frames, engine::CancellationToken ct);
    int RandomRangeInclusive(int min, int max);
    std::string ColorName() const;
    void SpawnEffect(const std::string& templateKey, engine::Vector3 worldPosition);
    void ShowBalloon(bool shown);

    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<CtcCatFallSfxWidget> _catSfxWidget;
    engine::Ref<engine::SkeletonAnimation> _skeletonSkeletonAnimation;
    engine::Ref<engine::Renderer2D> _balloon;
    std::unique_ptr<engine::CancellationTokenSource> _idleLoopCts;
    std::int32_t _lastIdleAnimationIndex = -1;
    engine::Tween _localMoveTween;
    engine::Tween _scaleTween;
    float _depthShift = 0;
    bool _insideMask = false;
    engine::Signal<CtcCatWidget*> _onCatPointerDown;
    IHapticsService* _hapticsService = nullptr;
    RandomRange _random;
};

}  // namespace parlor::capturecat
