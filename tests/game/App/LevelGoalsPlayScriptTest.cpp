#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Contexts/ProcessState.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameInstaller.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortRodsManager.h"
#include "Game/Modules/Main/BootScene.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/Automation/PlayScript.h"
#include "Services/Automation/PlayScriptRunner.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/LevelGoalsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/EngineHost.h"
#include "engine/ui/Text.h"
#include "support/TempAssetFolder.h"

namespace parlor {
namespace {

// The game as `parlor --headless --script` runs it, with the shipped assets: the steps a player
// takes, and between them a look at the level behind the goals popup.
class LevelGoalsPlayScriptTest : public ::testing::Test {
protected:
    LevelGoalsPlayScriptTest() : data("level-goals-script-data") {
        ProcessState::Reset();
        engine::Console::SetStderrEnabled(false);
        std::string error;
        host = engine::EngineHost::Create(engine::HostOptions{}, error);
        EXPECT_TRUE(host) << error;
        BootScene::Setup setup;
        setup.dataDirectory = data.Root();
        setup.assetsRoot = PARLOR_ASSETS_DIR;
        BootScene::Register(host->GetEngine().Scenes().Registry(), setup);
        BootScene::Build(host->GetEngine().Scenes().ActiveScene(), setup);
    }
    ~LevelGoalsPlayScriptTest() override {
        host.reset();
        ProcessState::Reset();
        engine::Console::SetStderrEnabled(true);
    }

    // Plays the steps to their end; the runner's error, empty when they all passed.
    std::string Play(const std::string& steps) {
        auto parsed = PlayScript::Parse("timeout 10s\n" + steps, "goals.play");
        if (!parsed.script) return parsed.error;
        PlayScriptRunner runner(std::move(*parsed.script), *host);
        for (int frame = 0; frame < 60 * 30; ++frame) {
            host->Step(1.0f / 60);
            if (runner.Tick() != PlayScriptRunner::Status::Running) break;
        }
        return runner.GetStatus() == PlayScriptRunner::Status::Finished ? std::string() : "not finished: " + runner.Error();
    }

    columnsort::ColumnSortGameInstaller* Installer() {
        for (engine::Scene* scene : host->GetEngine().Scenes().LoadedScenes())
            if (auto* root = scene->Find(GameStateScenes::RootName))
                if (auto* installer = root->GetComponent<columnsort::ColumnSortGameInstaller>()) return installer;
        return nullptr;
    }
    columnsort::ColumnSortRodsManager& Rods() {
        return ServiceLocatorExtensions::GetService<columnsort::ColumnSortRodsManager>(*Installer());
    }
    LevelGoalsPopUpView* Goals() {
        LevelGoalsPopUpView* view = nullptr;
        auto* screens = ServiceLocator::Global().TryGet<IUiManagerService>();
        return screens && screens->TryGetTopWindow(ScreenIds::LevelGoalsPopUp, view) ? view : nullptr;
    }

    test::TempAssetFolder data;
    std::unique_ptr<engine::EngineHost> host;
};

TEST_F(LevelGoalsPlayScriptTest, AColumnSortLevelStartsOnlyOnceItsGoalIsSkipped) {
    ASSERT_EQ(Play("expect state Main\n"
                   "tap id:Play_ColumnSort\n"
                   "expect state Game_ColumnSort\n"
                   "expect screen LevelGoalsPopUp\n"
                   "expect text \"Fill each rod with one colour\"\n"),
              "");
    LevelGoalsPopUpView* goals = Goals();
    ASSERT_NE(goals, nullptr);
    ASSERT_NE(goals->TitleText(), nullptr);
    EXPECT_EQ(goals->TitleText()->GetText(), "Column sort");
    ASSERT_NE(Installer(), nullptr);
    columnsort::ColumnSortGameManager& manager = *Installer()->Manager();
    int started = 0;
    engine::Connection startedConnection = manager.LevelStarted.Connect([&started] { ++started; });

    // The board is there behind the popup, but a tap on its rods picks nothing up.
    ASSERT_EQ(Play("tap id:Rod:0\n"), "");
    EXPECT_FALSE(Rods().HasSelectedRod()) << "a tap while the goal shows does nothing to the level";
    EXPECT_TRUE(manager.IsLaunchingGame());
    EXPECT_EQ(started, 0);
    EXPECT_NE(Goals(), nullptr);

    ASSERT_EQ(Play("tap id:LevelGoalsPopUp.Primary\n"), "");
    for (int frame = 0; frame < 120 && started == 0; ++frame) host->Step(1.0f / 60);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(manager.IsLaunchingGame());
    EXPECT_FALSE(ServiceLocator::Global().Get<IUiManagerService>().IsWindowOpen(ScreenIds::LevelGoalsPopUp));

    // The level takes the same tap now.
    ASSERT_EQ(Play("wait 0.5s\ntap id:Rod:0\n"), "");
    EXPECT_TRUE(Rods().HasSelectedRod());
}

}  // namespace
}  // namespace parlor
