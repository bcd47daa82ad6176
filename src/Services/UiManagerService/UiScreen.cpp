/*
 * Moves a screen between hidden, showing, shown and hiding with two flags, _isShown and
 * _isAnimating. Show and Hide test them first, then hand the animation to UiScreenCommon, whose
 * end callback settles them. ResolveServices fills the view list that the show and unsubscribe
 * steps walk, and the services the tracking steps report to; until it has run, the list is empty
 * and no analytics are sent.
 */
#include "Services/UiManagerService/UiScreen.h"

#include <chrono>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AnalyticsService/ScreenTouchSignals.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/UiManagerService/ScreenVisitReporting.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Utilities/Guid.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemClock.h"

namespace parlor {

namespace {

std::int64_t DeviceUtcMilliseconds(engine::Engine& engine) {
    using namespace std::chrono;
    // The cast drops any fraction of a millisecond.
    return duration_cast<milliseconds>(engine.Clock().UtcNow().time_since_epoch()).count();
}

// Gives an empty name until the game state service is resolved.
std::string GameStateName(const IGameStateService* gameState) {
    return gameState ? std::string(EnumName(gameState->CurrentState())) : std::string();
}

}  // namespace

void UiScreen::Awake() {
    // A common set by SetCommon before this point is kept; the lookup only fills a gap.
    if (!_common) _common = GetGameObject().GetComponent<UiScreenCommon>();
    OnAwakeAdHoc();
}

void UiScreen::SetCommon(UiScreenCommon* common) { _common = common; }

engine::Canvas* UiScreen::Canvas() const {
    UiScreenCommon* common = _common.Get();
    return common ? common->Canvas() : nullptr;
}

// Repeats the lookup of Awake for a screen that has no common yet. Show and Hide call it before
// they change a flag, so a throw here leaves the screen's state as it was.
UiScreenCommon& UiScreen::RequireCommon() {
    if (!_common) _common = GetGameObject().GetComponent<UiScreenCommon>();
    if (!_common) throw std::logic_error("[UiScreen] The screen '" + ScreenId() + "' has no UiScreenCommon");
    return *_common;
}

void UiScreen::ResolveServices(ContextBase& context) {
    _context = &context;
    _analyticsService = &context.GetService<IAnalyticsService>();
    _gameStateService = &context.GetService<IGameStateService>();
    InitializeScreen();
}

void UiScreen::InitializeScreen() {
    _isShown = false;
    _isAnimating = false;
    // Makes a repeated call rebuild the list instead of adding each view twice.
    _views.clear();
    for (VTView<>* view : GetGameObject().GetComponentsInChildren<VTView<>>(true)) _views.emplace_back(view);
    // Two passes, so that every live view is initialised before the first one starts to prepare.
    for (auto& view : _views)
        if (view) view->InitAbstract(*_context);
    for (auto& view : _views)
        if (view) view->Prepare().Forget();
}

void UiScreen::Show(std::optional<WindowOptions> options, WindowCallbacks callbacks) {
    // During the first show _isShown is still false and _isAnimating true, so a second Show is
    // refused; during a hide both are true.
    if (_isShown || _isAnimating) {
        callbacks.RaiseError();
        return;
    }
    UiScreenCommon& common = RequireCommon();
    // Set before Animate, which may run the callback inside the call; set afterwards, it would
    // stay true and block every later Show and Hide.
    _isAnimating = true;
    OnShowStart();
    TrackScreenShow();
    callbacks.RaiseStart();
    common.Animate(true, options.value_or(WindowOptions{}), [this, callbacks = std::move(callbacks)] {
        // The flags settle before the hooks and OnEnd, so a Hide called from one of them is
        // accepted.
        _isAnimating = false;
        _isShown = true;
        Subscribe();
        OnShowEnd();
        callbacks.RaiseEnd();
    });
}

void UiScreen::Hide(std::optional<WindowOptions> options, WindowCallbacks callbacks) {
    if (!_isShown || _isAnimating) {
        callbacks.RaiseError();
        return;
    }
    UiScreenCommon& common = RequireCommon();
    _isAnimating = true;
    // Comes before the animation, so the views are reset while the screen still counts as shown.
    Unsubscribe();
    OnHideStart();
    TrackScreenHide();
    callbacks.RaiseStart();
    common.Animate(false, options.value_or(WindowOptions{}), [this, callbacks = std::move(callbacks)] {
        // Settled first, so that OnWindowHideCompleted or OnEnd can show the screen again.
        _isShown = false;
        _isAnimating = false;
        OnWindowHideCompleted();
        callbacks.RaiseEnd();
    });
}

void UiScreen::InterruptAnimation() {
    if (!_isAnimating) return;
    // Completing the tween runs the callback given to Animate, which clears _isAnimating; the test
    // below relies on that.
    if (UiScreenCommon* common = _common.Get()) common->CompleteCurrentAnimation();
    // Without a running tween (an animator removed meanwhile) the screen is left shown.
    if (_isAnimating) {
        _isAnimating = false;
        _isShown = true;
    }
}

void UiScreen::SetContentVisible(bool visible) {
    if (UiScreenCommon* common = _common.Get()) common->SetContentVisible(visible);
}

void UiScreen::OnShowStart() {
    for (auto& view : _views) {
        VTView<>* live = view.Get();
        if (live && live->Enabled() && live->GetGameObject().ActiveInHierarchy()) live->InitialOnShow();
    }
}

// Resets every live view, including disabled ones that OnShowStart passed over. An override that
// skips this base method leaves the views as they are.
void UiScreen::Unsubscribe() {
    for (auto& view : _views)
        if (VTView<>* live = view.Get()) live->Reset();
}

nlohmann::json UiScreen::CreateScreenOpenParams() {
    return ScreenVisitReporting::DefaultFields(ScreenId(), GetEngine().GetTime().UnscaledTime());
}

// The call is virtual, so an override of the open fields changes the close fields too.
nlohmann::json UiScreen::CreateScreenCloseParams() { return CreateScreenOpenParams(); }

void UiScreen::TrackScreenShow() {
    // Start of the visit that TrackScreenHide measures: shown at 10000 and hidden at 14500 reports
    // 4500 ms. The show animation counts, the hide animation does not.
    _showTimeMs = DeviceUtcMilliseconds(GetEngine());
    if (_analyticsService)
        ScreenVisitReporting::ReportOpened(*_analyticsService, CreateScreenOpenParams(), GetEngine().GetTime().UnscaledTime(),
                                           ScreenId(), GetIsFirstEntry(), GameStateName(_gameStateService));
    // Raised with or without analytics.
    ScreenTouchSignals::RaiseShown(ScreenId());
}

void UiScreen::TrackScreenHide() {
    if (_analyticsService)
        ScreenVisitReporting::ReportClosed(*_analyticsService, CreateScreenCloseParams(), GetEngine().GetTime().UnscaledTime(),
                                           ScreenId(), GameStateName(_gameStateService),
                                           DeviceUtcMilliseconds(GetEngine()) - _showTimeMs);
    ScreenTouchSignals::RaiseHidden(ScreenId());
}

}  // namespace parlor
