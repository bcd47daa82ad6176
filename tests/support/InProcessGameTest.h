#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Contexts/ProcessState.h"
#include "Game/Core/Installers/GameInstallerBase.h"
#include "Game/Modules/Main/BootScene.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/Automation/PlayScript.h"
#include "Services/Automation/PlayScriptRunner.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/EngineHost.h"
#include "support/TempAssetFolder.h"
#include "support/TestPaths.h"

namespace parlor::test {

// The game as `parlor --headless --script` runs it, with the shipped assets, in the test's own
// process: play-script steps played on it, and between them a look inside.
class InProcessGameTest : public ::testing::Test {
protected:
    explicit InProcessGameTest(std::string_view folder) : data(folder) {
        ProcessState::Reset();
        engine::Console::SetStderrEnabled(false);
    }
    ~InProcessGameTest() override {
        host.reset();
        ProcessState::Reset();
        engine::Console::SetStderrEnabled(true);
    }
    // Over the data folder as it is: a test lays a save there first.
    void Boot() {
        std::string error;
        host = engine::EngineHost::Create(engine::HostOptions{}, error);
        EXPECT_TRUE(host) << error;
        if (!host) return;
        BootScene::Setup setup;
        setup.dataDirectory = data.Root();
        setup.assetsRoot = PARLOR_ASSETS_DIR;
        BootScene::Register(host->GetEngine().Scenes().Registry(), setup);
        BootScene::Build(host->GetEngine().Scenes().ActiveScene(), setup);
    }
    // Plays the steps to their end (booting first if need be) within `seconds` of frames; the
    // runner's error, empty when they all passed.
    std::string Play(const std::string& steps, const std::string& name = "steps.play", int seconds = 30) {
        if (!host) Boot();
        if (!host) return "no host";
        auto parsed = PlayScript::Parse("timeout 10s\n" + steps, name);
        if (!parsed.script) return parsed.error;
        PlayScriptRunner runner(std::move(*parsed.script), *host);
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            host->Step(1.0f / 60);
            if (runner.Tick() != PlayScriptRunner::Status::Running) break;
        }
        return runner.GetStatus() == PlayScriptRunner::Status::Finished ? std::string() : "not finished: " + runner.Error();
    }
    // The installer of the game's scene being played; null on the menu.
    GameInstallerBase* Installer() {
        for (engine::Scene* scene : host->GetEngine().Scenes().LoadedScenes())
            if (auto* root = scene->Find(GameStateScenes::RootName))
                if (auto* installer = root->GetComponent<GameInstallerBase>()) return installer;
        return nullptr;
    }

    TempAssetFolder data;
    std::unique_ptr<engine::EngineHost> host;
};

}  // namespace parlor::test
