#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Contexts/ProcessState.h"
#include "Game/Modules/Main/BootScene.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/assets/AssetPaths.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/EngineHost.h"
#include "engine/render/SpriteLibrary.h"

namespace parlor {
namespace {

namespace fs = std::filesystem;

// The headless game from process start to its main menu does only what its frames need.
class HostStartUpTest : public ::testing::Test {
protected:
    HostStartUpTest() : dir(fs::temp_directory_path() / ("parlor-startup-" + std::to_string(::getpid()))) {
        ProcessState::Reset();
        engine::Console::SetStderrEnabled(false);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~HostStartUpTest() override {
        host.reset();
        ProcessState::Reset();
        fs::remove_all(dir);
    }

    bool BootToMainMenu() {
        std::string error;
        host = engine::EngineHost::Create(engine::HostOptions{}, error);
        if (!host) return false;
        BootScene::Setup setup;
        setup.dataDirectory = dir;
        setup.assetsRoot = engine::AssetPaths::FindRoot();
        BootScene::Register(host->GetEngine().Scenes().Registry(), setup);
        auto load = host->GetEngine().Scenes().LoadSceneAsync(BootScene::Address);
        for (int frame = 0; frame < 600; ++frame) {
            host->Step(1.0f / 60);
            auto* states = ServiceLocator::Global().TryGet<GameStateService>();
            if (states && states->CurrentState() == GameStateType::Main && !states->IsTransitioning()) return true;
        }
        return false;
    }

    fs::path dir;
    std::unique_ptr<engine::EngineHost> host;
};

TEST_F(HostStartUpTest, HeadlessBootSynthesizesNoSoundAndDrawsOnlyTheSpritesItUses) {
    ASSERT_TRUE(BootToMainMenu());
    auto& clips = host->Audio().Clips();
    ASSERT_FALSE(clips.Keys().empty());
    for (const std::string& key : clips.Keys()) EXPECT_FALSE(clips.Get(key)->Synthesized()) << key;
    EXPECT_EQ(host->Audio().Backend().Name(), "null");
    EXPECT_LT(host->Sprites().BuiltCount(), host->Sprites().Keys().size());

    std::string error;
    fs::path shot = dir / "menu.png";
    EXPECT_TRUE(host->SaveScreenshot(shot.string(), error)) << error;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_FALSE(host->LastStepPresented()) << "headless steps present nothing";
}

}  // namespace
}  // namespace parlor
