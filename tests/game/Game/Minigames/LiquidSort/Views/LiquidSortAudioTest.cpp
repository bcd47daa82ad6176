/*
 * Checks which clips the liquid-sort presenter plays, by reading the keys that the audio test
 * services record. Presenter() builds a small scene with a service locator, a view holding the
 * default clips and an installer run by a context, then fetches the presenter from that scene's
 * locator. The record of played keys grows through a whole test, so checks compare against an
 * earlier size or look at the tail. Changing the view's clip lists after installation affects
 * later plays, which the tests use to reach short and empty lists.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioInstaller.h"
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioPresenter.h"
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioView.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/LocatorService/ServiceLocatorScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/AudioServicesFixture.h"

namespace parlor::liquidsort {
namespace {

// Adds nothing to ContextBase, so the installer runs just as the base class runs it.
class SceneContext : public ContextBase {};

// A test calls Presenter() once and first: it fills `view` and `context`, and a second call would
// replace the context that TearDown disposes.
class LiquidSortAudioTest : public ::parlor::test::AudioServicesTest {
protected:
    // The scene's presenter over the synthesized set, through the installer.
    LiquidSortAudioPresenter& Presenter() {
        // The order matters: services, then the scene's locator, then a view with clips, then the
        // installer pointing at that view. Initialize runs the installer, so the presenter can be
        // looked up only after it.
        BootServices();
        engine::Scene& scene = engine->Scenes().CreateScene("LiquidSort");
        scene.CreateObject("ServiceLocator")->AddComponent<ServiceLocatorScene>();
        engine::GameObject* root = scene.CreateObject("SceneContext");
        view = root->AddComponent<LiquidSortAudioView>();
        view->UseDefaultClips();
        auto* installer = root->AddComponent<LiquidSortAudioInstaller>();
        installer->liquidSortAudioView = view;
        context = root->AddComponent<SceneContext>();
        context->SetServiceInstallers({installer});
        context->Initialize();
        return ServiceLocator::ForScene(scene).Get<LiquidSortAudioPresenter>();
    }
    void TearDown() override {
        // Null when a test ends before Presenter() has made the context.
        if (context) context->Dispose();
    }

    LiquidSortAudioView* view = nullptr;
    SceneContext* context = nullptr;
};

TEST_F(LiquidSortAudioTest, AVariantIsNeverPlayedTwiceInARowAndEveryOneIsHeard) {
    LiquidSortAudioPresenter& presenter = Presenter();
    ASSERT_EQ(view->bottleUpSfxs.size(), 3u);
    for (int i = 0; i < 60; ++i) presenter.PlayBottleUpSfx();
    const std::vector<std::string> keys = PlayedKeys();
    ASSERT_EQ(keys.size(), 60u);
    // Neighbouring keys must differ, while the set below shows that avoiding repeats does not shut
    // a variant out, as alternating between two of the three would.
    for (size_t i = 1; i < keys.size(); ++i) EXPECT_NE(keys[i], keys[i - 1]) << "play " << i;
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 3u);
    for (const auto& record : Backend().Played()) EXPECT_EQ(record.group, engine::AudioGroup::Sfx) << "never boosted";

    // One variant plays every time.
    view->corkSfxs.resize(1);
    // With a single variant the rule against repeats has to give way, or the second play would
    // find nothing to choose. The keys include the 60 earlier plays, so the last three are
    // compared.
    for (int i = 0; i < 3; ++i) presenter.PlayCorkSfx();
    const std::vector<std::string> corks = PlayedKeys();
    EXPECT_EQ(std::vector<std::string>(corks.end() - 3, corks.end()), (std::vector<std::string>(3, "liquid_sort_cork_0")));
}

TEST_F(LiquidSortAudioTest, APourSoundsByItsLength) {
    LiquidSortAudioPresenter& presenter = Presenter();
    struct Case {
        int units;
        const char* prefix;  // empty: silent
    };
    // 1, 2 and 3 units choose short, mid and long; 5 shows that long has no upper bound, and 0 and
    // -1 that nothing is poured.
    for (const Case& c : {Case{0, ""}, Case{-1, ""}, Case{1, "liquid_sort_pour_short_"}, Case{2, "liquid_sort_pour_mid_"},
                          Case{3, "liquid_sort_pour_long_"}, Case{5, "liquid_sort_pour_long_"}}) {
        const size_t before = PlayedKeys().size();
        presenter.PlayPourSfx(c.units);
        const std::vector<std::string> keys = PlayedKeys();
        if (*c.prefix == 0) {
            EXPECT_EQ(keys.size(), before) << c.units << " units are silent";
            continue;
        }
        ASSERT_EQ(keys.size(), before + 1) << c.units;
        // A match at position 0 means the key starts with the prefix, whichever variant was
        // picked.
        EXPECT_EQ(keys.back().rfind(c.prefix, 0), 0u) << c.units << " units: " << keys.back();
    }
    // An empty list plays nothing; the single clips play once each.
    view->pourMidSfxs.clear();
    // Taken after the loop's plays. The pour of 2 now meets an empty list, so just the three
    // single clips may follow this point.
    const size_t before = PlayedKeys().size();
    presenter.PlayPourSfx(2);
    presenter.PlayContainerCloakRemoveSfx();
    presenter.PlayFreezeShatterSfx();
    presenter.PlayNewColorRevealSfx();
    const std::vector<std::string> keys = PlayedKeys();
    EXPECT_EQ(std::vector<std::string>(keys.begin() + static_cast<long>(before), keys.end()),
              (std::vector<std::string>{"liquid_sort_cloak_remove", "liquid_sort_freeze_shatter", "liquid_sort_new_color_reveal"}));
    for (const auto& clip : view->pourLongSfxs) EXPECT_FALSE(clip->Samples().empty());
}

}  // namespace
}  // namespace parlor::liquidsort
