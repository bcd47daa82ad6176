#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Core/Views/GameWidgetBase.h"
#include "Game/Core/Views/IShowAnimationView.h"
#include "Game/Core/Views/ShowAnimationTracker.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAHintCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARATapCommand.h"
#include "Game/Modules/PlayOn/MiniGameFailReason.h"
#include "Schemas/GeneratedCode/GameElementTouched.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Vantor/VoidType.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor {
class IAnalyticsService;
class IHapticsService;
class IPrefabFactoryService;
}  // namespace parlor

namespace parlor::arrowsaway {

class ARABoosterConfirmationWidget;
class ARACameraWidget;
class ARADotsWidget;
class ARAGameManager;
class ARAGameTimerWidget;
class ARAGameTutorialWidget;
class ARALineWidget;
class ARALinesWidget;
class ARAModelContainer;
class ARASfxWidget;
class ARATutorialWidget;
class ARAUserTouchIndicatorWidget;
class ARAUserTouchWidget;

// The root of an arrows-away level: sets the board's widgets up from the grid and the HUD's
// bars, plays the opening, turns a tap on a line into the tap command (after a booster's pick and
// the tutorial have had their say, and reported with the board as it was), plays each tap's
// launch, bump or lost attempt, and hands a won or lost level to the game manager. It sits after
// the widgets in the game view, so they are initialised first; it changes no model.
class ARAGameWidget : public GameWidgetBase<VoidType>, public IShowAnimationView {
public:
    static constexpr int OverlayFadeFrames = 10;
    // A booster's pick dims the board under its candidates, which draw on the highlight layer.
    static constexpr int PickDimFadeFrames = 8;
    static constexpr float PickDimAlpha = 0.65f;
    static constexpr int ShakeStepFrames = 5;
    // The lost attempt's shake, degrees about the axis into the screen, one step after another.
    static constexpr std::array<float, 4> ShakeAngles{-0.2f, 0.8f, -0.5f, 0.0f};
    // Longer board states would make the record refuse itself; they are left out of it.
    static constexpr std::size_t BoardStateMaxLength = 16384;

    void Setup();
    static engine::Task<ARAGameWidget*> InstantiateSetupAsync(Prefab<ARAGameWidget> prefab, IPrefabFactoryService& factory,
                                                              engine::Vector3 position, engine::GameObject* parent);

    engine::Task<void> WaitForShowAnimation() override { return _showAnimation.Wait(); }

    ARALinesWidget* LinesWidget() const { return _linesWidget.Get(); }
    ARABoosterConfirmationWidget* BoosterConfirmationWidget() const { return _boosterConfirmationWidget.Get(); }
    // Whether the opening has ended and taps reach the arrows.
    bool AcceptsTaps() const { return _acceptsTaps; }

    // The board as compact JSON: its size, the attempts left and each arrow left in level order.
    static std::string SerializeBoardState(const ARAModelContainer& container);
    std::string SerializeBoardState() const;

    // A removed arrow's end: its animation awaited and its line destroyed; when the level was
    // won, first the clock stopped and the camera brought back, and after the dots' ripple the
    // win handed over. A cancellation is passed on to the caller.
    engine::Task<void> ProceedWithArrowRemoved(engine::Ref<ARALineWidget> lineWidget, engine::Task<void> animation, bool levelWon,
                                               engine::CancellationToken cancellation);

    // Fades the pick's dim in over the board, or takes it away at once.
    void SetPickDimmed(bool dimmed);

    // The tap entry point of every line.
    void OnLineClickHandler(ARALineWidget* lineWidget, engine::Vector2 screenPosition);

    // Set by the object template.
    engine::Ref<ARADotsWidget> _dotsWidget;
    engine::Ref<ARALinesWidget> _linesWidget;
    engine::Ref<ARACameraWidget> _cameraWidget;
    engine::Ref<ARAGameTutorialWidget> _gameTutorialWidget;
    engine::Ref<ARAUserTouchWidget> _touchWidget;
    engine::Ref<ARAUserTouchIndicatorWidget> _touchIndicatorWidget;
    engine::Ref<ARABoosterConfirmationWidget> _boosterConfirmationWidget;
    engine::Ref<ARASfxWidget> _sfxWidget;
    engine::Ref<ARAGameTimerWidget> _gameTimerWidget;
    engine::Ref<engine::SpriteRenderer> _overlay;
    engine::Ref<engine::SpriteRenderer> _pickDim;
    // What the lost attempt shakes: the board's root, so every line and dot turns with it.
    engine::Ref<engine::GameObject> _shakeRoot;

protected:
    void InitInternal() override;
    void InitializeResultHandlers(CommandResultDispatcher& dispatcher) override;
    void OnShow() override;
    void OnParamsChanged() override {}
    void Dispose() override;

private:
    engine::Task<void> AnimateGameShow();
    engine::Tween _pickDimFade;
    engine::Task<void> ProceedArrowTap(ARATapCommand::Result result, bool levelWon, bool levelLost, engine::Ref<ARALineWidget> lineWidget);
    engine::Task<void> ProceedMistakenArrowTap(ARATapCommandStatus status, engine::Ref<ARALineWidget> lineWidget);
    engine::Task<void> ProceedLose(MiniGameFailReason reason);
    engine::Task<void> ApplyHintAsync(ARAHintCommand::Result result);
    engine::Sequence RotateAttemptLost();
    void TryStartTimer();
    // The board stops listening to a leaving line; others may still hear its last tap.
    void StopListening(const ARALineWidget& lineWidget);
    void OnLevelTimerExpired();
    void TrackArrowTouch(const ARAArrowModel& arrow, GameElementTouched::Outcome outcome, engine::Vector2 screenPosition);

    ARAModelContainer* _modelContainer = nullptr;
    ARAGameManager* _gameManager = nullptr;
    engine::Ref<ARATutorialWidget> _tutorialWidget;
    IHapticsService* _hapticsService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    ShowAnimationTracker _showAnimation;
    struct LineClick {
        engine::Ref<ARALineWidget> Line;
        engine::Connection Click;
    };
    std::vector<LineClick> _lineClicks;
    engine::Connection _timeOut;
    engine::Sequence _shake;
    bool _acceptsTaps = false;
};

}  // namespace parlor::arrowsaway
