/*
 * Runs the command that lets a player continue after a failed attempt, inside a started game whose
 * configuration holds the offers each test writes by hand. A test passes its offers to StartWith,
 * grants coins or tokens, then either reads the command's status through Check or spends its way
 * up the price ladder with ContinueTimes. The inventory, the play-on counter in the meta model and
 * the analytics records show what a continue cost and reported. StartWith has to come first,
 * because the other helpers work on the game it starts and the minigame it opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/PlayOn/PlayOnCommand.h"
#include "Game/Modules/PlayOn/PlayOnDataProvider.h"
#include "Services/CommandService/CommandService.h"
#include "support/BoosterGameFixture.h"

namespace parlor {
namespace {

using B = BoosterConfigConstants;
using C = ResourceConfigConstants;
using G = MiniGameType;
using R = MiniGameFailReason;

constexpr const char* PlayOnConfigId = "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f";

// Column sort continues with an undo (an effect of the running game); arrows away has an
// out-of-attempts offer only.
class PlayOnCommandTest : public test::BoosterGameTest {
protected:
    // Game and reason are the raw config numbers: in these tests 1 is ColumnSort, 6 ArrowsAway, 0
    // TableSort and 2 ClosetSort, while reason 0 is OutOfAttempts and 1 OutOfTime. A limit of 0
    // stops after maxUses continues; with 1 and maxUses 0 the continues go on at the last price.
    nlohmann::json Offer(int game, int reason, const SerializableGuid& booster, int limit, int maxUses, nlohmann::json prices) {
        return {{"MiniGameType", game}, {"FailReason", reason}, {"BoosterConfig", booster.ToString()},
                {"LimitBehavior", limit}, {"HeaderText", "Keep going?"}, {"TagPlateText", "Undo a move"},
                {"MaxUsesPerAttempt", maxUses}, {"CostAmountPerUse", prices}, {"ShortEffectText", "Undo"}};
    }
    // A list, not a json: a one-element braced json is an array to g++ and a copy to clang.
    void StartWith(const std::vector<nlohmann::json>& offers) {
        // The offers must be queued before StartGame, which brings up the game with its configs.
        // The undo effect is registered afterwards and for ColumnSort alone; it just answers true,
        // so a continue succeeds without a real move to take back.
        extraConfigs.push_back({"PlayOnConfig", PlayOnConfigId, "PlayOnConfig", {{"PlayOnBoosters", nlohmann::json(offers)}}, true});
        StartGame();
        Dispatch().RegisterEffect(G::ColumnSort, B::Booster_Undo.Value(), [](const BoosterGameCommandArgs&, std::string&) { return true; });
        Play(G::ColumnSort);
    }
    PlayOnCommand& Command(R reason = R::OutOfAttempts) { return PlayOnCommandExtensions::GetPlayOnCommand(Commands(), reason); }
    std::shared_ptr<const PlayOnCommand::Status> Check(R reason = R::OutOfAttempts) {
        std::shared_ptr<const PlayOnCommand::Status> status;
        // The answer is read from the status CanExecute fills in: an empty ReasonMessage means the
        // continue is allowed, so callers test that text.
        Command(reason).CanExecute(status, true);
        return status;
    }
    // Continues while allowed; the coin price of each continue (0 for a token).
    std::vector<std::int32_t> ContinueTimes(int times) {
        std::vector<std::int32_t> paid;
        for (int i = 0; i < times; ++i) {
            // The status is taken before Execute, since executing moves the ladder on and would
            // show the next price. The loop ends at the first refusal, so the size of the result
            // is the number of continues that went through.
            const auto status = Check();
            if (!status->ReasonMessage.empty()) break;
            paid.push_back(status->IsUsingFreeToken ? 0 : status->Cost.Amount);
            Command().Execute();
        }
        return paid;
    }
};

TEST_F(PlayOnCommandTest, PricesClimbTheLadderAndRepeatTheLastOne) {
    StartWith({Offer(1, 0, B::Booster_Undo, 1, 0, {100, 200})});
    ASSERT_TRUE(Grant(ResourceCollection(ResourceData(C::Coins, 1000))));
    EXPECT_EQ(ContinueTimes(4), (std::vector<std::int32_t>{100, 200, 200, 200}));
    // 100 + 200 + 200 + 200 = 700 of the 1000 coins are spent.
    EXPECT_EQ(Amount(C::Coins), 300);
    EXPECT_EQ(Meta()->PlayOnModel.PlayOnsUsedInCurrentLevel, 4);
    EXPECT_EQ(Meta()->BoosterModel.BoosterUsageDict.at(B::Booster_Undo), 4) << "each continue counts its booster";

    // Only the level counter is cleared. The 300 coins left still cover the first step, so the
    // price can be read without a refusal getting in the way.
    Meta()->PlayOnModel.ClearLevelUsage();
    EXPECT_EQ(Check()->Cost.Amount, 100) << "a new level starts the ladder again";
}

TEST_F(PlayOnCommandTest, AfterTheTokensCoinsPayTheStepPriceOfThatContinue) {
    StartWith({Offer(1, 0, B::Booster_Undo, 1, 0, {100, 200, 300})});
    ASSERT_TRUE(Grant(ResourceCollection({ResourceData(C::Coins, 1000), ResourceData(C::PlayOnToken, 1)})));
    // The step follows the number of continues, not the number of coin payments: the token uses up
    // the 100 step, then 200 and 300 are paid, leaving 500 of 1000.
    EXPECT_EQ(ContinueTimes(3), (std::vector<std::int32_t>{0, 200, 300})) << "the token took the first step";
    EXPECT_EQ(Amount(C::Coins), 500);
    EXPECT_EQ(Amount(C::PlayOnToken), 0);
}

TEST_F(PlayOnCommandTest, ATokenGoesFirstAndTheLimitHoldsEvenWithOne) {
    StartWith({Offer(1, 0, B::Booster_Undo, 0, 2, {100, 200, 300})});
    ASSERT_TRUE(Grant(ResourceCollection({ResourceData(C::Coins, 1000), ResourceData(C::PlayOnToken, 3)})));
    // The loop asks for five continues but the limit of 2 ends it at the third check, with one
    // token and all the coins still in hand.
    EXPECT_EQ(ContinueTimes(5), (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(Amount(C::PlayOnToken), 1);
    EXPECT_EQ(Amount(C::Coins), 1000);
    EXPECT_EQ(Check()->ReasonMessage, "Reached limit behaviour after 2 play ons.");

    const auto events = Events("play_on:activated");
    const auto records = Records("PlayOnActivated");
    // The sizes are asserted, not just expected, because the lines below index into both lists.
    ASSERT_EQ(events.size(), 2u);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(events[0]["activation_method"], "Purchase") << "a token continue is reported as a purchase";
    EXPECT_EQ(records[0]["cost_resource_id"], C::PlayOnToken.ToString());
    EXPECT_EQ(records[0]["booster_id"], B::Booster_Undo.ToString());
    EXPECT_EQ(events[0]["cost_amount"], 1);
    // The count includes the continue being reported, so the second event says 2.
    EXPECT_EQ(events[1]["use_count_in_attempt"], 2);
    EXPECT_EQ(events[1]["fail_reason"], "OutOfAttempts");
}

TEST_F(PlayOnCommandTest, TheStatusCarriesTheOfferTextsAndCost) {
    StartWith({Offer(1, 0, B::Booster_Undo, 1, 0, {250})});
    const auto status = Check();
    // No coins were granted, so the price of 250 is out of reach. The status must still carry the
    // cost and texts, as the offer stays on screen.
    EXPECT_EQ(status->ReasonMessage, "Not able to afford: Can't afford. To little Coins");
    EXPECT_TRUE(status->IsOnlyMissingResources) << "the offer still shows, with a way to get coins";
    EXPECT_EQ(status->Cost, ResourceData(C::Coins, 250));
    EXPECT_EQ(status->HeaderText, "Keep going?");
    EXPECT_EQ(status->TagPlateText, "Undo a move");
    ASSERT_TRUE(status->PlayOnEntry.has_value());
    EXPECT_EQ(status->PlayOnEntry->ShortEffectText, "Undo");
}

TEST_F(PlayOnCommandTest, RefusalsChangeNothing) {
    // Each offer meets a different check: ColumnSort has one for OutOfAttempts but is asked about
    // OutOfTime, ArrowsAway has no undo effect registered, TableSort has an empty price list, and
    // ClosetSort names an empty booster id.
    StartWith({Offer(1, 0, B::Booster_Undo, 1, 0, {100}), Offer(6, 0, B::Booster_Undo, 1, 0, {100}),
               Offer(0, 0, B::Booster_Undo, 1, 0, nlohmann::json::array()), Offer(2, 0, SerializableGuid(), 1, 0, {100})});
    ASSERT_TRUE(Grant(ResourceCollection({ResourceData(C::Coins, 1000), ResourceData(C::PlayOnToken, 1)})));
    struct Case {
        G game;
        R reason;
        std::string refusal;
        bool onlyMissing;
    };
    const std::vector<Case> cases{
        {G::ColumnSort, R::OutOfTime, "No play on config provided", false},
        {G::ArrowsAway, R::OutOfAttempts, "Booster not applicable: Booster_Undo does nothing in ArrowsAway", false},
        {G::TableSort, R::OutOfAttempts, "No play on prices for TableSort", false},
        {G::ClosetSort, R::OutOfAttempts, "Invalid booster config on resource " + SerializableGuid().ToString(), false},
    };
    for (const Case& c : cases) {
        Play(c.game);
        const auto status = Check(c.reason);
        EXPECT_EQ(status->ReasonMessage, c.refusal);
        EXPECT_EQ(status->IsOnlyMissingResources, c.onlyMissing) << c.refusal;
    }
    StopPlaying();
    // With no minigame running, the same ColumnSort offer is refused before coins or tokens
    // matter.
    EXPECT_EQ(Check()->ReasonMessage, PlayOnCommand::NotPlayingMessage);
    EXPECT_EQ(Amount(C::Coins), 1000);
    EXPECT_EQ(Amount(C::PlayOnToken), 1);
    EXPECT_EQ(Meta()->PlayOnModel.PlayOnsUsedInCurrentLevel, 0);
}

TEST_F(PlayOnCommandTest, TheProviderFindsOffersByGameReasonAndBooster) {
    // The first and third offers share game and reason and differ by booster; the second differs
    // by reason. That separates the lookups below.
    StartWith({Offer(1, 0, B::Booster_Undo, 0, 3, {100}), Offer(1, 1, B::Booster_ExtraTime, 0, 1, {100}),
               Offer(1, 0, B::Booster_Hint, 0, 7, {100})});
    auto& provider = Service<PlayOnDataProvider>();
    ASSERT_NE(provider.GetPlayOnConfig(G::ColumnSort, R::OutOfTime), nullptr);
    EXPECT_EQ(provider.GetPlayOnConfig(G::ColumnSort, R::OutOfTime)->BoosterConfig.Uuid(), B::Booster_ExtraTime);
    EXPECT_EQ(provider.GetPlayOnConfig(G::LiquidSort, R::OutOfAttempts), nullptr);
    BoosterConfig* hint = nullptr;
    ASSERT_TRUE(configService->TryGetConfig(B::Booster_Hint.Value(), hint));
    // The lookup has to match the booster too: stopping at the first offer for this game and
    // reason would give the undo offer's 3 instead of 7.
    EXPECT_EQ(provider.GetMaxUsesPerLevel(G::ColumnSort, R::OutOfAttempts, hint), 7) << "the first offer with that booster";
    // The OutOfTime offer holds another booster, so the result is empty rather than 0, which could
    // be taken for a limit.
    EXPECT_EQ(provider.GetMaxUsesPerLevel(G::ColumnSort, R::OutOfTime, hint), std::nullopt);
}

}  // namespace
}  // namespace parlor
