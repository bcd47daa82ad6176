/*
 * Drives the in-level settings list: it binds the view's signals, fills in the switches and plays
 * the button animations around showing and closing. Switch changes go through SettingsActions,
 * while leaving the list goes through commands. The confirm button's visibility is held by the
 * view and asked for on each tap, whereas the presenter keeps its own flag for a close in
 * progress. ResolveServices has to run before ShowView, because configuring the view reads the
 * settings service.
 */
#include "Ui/PopUps/Settings/SettingsGameplayPresenter.h"

#include <memory>
#include <utility>
#include <vector>

#include "Commands/AreYouSurePopUpCommand.h"
#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CommandBase.h"
#include "Commands/CompositeCommand.h"
#include "Commands/LevelQuitPopUpCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/PlayerSettings/IPlayerSettingsService.h"
#include "Ui/PopUps/Settings/SettingsActions.h"
#include "engine/core/Ref.h"

namespace parlor {

void SettingsGameplayPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    ContextBase& context = Context();
    _settingsService = &context.GetService<IPlayerSettingsService>();
    _analyticsService = &context.GetService<IAnalyticsService>();
    _livesDataProvider = &context.GetService<LivesDataProvider>();
}

void SettingsGameplayPresenter::ShowView(WindowCallbacks callbacks) {
    // Signals are connected and switches set before the view is shown, so it appears with the
    // stored state.
    BindUiEvents();
    ConfigureView();
    GameMenuSettingsListView* view = View();
    if (!view) return;
    // The end callback runs later, when the view may be gone, so it holds a Ref and checks it
    // instead of keeping the raw pointer.
    engine::Ref<GameMenuSettingsListView> shown(view);
    // The caller's callback is moved out before OnEnd is overwritten, then runs inside the new
    // one. It is called even if the list no longer exists.
    std::function<void()> end = std::move(callbacks.OnEnd);
    callbacks.OnEnd = [shown, end = std::move(end)] {
        if (GameMenuSettingsListView* list = shown.Get()) list->AnimateButtonsIn();
        if (end) end();
    };
    view->Show(std::nullopt, std::move(callbacks));
}

void SettingsGameplayPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    // The handlers capture this presenter, so their connections are dropped when it is disposed.
    _bindings.Clear();
}

void SettingsGameplayPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    GameMenuSettingsListView* view = View();
    if (!view) return;
    // Ties one switch signal to its setting. Besides storing and reporting the change, a switch
    // tap withdraws an open give-up confirmation, so the player has to press give up again.
    auto bindSwitch = [this](engine::Signal<bool>& event, SettingsSwitch setting) {
        _bindings.Add(event.Connect([this, setting](bool isOn) {
            SettingsActions::Switch(*_settingsService, *_analyticsService, setting, isOn, SourceScreen());
            HideConfirmIfVisible();
        }));
    };
    bindSwitch(view->OnMusicBtnClicked, SettingsSwitch::Music);
    bindSwitch(view->OnSoundsBtnClicked, SettingsSwitch::Sounds);
    bindSwitch(view->OnVibrationsBtnClicked, SettingsSwitch::Vibrations);
    _bindings.Add(view->OnCloseBtnClicked.Connect([this] { SlideOutAndClose(); }));
    _bindings.Add(view->OnOverlayBtnClicked.Connect([this] { SlideOutAndClose(); }));
    _bindings.Add(view->OnHomeBtnClicked.Connect([this] { OnHome(); }));
    _bindings.Add(view->OnGiveUpBtnClicked.Connect([this] { OnGiveUp(); }));
    _bindings.Add(view->OnConfirmGiveUpBtnClicked.Connect([this] { OnConfirmGiveUp(); }));
}

void SettingsGameplayPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    GameMenuSettingsListView* view = View();
    if (!view) return;
    view->SetMusic(SettingsActions::IsOn(*_settingsService, SettingsSwitch::Music));
    view->SetSounds(SettingsActions::IsOn(*_settingsService, SettingsSwitch::Sounds));
    view->SetVibrations(SettingsActions::IsOn(*_settingsService, SettingsSwitch::Vibrations));
}

void SettingsGameplayPresenter::HideConfirmIfVisible() {
    GameMenuSettingsListView* view = View();
    if (view && view->IsConfirmButtonVisible()) view->HideConfirmButton();
}

// Once: a second tap while the buttons leave would close whatever lies under the list.
void SettingsGameplayPresenter::SlideOutAndClose() {
    GameMenuSettingsListView* view = View();
    if (!view || _isClosing) return;
    // Nothing here lowers the flag again, so one presenter slides its list out once. Confirm and
    // home check it too, and do nothing during the slide.
    _isClosing = true;
    HideConfirmIfVisible();
    // The close waits for the animation to finish. Its callback captures nothing, so it does not
    // rely on the presenter still being there.
    view->AnimateButtonsOut([] { CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(false)); });
}

void SettingsGameplayPresenter::OnGiveUp() {
    GameMenuSettingsListView* view = View();
    if (!view) return;
    // Give up works as a toggle: the first press shows the confirm button, the second hides it,
    // the third shows it again.
    if (view->IsConfirmButtonVisible()) {
        view->HideConfirmButton();
        return;
    }
    // Read on each opening rather than once in ConfigureView, as infinite lives may start or end
    // while the list is up. It is set before the button shows, so the button appears in the right
    // state.
    view->SetConfirmButtonsHeartsState(_livesDataProvider->IsInfiniteLivesModeActive());
    view->ShowConfirmButton();
}

// The quit command reports the abandon while the level still plays, then ends it.
void SettingsGameplayPresenter::OnConfirmGiveUp() {
    // Without a context the quit command cannot be built, and during a slide-out a close is
    // already on its way; either way the tap is dropped.
    if (!HasContext() || _isClosing) return;
    CommandExtensions::ExecuteCommand(std::make_shared<CompositeCommand>(std::vector<std::shared_ptr<ICommand>>{
        CommandBase::Create<CloseTopWindowCommand>(true), CommandBase::Create<LevelQuitPopUpCommand>(Context(), true)}));
}

void SettingsGameplayPresenter::OnHome() {
    if (!HasContext() || _isClosing) return;
    // The list's close comes first in the command list and the question second, so the popup is
    // not opened on top of the list.
    CommandExtensions::ExecuteCommand(std::make_shared<CompositeCommand>(std::vector<std::shared_ptr<ICommand>>{
        CommandBase::Create<CloseTopWindowCommand>(true), CommandBase::Create<AreYouSurePopUpCommand>(Context())}));
}

}  // namespace parlor
