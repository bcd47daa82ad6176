/*
 * Runs the counting label animation on a real text component and reads the label as frames pass.
 * The fixture's Tick advances the engine by a number of frames, optionally with a chosen frame
 * length, which lets a tween be stopped exactly halfway.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Utilities/AnimationFrameUtils.h"
#include "Utilities/LabelTweenExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

class LabelTweenExtensionsTest : public test::EngineTest {
public:
    // Base classes are constructed before members, so the inherited engine is already there when
    // this initialiser uses it.
    engine::Text* label = engine->Scenes().ActiveScene().CreateObject("Label")->AddComponent<engine::Text>();
};

TEST_F(LabelTweenExtensionsTest, CountsThroughWholeNumbersToTheEnd) {
    std::set<std::string> shown;
    engine::Tween tween = LabelTweenExtensions::DOTextCounter(*label, 0, 10, AnimationFrameUtils::FramesToSeconds(30));
    tween.SetEase(engine::Ease::Linear).OnUpdate([&] { shown.insert(label->GetText()); });
    // The tween lasts 30 frames, so 40 carry it past its end.
    Tick(40);
    EXPECT_EQ(label->GetText(), "10");
    EXPECT_FALSE(tween.IsActive());
    for (const std::string& text : shown) EXPECT_EQ(text.find('.'), std::string::npos) << text;
    // Counting from 0 to 10 has eleven possible texts; asking for eight leaves room for frames
    // that skip a number.
    EXPECT_GE(shown.size(), 8u);
}

TEST_F(LabelTweenExtensionsTest, HalvesRoundToTheEvenNumber) {
    struct Case {
        int from, to;
        std::string atHalfway;
    };
    // Linear, stopped at half time: 2.5 shows 2, 3.5 shows 4, -2.5 shows -2.
    for (const Case& c : {Case{0, 5, "2"}, Case{0, 7, "4"}, Case{0, -5, "-2"}}) {
        engine::Tween tween = LabelTweenExtensions::DOTextCounter(*label, c.from, c.to, 1.0f);
        tween.SetEase(engine::Ease::Linear);
        Tick(1, 0);  // starts it
        Tick(1, 0.5f);
        EXPECT_EQ(label->GetText(), c.atHalfway) << c.to;
        // Stops this tween so that it cannot write to the shared label during the next case.
        tween.Kill();
    }
}

TEST_F(LabelTweenExtensionsTest, TheCounterDiesWithItsLabel) {
    engine::Tween tween = LabelTweenExtensions::DOTextCounter(*label, 0, 100, 1.0f);
    Tick(5);
    engine->Destroy(&label->GetGameObject());
    // The label's object goes away between ticks, and the tween must end without writing to it.
    Tick(2);
    EXPECT_FALSE(tween.IsActive());
}

TEST(AnimationFrameUtilsTest, FramesAreSixtiethsOfASecond) {
    EXPECT_FLOAT_EQ(AnimationFrameUtils::FramesToSeconds(30), 0.5f);
    EXPECT_FLOAT_EQ(AnimationFrameUtils::FramesToSeconds(0), 0);
    EXPECT_FLOAT_EQ(AnimationFrameUtils::FramesToSeconds(90), 1.5f);
}

}  // namespace
}  // namespace parlor
