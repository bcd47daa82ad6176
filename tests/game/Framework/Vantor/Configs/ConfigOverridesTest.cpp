/*
 * Checks how a JSON object overrides the fields of a config. Members are matched to fields by
 * exact name; unknown names and kinds of field that cannot be overridden are passed over, and list
 * fields take arrays of delta operations. Several elements can be applied one after another, each
 * building on the last. An element with a bad value throws and leaves the config as it was before
 * that element.
 */
#include "Framework/Vantor/Configs/ConfigOverrides.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "support/TestConfigs.h"

namespace parlor::configoverridestest {

using nlohmann::json;
using test::TestLivesConfig;

// The form ToStringId returns, without hyphens; the override below spells the same id with them.
constexpr const char* ShopId = "a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5";

TEST(ConfigOverridesTest, MembersReplaceTheFieldsTheyNameExactly) {
    TestLivesConfig config;
    // Starts with a sub-object name so that the test can see the override clear it.
    config.Icon = VTSpriteReference(SerializableGuid("11111111111111111111111111111111"), "heart");
    config.ApplyOverrides(json::parse(R"({
        "$id": "7d3c5b1e2f4a4c8e9b0a1d2e3f405162",
        "MaxLives": 8, "RegenMinutes": 12.5, "Enabled": true, "Title": "More lives",
        "Shop": "a0b1c2d3-e4f5-a6b7-c8d9-e0f1a2b3c4d5",
        "Prefab": "22222222222222222222222222222222",
        "Icon": "33333333333333333333333333333333",
        "maxlives": 1, "Unknown": 2
    })"));

    EXPECT_EQ(config.MaxLives, 8);
    EXPECT_FLOAT_EQ(config.RegenMinutes, 12.5f);
    EXPECT_TRUE(config.Enabled);
    EXPECT_EQ(config.Title, "More lives");
    // Both spellings of a GUID are accepted and come back in one form.
    EXPECT_EQ(config.Shop.ToStringId(), ShopId);
    EXPECT_EQ(config.Prefab.ToStringId(), "22222222222222222222222222222222");
    EXPECT_EQ(config.Icon.ToStringId(), "33333333333333333333333333333333");
    EXPECT_EQ(config.Icon.SubObjectName(), "") << "a sprite override names a whole sprite";
}

TEST(ConfigOverridesTest, AbsentMembersAndUncoveredKindsKeepTheirValues) {
    TestLivesConfig config;
    config.Thresholds = {1, 2};
    // Neither member raises an error: the number for the enumeration and the single operation
    // outside an array are simply not applied.
    config.ApplyOverrides(json::parse(R"({"Mood": 1, "Thresholds": {"$action": "add", "value": 3}})"));

    EXPECT_EQ(config.MaxLives, 5);
    EXPECT_EQ(config.Title, "Lives");
    EXPECT_EQ(config.Mood, test::TestMood::Calm) << "enumerations are not overridable";
    EXPECT_EQ(config.Thresholds, (std::vector<int>{1, 2})) << "a list member that is no array changes nothing";
}

TEST(ConfigOverridesTest, OnlyFieldsTheClassItselfDeclaresAreCovered) {
    test::TestSpecialBoosterConfig special;
    // Power is declared by the special class and changes. Charges is inherited, so it is left
    // alone here, though the same element changes it on the base config.
    special.ApplyOverrides(json::parse(R"({"Charges": 9, "Power": 7})"));
    EXPECT_EQ(special.Charges, 1) << "declared by the base class only";
    EXPECT_EQ(special.Power, 7);

    test::TestBoosterConfig booster;
    booster.ApplyOverrides(json::parse(R"({"Charges": 9, "Power": 7})"));
    EXPECT_EQ(booster.Charges, 9);
}

TEST(ConfigOverridesTest, ListFieldsTakeDeltasAppliedInTurn) {
    TestLivesConfig config;
    config.Tags = {"a", "b"};
    // Gives a, b, X and then b, X. The next call replaces index 1 of that result, not of the
    // original list, and the last call leaves Tags alone because it does not name it.
    config.ApplyOverrides(json::parse(R"({"Tags": [{"$action": "add", "value": "X"}, {"$action": "remove", "$index": 0}]})"));
    config.ApplyOverrides(json::parse(R"({"Tags": [{"$action": "replace", "$index": 1, "value": "Y"}], "MaxLives": 2})"));
    config.ApplyOverrides(json::parse(R"({"MaxLives": 3})"));

    EXPECT_EQ(config.Tags, (std::vector<std::string>{"b", "Y"}));
    EXPECT_EQ(config.MaxLives, 3) << "a later element wins";
}

TEST(ConfigOverridesTest, ABadElementChangesNothingAndSaysWhatWasWrong) {
    struct Case {
        const char* element;
        const char* error;
    };
    // Several cases pair a valid MaxLives of 9 with a bad member, which would show up below if the
    // element were applied in part. 3000000000 is a whole number but exceeds the 32-bit limit of
    // 2147483647. Errors inside a list name the field and the part of the operation.
    const Case cases[] = {
        {R"({"MaxLives": 9, "Enabled": "true"})", "Enabled: expected a boolean, got a string"},
        {R"({"MaxLives": "9"})", "MaxLives: expected a whole number, got a string"},
        {R"({"MaxLives": 2.5})", "MaxLives: not a whole number"},
        {R"({"MaxLives": 3000000000})", "MaxLives: out of range (-2147483648 to 2147483647)"},
        {R"({"MaxLives": null})", "MaxLives: expected a whole number, got null"},
        {R"({"MaxLives": 9, "Shop": "not a guid"})", "Shop: "},
        {R"({"MaxLives": 9, "Shop": 12})", "Shop: expected GUID text, got a whole number"},
        {R"({"MaxLives": 9, "Thresholds": [{"$action": "add", "value": "4"}]})",
         "Thresholds.value: expected a whole number, got a string"},
        {R"([{"MaxLives": 9}])", "expected an object, got an array"},
    };
    engine::Console::SetStderrEnabled(false);
    for (const auto& c : cases) {
        TestLivesConfig config;
        config.Thresholds = {1};
        try {
            config.ApplyOverrides(json::parse(c.element));
            // Unlike FAIL, this does not leave the test, so the remaining cases run and stderr is
            // switched on again below.
            ADD_FAILURE() << c.element << " applied";
        } catch (const FieldJsonError& e) {
            // A substring is enough; for the malformed GUID only the field name is compared, not
            // the wording after it.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.element << " gave " << e.what();
        }
        EXPECT_EQ(config.MaxLives, 5) << c.element << ": earlier members were rolled back";
        EXPECT_EQ(config.Thresholds, (std::vector<int>{1})) << c.element;
    }
    engine::Console::SetStderrEnabled(true);
}

}  // namespace parlor::configoverridestest
