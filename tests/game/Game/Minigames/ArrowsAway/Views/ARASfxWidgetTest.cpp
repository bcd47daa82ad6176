/*
 * Checks the sounds of one minigame widget against a booted audio service, reading what the
 * backend recorded and which emitters the service has lent out. The fixture boots the services,
 * builds a scene with a locator and a context, and adds widgets to that one context on request.
 * Played keys prove which clip was chosen, while emitter counts prove who holds an emitter at that
 * moment. Widgets in a test share the backend's record, so it is cleared wherever a later count
 * must start from zero.
 */
#include "Game/Minigames/ArrowsAway/Views/ARASfxWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/DateService/DateService.h"
#include "Services/LocatorService/ServiceLocatorScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/AudioServicesFixture.h"

namespace parlor::arrowsaway {
namespace {

class ARASfxSceneContext : public ContextBase {};

class ARASfxWidgetTest : public parlor::test::AudioServicesTest {
protected:
    // Services are added before BootServices, and the context is initialized before a widget is
    // given it in Widget().
    void SetUp() override {
        AddService<CrashlyticsService>();
        AddService<AnalyticsService>();
        AddService<CommandService>();
        AddService<DateService>();
        BootServices();
        engine::Scene& scene = engine->Scenes().CreateScene("ArrowsAway");
        scene.CreateObject("ServiceLocator")->AddComponent<ServiceLocatorScene>();
        root = scene.CreateObject("SceneContext");
        context = root->AddComponent<ARASfxSceneContext>();
        context->Initialize();
    }
    void TearDown() override {
        if (context) context->Dispose();
    }
    // A call adds a further widget to the same object, so two calls give two widgets on one
    // context and one audio service.
    ARASfxWidget& Widget() {
        auto* widget = root->AddComponent<ARASfxWidget>();
        widget->UseDefaultClips();
        widget->InitAbstract(*context);
        widget->Setup();
        return *widget;
    }

    engine::GameObject* root = nullptr;
    ARASfxSceneContext* context = nullptr;
};

TEST_F(ARASfxWidgetTest, SwooshesNeverRepeatInARowAcrossWidgetsAndFewerVariantsStayCorrect) {
    ARASfxWidget& first = Widget();
    ARASfxWidget& second = Widget();
    // Plays 0, 3, 6 and so on go to the second widget and the rest to the first. The order second,
    // first, first, second covers a repeat within one widget as well as across a hand-over.
    for (int i = 0; i < 30; ++i) (i % 3 == 0 ? second : first).PlaySwooshSfx();
    const std::vector<std::string> keys = PlayedKeys();
    ASSERT_EQ(keys.size(), 30u);
    for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_NE(keys[i], keys[i - 1]) << "play " << i << ", whichever widget";
    for (const auto& record : Backend().Played()) EXPECT_EQ(record.group, engine::AudioGroup::Sfx) << "never boosted";

    // With one variant left a repeat can't be avoided, so the no-repeat rule has to give way and
    // not hang or fall silent.
    first.swooshSfxs.resize(1);
    Backend().ClearPlayed();
    for (int i = 0; i < 3; ++i) first.PlaySwooshSfx();
    EXPECT_EQ(PlayedKeys(), std::vector<std::string>(3, "arrows_away_swoosh_0"));
    first.swooshSfxs.clear();
    first.PlaySwooshSfx();
    // The record still holds the three plays from above, so a count of 3 means the empty list
    // added none.
    EXPECT_EQ(PlayedKeys().size(), 3u) << "no variant, no sound";
}

TEST_F(ARASfxWidgetTest, TheBuildUpLoopsUntilStoppedAndASecondStopHandsNothingBack) {
    ARASfxWidget& sfx = Widget();
    sfx.StopBuildingLevelSfx();  // before any build-up: nothing
    EXPECT_TRUE(audio->ActiveSoundEmitters().empty());
    sfx.PlayBuildingLevelSfx();
    ASSERT_EQ(PlayedKeys(), std::vector<std::string>{"arrows_away_building"});
    EXPECT_TRUE(Backend().Played().back().loop);
    Tick(300);  // far longer than the clip
    EXPECT_TRUE(sfx.IsBuildingLevelSfxPlaying());
    EXPECT_EQ(audio->ActiveSoundEmitters().size(), 1u) << "still lent, still looping";

    sfx.StopBuildingLevelSfx();
    EXPECT_FALSE(sfx.IsBuildingLevelSfxPlaying());
    EXPECT_TRUE(audio->ActiveSoundEmitters().empty()) << "back in the pool";
    // Counted after the build-up's emitter came back. The fail sound then borrows one, so idle - 1
    // at the end shows that the second stop returned nothing.
    const int idle = audio->IdleSoundEmitterCount();
    // The pool lends the emitter to the next sound; a second stop must leave that one alone.
    sfx.PlayArrowFailSfx();
    ASSERT_EQ(audio->ActiveSoundEmitters().size(), 1u);
    sfx.StopBuildingLevelSfx();
    EXPECT_EQ(audio->ActiveSoundEmitters().size(), 1u) << "the fail sound plays on";
    EXPECT_EQ(audio->IdleSoundEmitterCount(), idle - 1);
}

}  // namespace
}  // namespace parlor::arrowsaway
