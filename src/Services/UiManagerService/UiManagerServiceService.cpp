/*
 * Keeps the stack of open screens in two structures that must change together: an ordered list of
 * the screens, whose last entry is the top, and a map from screen id to the presenter that drives
 * it. Opening creates the view, binds the presenter, takes focus from the old top and then shows
 * the new screen, undoing these steps if one throws. Closing runs through the screen's own Hide,
 * and only its end callback destroys the screen, disposes the presenter and hands focus back. The
 * screens are held as weak references, so each use checks that the screen still exists.
 */
#include "Services/UiManagerService/UiManagerServiceService.h"

#include <algorithm>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Services/Popup/PopupService.h"
#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

namespace {

// Null when the screen names no canvas and its object has none; callers then leave sorting alone.
engine::Canvas* ScreenCanvas(UiScreen& screen) {
    if (engine::Canvas* canvas = screen.Canvas()) return canvas;
    return screen.GetGameObject().GetComponent<engine::Canvas>();
}

void DestroyScreen(const engine::Ref<UiScreen>& window) {
    if (UiScreen* screen = window.Get()) screen->GetEngine().Destroy(&screen->GetGameObject());
}

}  // namespace

void UiManagerServiceService::SetWindowContainer(engine::RectTransform* container) { _windowContainer = container; }

// The container has to be set before this runs, because the factory receives it here and
// SetWindowContainer does not pass on a later one.
void UiManagerServiceService::Init(ContextBase& context) {
    engine::RectTransform* container = _windowContainer.Get();
    _viewFactory.SetContainer(container ? &container->GetGameObject() : nullptr);
    _popupService = &context.GetService<PopupService>();
}

engine::Vector2 UiManagerServiceService::ScreenSize() const {
    engine::RectTransform* container = _windowContainer.Get();
    // The laid-out size: the container is stretched over the canvas, so its size delta is zero.
    return container ? container->Size() : engine::Vector2{};
}

bool UiManagerServiceService::IsAnyWindowOpened() const { return !_openWindows.empty(); }

void UiManagerServiceService::RegisterWindowPrefab(std::string_view screenId, std::string_view screenPrefab) {
    _viewFactory.RegisterViewPrefab(std::string(screenId), std::string(screenPrefab));
}

void UiManagerServiceService::UnregisterWindow(std::string_view screenId) { _viewFactory.UnregisterView(screenId); }

bool UiManagerServiceService::IsWindowOpen(std::string_view screenId) const { return _openWindowIds.contains(screenId); }

// Also null when the last entry's screen has been destroyed while still on the list.
UiScreen* UiManagerServiceService::TopWindow() const { return _openWindows.empty() ? nullptr : _openWindows.back().Get(); }

// Starts from 0, so a negative sorting order never shows in the result.
int UiManagerServiceService::TopSortingOrder() const {
    int top = 0;
    for (const auto& window : _openWindows) {
        UiScreen* screen = window.Get();
        engine::Canvas* canvas = screen ? ScreenCanvas(*screen) : nullptr;
        if (canvas) top = std::max(top, canvas->SortingOrder());
    }
    return top;
}

void UiManagerServiceService::OpenScreen(const std::string& screenId, std::shared_ptr<ScreenPresenterBase<void>> presenter,
                                         const ViewType& viewType, WindowCallbacks callbacks) {
    if (!presenter) throw std::invalid_argument("[UiManagerService] OpenScreen needs a presenter for " + screenId);
    // A presenter that is never shown is disposed at once, so it gives every answer it owes
    // its opener ("declined") instead of leaving a flow waiting on a popup that never showed.
    if (IsWindowOpen(screenId)) {
        presenter->Dispose();
        callbacks.RaiseError();
        return;
    }
    UiScreen* view = _viewFactory.CreateView(screenId, viewType);
    if (!view) {
        ELog::LogError("Failed to create view for screen: " + screenId);
        presenter->Dispose();
        callbacks.RaiseError();  // the caller learns that nothing opened
        return;
    }
    // A reference rather than the bare pointer, as the view may be gone by the time a failed
    // opening is cleaned up.
    const engine::Ref<UiScreen> opened(view);
    try {
        // Done before the stack is touched, so a throw here leaves only the new view and the
        // presenter to clear away.
        presenter->SetView(*view);
        presenter->ResolveServices();
    } catch (...) {
        // Nothing opened: the new view goes and the top screen keeps its focus.
        DiscardView(opened, screenId, std::current_exception());
        presenter->Dispose();
        callbacks.RaiseError();
        return;
    }
    UiScreen* previousTop = TopWindow();
    if (previousTop) previousTop->Unsubscribe();
    _openWindows.emplace_back(view);

    // Not lowered when one of several screens closes, so a later screen does not reuse an order.
    // With a popup order of 100, two screens get 101 and 102; if the first closes, the next one
    // still gets 103.
    ++_walkingSortingOrder;
    if (engine::Canvas* canvas = ScreenCanvas(*view)) {
        canvas->SetOverrideSorting(true);
        const int popupOrder = _popupService ? _popupService->GetNextSortingOrder() : 0;
        canvas->SetSortingOrder(popupOrder + _walkingSortingOrder);
    }
    // Entered before ShowView, so code that runs during the showing already finds the screen open.
    _openWindowIds[screenId] = presenter;
    // Copied first, because the callbacks are moved into ShowView and the error must still be
    // reportable if it throws.
    const WindowCallbacks onError{nullptr, callbacks.OnError, nullptr};
    try {
        presenter->ShowView(std::move(callbacks));
    } catch (...) {
        // Removed by identity rather than from the back, since ShowView may have changed the stack
        // before it threw.
        std::erase_if(_openWindows, [&](const engine::Ref<UiScreen>& open) { return open == opened; });
        _openWindowIds.erase(screenId);
        if (_openWindowIds.empty()) _walkingSortingOrder = 0;
        DiscardView(opened, screenId, std::current_exception());
        // Compared before it is used: if the previous top has gone or another screen now lies
        // above it, it gets no focus.
        if (previousTop && TopWindow() == previousTop) previousTop->Subscribe();
        presenter->Dispose();
        onError.RaiseError();
    }
}

// Deals with the view alone. The stack entries, the presenter and OnError stay with OpenScreen,
// which calls this both before and after the screen has joined the stack.
void UiManagerServiceService::DiscardView(const engine::Ref<UiScreen>& view, const std::string& screenId,
                                          const std::exception_ptr& error) {
    ELog::LogError("[UiManagerService] " + screenId + " did not open: " + ExceptionText(error));
    if (UiScreen* screen = view.Get()) {
        screen->GetGameObject().SetActive(false);  // not drawn for the rest of this frame either
        DestroyScreen(view);
    }
}

void UiManagerServiceService::CloseTopWindow(std::optional<WindowOptions> options, WindowCallbacks callbacks) {
    UiScreen* top = TopWindow();
    if (!top) {
        callbacks.RaiseError();
        return;
    }
    CloseWindow(*top, top->ScreenId(), std::move(options), std::move(callbacks));
}

void UiManagerServiceService::CloseWindow(UiScreen& window) { CloseWindow(window, window.ScreenId(), std::nullopt, {}); }

void UiManagerServiceService::CloseWindow(UiScreen& window, const std::string& screenId, std::optional<WindowOptions> options,
                                          WindowCallbacks callbacks) {
    // Also turns away a second close while the first is still animating, so a screen's end is not
    // handled twice.
    if (!window.IsShown() || window.IsAnimating()) {
        callbacks.RaiseError();
        return;
    }
    engine::Ref<UiScreen> ref(&window);
    WindowCallbacks hide;
    hide.OnStart = callbacks.OnStart;
    hide.OnError = callbacks.OnError;
    // The caller's OnEnd is held back until OnWindowClosed has updated the stack, while OnStart
    // and OnError go straight through. The lambda keeps a reference and a copy of the id, because
    // the screen may be gone when the animation ends.
    hide.OnEnd = [this, ref, screenId, callbacks] { OnWindowClosed(ref, screenId, callbacks); };
    window.Hide(std::move(options), std::move(hide));
}

void UiManagerServiceService::OnWindowClosed(const engine::Ref<UiScreen>& window, const std::string& screenId,
                                             const WindowCallbacks& callbacks) {
    if (window) {
        DestroyScreen(window);
        if (auto found = _openWindowIds.find(screenId); found != _openWindowIds.end()) found->second->Dispose();
    }
    std::erase_if(_openWindows, [&](const engine::Ref<UiScreen>& open) { return open == window; });
    // Looked up again instead of reusing the iterator above, as disposing the presenter can run
    // code that changes the map.
    if (auto found = _openWindowIds.find(screenId); found != _openWindowIds.end()) _openWindowIds.erase(found);
    if (_openWindowIds.empty()) _walkingSortingOrder = 0;

    // The screen now on top gets its focus back, or is shown without animation if it was hidden.
    if (UiScreen* top = TopWindow()) {
        if (top->IsShown()) {
            top->Subscribe();
        } else {
            // Its own callbacks: the closed window's belong to the close, which has succeeded.
            top->Show(WindowOptions{WindowAnimationType::None, std::nullopt}, WindowCallbacks{});
        }
    }
    // Raised last, so the caller sees the stack without the closed screen and can open another
    // from here.
    callbacks.RaiseEnd();
}

// Works from the top down and takes each screen off the list before hiding it. OnWindowClosed is
// bypassed, so the screens beneath are not shown or given focus on the way. The loop tests the
// list afresh each time, which also covers callbacks that change it.
void UiManagerServiceService::CloseAllWindows() {
    const WindowOptions none{WindowAnimationType::None, std::nullopt};
    while (!_openWindows.empty()) {
        engine::Ref<UiScreen> window = _openWindows.back();
        _openWindows.pop_back();
        UiScreen* screen = window.Get();
        if (!screen) continue;
        // An animating screen refuses to hide: end its animation first so that it goes too.
        if (screen->IsAnimating()) screen->InterruptAnimation();
        if (screen->IsShown() && !screen->IsAnimating()) {
            WindowCallbacks destroy;
            destroy.OnEnd = [window] { DestroyScreen(window); };
            screen->Hide(none, std::move(destroy));
        } else {
            // A screen that is not shown, or still animates after the interruption, cannot go
            // through Hide and is destroyed directly.
            DestroyScreen(window);
        }
    }
    // Moved out before disposal, so a presenter that opens or closes a screen from Dispose does
    // not alter the map being walked. Presenters whose screens were already gone are disposed here
    // too.
    auto presenters = std::move(_openWindowIds);
    _openWindowIds.clear();
    for (auto& [id, presenter] : presenters) presenter->Dispose();
}

}  // namespace parlor
