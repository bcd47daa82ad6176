#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/UiManagerService/ViewFactory.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace parlor {

class PopupService;

// The screen stack of the boot scene. Opening a screen never hides the one below: the new one is
// drawn above it and the one below loses focus; closing a screen gives focus back to the screen
// then on top. Each new screen sorts at the popup service's next order plus a counter that goes
// back to 0 when a close leaves no screen open.
class UiManagerServiceService final : public VTService<IUiManagerService> {
public:
    UiManagerServiceService() { _receivesUpdates = false; }

    // Template set-up: the parent of every screen, and the measure of ScreenSize.
    void SetWindowContainer(engine::RectTransform* container);

    // Points the view factory at the container and resolves the popup service.
    void Init(ContextBase& context) override;
    void Activate() override {}

    engine::Vector2 ScreenSize() const override;
    bool IsAnyWindowOpened() const override;
    void RegisterWindowPrefab(std::string_view screenId, std::string_view screenPrefab) override;
    void UnregisterWindow(std::string_view screenId) override;
    using IUiManagerService::OpenScreen;
    void OpenScreen(const std::string& screenId, std::shared_ptr<ScreenPresenterBase<void>> presenter,
                    const ViewType& viewType, WindowCallbacks callbacks) override;
    void CloseTopWindow(std::optional<WindowOptions> options = std::nullopt, WindowCallbacks callbacks = {}) override;
    void CloseWindow(UiScreen& window) override;
    void CloseAllWindows() override;
    bool IsWindowOpen(std::string_view screenId) const override;
    UiScreen* TopWindow() const override;
    int TopSortingOrder() const override;

private:
    void CloseWindow(UiScreen& window, const std::string& screenId, std::optional<WindowOptions> options,
                     WindowCallbacks callbacks);
    void OnWindowClosed(const engine::Ref<UiScreen>& window, const std::string& screenId, const WindowCallbacks& callbacks);
    // A view that failed to open: logged, hidden at once and destroyed.
    void DiscardView(const engine::Ref<UiScreen>& view, const std::string& screenId, const std::exception_ptr& error);

    engine::Ref<engine::RectTransform> _windowContainer;
    // The map owns each open screen's presenter until the screen closes.
    std::map<std::string, std::shared_ptr<ScreenPresenterBase<void>>, std::less<>> _openWindowIds;
    std::vector<engine::Ref<UiScreen>> _openWindows;  // the top is last
    int _walkingSortingOrder = 0;
    ViewFactory _viewFactory;
    engine::Ref<PopupService> _popupService;
};

}  // namespace parlor
