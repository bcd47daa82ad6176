/*
 * Plays the triple-match sounds through a recording audio backend and checks which clip keys come
 * out. Widget builds the scene, its context and the sound widget. The tests then call the play
 * methods and read the keys back in playing order, using a count taken beforehand to look only at
 * the newest ones. The clip lists are changed between plays to reach the single-clip, short-list
 * and empty-list cases.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TripleMatch/Views/TRMSfxWidget.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/DateService/DateService.h"
#include "Services/LocatorService/ServiceLocatorScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/AudioServicesFixture.h"

namespace parlor::triplematch {
namespace {

class SceneContext : public ContextBase {};

class TRMSfxWidgetTest : public parlor::test::AudioServicesTest {
protected:
    // Call it once per test, before any sound is played. The services are added before they are
    // booted, and the context is initialised before the widget is bound to it.
    TRMSfxWidget& Widget() {
        // A view needs the command service and the crash reporter beside the audio.
        AddService<CrashlyticsService>();
        AddService<AnalyticsService>();
        AddService<CommandService>();
        AddService<DateService>();
        BootServices();
        engine::Scene& scene = engine->Scenes().CreateScene("TripleMatch");
        scene.CreateObject("ServiceLocator")->AddComponent<ServiceLocatorScene>();
        engine::GameObject* root = scene.CreateObject("SceneContext");
        context = root->AddComponent<SceneContext>();
        context->Initialize();
        auto* widget = root->AddComponent<TRMSfxWidget>();
        widget->UseDefaultClips();
        widget->InitAbstract(*context);
        widget->Setup();
        return *widget;
    }
    void TearDown() override {
        // The context is null in a test that never called Widget.
        if (context) context->Dispose();
    }
    // Returns the keys played after the first `before` ones. The list is held in a local because
    // begin and end must come from the same vector.
    std::vector<std::string> Since(size_t before) {
        const std::vector<std::string> keys = PlayedKeys();
        return {keys.begin() + static_cast<std::ptrdiff_t>(before), keys.end()};
    }

    SceneContext* context = nullptr;
};

TEST_F(TRMSfxWidgetTest, VariantsNeverRepeatTwiceInARowAndASingleOneRepeats) {
    TRMSfxWidget& sfx = Widget();
    for (int i = 0; i < 40; ++i) sfx.PlayLandOnTray();
    for (int i = 0; i < 40; ++i) sfx.PlayItemsMerged();
    const std::vector<std::string> keys = PlayedKeys();
    ASSERT_EQ(keys.size(), 80u);
    for (size_t i = 1; i < keys.size(); ++i) {
        // Play 40 is the first merge after the last landing, so its neighbour comes from another
        // list and the rule does not apply.
        if (i != 40) {
            EXPECT_NE(keys[i], keys[i - 1]) << "play " << i;
        }
    }
    // The first 40 keys are the landings, and every landing variant has to turn up among them.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.begin() + 40).size(), sfx.landOnTraySfxs.size());
    for (const auto& record : Backend().Played()) EXPECT_EQ(record.group, engine::AudioGroup::Sfx) << "never boosted";

    // With one clip left there is no other variant to switch to, so the no-repeat rule has to give
    // way instead of silencing the sound.
    sfx.mergeSfxs.resize(1);
    const size_t before = PlayedKeys().size();
    for (int i = 0; i < 3; ++i) sfx.PlayItemsMerged();
    EXPECT_EQ(Since(before), std::vector<std::string>(3, "triple_match_merge_0"));
}

TEST_F(TRMSfxWidgetTest, TheCollectClipFollowsTheSelectClipAndNeverReadsPastItsList) {
    TRMSfxWidget& sfx = Widget();
    // Before any select the first collect clip plays.
    sfx.PlayCollectItemToTray();
    EXPECT_EQ(Since(0), std::vector<std::string>{"triple_match_collect_0"});
    for (int i = 0; i < 12; ++i) {
        const size_t before = PlayedKeys().size();
        sfx.PlaySelectItemToTray();
        sfx.PlayCollectItemToTray();
        const std::vector<std::string> pair = Since(before);
        ASSERT_EQ(pair.size(), 2u);
        // The last two characters of a key carry its variant, such as "_0", so equal endings mean
        // the collect clip has the same index as the select clip.
        EXPECT_EQ(pair[0].substr(pair[0].size() - 2), pair[1].substr(pair[1].size() - 2)) << pair[0] << " then " << pair[1];
    }
    // A collect list shorter than the select list falls back to its first clip.
    sfx.collectSfxs.resize(1);
    for (int i = 0; i < 12; ++i) {
        sfx.PlaySelectItemToTray();
        // Counted after the select, so that only the collect key is compared.
        const size_t before = PlayedKeys().size();
        sfx.PlayCollectItemToTray();
        EXPECT_EQ(Since(before), std::vector<std::string>{"triple_match_collect_0"});
    }
    // An empty collect list plays nothing.
    sfx.collectSfxs.clear();
    const size_t before = PlayedKeys().size();
    sfx.PlayCollectItemToTray();
    EXPECT_EQ(PlayedKeys().size(), before);
}

}  // namespace
}  // namespace parlor::triplematch
