/*
 * Checks that the screen-audio installers of a mini-game scene and of the main menu start
 * background music and play effects through the booted audio services. A test boots the services,
 * builds a scene whose context holds one installer, and then initializes and disposes that context
 * by hand, as entering and leaving the scene would. Results are read from the shared music
 * emitter, the list of active sound emitters and the backend's record of what was played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Contexts/ContextBase.h"
#include "Services/AudioService/AudioEmitter.h"
#include "Services/AudioService/MetaWrqGameScreenAudioInstaller.h"
#include "Services/AudioService/MetaWrqMainScreenAudioInstaller.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/LocatorService/ServiceLocatorScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/AudioServicesFixture.h"

namespace parlor {
namespace {

class SceneContext : public ContextBase {};

// The booted audio services and a scene whose context holds one screen-audio installer.
class MetaWrqScreenAudioTest : public test::AudioServicesTest {
public:
    // Leaves initialization to the caller: the installer gets its config and the context gets the
    // installer here, and the test then runs context->Initialize() as often as it needs. The scene
    // owns the returned installer.
    template <class TInstaller, class TConfig>
    TInstaller& Scene(const char* name, std::shared_ptr<TConfig> cfg) {
        engine::Scene& scene = engine->Scenes().CreateScene(name);
        scene.CreateObject("ServiceLocator")->AddComponent<ServiceLocatorScene>();
        engine::GameObject* root = scene.CreateObject("SceneContext");
        auto* installer = root->AddComponent<TInstaller>();
        installer->SetConfig(std::move(cfg));
        context = root->AddComponent<SceneContext>();
        context->SetServiceInstallers({installer});
        return *installer;
    }
    const std::string& MusicClip() { return audio->GetMusicEmitter().Source()->Clip()->Key(); }

    SceneContext* context = nullptr;
};

TEST_F(MetaWrqScreenAudioTest, AMiniGameSceneStartsARandomTrackAndPlaysItsEffects) {
    BootServices();
    // The fixed seed makes the twelve picks below the same on each run, so the number of distinct
    // tracks does not hang on chance.
    engine::Random::InitState(3);
    auto cfg = std::make_shared<MetaWrqGameScreenAudioClipsScriptable>();
    cfg->backgroundMusics = {Clip("music_loop"), Clip("win"), Clip("chime")};
    cfg->levelLoseSfx = Clip("pop");
    cfg->shineSfx = Clip("whoosh");
    auto& installer = Scene<MetaWrqGameScreenAudioInstaller>("Level", cfg);

    std::set<std::string> tracks;
    for (int entry = 0; entry < 12; ++entry) {
        context->Initialize();
        ASSERT_TRUE(audio->GetMusicEmitter().Source()->IsPlaying());
        tracks.insert(MusicClip());
        installer.Presenter()->StopBackgroundMusic();
        EXPECT_FALSE(audio->GetMusicEmitter().Source()->IsPlaying());
        context->Dispose();
    }
    EXPECT_GT(tracks.size(), 1u) << "entering again may start another track";

    context->Initialize();
    auto& service = ServiceLocator::ForScene(context->GetGameObject().GetScene()).Get<MetaWrqGameScreenAudioService>();
    EXPECT_EQ(&service, installer.Presenter()) << "registered under its own type";
    service.PlayLevelLoseSfx();
    engine::Ref<PooledEmitter> shine = service.PlayShineSfx();
    // The lose effect and the shine loop; the music plays on an emitter that is not in this list.
    ASSERT_EQ(audio->ActiveSoundEmitters().size(), 2u);
    EXPECT_TRUE(shine->Source()->Loop());
    EXPECT_EQ(Backend().Played().back().group, engine::AudioGroup::Sfx) << "never boosted";
    Tick(20);
    EXPECT_EQ(audio->ActiveSoundEmitters().size(), 1u) << "the one-shot came back, the loop stays";
    shine->Stop();
}

TEST_F(MetaWrqScreenAudioTest, ReturningToTheMainMenuDoesNotRestartItsPlayingMusic) {
    BootServices();
    auto cfg = std::make_shared<MetaWrqMainScreenAudioClipsScriptable>();
    cfg->backgroundMusic = Clip("music_loop");
    cfg->ribbonImpactSfx = Clip("pop");
    auto& installer = Scene<MetaWrqMainScreenAudioInstaller>("MainMenu", cfg);
    context->Initialize();
    Tick(30);
    // No frame passes between this reading and the next one, so a track that kept playing must
    // show the same position, while a restarted one would be back at its beginning.
    float position = audio->GetMusicEmitter().Source()->Time();
    context->Dispose();
    context->Initialize();
    EXPECT_EQ(Backend().Played().size(), 1u);
    EXPECT_FLOAT_EQ(audio->GetMusicEmitter().Source()->Time(), position);

    installer.Presenter()->PlayRibbonImpactSfx();
    EXPECT_EQ(Backend().Played().back().clipKey, "pop");
}

}  // namespace
}  // namespace parlor
