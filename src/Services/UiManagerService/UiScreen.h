#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Framework/Vantor/Views/VTView.h"
#include "Services/UiManagerService/WindowCallbacks.h"
#include "Services/UiManagerService/WindowOptions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Canvas;
}

namespace parlor {

class ContextBase;
class IAnalyticsService;
class IGameStateService;
class UiScreenCommon;

// Base of every screen and screen-stack popup. A screen is hidden, showing, shown or hiding;
// Show is accepted only when hidden and Hide only when shown, anything else is refused through
// OnError. Every show and hide is reported to analytics as a free-form event and a typed record
// sharing one event id.
class UiScreen : public engine::Component {
public:
    UiScreen() { _receivesUpdates = false; }

    virtual std::string ScreenId() const = 0;

    // Used by presenters: ResolveServices.
    void SetContext(ContextBase& context) { ResolveServices(context); }
    // Keeps the context, resolves analytics and the game state, then initialises the views in the
    // screen and starts their preparation without waiting for it.
    virtual void ResolveServices(ContextBase& context);
    virtual void Show(std::optional<WindowOptions> options = std::nullopt, WindowCallbacks callbacks = {});
    void Hide(std::optional<WindowOptions> options = std::nullopt, WindowCallbacks callbacks = {});
    // Ends a running show or hide at once, as if its animation had played out: the screen is then
    // shown or hidden and the transition's OnEnd runs. Nothing while idle.
    void InterruptAnimation();
    void SetContentVisible(bool visible);
    void RaiseFocused() { Focused.Emit(); }

    // Focus hooks: the screen became the top screen, or lost that place (or starts hiding).
    virtual void Subscribe() {}
    virtual void Unsubscribe();

    bool IsShown() const { return _isShown; }
    bool IsAnimating() const { return _isAnimating; }
    ContextBase* Context() const { return _context.Get(); }
    engine::Canvas* Canvas() const;
    UiScreenCommon* Common() const { return _common.Get(); }
    // Template set-up; without one, the UiScreenCommon on the screen's object.
    void SetCommon(UiScreenCommon* common);

    engine::Signal<> Focused;

protected:
    void Awake() override;
    virtual void OnAwakeAdHoc() {}
    virtual void TrackScreenHide();
    virtual std::optional<bool> GetIsFirstEntry() { return std::nullopt; }
    virtual void TrackScreenShow();
    // The first show of every enabled view whose object is active.
    virtual void OnShowStart();
    virtual void OnShowEnd() {}
    virtual void OnHideStart() {}
    virtual void OnWindowHideCompleted() {}
    // "screen_id" and "time_since_app_launch_sec".
    virtual nlohmann::json CreateScreenCloseParams();
    virtual nlohmann::json CreateScreenOpenParams();

    IAnalyticsService* Analytics() const { return _analyticsService; }
    IGameStateService* GameState() const { return _gameStateService; }

private:
    void InitializeScreen();
    UiScreenCommon& RequireCommon();

    engine::Ref<UiScreenCommon> _common;
    IAnalyticsService* _analyticsService = nullptr;
    IGameStateService* _gameStateService = nullptr;
    engine::Ref<ContextBase> _context;
    std::vector<engine::Ref<VTView<>>> _views;
    std::int64_t _showTimeMs = 0;
    bool _isShown = false;
    bool _isAnimating = false;
};

}  // namespace parlor
