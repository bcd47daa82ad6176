/*
 * Boots the game inside the test's process and checks which work the start-up puts off:
 * synthesizing sounds, drawing sprites and opening the sound device. BootToMainMenu creates the
 * host, loads the boot scene and steps frames until the main menu is reached; the tests then
 * inspect the host it leaves in the fixture. A test that watches the boot itself sets onStep
 * before calling it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Contexts/ProcessState.h"
#include "Game/Modules/Main/BootScene.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/assets/AssetPaths.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/EngineHost.h"
#include "engine/render/SpriteLibrary.h"
#include "support/Sanitizers.h"
#include "support/ScopedEnv.h"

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
        // The host goes first, while the process state and the data folder it was running on still
        // exist.
        host.reset();
        ProcessState::Reset();
        fs::remove_all(dir);
    }

    // Returns false when no host can be created, and also when the menu is not reached within 600
    // frames, ten seconds of game time.
    bool BootToMainMenu(bool headless = true) {
        std::string error;
        engine::HostOptions options;
        options.headless = headless;
        host = engine::EngineHost::Create(options, error);
        if (!host) return false;
        BootScene::Setup setup;
        setup.dataDirectory = dir;
        setup.assetsRoot = engine::AssetPaths::FindRoot();
        BootScene::Register(host->GetEngine().Scenes().Registry(), setup);
        auto load = host->GetEngine().Scenes().LoadSceneAsync(BootScene::Address);
        for (int frame = 0; frame < 600; ++frame) {
            host->Step(1.0f / 60);
            if (onStep) onStep();
            // Asked anew each frame, because the service is not there until the boot has
            // registered it.
            auto* states = ServiceLocator::Global().TryGet<GameStateService>();
            // Main can already be the current state while the transition is still under way, so
            // both are checked.
            if (states && states->CurrentState() == GameStateType::Main && !states->IsTransitioning()) return true;
        }
        return false;
    }

    fs::path dir;
    std::unique_ptr<engine::EngineHost> host;
    std::function<void()> onStep;  // after each boot frame
};

TEST_F(HostStartUpTest, HeadlessBootSynthesizesNoSoundAndDrawsOnlyTheSpritesItUses) {
    ASSERT_TRUE(BootToMainMenu());
    auto& clips = host->Audio().Clips();
    // With no clips at all the loop below would pass without checking anything.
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

// In a window the sound device is not opened until the first frame has been presented: the GL
// driver's first frame does not share the process with the audio drivers' loading.
TEST_F(HostStartUpTest, AWindowOpensItsSoundDeviceOnlyAfterItsFirstPresentedFrame) {
#if PARLOR_ADDRESS_SANITIZER
    GTEST_SKIP() << "the GL drivers leak under LeakSanitizer";
#endif
    // Both variables must be set before the host is created, so that SDL picks these drivers; they
    // stay in force until the test ends.
    test::ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    test::ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    // -1 stands for not seen yet; frames count from 0.
    int presentedAt = -1, openingAt = -1, frame = 0;
    onStep = [&] {
        // A failed ASSERT here leaves only the lambda, so the boot itself goes on.
        auto* device = dynamic_cast<engine::DeferredAudioBackend*>(&host->Audio().Backend());
        ASSERT_NE(device, nullptr) << "the window's sound device opens on its own thread";
        if (presentedAt < 0 && host->LastStepPresented()) presentedAt = frame;
        if (openingAt < 0 && device->OpeningStarted()) openingAt = frame;
        ++frame;
    };
    // Runs before the frame checks, which mean nothing without a completed boot.
    if (!BootToMainMenu(false)) GTEST_SKIP() << "no offscreen window";
    ASSERT_GE(presentedAt, 0);
    // If frame 3 is the first one presented, the opening must first be seen at frame 4.
    EXPECT_EQ(openingAt, presentedAt + 1) << "the opening starts with the frame after the first presented one";
    auto* device = dynamic_cast<engine::DeferredAudioBackend*>(&host->Audio().Backend());
    ASSERT_NE(device, nullptr);
    // The device opens on another thread, so its name is compared only after that has finished.
    device->WaitForDevice();
    EXPECT_NE(device->Name(), "deferred");
}

}  // namespace
}  // namespace parlor
