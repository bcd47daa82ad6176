#pragma once

#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace parlor {

class BootScreen;
class IGameStateService;

// The boot screen shown while the start-up sequence runs, its loading texts cycling. It hands
// over to the main menu once the boot entry has returned; the first scene loads behind it and
// the curtain takes it down once that scene is shown. It shows an error in place of the loading
// text when the start-up cannot go on. When the hand-off itself fails the screen comes back with
// the error and a retry button, so the player never faces a blank screen.
class BootScreenPresenter final : public VTService<> {
public:
    // What the retry shows until the loading texts cycle again.
    static constexpr const char* LoadingText = "Loading...";
    static constexpr const char* ErrorText = "The game could not start. Please restart it.";
    static constexpr const char* HandOffErrorText = "The main menu could not open.";
    static constexpr const char* RetryId = "RetryButton";
    // Above every screen and popup, so the error is not hidden behind what failed to open.
    static constexpr int ErrorSortingOrder = 30000;

    BootScreenPresenter() { _receivesUpdates = false; }

    // The screen's root object (with its BootScreen, when it has one), its status line and its
    // retry button (hidden until a hand-off fails), set by the boot scene's builder.
    void SetView(engine::GameObject* screen, engine::Text* status, engine::Button* retry = nullptr);

    void Init(ContextBase& context) override;
    // The loading texts start cycling.
    void Activate() override;

    // The boot screen still covers the display.
    bool IsActive() const { return IsScreenShown(); }
    // Takes the boot screen down. It is kept, hidden, for the hand-off error.
    void RemoveView();

    // Waits, a frame at a time, while the game state is changing, then changes it to Main (to
    // the held level's game while a level-editing host drives the game). A change that does not
    // go through shows the hand-off error with the retry button; the retry runs this again.
    engine::Task<void> TransitionToMain();
    bool IsRetryShown() const;
    // Shows the error state; `code` names the failure.
    void ShowStartupError(const std::string& code);
    const std::optional<std::string>& StartupError() const { return _startupError; }
    bool IsScreenShown() const;

private:
    void ShowHandOffError(const std::string& code);
    void SetRetryShown(bool shown);

    IGameStateService* _gameStateService = nullptr;
    engine::Ref<engine::GameObject> _screen;
    engine::Ref<engine::Text> _status;
    engine::Ref<engine::Button> _retry;
    engine::Ref<BootScreen> _bootView;
    engine::Connection _retryClicked;
    std::optional<std::string> _startupError;
};

}  // namespace parlor
