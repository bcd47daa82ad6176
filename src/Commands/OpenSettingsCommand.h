#pragma once

#include <cstdint>

#include "Commands/CommandBase.h"

namespace parlor {

class LevelProgressionDataProvider;

enum class SettingsType : std::int32_t { MainMenu = 0, GameMenu = 1 };

// Opens the settings of the main menu ("MainMenuSettingsPopUp") or of a level: the settings list
// with the game switcher ("GameMenuSettingsScreen") while the switcher is enabled, the plain
// popup ("GameMenuSettingsPopUp") otherwise. Any other type, or a window already open, opens
// nothing; a window the screen stack refuses otherwise faults the task.
class OpenSettingsCommand final : public CommandBase {
public:
    OpenSettingsCommand(ContextBase& context, SettingsType settingsType) : CommandBase(&context), _settingsType(settingsType) {}

    // The id of the window the command opens as things stand; null for another type. Built
    // through Create, so its services are resolved.
    const char* WindowId();

protected:
    void ResolveServices() override;
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override;

private:
    LevelProgressionDataProvider* _levelProgressionProvider = nullptr;
    SettingsType _settingsType;
};

}  // namespace parlor
