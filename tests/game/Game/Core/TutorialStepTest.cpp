/*
 * Feeds inline JSON to the tutorial step and flow config types and checks the parsed values, the
 * exact error texts and the effect of overrides. Steps are read through nlohmann's get, while a
 * config is loaded with ReadJson and then changed in place by ApplyOverrides, so the later checks
 * there build on the list the earlier calls left.
 */
#include "Game/Core/Tutorial/TutorialStep.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Game/Core/Tutorial/TutorialFlowConfig.h"
#include "Game/Core/Tutorial/TutorialFlowConfigReference.h"

namespace parlor::tutorialsteptest {

using nlohmann::json;

TEST(TutorialStepTest, ReadsTheFieldNamesNumbersAndCellOfALevelFile) {
    // Enums are stored as plain numbers, so 2 must come out as SlideUp and 1 as Top; renumbering
    // the enumerators would change what existing JSON means.
    const auto step = json::parse(R"({"isFadeIn": true, "isFadeOut": false, "bubbleText": null, "enableHand": true,
        "handAnimationType": 2, "handTarget": {"x": 3, "y": -1, "z": 0}, "bubbleTarget": 1, "bubbleId": 4,
        "isBlocking": true, "dynamicType": 3})").get<TutorialStep>();
    EXPECT_TRUE(step.isFadeIn);
    EXPECT_EQ(step.bubbleText, "") << "null means no bubble";
    EXPECT_EQ(step.handAnimationType, HandAnimationType::SlideUp);
    EXPECT_EQ(step.handTarget, (Vector3Int{3, -1, 0}));
    EXPECT_EQ(step.bubbleTarget, BubbleTarget::Top);
    EXPECT_EQ(step.bubbleId, 4);
    EXPECT_TRUE(step.isBlocking);
    EXPECT_EQ(step.dynamicType, DynamicTutorialType::ZkpDragTheBlock);
    EXPECT_EQ(json(step).get<TutorialStep>(), step);

    // The messages are compared whole, so the field name, the value and the allowed range are part
    // of what the parser must keep.
    const std::pair<const char*, const char*> failures[] = {
        {R"({"handAnimationType": 4})", "handAnimationType: 4 is out of range (0 to 3)"},
        {R"({"dynamicType": -1})", "dynamicType: -1 is out of range (0 to 3)"},
        {R"({"handTarget": [1, 2, 3]})", "handTarget: expected an object, got an array"},
    };
    for (const auto& [text, message] : failures) {
        try {
            json::parse(text).get<TutorialStep>();
            ADD_FAILURE() << text;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST(TutorialFlowConfigTest, AnOverrideEditsOnlyTheStepsAsAListDelta) {
    TutorialFlowConfig config;
    config.ReadJson(json::parse(R"({"$id": "cccccccc000000000000000000000001", "Steps": [{"bubbleText": "one"}, {"bubbleText": "two"}]})"));
    ASSERT_EQ(config.Steps.size(), 2u);

    // Index 1 replaces "two", then the add appends a third step, giving one, TWO, three. The
    // unrelated key "Other" must not make the call throw.
    config.ApplyOverrides(json::parse(R"({"Steps": [{"$action": "replace", "$index": 1, "value": {"bubbleText": "TWO"}},
        {"$action": "add", "value": {"bubbleText": "three", "isBlocking": true}}], "Other": 5})"));
    ASSERT_EQ(config.Steps.size(), 3u);
    EXPECT_EQ(config.Steps[1].bubbleText, "TWO");
    EXPECT_TRUE(config.Steps[2].isBlocking);

    // Copied first because ApplyOverrides edits the config itself, and the throwing call must
    // leave its three steps untouched.
    const TutorialFlowConfig before = config;
    EXPECT_THROW(config.ApplyOverrides(json::parse(R"({"Steps": [{"$action": "add", "value": {"bubbleTarget": 7}}]})")),
                 std::invalid_argument);
    EXPECT_EQ(config.Steps, before.Steps) << "a bad element leaves the config as it was";

    EXPECT_EQ(TutorialFlowConfig::ToReference(&config).Id(), config.Id());
    EXPECT_EQ(TutorialFlowConfig::ToReference(nullptr).Id(), Guid::Empty);
}

}  // namespace parlor::tutorialsteptest
