#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/UiManagerService/WindowCallbacks.h"

namespace parlor {

struct UiManagerExtensions {
    // Opens the screen without window callbacks of the caller's; false when the stack refused it
    // at once (an id open already, a template missing or of another type).
    template <class TPresenter>
    static bool TryOpenScreen(IUiManagerService& screens, const std::string& screenId, std::shared_ptr<TPresenter> presenter) {
        auto refused = std::make_shared<bool>(false);
        WindowCallbacks callbacks;
        callbacks.OnError = [refused] { *refused = true; };
        screens.OpenScreen(screenId, std::move(presenter), std::move(callbacks));
        return !*refused;
    }
};

}  // namespace parlor
