#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Services/UiManagerService/ViewType.h"
#include "Services/UiManagerService/WindowCallbacks.h"
#include "Services/UiManagerService/WindowOptions.h"
#include "engine/core/Math.h"

namespace parlor {

class UiScreen;
template <class TView>
class ScreenPresenterBase;

// The screen stack: full screens and screen-stack popups by screen id, each opened with its
// presenter, drawn above everything open before it. Requests that cannot be carried out now are
// refused through the caller's OnError and change nothing.
class IUiManagerService {
public:
    virtual ~IUiManagerService() = default;

    // The window container's size delta, in canvas units.
    virtual engine::Vector2 ScreenSize() const = 0;
    virtual bool IsAnyWindowOpened() const = 0;
    // `screenPrefab` is the key of the screen's object template; an id registered already keeps
    // its first template.
    virtual void RegisterWindowPrefab(std::string_view screenId, std::string_view screenPrefab) = 0;
    virtual void UnregisterWindow(std::string_view screenId) = 0;

    // Opens the screen of `screenId` with `presenter`, which the stack holds until the screen
    // closes. An id already open, or one whose template is missing or of another type, calls
    // OnError.
    template <class TPresenter>
    void OpenScreen(const std::string& screenId, std::shared_ptr<TPresenter> presenter, WindowCallbacks callbacks = {}) {
        OpenScreen(screenId, std::shared_ptr<ScreenPresenterBase<void>>(std::move(presenter)),
                   ViewType::Of<typename TPresenter::ViewType>(), std::move(callbacks));
    }
    virtual void OpenScreen(const std::string& screenId, std::shared_ptr<ScreenPresenterBase<void>> presenter,
                            const ViewType& viewType, WindowCallbacks callbacks) = 0;

    virtual void CloseTopWindow(std::optional<WindowOptions> options = std::nullopt, WindowCallbacks callbacks = {}) = 0;
    // Under the screen's own id, with no options and no callbacks.
    virtual void CloseWindow(UiScreen& window) = 0;
    // Every screen at once, without animation; a screen still animating is ended first.
    virtual void CloseAllWindows() = 0;
    virtual bool IsWindowOpen(std::string_view screenId) const = 0;

    // The top screen when `screenId` is open anywhere in the stack and the top screen is a TView.
    template <class TView>
    bool TryGetTopWindow(std::string_view screenId, TView*& view) const {
        view = nullptr;
        if (!IsWindowOpen(screenId)) return false;
        view = dynamic_cast<TView*>(TopWindow());
        return view != nullptr;
    }
    // Null when nothing is open.
    virtual UiScreen* TopWindow() const = 0;
    // The highest canvas sorting order among the open screens; 0 when none is open.
    virtual int TopSortingOrder() const = 0;
};

}  // namespace parlor
