#pragma once

namespace parlor {

class ServiceLocator;

// The two save steps of the start-up: the save migrations over a stored save, the start-game
// command for a new one.
class BootSaveSetup {
public:
    // Runs the save migrations over the loaded meta container.
    static void ApplyMigrations(ServiceLocator& locator);
    // Executes the start-game command with the start config; a refusal throws. `utcOffsetSeconds`
    // is the device's offset from UTC, east positive.
    static void StartNewGame(ServiceLocator& locator, int utcOffsetSeconds);
};

}  // namespace parlor
