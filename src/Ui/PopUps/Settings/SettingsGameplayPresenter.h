#pragma once

#include <string>

#include "Ui/PopUps/Settings/GameMenuSettingsListView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/core/Signal.h"

namespace parlor {

class IAnalyticsService;
class IPlayerSettingsService;
class LivesDataProvider;

// A level's settings list with the game switcher: the three switches, home (asks "Are you
// sure?" first), close and a tap on the background (slide the buttons out, then close), and give
// up in two steps: give up shows the confirm button (a second press hides it again), the confirm
// closes the list and quits the level into the lose popup. The abandon reports go out before the
// level ends, so they still carry its parameters.
class SettingsGameplayPresenter final : public ScreenPresenterBase<GameMenuSettingsListView> {
public:
    explicit SettingsGameplayPresenter(ContextBase& context) : ScreenPresenterBase(context) {}

    void ResolveServices() override;
    // Binds and configures, shows, and once shown slides the buttons in before the caller's end.
    void ShowView(WindowCallbacks callbacks = {}) override;
    void Dispose() override;

    std::string SourceScreen() const { return "GameMenu"; }

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    void HideConfirmIfVisible();
    void SlideOutAndClose();
    void OnGiveUp();
    void OnConfirmGiveUp();
    void OnHome();

    IPlayerSettingsService* _settingsService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    LivesDataProvider* _livesDataProvider = nullptr;
    bool _isClosing = false;
    engine::ConnectionSet _bindings;
};

}  // namespace parlor
