/*
 * Stands in for the window manager with fixed answers: calls that open, close or register windows
 * do nothing, and queries report an empty stack. The one exception is whether a window is open,
 * which follows a number the test sets.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Services/UiManagerService/IUiManagerService.h"

namespace parlor::test {

// Only what level timers and hints ask of the screen stack: whether any window is open.
class OpenWindowsStub : public IUiManagerService {
public:
    int open = 0;
    engine::Vector2 ScreenSize() const override { return {}; }
    bool IsAnyWindowOpened() const override { return open > 0; }
    void RegisterWindowPrefab(std::string_view, std::string_view) override {}
    void UnregisterWindow(std::string_view) override {}
    using IUiManagerService::OpenScreen;
    // Does not change open, and the callbacks are never invoked. The using-declaration above keeps
    // the interface's other overloads visible, which this override would otherwise hide.
    void OpenScreen(const std::string&, std::shared_ptr<ScreenPresenterBase<void>>, const ViewType&, WindowCallbacks) override {}
    void CloseTopWindow(std::optional<WindowOptions>, WindowCallbacks) override {}
    void CloseWindow(UiScreen&) override {}
    void CloseAllWindows() override {}
    bool IsWindowOpen(std::string_view) const override { return false; }
    UiScreen* TopWindow() const override { return nullptr; }
    int TopSortingOrder() const override { return 0; }
};

}  // namespace parlor::test
