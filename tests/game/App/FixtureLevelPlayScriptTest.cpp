/*
 * Plays a scripted visit to a fixture mini-game inside the test's own process and checks the lives
 * it costs. The test builds the boot scene on a headless host, adds the fixture game to the
 * playable ones, then steps the host one frame at a time and ticks the script after each. Services
 * are reached through a global locator, so process state is reset before the host is made and
 * again once it is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Contexts/ProcessState.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/Main/BootScene.h"
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"
#include "Services/Automation/PlayScript.h"
#include "Services/Automation/PlayScriptRunner.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/EngineHost.h"
#include "support/FixtureMiniGame.h"
#include "support/TempAssetFolder.h"
#include "support/TestPaths.h"

namespace parlor {
namespace {

// The game as `parlor --headless --script` runs it (the boot scene on a headless host, one script
// tick per frame), with the fixture game as its one playable mini-game.
class FixtureLevelPlayScriptTest : public ::testing::Test {
protected:
    FixtureLevelPlayScriptTest() : data("fixture-script-data") {
        ProcessState::Reset();
        engine::Console::SetStderrEnabled(false);
        std::string error;
        host = engine::EngineHost::Create(engine::HostOptions{}, error);
        EXPECT_TRUE(host) << error;
    }
    ~FixtureLevelPlayScriptTest() override {
        // The flag is static and would otherwise carry over into later tests of the process.
        test::FixtureGameManager::failOnStart = false;
        // Members are destroyed after this body, so without the explicit reset the host would
        // outlive the process state cleared next.
        host.reset();
        ProcessState::Reset();
        engine::Console::SetStderrEnabled(true);
    }

    test::TempAssetFolder data;
    std::unique_ptr<engine::EngineHost> host;
};

TEST_F(FixtureLevelPlayScriptTest, APlayerGoesFromTheMenuIntoALevelRetriesItAndComesBackTwoLivesShort) {
    engine::Engine& engine = host->GetEngine();
    BootScene::Setup setup;
    setup.dataDirectory = data.Root();
    setup.assetsRoot = PARLOR_ASSETS_DIR;
    BootScene::Register(engine.Scenes().Registry(), setup);
    BootScene::Build(engine.Scenes().ActiveScene(), setup);
    test::FixtureMiniGame::Register(engine);
    test::FixtureGameManager::failOnStart = true;
    // The lookup has to follow Build, which fills the active scene.
    engine::GameObject* root = engine.Scenes().ActiveScene().Find("GlobalContext");
    root->GetComponentInChildren<PlayableMiniGamesService>(true)->Add(MiniGameType::ColumnSort, "Column sort");

    auto parsed = PlayScript::Load(std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/fixture_level_lost_twice.play");
    ASSERT_TRUE(parsed.script) << parsed.error;
    PlayScriptRunner runner(std::move(*parsed.script), *host);
    int lives = -1;
    // At 1/60 s a step, 3600 frames allow one minute of game time. A script still running then
    // fails the status check below instead of hanging the test.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        host->Step(1.0f / 60);
        if (runner.Tick() != PlayScriptRunner::Status::Running) break;
        // Read while the level plays: the first attempt took one life.
        if (auto* provider = ServiceLocator::Global().TryGet<LivesDataProvider>(); provider && lives < 0 && test::FixtureMiniGame::Installer(engine))
            lives = provider->GetCurrentLives();
    }
    ASSERT_EQ(runner.GetStatus(), PlayScriptRunner::Status::Finished) << runner.Error();
    // Taken once, on the first frame with both a lives provider and the fixture's installer; -1
    // would mean that no such frame came.
    EXPECT_EQ(lives, 4);
    EXPECT_EQ(ServiceLocator::Global().Get<LivesDataProvider>().GetCurrentLives(), 3) << "the retry took a second life";
}

}  // namespace
}  // namespace parlor
