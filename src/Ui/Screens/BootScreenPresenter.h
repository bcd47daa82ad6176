#pragma once

#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace parlor {

class IGameStateService;

// The boot screen shown while the start-up sequence runs. It hands over to the main menu once
// the boot entry has returned, takes its screen down when Boot is left, and shows an error in
// place of the loading text when the start-up cannot go on.
class BootScreenPresenter final : public VTService<> {
public:
    static constexpr const char* LoadingText = "Loading...";
    static constexpr const char* ErrorText = "The game could not start. Please restart it.";

    BootScreenPresenter() { _receivesUpdates = false; }

    // The screen's root object and its status line, set by the boot scene's builder.
    void SetView(engine::GameObject* screen, engine::Text* status);

    void Init(ContextBase& context) override;
    void Activate() override {}

    // Waits, a frame at a time, while the game state is changing, then changes it to Main (to
    // the held level's game while a level-editing host drives the game).
    engine::Task<void> TransitionToMain();
    // Shows the error state; `code` names the failure.
    void ShowStartupError(const std::string& code);
    const std::optional<std::string>& StartupError() const { return _startupError; }
    bool IsScreenShown() const;

private:
    IGameStateService* _gameStateService = nullptr;
    engine::Ref<engine::GameObject> _screen;
    engine::Ref<engine::Text> _status;
    std::optional<std::string> _startupError;
    engine::Connection _stateExited;
};

}  // namespace parlor
