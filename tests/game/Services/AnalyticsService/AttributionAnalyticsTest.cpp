/*
 * Checks the adapter that turns typed analytics records into attribution events: which tokens a
 * record sends, with which callback and partner parameters, and which records send nothing. The
 * table test hands records straight to the adapter and reads what the attribution SDK tracked. A
 * second fixture leaves the attribution service out to show that the adapter then stays quiet. The
 * last test boots the game and follows reports from the analytics facade to the SDK and to the
 * journal of typed records.
 */
#include "Services/AnalyticsService/Wrappers/AdjustAnalyticsWrapper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include <nlohmann/json.hpp>

#include "Schemas/GeneratedCode/AdRevenueReceived.h"
#include "Schemas/GeneratedCode/AppQuitted.h"
#include "Schemas/GeneratedCode/DailyGoalCompleted.h"
#include "Schemas/GeneratedCode/LevelEnded.h"
#include "Schemas/GeneratedCode/LivesInteracted.h"
#include "Schemas/GeneratedCode/MinigameUnlocked.h"
#include "Schemas/GeneratedCode/ResourceChanged.h"
#include "Schemas/GeneratedCode/SharedAnalyticsMetadata.h"
#include "Services/AdjustService/AdjustService.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/AnalyticsService/Wrappers/AdjustEventTokens.h"
#include "Services/ConfigService/ConfigService.h"
#include "Utilities/MainThreadHelper.h"
#include "support/BootSceneFixture.h"
#include "support/GlobalContextFixture.h"
#include "support/AnalyticsJournal.h"

namespace parlor::attributionanalyticstest {

constexpr const char* AttributionLevelId = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* AttributionImpressionId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

// Everything except the global number is fixed, so a case differs from another only in its level.
// The balance of 40 matters to the coin cases alone; level events do not send it.
SharedAnalyticsMetadata AttributionLevelMetadata(std::int64_t globalNumber) {
    SharedAnalyticsMetadata metadata;
    metadata.LevelGlobalNumber = globalNumber;
    metadata.LevelAttemptNumber = 2;
    metadata.Gameplay = MiniGameType::LiquidSort;
    metadata.LevelId = Guid::Parse(AttributionLevelId);
    metadata.CoinsBalance = 40;
    return metadata;
}

LevelEnded AttributionLevel(LevelEnded::Outcome outcome) {
    LevelEnded level;
    level.OutcomeValue = outcome;
    return level;
}

// The unlock method is the same for all games, which is why the expected events can spell out
// "progression".
MinigameUnlocked AttributionUnlock(MiniGameType game) {
    MinigameUnlocked unlocked;
    unlocked.MinigameType = game;
    unlocked.UnlockMethodValue = MinigameUnlocked::UnlockMethod::Progression;
    return unlocked;
}

ResourceChanged AttributionResource(ResourceChanged::Flow flow, const std::string& resourceId, double amount) {
    ResourceChanged changed;
    changed.FlowValue = flow;
    changed.ResourceId = resourceId;
    changed.Amount = amount;
    return changed;
}

LivesInteracted AttributionLives(LivesInteracted::Action action) {
    LivesInteracted lives;
    lives.ActionValue = action;
    return lives;
}

// One row of the table: a record with the metadata it travels with, and what the SDK should have
// tracked for it. The record is held through its base type so that rows of different record types
// fit in one list.
struct AttributionCase {
    const char* name;
    std::shared_ptr<IGeneratedDataSchema> record;
    SharedAnalyticsMetadata metadata;
    // Expected in sending order; an empty list means the record is accepted and produces no event.
    std::vector<AttributionEvent> events;
    // Defaults to 0 because a single row, the ad revenue, expects a revenue report.
    std::size_t revenues = 0;
};

class AttributionAnalyticsTest : public ::parlor::test::GlobalContextTest {
protected:
    void SetUp() override {
        // The service is registered before the boot and the adapter initialised after it. The
        // pointer is kept so that the tests can look into the service's SDK.
        adjust = &AddService<AdjustService>();
        Boot();
        wrapper.Init();
    }
    AdjustService* adjust = nullptr;
    AdjustAnalyticsWrapper wrapper;
};

TEST_F(AttributionAnalyticsTest, EachRecordSendsItsTokensWithTheirParameters) {
    // The callback list has all four level fields, while the partner list below has just the
    // number and the game; the attempt and the level id must not appear there.
    const AttributionEvent::Parameters levelCallback = {
        {"level_global_number", "25"}, {"level_attempt_number", "2"}, {"gameplay", "LiquidSort"}, {"level_id", AttributionLevelId}};
    const AttributionEvent::Parameters levelPartner = {{"level_global_number", "25"}, {"gameplay", "LiquidSort"}};
    const AttributionEvent::Parameters level26Callback = {
        {"level_global_number", "26"}, {"level_attempt_number", "2"}, {"gameplay", "LiquidSort"}, {"level_id", AttributionLevelId}};
    const AttributionEvent::Parameters level26Partner = {{"level_global_number", "26"}, {"gameplay", "LiquidSort"}};
    // Builds the expected unlock event: the game goes into both lists, the method into the
    // callback list alone.
    const auto unlock = [](const char* token, const char* game) {
        return AttributionEvent{token, {{"minigame_type", game}, {"unlock_method", "progression"}}, {{"minigame_type", game}}};
    };
    const std::string coins = AdjustAnalyticsWrapper::CoinsResourceId();
    // Any id other than the coins' would do; it shows that spending another resource sends
    // nothing.
    const std::string stars = "0123456789abcdef0123456789abcdef";
    // Default metadata has neither level nor balance. A completed level then still sends its token
    // with empty lists, and a coin spend leaves "coins_balance" out.
    SharedAnalyticsMetadata noBalance;
    AdRevenueReceived revenue;
    revenue.PublisherRevenue = 0.0125;
    revenue.Currency = "USD";
    revenue.NetworkName = "unknown";
    revenue.AdunitId = "unit-1";
    // Set but empty, to show further down that the report treats it as absent.
    revenue.Placement = "";
    revenue.ImpressionId = Guid::Parse(AttributionImpressionId);

    // Completing level 25 sends the level token and a milestone token, level 26 the level token
    // alone, and failing level 25 nothing: a milestone needs a completion. Unlocking liquid sort
    // also sends two events, a shared token and one of its own, where the other two games send
    // just the shared one. Coins count when spent in an amount above 0, and the amount is written
    // without needless decimals: 150.0 as "150", 12.5 as "12.5".
    const std::vector<AttributionCase> cases = {
        {"level 25 completed: the level and its milestone",
         std::make_shared<LevelEnded>(AttributionLevel(LevelEnded::Outcome::Completed)),
         AttributionLevelMetadata(25),
         {{"ci9hfa", levelCallback, levelPartner}, {"pc8wmo", levelCallback, levelPartner}}},
        {"level 26 completed", std::make_shared<LevelEnded>(AttributionLevel(LevelEnded::Outcome::Completed)),
         AttributionLevelMetadata(26), {{"ci9hfa", level26Callback, level26Partner}}},
        {"level failed", std::make_shared<LevelEnded>(AttributionLevel(LevelEnded::Outcome::Failed)), AttributionLevelMetadata(25), {}},
        {"level abandoned", std::make_shared<LevelEnded>(AttributionLevel(LevelEnded::Outcome::Abandoned)), AttributionLevelMetadata(5), {}},
        {"completed without a level context", std::make_shared<LevelEnded>(AttributionLevel(LevelEnded::Outcome::Completed)),
         noBalance, {{"ci9hfa", {}, {}}}},
        {"triple match unlocked", std::make_shared<MinigameUnlocked>(AttributionUnlock(MiniGameType::TripleMatch)), noBalance,
         {unlock("nz6ptu", "TripleMatch")}},
        {"extended column sort unlocked", std::make_shared<MinigameUnlocked>(AttributionUnlock(MiniGameType::ColumnSortExt)), noBalance,
         {unlock("nz6ptu", "ColumnSortExt")}},
        {"liquid sort unlocked", std::make_shared<MinigameUnlocked>(AttributionUnlock(MiniGameType::LiquidSort)), noBalance,
         {unlock("nz6ptu", "LiquidSort"), unlock("gt3wqb", "LiquidSort")}},
        {"coins spent with a balance", std::make_shared<ResourceChanged>(AttributionResource(ResourceChanged::Flow::Spent, coins, 150.0)),
         AttributionLevelMetadata(3),
         {{"ov7red", {{"amount", "150"}, {"coins_balance", "40"}}, {{"amount", "150"}, {"coins_balance", "40"}}}}},
        {"coins spent without a balance", std::make_shared<ResourceChanged>(AttributionResource(ResourceChanged::Flow::Spent, coins, 12.5)),
         noBalance, {{"ov7red", {{"amount", "12.5"}}, {{"amount", "12.5"}}}}},
        {"coins earned", std::make_shared<ResourceChanged>(AttributionResource(ResourceChanged::Flow::Earned, coins, 150.0)), noBalance, {}},
        {"another resource spent", std::make_shared<ResourceChanged>(AttributionResource(ResourceChanged::Flow::Spent, stars, 3.0)),
         noBalance, {}},
        {"nothing spent", std::make_shared<ResourceChanged>(AttributionResource(ResourceChanged::Flow::Spent, coins, 0.0)), noBalance, {}},
        {"out-of-lives prompt", std::make_shared<LivesInteracted>(AttributionLives(LivesInteracted::Action::OutOfLivesPromptShown)),
         noBalance, {{"wd4oyr", {}, {}}}},
        {"another lives action", std::make_shared<LivesInteracted>(AttributionLives(LivesInteracted::Action::LifeConsumed)), noBalance, {}},
        {"daily goal completed", std::make_shared<DailyGoalCompleted>(), noBalance, {{"sk8vbn", {}, {}}}},
        {"ad revenue", std::make_shared<AdRevenueReceived>(revenue), noBalance, {}, 1},
        {"any other record", std::make_shared<AppQuitted>(), AttributionLevelMetadata(25), {}},
    };
    // One service serves the whole table, so its lists grow from case to case. These counts mark
    // where a case begins: the first row adds two events, so the second is compared from index 2.
    std::size_t eventsBefore = 0;
    std::size_t revenuesBefore = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wrapper.TrackEvent(*c.record, c.metadata);
        const auto& tracked = adjust->Sdk().TrackedEvents();
        // Comparing the whole tail catches a surplus event as well as a missing one.
        EXPECT_EQ(std::vector<AttributionEvent>(tracked.begin() + static_cast<std::ptrdiff_t>(eventsBefore), tracked.end()), c.events);
        EXPECT_EQ(adjust->Sdk().TrackedAdRevenues().size() - revenuesBefore, c.revenues);
        // Moved forward after the checks, so that the next case sees its own events alone.
        eventsBefore = tracked.size();
        revenuesBefore = adjust->Sdk().TrackedAdRevenues().size();
    }
    ASSERT_EQ(adjust->Sdk().TrackedAdRevenues().size(), 1u);
    // Exactly one report exists by now, the ad revenue row's, so the front is the one to inspect.
    const AttributionAdRevenue& report = adjust->Sdk().TrackedAdRevenues().front();
    EXPECT_EQ(report.Source, AttributionSdk::MediationAdRevenueSource);
    EXPECT_DOUBLE_EQ(report.Revenue, 0.0125);
    EXPECT_EQ(report.Currency, "USD");
    EXPECT_EQ(report.Network, std::optional<std::string>("unknown"));
    EXPECT_EQ(report.AdUnit, std::optional<std::string>("unit-1"));
    EXPECT_EQ(report.Placement, std::nullopt) << "an empty placement is left out";
    // The impression id travels as a callback parameter and has no field of its own in this
    // report.
    EXPECT_EQ(report.CallbackParameters, (AttributionEvent::Parameters{{"impression_id", AttributionImpressionId}}));
}

TEST(AttributionTokensTest, CoinsAreNamedAsTheFacadeWritesAResourceId) {
    // The id is written as 32 hexadecimal digits without hyphens; the boot test below expects the
    // same form in the "resource_id" of a typed record.
    EXPECT_EQ(AdjustAnalyticsWrapper::CoinsResourceId(), "49b19bdaf362b4cbd880f352a4c98d7d");
    // The sizes of both token tables are pinned, so adding or removing a token means changing
    // these numbers too.
    EXPECT_EQ(AdjustEventTokens::PerMinigameUnlockTokens().size(), 7u);
    EXPECT_EQ(AdjustEventTokens::LevelMilestoneTokens().size(), 5u);
}

// Registers no attribution service before the boot, which is the whole difference from the fixture
// above.
class AttributionWithoutServiceTest : public ::parlor::test::GlobalContextTest {};

TEST_F(AttributionWithoutServiceTest, TakesRecordsAndSendsNothing) {
    Boot();
    AdjustAnalyticsWrapper wrapper;
    EXPECT_NO_THROW(wrapper.Init());
    // This completed level 25 would send two events if the service were there.
    EXPECT_NO_THROW(wrapper.TrackEvent(AttributionLevel(LevelEnded::Outcome::Completed), AttributionLevelMetadata(25)));
}

// The shipped game's facade hands its typed records to the attribution adapter.
class AttributionBootTest : public ::parlor::test::BootSceneTest {};

TEST_F(AttributionBootTest, ARecordReportedThroughTheFacadeReachesTheAttributionQueue) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    auto& sdk = Find<AdjustService>().Sdk();
    // The boot may have sent events of its own, so the test counts from here.
    const std::size_t before = sdk.TrackedEvents().size();
    auto& analytics = Find<AnalyticsService>();
    analytics.TrackEvent(AttributionLives(LivesInteracted::Action::OutOfLivesPromptShown));
    // The facade's own resource report: coins taken, then a change of nothing.
    analytics.ResourceChange(ResourceData(ResourceConfigConstants::Coins, -150), 400, ResourceChanged::Source::BoosterPurchase,
                             std::nullopt);
    // 250 is what the first change leaves, 400 less 150. The amount of 0 must add nothing to the
    // attribution queue.
    analytics.ResourceChange(ResourceData(ResourceConfigConstants::Coins, 0), 250, ResourceChanged::Source::Cheat, std::nullopt);
    Tick(1);
    // Two events come from three reports: the prompt and the 150 coins.
    ASSERT_EQ(sdk.TrackedEvents().size(), before + 2);
    EXPECT_EQ(sdk.TrackedEvents()[before].Token, AdjustEventTokens::LivesRequested);
    const AttributionEvent& spent = sdk.TrackedEvents()[before + 1];
    EXPECT_EQ(spent.Token, AdjustEventTokens::CoinsSpent);
    ASSERT_FALSE(spent.CallbackParameters.empty());
    // The change was -150, yet the amount sent is positive; the token already says that it was
    // spent.
    EXPECT_EQ(spent.CallbackParameters[0], (std::pair<std::string, std::string>{"amount", "150"}));
    // The typed record beside the resource channel names the coins' config.
    std::vector<nlohmann::json> changes;
    for (nlohmann::json& event : ::parlor::test::JournalLines(data.Root())) {
        if (event.value("name", "") == "ResourceChanged") changes.push_back(event.at("record"));
    }
    // At least two, since the boot may have reported changes as well. The records are therefore
    // read from the end, where the last two belong to the calls above.
    ASSERT_GE(changes.size(), 2u);
    const nlohmann::json& taken = changes[changes.size() - 2];
    EXPECT_EQ(taken.at("flow"), "spent");
    EXPECT_EQ(taken.at("resource_id"), AdjustAnalyticsWrapper::CoinsResourceId());
    ResourceConfig* coins = nullptr;
    ASSERT_TRUE(Find<ConfigService>().TryGetConfig(ResourceConfigConstants::Coins.Value(), coins));
    // The label comes from the config's name, so it is looked up here rather than written out.
    EXPECT_EQ(taken.at("resource_label"), coins->Name());
    // Nothing gained counts as spent, yet spends no coins.
    EXPECT_EQ(changes.back().at("flow"), "spent") << "a change of nothing";
    EXPECT_EQ(changes.back().at("amount"), 0);
}

}  // namespace parlor::attributionanalyticstest
