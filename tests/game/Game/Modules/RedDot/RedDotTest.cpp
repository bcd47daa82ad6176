/*
 * Tests red dots, which are dotted string ids kept in a saved list. The add command appends an id,
 * the data provider answers for an id or a whole group, and the clear command removes whatever
 * lies under the id it is given. Groups are not stored: they follow from the text of the ids
 * through the matching rule tested first. The mastery helpers build such ids and take them apart
 * again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/RedDot/AddRedDotCommand.h"
#include "Game/Modules/RedDot/ClearRedDotCommand.h"
#include "Game/Modules/RedDot/RedDotDataProvider.h"
#include "Game/Modules/RedDot/RedDotIds.h"
#include "Game/Modules/RedDot/RedDotRules.h"
#include "support/MetaSaveFixture.h"

namespace parlor {
namespace {

using nlohmann::json;

// An id is under a group when the two are equal, or when the id starts with the group and the next
// character is a dot. "profile.mastery_badges.20" starts with "profile.mastery_badges.2" but goes
// on with "0", so rank 20 does not light up rank 2. An empty id or group matches nothing.
TEST(RedDotRulesTest, AnIdLiesUnderItselfAndTheGroupsItContinuesAfterASeparator) {
    struct Case {
        std::string id, group;
        bool under;
    };
    const std::string rank2 = RedDotIds::MasteryBadgeRank(2);
    const std::vector<Case> cases = {
        {"profile", "profile", true},
        {rank2, "profile.mastery_badges", true},
        {rank2, "profile", true},
        {RedDotIds::MasteryBadge(2, "LiquidSort"), rank2, true},
        {RedDotIds::MasteryBadgeRank(20), rank2, false},  // the separator must follow the group
        {"profiles", "profile", false},
        {"profile", "profile.mastery_badges", false},  // a group is not under its own children
        {"Profile", "profile", false},                 // ordinal
        {"", "profile", false},
        {"profile", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RedDotRules::IsUnder(c.id, c.group), c.under) << c.id << " under " << c.group;
}

// After the fixed prefix, the rank runs to the next dot and must be a whole 32-bit number; what
// follows is the game and may not be empty.
TEST(RedDotRulesTest, MasteryIdsAreBuiltAndParsedBack) {
    EXPECT_EQ(RedDotIds::MasteryBadge(2, "LiquidSort"), "profile.mastery_badges.2.LiquidSort");
    struct Case {
        std::string id;
        bool parses;
        std::int32_t rank;
        std::optional<std::string> game;
    };
    const std::vector<Case> cases = {
        {RedDotIds::MasteryBadge(3, "ColumnSort"), true, 3, "ColumnSort"},
        {"profile.mastery_badges.0.Some.Dotted", true, 0, "Some.Dotted"},  // the game keeps further dots
        {RedDotIds::MasteryBadgeRank(3), false, -1, std::nullopt},       // a bare rank group
        {"profile.mastery_badges.3.", false, -1, std::nullopt},          // empty game part
        {"profile.mastery_badges..ColumnSort", false, -1, std::nullopt},  // empty rank part
        {"profile.mastery_badges.three.ColumnSort", false, -1, std::nullopt},
        {"profile.mastery_badges.3x.ColumnSort", false, -1, std::nullopt},
        {"profile.mastery_badges.99999999999.ColumnSort", false, -1, std::nullopt},  // beyond 32 bits
        {"profile.other.3.ColumnSort", false, -1, std::nullopt},
        {"", false, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        // Both outputs start with stale values to show that a failed parse overwrites them with -1
        // and no game, so a caller cannot pick up leftovers.
        std::int32_t rank = 42;
        std::optional<std::string> game = "stale";
        EXPECT_EQ(RedDotIds::TryParseMasteryBadge(c.id, rank, game), c.parses) << c.id;
        EXPECT_EQ(rank, c.rank) << c.id;
        EXPECT_EQ(game, c.game) << c.id;
    }
}

class RedDotCommandsTest : public test::MetaSaveTest {
protected:
    void SetUp() override {
        Boot();
        StartNewGame();
    }
    RedDotDataProvider& Dots() { return Service<RedDotDataProvider>(); }
    void Add(const std::string& id) { AddRedDotCommandExtensions::ExecuteAddRedDotCommand(Commands(), id); }
    AddRedDotCommand& GetAdd(const std::string& id) { return AddRedDotCommandExtensions::GetAddRedDotCommand(Commands(), id); }
    ClearRedDotCommand& GetClear(const std::string& id) {
        return ClearRedDotCommandExtensions::GetClearRedDotCommand(Commands(), id);
    }
};

TEST_F(RedDotCommandsTest, AnIdShowsOnceAndIsSaved) {
    const std::string id = RedDotIds::MasteryBadge(1, "TableSort");
    Add(id);
    // A duplicate is refused instead of being added twice, and Execute throws when the command is
    // refused, so callers that may meet a duplicate have to ask first.
    EXPECT_EQ(Refusal(GetAdd(id)), "Red-dot id is already showing");
    EXPECT_THROW(GetAdd(id).Execute(), CommandCantExecuteException);
    EXPECT_EQ(Refusal(GetAdd("")), "Red-dot id is empty");
    EXPECT_EQ(Dots().Entries(), std::vector<std::string>{id});
    EXPECT_EQ(Stored()["RedDotModel"]["Entries"], json({id}));

    // A restart reads it back.
    const json stored = Stored();
    // The save was copied out before the containers go away, so the dot found afterwards comes
    // from that JSON and not from the old model.
    containers->DestroyAllContainers();
    Store(stored);
    ASSERT_NE(Meta(), nullptr);
    EXPECT_TRUE(Dots().HasRedDot(RedDotIds::Profile));
}

TEST_F(RedDotCommandsTest, GroupsCountAndClearEverythingUnderThem) {
    const std::string rank1 = RedDotIds::MasteryBadge(1, "TableSort");
    const std::string rank2 = RedDotIds::MasteryBadge(2, "LiquidSort");
    Add("shop.offer");
    Add(rank1);
    Add(rank2);

    // Both badge ids start with "profile." and count here, while "shop.offer" does not. The rank
    // groups split the same two entries one each.
    EXPECT_EQ(Dots().RedDotCount(RedDotIds::Profile), 2);
    EXPECT_EQ(Dots().RedDotCount(RedDotIds::MasteryBadgeRank(1)), 1);
    EXPECT_EQ(Dots().RedDotCount(RedDotIds::MasteryBadgeRank(2)), 1);
    EXPECT_EQ(Dots().GetRedDots(RedDotIds::ProfileMasteryBadges), (std::vector<std::string>{rank1, rank2}));
    EXPECT_FALSE(Dots().HasRedDot("")) << "an empty group matches nothing";
    EXPECT_EQ(Dots().RedDotCount(""), 0);

    ClearRedDotCommandExtensions::ExecuteClearRedDotCommand(Commands(), RedDotIds::ProfileMasteryBadges);
    EXPECT_EQ(Dots().Entries(), std::vector<std::string>{"shop.offer"}) << "the rest keep their order";
    EXPECT_FALSE(Dots().HasRedDot(RedDotIds::Profile));
}

TEST_F(RedDotCommandsTest, AClearWithNothingUnderItRefusesAndKeepsTheRest) {
    Add("shop.offer");
    EXPECT_EQ(Refusal(GetClear(RedDotIds::ProfileMasteryBadges)), "Nothing to clear under id");
    // "shop.offer" continues "shop.off" with "e" instead of a dot, so clearing uses the same group
    // rule as counting and a partial word removes nothing.
    EXPECT_EQ(Refusal(GetClear("shop.off")), "Nothing to clear under id") << "a prefix that is no group";
    EXPECT_EQ(Refusal(GetClear("")), "Red-dot id is empty");
    EXPECT_EQ(Dots().Entries(), std::vector<std::string>{"shop.offer"});

    // The clear of the id itself removes it; the same command then refuses again.
    auto& clear = GetClear("shop.offer");
    clear.Execute();
    EXPECT_TRUE(Dots().Entries().empty());
    EXPECT_EQ(Refusal(clear), "Nothing to clear under id");
}

}  // namespace
}  // namespace parlor
