/*
 * Checks that lives are derived, not counted: the save holds one timestamp, and the current lives
 * are the whole regeneration intervals since then, capped at the maximum. With the defaults of
 * 1800 seconds and 5 lives, a stamp 5400 seconds old means 3 lives. Commands spend or give a life
 * by moving that stamp forward or back, while a second timestamp marks the end of the infinite
 * lives window. The tests place both stamps relative to the service clock, then compare the data
 * provider's answers and the commands' refusals. Exact comparisons rely on that clock standing
 * still between calls to Advance.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Lives/AddEndlessLivesTimeCommand.h"
#include "Game/Modules/Lives/AddMinigameLifeCommand.h"
#include "Game/Modules/Lives/ClaimFirstInfiniteLifeGiftCommand.h"
#include "Game/Modules/Lives/ClaimTutorialCompletionGiftCommand.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Game/Modules/Lives/LifeRegenerationConfig.h"
#include "Game/Modules/Lives/LivesCheats.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/Lives/RefillLivesCommand.h"
#include "Game/Modules/Lives/RemoveInfiniteLivesCommand.h"
#include "Game/Modules/Lives/ResetInfiniteLivesGiftFlagCommand.h"
#include "Services/DateService/IDateService.h"
#include "support/MetaGameFixture.h"

namespace parlor {
namespace {

using namespace std::chrono_literals;
using C = ResourceConfigConstants;
using Span = LivesDataProvider::Span;
using Seconds = std::optional<std::chrono::seconds>;

// Rounds to the nearest second, so that a tiny remainder from stamps set with fractional seconds
// can't fail an equality check. An empty span stays empty, which keeps "no countdown" distinct
// from zero seconds.
Seconds InSeconds(const std::optional<Span>& span) {
    if (!span) return std::nullopt;
    return std::chrono::round<std::chrono::seconds>(*span);
}

class LivesTest : public test::MetaGameTest {
protected:
    LivesTest() {
        // Entries 0 and 1 are tutorial levels, so 0 to 2 form a bundle of three.
        sequences.push_back({"TableSortLevelsSequence",
                             {{"sequence_name", "TableSortLevelsSequence"},
                              {"levels",
                               {{{"uuid", ""}, {"mini_game_type", "table_sort"}, {"skip_reward", true}},
                                {{"uuid", ""}, {"mini_game_type", "table_sort"}, {"skip_reward", true}},
                                {{"uuid", ""}, {"mini_game_type", "table_sort"}, {"skip_reward", false}},
                                {{"uuid", ""}, {"mini_game_type", "table_sort"}}}}}});
    }
    LivesModel& Model() { return Meta()->LivesModel; }
    VTTimestamp Now() { return VTTimestamp(Service<IDateService>().UtcNow()); }
    // Returns a reference to the config the provider reads, so a test can change a value after
    // Start and see it take effect on the next query.
    LifeRegenerationConfig& Config() { return *configService->GetConfigSingleton<LifeRegenerationConfig>(); }
    // Replaces the end stamp and never adds to it. Passing 0s gives a window that is already over,
    // which tests use to close one.
    void OpenWindow(std::chrono::seconds left) { Model().UnlimitedLivesEndsTimestamp = Now() + left; }
    ConsumeMinigameLifeCommand& Consume() { return ConsumeMinigameLifeCommandExtensions::GetConsumeMinigameLifeCommand(Commands()); }
    RefillLivesCommand& Refill() { return RefillLivesCommandExtensions::GetRefillLivesCommand(Commands()); }
};

TEST_F(LivesTest, ANewSaveHasFullLivesNoWindowAndBothGifts) {
    Start();
    EXPECT_EQ(Lives().GetCurrentLives(), 5);
    EXPECT_TRUE(Lives().AreLivesFull());
    EXPECT_FALSE(Lives().GetTimeUntilNextLife());
    EXPECT_FALSE(Lives().IsInfiniteLivesModeActive());
    EXPECT_TRUE(Lives().HasInfiniteLifeGift() && Lives().HasTutorialCompletionGift());
    EXPECT_EQ(Lives().GetFullRefillCost(), ResourceData(C::Coins, 900));
}

TEST_F(LivesTest, LivesFollowTheStampAndTheClock) {
    struct Case {
        const char* name;
        double secondsAgo;
        int lives;
        Seconds nextLife;
        Seconds fullLives;
    };
    // The next life is due one interval after the last whole one, and the full count adds an
    // interval for each life still missing after that. At 4.5 intervals 900 seconds remain and the
    // fifth life is the last, so both times agree; at 1200 seconds the next life takes 600 and
    // four more follow. A stamp in the future adds its distance to the first interval: 3600 + 1800
    // = 5400.
    const std::vector<Case> cases = {
        {"4.5 intervals", 4.5 * 1800, 4, 900s, 900s},
        {"exactly 2 intervals: a whole interval to go", 2 * 1800, 2, 1800s, 1800s + 2 * 1800s},
        {"10 intervals are capped", 10 * 1800, 5, std::nullopt, std::nullopt},
        {"1200 s into the first interval", 1200, 0, 600s, 600s + 4 * 1800s},
        {"a stamp an hour ahead of the clock counts no lives", -3600, 0, 5400s, 5400s + 4 * 1800s},
        {"a stamp far ahead of the clock", -1e9, 0, std::chrono::seconds(1'000'001'800), std::chrono::seconds(1'000'001'800 + 4 * 1800)},
    };
    Start();
    for (const Case& c : cases) {
        SetLivesStamp(c.secondsAgo);
        EXPECT_EQ(Lives().GetCurrentLives(), c.lives) << c.name;
        EXPECT_EQ(InSeconds(Lives().GetTimeUntilNextLife()), c.nextLife) << c.name;
        EXPECT_EQ(InSeconds(Lives().GetTimeUntilFullLives()), c.fullLives) << c.name;
    }
    // 2400 seconds make one life; the 1200 added by the clock bring the age to 3600, which is two,
    // with no command run in between.
    SetLivesStamp(1800 + 600);
    clock->Advance(1200s);
    EXPECT_EQ(Lives().GetCurrentLives(), 2) << "regeneration needs nothing but the clock";
}

TEST_F(LivesTest, ANonPositiveIntervalFallsBackToTheDefaultWithALoggedError) {
    Start();
    for (int interval : {0, -60}) {
        // Cleared on each pass so that the message logged for 0 can't satisfy the check for -60.
        console.Clear();
        // Set on the config object itself, so the fallback has to happen where the provider reads
        // the interval. The expected 4 lives and 900 seconds are those of the default 1800.
        Config().RegenerationIntervalSeconds = interval;
        SetLivesStamp(4.5 * 1800);
        EXPECT_EQ(Lives().GetCurrentLives(), 4) << interval;
        EXPECT_EQ(InSeconds(Lives().GetTimeUntilNextLife()), Seconds(900s)) << interval;
        EXPECT_TRUE(console.Contains(LivesDataProvider::BadIntervalMessage)) << interval;
    }
}

TEST_F(LivesTest, ARemoteMaximumTakesEffectAtOnce) {
    Start();
    // Old enough for thousands of intervals, so the result is decided by the maximum alone.
    SetLivesStamp(1e7);
    Config().ApplyOverrides(nlohmann::json{{"MaxLives", 3}, {"FullRefillCosts", nlohmann::json::object()}});
    EXPECT_EQ(Lives().GetCurrentLives(), 3);
    EXPECT_EQ(Lives().GetFullRefillCost(), ResourceData(C::Coins, 900)) << "the refill price has no remote key";
}

// No lives at all would lock the player out of every level: such a maximum is refused where it
// is read, from the asset or a remote override, and the value before it stays.
TEST_F(LivesTest, AMaximumBelowOneIsRefusedWhereverItIsReadAndLevelsStillStart) {
    // Has to be set before Start, which loads the config; the refusal is then already in the
    // console when the test looks.
    livesConfig["MaxLives"] = 0;
    Start();
    EXPECT_EQ(Config().MaxLives, LifeRegenerationConfig::DefaultMaxLives) << "the asset's 0";
    EXPECT_TRUE(console.Contains(LifeRegenerationConfig::RefusedMaxLivesMessage));
    EXPECT_EQ(Lives().GetCurrentLives(), LifeRegenerationConfig::DefaultMaxLives);
    EXPECT_EQ(RefusalNow(Consume()), "");

    // Moves the maximum away from the default first. Otherwise the loop couldn't tell "keeps the
    // previous value" from "falls back to the default".
    Config().ApplyOverrides(nlohmann::json{{"MaxLives", 3}});
    for (int remote : {0, -4}) {
        console.Clear();
        Config().ApplyOverrides(nlohmann::json{{"MaxLives", remote}, {"RegenerationIntervalSeconds", 600}});
        EXPECT_EQ(Config().MaxLives, 3) << remote;
        EXPECT_EQ(Config().RegenerationIntervalSeconds, 600) << "the rest of the override applies";
        EXPECT_TRUE(console.Contains(LifeRegenerationConfig::RefusedMaxLivesMessage)) << remote;
        EXPECT_EQ(RefusalNow(Consume()), "") << remote;
    }
}

TEST_F(LivesTest, TheInfiniteLivesWindowEndsAtItsStampAndDoesNotStopRegeneration) {
    Start();
    OpenWindow(0s);
    EXPECT_FALSE(Lives().IsInfiniteLivesModeActive()) << "over at its end instant";
    EXPECT_FALSE(Lives().GetTimeUntilInfiniteLivesEnd());
    OpenWindow(1h);
    // Two lives and 100 seconds into the third interval, so the next life is 1700 seconds away
    // even though the window is open. The time until full lives is withheld during a window,
    // although three lives are missing.
    SetLivesStamp(2 * 1800 + 100);
    EXPECT_TRUE(Lives().IsInfiniteLivesModeActive());
    EXPECT_EQ(InSeconds(Lives().GetTimeUntilInfiniteLivesEnd()), Seconds(1h));
    EXPECT_FALSE(Lives().GetTimeUntilFullLives());
    EXPECT_EQ(InSeconds(Lives().GetTimeUntilNextLife()), Seconds(1700s));
}

TEST_F(LivesTest, ConsumingALifeMovesTheStamp) {
    Start();
    const VTTimestamp start = Now();

    // 72 hours are 144 intervals. If spending a life only moved the stamp by one of them, 143
    // would remain and the lives would still read 5. The stamp is therefore first brought to
    // exactly full, 9000 seconds ago, and then moved forward by 1800, which gives 7200.
    Model().LifeCreationStartedTimestamp = start - 72h;  // full for days
    ASSERT_EQ(RefusalNow(Consume()), "");
    Consume().Execute();
    EXPECT_EQ(Model().LifeCreationStartedTimestamp, start - 7200s) << "time at full lives is dropped";
    EXPECT_EQ(Lives().GetCurrentLives(), 4);
    EXPECT_EQ(InSeconds(Lives().GetTimeUntilNextLife()), Seconds(1800s));

    // Below the maximum nothing is dropped: the age goes from 5900 to 4100 seconds, which is 2
    // lives with the same 500 seconds already served.
    SetLivesStamp(3 * 1800 + 500);
    const VTTimestamp stamp = Model().LifeCreationStartedTimestamp;
    ExecuteIfAllowedNow(Consume());
    EXPECT_EQ(Model().LifeCreationStartedTimestamp, stamp + 1800s);
    EXPECT_EQ(Lives().GetCurrentLives(), 2);
    EXPECT_EQ(InSeconds(Lives().GetTimeUntilNextLife()), Seconds(1300s)) << "the countdown is unchanged";

    SetLivesStamp(100);
    OpenWindow(10min);
    const VTTimestamp before = Model().LifeCreationStartedTimestamp;
    ASSERT_TRUE(ExecuteIfAllowedNow(Consume())) << "free during the window, even at 0 lives";
    EXPECT_EQ(Model().LifeCreationStartedTimestamp, before);
}

TEST_F(LivesTest, WithoutLivesConsumingRefusesUntilTheNextLifeArrives) {
    Start();
    SetLivesStamp(1200);
    std::shared_ptr<const ConsumeMinigameLifeCommand::Status> status;
    ASSERT_FALSE(Consume().CanExecute(status, true));
    EXPECT_EQ(status->ReasonMessage, "Not enough lives");
    ASSERT_TRUE(status->ExpireTime);
    // The refusal carries the moment it stops being true, which lets a cached status expire
    // without anyone invalidating it. The last check in this test depends on that.
    EXPECT_EQ(*status->ExpireTime, Now() + 600s);
    EXPECT_THROW(Consume().Execute(), CommandCantExecuteException);

    clock->Advance(600s);
    EXPECT_TRUE(Consume().CanExecute()) << "the cached refusal lapsed with the new life";
}

TEST_F(LivesTest, GivingALifeAtFullLivesOnlyMovesTheStampBack) {
    Start();
    SetLivesStamp(5 * 1800);
    const VTTimestamp stamp = Model().LifeCreationStartedTimestamp;
    AddMinigameLifeCommandExtensions::ExecuteAddMinigameLifeCommand(Commands());
    // The age becomes six intervals, which the cap still reads as 5 lives. The stamp itself isn't
    // capped here, unlike when a life is consumed.
    EXPECT_EQ(Model().LifeCreationStartedTimestamp, stamp - 1800s);
    EXPECT_EQ(Lives().GetCurrentLives(), 5);
}

TEST_F(LivesTest, RefillRefusalsAndAPaidRefill) {
    Start();
    const std::string cantAfford = "Can't afford: Can't afford. To little Coins";
    struct Case {
        const char* name;
        double livesStampAgo;
        std::chrono::seconds window;
        int coins;
        std::string refusal;
        Seconds expiresIn;
    };
    // The first row meets two refusals at once and shows that full lives are reported before the
    // open window. The window refusal expires when the window ends, while the other two carry no
    // expiry. In the last row the window is already over and the player is one coin short of 900.
    const std::vector<Case> cases = {
        {"full lives during a window", 10 * 1800, 1h, 900, "Lives are already full.", std::nullopt},
        {"a window is open", 2 * 1800, 1h, 900, "Can't refill during infinite lives mode.", 1h},
        {"too few coins", 2 * 1800, 0s, 899, cantAfford, std::nullopt},
    };
    for (const Case& c : cases) {
        SetLivesStamp(c.livesStampAgo);
        OpenWindow(c.window);
        Meta()->InventoryModel.Resources[C::Coins] = c.coins;
        std::shared_ptr<const RefillLivesCommand::Status> status;
        EXPECT_FALSE(Refill().CanExecute(status, true)) << c.name;
        EXPECT_EQ(status->ReasonMessage, c.refusal) << c.name;
        EXPECT_EQ(status->ExpireTime ? InSeconds(status->ExpireTime->ToDateTime() - Now().ToDateTime()) : std::nullopt, c.expiresIn)
            << c.name;
    }
    EXPECT_EQ(Amount(C::Coins), 899) << "a refused refill changes nothing";

    // The last row left two lives and no open window, so the coins are all that has to change for
    // the refill to be allowed.
    Meta()->InventoryModel.Resources[C::Coins] = 1000;
    ASSERT_TRUE(ExecuteIfAllowedNow(Refill()));
    EXPECT_EQ(Amount(C::Coins), 100);
    // The refill sets the stamp to five intervals ago, so the next life consumed starts a whole
    // interval.
    EXPECT_EQ(Model().LifeCreationStartedTimestamp, Now() - 5 * 1800s) << "exactly full";
    EXPECT_EQ(Lives().GetCurrentLives(), 5);
}

TEST_F(LivesTest, EndlessTimeExtendsAnOpenWindowOrStartsANewOne) {
    Start();
    OpenWindow(10min);
    AddEndlessLivesTimeCommandExtensions::ExecuteAddEndlessLivesTimeCommand(Commands(), 3600);
    EXPECT_EQ(Model().UnlimitedLivesEndsTimestamp, Now() + 70min);
    // The window ended 50 minutes earlier. Extending from that old end would leave 10 minutes, so
    // the new hour must count from now.
    clock->Advance(2h);
    AddEndlessLivesTimeCommandExtensions::ExecuteAddEndlessLivesTimeCommand(Commands(), 3600);
    EXPECT_EQ(Model().UnlimitedLivesEndsTimestamp, Now() + 1h);
}

TEST_F(LivesTest, TheGiftsAreClaimedOnceAndTheDebugCommandsUndoThem) {
    Start();
    auto& first = ClaimFirstInfiniteLifeGiftCommandExtensions::GetClaimFirstInfiniteLifeGiftCommand(Commands());
    auto& tutorial = ClaimTutorialCompletionGiftCommandExtensions::GetClaimTutorialCompletionGiftCommand(Commands());
    ASSERT_TRUE(ExecuteIfAllowedNow(first));
    EXPECT_EQ(InSeconds(Lives().GetTimeUntilInfiniteLivesEnd()), Seconds(1800s));
    EXPECT_EQ(RefusalNow(first), "Infinite lives gift has already being used");
    ASSERT_TRUE(ExecuteIfAllowedNow(tutorial));
    EXPECT_EQ(InSeconds(Lives().GetTimeUntilInfiniteLivesEnd()), Seconds(3600s)) << "the two gifts add up";
    EXPECT_EQ(RefusalNow(tutorial), "Tutorial completion gift has already been used");

    LivesCheats cheats(Context());
    cheats.ResetFreeInfiniteLifeGiftFlag();
    EXPECT_EQ(RefusalNow(first), "");
    // Must come before the two hours are added: endless time extends an open window, so the gifts'
    // remaining hour would otherwise make it three.
    cheats.RemoveInfiniteLives();
    EXPECT_FALSE(Lives().IsInfiniteLivesModeActive());
    cheats.AddInfiniteLife2h();
    EXPECT_EQ(InSeconds(Lives().GetTimeUntilInfiniteLivesEnd()), Seconds(2h));
}

TEST_F(LivesTest, TheTutorialGiftIsEarnedByTheLastLevelOfABundleWhileItLasts) {
    Start();
    struct Case {
        int wonIndex;
        bool earned;
    };
    // Only index 2, the last level of the three-level bundle, earns the gift. Index 3 lies beyond
    // the bundle, and -1 covers an index that names no level.
    for (const Case& c : {Case{2, true}, Case{0, false}, Case{1, false}, Case{3, false}, Case{-1, false}})
        EXPECT_EQ(Lives().IsTutorialCompletionGiftEarnedFor(MiniGameType::TableSort, c.wonIndex), c.earned) << c.wonIndex;
    EXPECT_FALSE(Lives().IsTutorialCompletionGiftEarnedFor(MiniGameType::TripleMatch, 2)) << "not a listed game";
    // Claimed last, because the gift is gone afterwards and the same win at index 2 no longer
    // earns it.
    ClaimTutorialCompletionGiftCommandExtensions::ExecuteClaimTutorialCompletionGiftCommand(Commands());
    EXPECT_FALSE(Lives().IsTutorialCompletionGiftEarnedFor(MiniGameType::TableSort, 2));
}

}  // namespace
}  // namespace parlor
