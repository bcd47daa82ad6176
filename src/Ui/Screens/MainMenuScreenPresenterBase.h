#pragma once

#include <memory>
#include <type_traits>

#include "Commands/CommandBase.h"
#include "Commands/OpenSettingsCommand.h"
#include "Ui/Screens/MainMenuScreenBase.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/core/Signal.h"

namespace parlor {

// The main menu's presenter base: the settings button opens the main-menu settings through
// ExecuteCommandWithErrorHandling, so a settings popup that fails gives one error popup; the play
// button is the concrete menu's. While the input is blocked (a level start under way) the
// settings button opens nothing.
template <class TView>
class MainMenuScreenPresenterBase : public ScreenPresenterBase<TView> {
    static_assert(std::is_base_of_v<MainMenuScreenBase, TView>);

public:
    MainMenuScreenPresenterBase(ContextBase& context, TView& view) : ScreenPresenterBase<TView>(context) { this->SetView(view); }

    void Dispose() override {
        ScreenPresenterBase<TView>::Dispose();
        _settingsClicked = {};
        _playClicked = {};
    }

    bool IsUiInputBlocked() const { return _uiInputBlocked; }

protected:
    // For the screen stack, which hands the view over itself.
    explicit MainMenuScreenPresenterBase(ContextBase& context) : ScreenPresenterBase<TView>(context) {}

    void BindUiEvents() override {
        ScreenPresenterBase<TView>::BindUiEvents();
        TView* view = this->View();
        if (!view) return;
        _settingsClicked = view->OnSettingsBtnClicked.Connect([this] { OnSettingsClicked(); });
        _playClicked = view->OnPlayBtnClicked.Connect([this] { ProceedPlayBtnClicked(); });
    }

    virtual void ProceedPlayBtnClicked() = 0;
    void SetUiInputBlocked(bool blocked) { _uiInputBlocked = blocked; }

private:
    void OnSettingsClicked() {
        if (_uiInputBlocked || !this->HasContext()) return;
        auto settings = CommandBase::Create<OpenSettingsCommand>(this->Context(), SettingsType::MainMenu);
        if (settings->CanExecute()) this->ExecuteCommandWithErrorHandling(settings).Forget();
    }

    bool _uiInputBlocked = false;
    engine::Connection _settingsClicked;
    engine::Connection _playClicked;
};

}  // namespace parlor
