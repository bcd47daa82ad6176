#pragma once

#include <functional>
#include <string>

#include "Game/Core/MiniGameType.h"
#include "support/BootSceneFixture.h"
#include "support/FixtureMiniGame.h"

namespace parlor {
class CommandService;
class UiScreen;
class UiButton;
}

namespace parlor::test {

// The shipped game booted to its main menu, with the fixture game as column sort's scene.
class FixtureGameTest : public BootSceneTest {
protected:
    void BootToMenu();
    // The level start as a play button runs it, then the game's state; ticks until the level has
    // started (past its handler tutorials).
    void StartLevel();
    bool IsState(GameStateType state);
    CommandService& Commands();
    FixtureGameInstaller* Installer() { return FixtureMiniGame::Installer(*engine); }
    FixtureGameManager& Manager() { return *Installer()->Manager(); }
    int Lives();
    void GrantCoins(int amount);
    // The top window when it is the shown pop-up `screenId`; null otherwise.
    UiScreen* PopUp(const std::string& screenId);
    // The pop-up's button "<screen id>.Primary" or ".Secondary" (on the element with that id or
    // inside it); null when it has none.
    static UiButton* Button(UiScreen& popUp, bool primary);
    // Waits for the pop-up, then clicks one of its buttons; false when it did not show.
    bool Click(const std::string& screenId, bool primary);
    // The game's card on the shown main menu's grid; null when it is not on screen.
    UiButton* GameCard(MiniGameType game);
    // Taps the game's card as a player does and, when its start pop-up opens (not under a new
    // player's first-game hint), its play button; false when the card or the pop-up's button
    // did not show.
    bool PlayFromCard(MiniGameType game);
    // The free-form analytics events of that name sent so far.
    int EventCount(const std::string& name);
};

}  // namespace parlor::test
