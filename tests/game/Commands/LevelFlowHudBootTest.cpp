/*
 * Plays column sort in the booted game with its real HUD and checks what a win does to it. The HUD
 * is looked up afresh at each use in whichever scene is loaded, and the manager is reached from
 * the HUD, so nothing is held across a change of level. The test first waits for the launched
 * level, then wins once without a reward and once with one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameInstaller.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameManager.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "Contexts/GlobalContext.h"
#include "support/BootSceneFixture.h"

namespace parlor {
namespace {

// Column sort with its real HUD: what the win flows do to it.
class LevelFlowHudBootTest : public test::BootSceneTest {
protected:
    // Asks before each tick and once more after the last, so a condition that already holds costs
    // no frame, and one that comes true on the final frame still counts.
    bool TickUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Tick();
        }
        return condition();
    }
    // Null until a loaded scene holds the game root with a HUD below it, so callers ask for it
    // while waiting.
    GameMenuScreen* Hud() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            if (auto* root = scene->Find(GameStateScenes::RootName))
                if (auto* hud = root->GetComponentInChildren<GameMenuScreen>(true)) return hud;
        return nullptr;
    }
    bool HudVisible() { return Hud() && Hud()->HudCanvas() && Hud()->HudCanvas()->Enabled(); }
    columnsort::ColumnSortGameManager& Manager() {
        // Climbs from the HUD to the object two levels up that carries the installer. It needs an
        // existing HUD, so a condition has to test Hud() first, as the first wait does.
        return *Hud()->GetGameObject().Parent()->Parent()->GetComponent<columnsort::ColumnSortGameInstaller>()->Manager();
    }
    int LevelIndex() { return Context().GetService<LevelProgressionDataProvider>().GetLevelIndex(MiniGameType::ColumnSort); }
    // Both halves are needed: a launch no longer in progress, and a level model to show for it.
    bool Launched() { return !Manager().IsLaunchingGame() && Manager().LevelModel(); }
};

TEST_F(LevelFlowHudBootTest, ARewardlessWinGoesStraightOnWithTheHudShownAndARewardedOneHidesItForTheWinPopUp) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Find<CommandService>(), MiniGameType::ColumnSort);
    Find<GameStateService>().ChangeState(GameStateType::Game_ColumnSort).Forget();
    ASSERT_TRUE(TickUntil([this] { return Hud() && Hud()->IsShown() && Launched(); }));

    // Played as a level that skips its reward: the next level, no popup, the HUD stays.
    Manager().ConfigureLevelData(Manager().MiniGameLevelDataBase(), true);
    Manager().TriggerWinCheat();
    // The index moves from 0 to 1 with the win. HasReward tells the freshly configured next level
    // from the one just set to skip its reward.
    ASSERT_TRUE(TickUntil([this] { return LevelIndex() == 1 && Launched() && Manager().HasReward(); }));
    // Gives a late popup or a late hiding of the HUD time to show itself.
    Tick(30);
    EXPECT_TRUE(HudVisible());
    EXPECT_FALSE(IsWinPopupOpen());

    // A rewarded level: the HUD goes for the win popup.
    Manager().TriggerWinCheat();
    // The HUD is judged only once the popup is open, as it stays visible until then.
    ASSERT_TRUE(TickUntil([this] { return IsWinPopupOpen(); }));
    EXPECT_FALSE(HudVisible());
}

}  // namespace
}  // namespace parlor
