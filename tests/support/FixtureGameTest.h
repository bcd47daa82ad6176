#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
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
    // The level progression reports of one step: "start", or the end's "complete", "fail" or
    // "abandon".
    int LevelReportCount(const std::string& step);
    // Every journalled analytics line so far, oldest first, the pending ones flushed.
    std::vector<nlohmann::json> JournalLines();
    // The typed records of that name sent so far.
    std::vector<nlohmann::json> Records(const std::string& name);
    // The running (or last) level's taps and moves as the analytics keeps them until the level
    // ends: each tap as {"position": [x, y], "is_movable", "is_playable"}, each move as
    // {"from", "to"} (a cell move from the cell to itself).
    std::vector<nlohmann::json> LevelItemClicks();
    std::vector<nlohmann::json> LevelMoves();
    // The game-state scene root's component T (a game's installer, say) in any loaded scene.
    template <class T>
    T* SceneRootComponent() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            if (auto* root = scene->Find(GameStateScenes::RootName))
                if (auto* component = root->GetComponent<T>()) return component;
        return nullptr;
    }
};

}  // namespace parlor::test
