/*
 * Checks how a JSON array of add, replace and remove operations is applied to a copy of a list.
 * Operations are read in order, but removals are only noted and carried out at the end, so an
 * index refers to the list as it stands before anything is removed. An index out of range or an
 * unknown action is logged and skipped, while a value or index of the wrong JSON type throws.
 */
#include "Framework/Vantor/Configs/ConfigDeltaHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "support/TestConfigs.h"

namespace parlor::configdeltatest {

using nlohmann::json;
using List = std::vector<std::string>;

// Captures the console so that tests can compare the logged errors, and keeps expected ones off
// stderr while a test runs.
class ConfigDeltaHelperTest : public ::testing::Test {
protected:
    ConfigDeltaHelperTest() { engine::Console::SetStderrEnabled(false); }
    ~ConfigDeltaHelperTest() override { engine::Console::SetStderrEnabled(true); }

    // Gives the error lines in the order they were logged, leaving out other kinds of message.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : console.Lines())
            if (line.type == engine::LogType::Error) errors.push_back(line.text);
        return errors;
    }

    engine::ConsoleCapture console;
};

TEST_F(ConfigDeltaHelperTest, AppliesOperationsInOrderAndRemovalsLast) {
    struct Case {
        const char* name;
        const char* delta;
        List expected;
    };
    // In the third case index 1 is only marked, the add gives a, b, X, and index 2 is therefore X,
    // which becomes Y; then b goes, leaving a, Y. Removing at once would have put index 2 out of
    // range. Marking the same index twice removes one element, and marking 1 and then 0 empties
    // the list.
    const Case cases[] = {
        {"add then remove", R"([{"$action":"add","value":"X"},{"$action":"remove","$index":0}])", {"b", "X"}},
        {"remove twice", R"([{"$action":"remove","$index":0},{"$action":"remove","$index":0}])", {"b"}},
        {"indices count earlier adds", R"([{"$action":"remove","$index":1},{"$action":"add","value":"X"},
                                            {"$action":"replace","$index":2,"value":"Y"}])", {"a", "Y"}},
        {"removals high to low", R"([{"$action":"remove","$index":1},{"$action":"remove","$index":0}])", {}},
        {"non-objects skipped", R"([1, "add", null, {"$action":"add","value":"X"}])", {"a", "b", "X"}},
    };
    for (const auto& c : cases) {
        const List existing{"a", "b"};
        EXPECT_EQ(ConfigDeltaHelper::ApplyListDelta(existing, json::parse(c.delta)), c.expected) << c.name;
        EXPECT_EQ(existing, (List{"a", "b"})) << c.name << ": the list passed in is never changed";
    }
    // Entries that are not objects are passed over without a log line.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ConfigDeltaHelperTest, LogsBadIndicesAndUnknownActionsAndGoesOn) {
    const List existing{"a", "b"};
    // Each of the first four operations is faulty in its own way, and the last shows that a valid
    // one after them still takes effect. Action names are case-sensitive, and a missing one is
    // reported as empty text.
    const auto result = ConfigDeltaHelper::ApplyListDelta(existing, json::parse(R"([
        {"$action":"replace","$index":2,"value":"Z"},
        {"$action":"remove","$index":-1},
        {"$index":0},
        {"$action":"Add","value":"Z"},
        {"$action":"add","value":"X"}
    ])"));

    EXPECT_EQ(result, (List{"a", "b", "X"}));
    // The remove error comes second, so its index is checked when the operation is read, even
    // though removals are carried out last.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "[VTConfigDeltaHelper] 'replace' index 2 out of range (count: 2)",
                            "[VTConfigDeltaHelper] 'remove' index -1 out of range (count: 2)",
                            "[VTConfigDeltaHelper] Unknown $action ''",
                            "[VTConfigDeltaHelper] Unknown $action 'Add'",
                        }));
}

TEST_F(ConfigDeltaHelperTest, ValuesAreReadFromTheirOwnTokens) {
    // Numbers, booleans, texts and records as written, not as text to be parsed again.
    EXPECT_EQ(ConfigDeltaHelper::ApplyListDelta(std::vector<int>{1}, json::parse(R"([{"$action":"add","value":7}])")),
              (std::vector<int>{1, 7}));
    // std::vector<bool> packs its elements and hands out proxies instead of bool references, so
    // list code written for ordinary element types may not compile or work for it.
    EXPECT_EQ(ConfigDeltaHelper::ApplyListDelta(std::vector<bool>{}, json::parse(R"([{"$action":"add","value":true}])")),
              (std::vector<bool>{true}));
    EXPECT_EQ(ConfigDeltaHelper::ApplyListDelta(List{}, json::parse(R"([{"$action":"add","value":"plain text"}])")),
              (List{"plain text"}));
    // A record is read from a nested object, field by field.
    const auto items = ConfigDeltaHelper::ApplyListDelta(
        std::vector<test::TestShopItem>{}, json::parse(R"([{"$action":"add","value":{"Name":"Gem","Price":3}}])"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Name, "Gem");
    EXPECT_EQ(items[0].Price, 3);
    // An "add" without "value" appends a default element.
    EXPECT_EQ(ConfigDeltaHelper::ApplyListDelta(std::vector<int>{1}, json::parse(R"([{"$action":"add"}])")),
              (std::vector<int>{1, 0}));
}

TEST_F(ConfigDeltaHelperTest, ANonArrayDeltaLeavesTheListAsItIs) {
    // A lone operation outside an array is not applied either, and nothing is logged.
    for (const char* delta : {R"({"$action":"add","value":"X"})", "null", "\"add\""}) {
        EXPECT_EQ(ConfigDeltaHelper::ApplyListDelta(List{"a"}, json::parse(delta)), (List{"a"})) << delta;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ConfigDeltaHelperTest, AValueOrIndexOfTheWrongFormThrows) {
    // The list has two elements, so index 0 would be valid if it were a whole number; it is the
    // form that fails here, not the range.
    const char* deltas[] = {
        R"([{"$action":"add","value":"7"}])",                // text for a number
        R"([{"$action":"add","value":1.5}])",                // not a whole number
        R"([{"$action":"replace","$index":null,"value":1}])",
        R"([{"$action":"remove","$index":"0"}])",
        R"([{"$action":"remove","$index":0.5}])",
    };
    for (const char* delta : deltas) {
        EXPECT_THROW(ConfigDeltaHelper::ApplyListDelta(std::vector<int>{1, 2}, json::parse(delta)), FieldJsonError) << delta;
    }
}

}  // namespace parlor::configdeltatest
