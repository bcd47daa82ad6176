/*
 * Connects a settings view to the player settings, analytics, storage and platform services.
 * ResolveServices fills the service pointers, BindUiEvents turns the view's signals into commands,
 * links or switch changes, and ConfigureView writes the stored state into the view. Derived
 * presenters extend these steps by calling the base version first and then adding their own
 * controls through Bind. The view type must offer the signals and setters used here, as the
 * template calls them by name.
 */
#pragma once

#include <memory>
#include <string>

#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CommandBase.h"
#include "Contexts/ContextBase.h"
#include "DevOps/BuildProperties.h"
#include "Extensions/CommandExtensions.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/ApplicationPlatformService/ApplicationPlatformService.h"
#include "Services/PlayerSettings/IPlayerSettingsService.h"
#include "Services/StorageService/IStorageService.h"
#include "Ui/PopUps/Settings/SettingsActions.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/core/Signal.h"

namespace parlor {

// The presenter half both settings popups share: close, the legal links, the three switches and
// the version line. SourceScreen names the screen the settings were opened from in the reports.
template <class TView>
class SettingsPopUpPresenterBase : public ScreenPresenterBase<TView> {
public:
    explicit SettingsPopUpPresenterBase(ContextBase& context) : ScreenPresenterBase<TView>(context) {}

    // The later steps dereference these pointers without a check, so this has to run before
    // ConfigureView and before a tap can arrive.
    void ResolveServices() override {
        ScreenPresenterBase<TView>::ResolveServices();
        ContextBase& context = this->Context();
        _settingsService = &context.GetService<IPlayerSettingsService>();
        _analyticsService = &context.GetService<IAnalyticsService>();
        _storageService = &context.GetService<IStorageService>();
        _platformService = &context.GetService<ApplicationPlatformService>();
    }

    // An override in a derived class has to call this one, or the connections stay in place after
    // disposal.
    void Dispose() override {
        ScreenPresenterBase<TView>::Dispose();
        _bindings.Clear();
    }

    // Asked at the moment of the tap and sent as the report's source, for example "MainMenu" or
    // "GameMenu".
    virtual std::string SourceScreen() const = 0;

protected:
    void BindUiEvents() override {
        ScreenPresenterBase<TView>::BindUiEvents();
        TView* view = this->View();
        if (!view) return;
        Bind(view->OnCloseBtnClicked, [] { CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(false)); });
        Bind(view->OnTosBtnClicked, [this] { OpenUrl(BuildProperties::Default().TermsAndConditionsUrl); });
        Bind(view->OnPrivacyBtnClicked, [this] { OpenUrl(BuildProperties::Default().PrivacyPolicyUrl); });
        BindSwitch(view->OnMusicBtnClicked, SettingsSwitch::Music);
        BindSwitch(view->OnSoundsBtnClicked, SettingsSwitch::Sounds);
        BindSwitch(view->OnVibrationsBtnClicked, SettingsSwitch::Vibrations);
    }

    void ConfigureView() override {
        ScreenPresenterBase<TView>::ConfigureView();
        TView* view = this->View();
        if (!view) return;
        // The text is read once per configuration, so a player id stored while the popup is open
        // does not show up by itself.
        view->SetAppVersion(SettingsActions::VersionText(BuildProperties::Default(), *_storageService));
        view->SetMusic(SettingsActions::IsOn(*_settingsService, SettingsSwitch::Music));
        view->SetSounds(SettingsActions::IsOn(*_settingsService, SettingsSwitch::Sounds));
        view->SetVibrations(SettingsActions::IsOn(*_settingsService, SettingsSwitch::Vibrations));
    }

    // Connects a handler and keeps the connection until Dispose. Handlers may therefore capture
    // the presenter, and derived classes should connect through this rather than directly. The
    // signal's argument types are deduced, so it serves plain buttons and bool switches alike.
    template <class F, class... Args>
    void Bind(engine::Signal<Args...>& event, F handler) {
        _bindings.Add(event.Connect(std::move(handler)));
    }

    // Says so on the popup when nothing on the device takes the link.
    void OpenUrl(const std::string& url) {
        const bool opened = _platformService->UrlOpener().OpenUrl(url);
        // A success passes an empty message, which clears the error of an earlier failed link and
        // brings the version line back.
        if (TView* view = this->View()) view->SetLinkMessage(opened ? "" : SettingsActions::LinkNotOpenedText(url));
    }

    // Borrowed from the context, not owned, and null until ResolveServices has run.
    IPlayerSettingsService* _settingsService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    IStorageService* _storageService = nullptr;
    ApplicationPlatformService* _platformService = nullptr;

private:
    void BindSwitch(engine::Signal<bool>& event, SettingsSwitch setting) {
        // The new state comes from the signal, so the view is not asked for it again.
        Bind(event, [this, setting](bool isOn) { SettingsActions::Switch(*_settingsService, *_analyticsService, setting, isOn, SourceScreen()); });
    }

    // Private, so derived classes add to it through Bind and cannot clear the shared connections
    // by themselves.
    engine::ConnectionSet _bindings;
};

}  // namespace parlor
