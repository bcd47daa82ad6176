/*
 * Checks how daily goals are shown: a single entry with title, icon, progress bar and completed
 * look, and the widget that spawns several entries and fills them in turn. The fixture adds its
 * goal configs in the constructor, before the widget services start, and then registers sprites
 * and templates that the entries load by id. An entry is set up from goal data plus the progress
 * just gained; it starts at the old value and counts up to the new one. Tests step frames through
 * these animations and compare label, bar, animator and rewards. One test joins a real event run
 * instead, to see live entries follow commands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Modules/DailyGoalsEvent/CheatCompleteDailyGoalCommand.h"
#include "Game/Modules/DailyGoalsEvent/CheatResetDailyGoalsProgressCommand.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/StartDailyGoalsEventCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/PersonalEvents/StartPersonalEventCommand.h"
#include "Services/DateService/IDateService.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidget.h"
#include "Ui/Components/DailyGoals/DailyGoalsGoalsProgressWidget.h"
#include "Ui/Components/DailyGoals/DailyGoalsWidgetTemplates.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/UiButton.h"
#include "Utilities/LabelTweenExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor::dailygoalswidgetstest {

using nlohmann::json;
using namespace std::chrono_literals;
using C = ResourceConfigConstants;
using M = MiniGameType;
using T = DailyGoalsWidgetTemplates;

constexpr const char* EventId = "9e9e9e9e9e9e9e9e9e9e9e9e9e9e9e9e";
// The sprite ids tie two places together: a config refers to the id, and the catalog entry made in
// SetUp maps the same id to a sprite path.
constexpr const char* HeartSprite = "5b5b5b5b5b5b5b5b5b5b5b5b5b5b5b01";
constexpr const char* BottleSprite = "5b5b5b5b5b5b5b5b5b5b5b5b5b5b5b02";

// Goals by number: 1 win 5 column sort, 2 win 4 of any game (with its own sprite), 3 complete
// all goals, 4 complete 3 goals, 5 win 10 column sort, 6 win 2 of a game the collection lacks,
// 7 a unique win 3 column sort. Goal n pays n coins. Column sort is called "Column Sort" and its
// small sprite is the bottle.
class DailyGoalsWidgetsTest : public test::MetaWidgetsTest {
protected:
    // Builds a 32-character id for a one-digit number: 2 characters, 29 zeros and the digit. A
    // number of 10 or more would make it too long.
    static std::string GoalId(int n) { return "9d" + std::string(29, '0') + std::to_string(n); }
    // The game type is written even when a win in any game counts, so such a goal still names a
    // game that its title and tap must not use.
    static json Win(M type, int amount, bool any = false) {
        return {{"$type", "DGEWinLevelGoalConfig"}, {"MinigameType", static_cast<int>(type)}, {"AnyMinigame", any}, {"Amount", amount}};
    }
    // Configs have to be queued before StartWidgets runs. The reward equals the goal's number, so
    // a sum of coins shows which goal paid.
    void AddGoal(int n, json goal, int bucket = 0) {
        extraConfigs.push_back({"Goal" + std::to_string(n), GoalId(n), "DGEGoalConfig",
                                {{"BucketType", bucket},
                                 {"Goal", goal},
                                 {"Conditions", json::array()},
                                 {"Reward", {{"Config", C::Coins.ToString()}, {"Amount", n}}}}});
        pool.push_back(GoalId(n));
    }
    // Runs before SetUp, so the goals are queued by the time the widget services start.
    DailyGoalsWidgetsTest() {
        AddGoal(1, Win(M::ColumnSort, 5));
        json any = Win(M::ColumnSort, 4, true);
        // Goal 2 has its own sprite and also names column sort, which has a sprite too, so the
        // icon test can see which of them wins.
        any["GoalSprite"] = {{"uuid", HeartSprite}};
        AddGoal(2, any);
        AddGoal(3, {{"$type", "DGECompleteGoalsGoalConfig"}, {"GoalsToComplete", 0}, {"AllGoals", true}});
        AddGoal(4, {{"$type", "DGECompleteGoalsGoalConfig"}, {"GoalsToComplete", 3}, {"AllGoals", false}});
        AddGoal(5, Win(M::ColumnSort, 10));
        AddGoal(6, Win(M::CaptureCat, 2));
        // The bucket value passed here is what sets the unique goal apart; the other goals use the
        // default of 0.
        AddGoal(7, Win(M::ColumnSort, 3), 3);
    }
    void SetUp() override {
        // The event is queued before StartWidgets like the goals. Its duration of 86400 s is the
        // same 24 hours that JoinEvent gives its run.
        extraConfigs.push_back({"Event", EventId, "DGEEventConfig", {{"DurationSeconds", 86400}, {"GoalPool", {GoalId(1), GoalId(2)}}}});
        StartWidgets();
        // The current library is a global pointer to a member of this fixture, so TearDown clears
        // it before the member is destroyed.
        engine::SpriteLibrary::SetCurrent(&sprites);
        Catalog().Register({HeartSprite, {}, engine::AssetKind::Sprite, "Sprites/heart.png"});
        Catalog().Register({BottleSprite, {}, engine::AssetKind::Sprite, "Sprites/bottle.png"});
        // Registers the templates of the ordinary and the unique entry in the catalog, so that
        // they can be loaded by key.
        for (const char* entry : {T::Entry, T::UniqueGoalEntry}) Catalog().Register({entry, {}, engine::AssetKind::Template, ""});
        // The loaded config is edited in place. Capture cat gets no such treatment, because goal 6
        // relies on the collection not having it.
        MinigameConfig* column = Progression().GetMinigameConfig(M::ColumnSort);
        column->Name = "Column Sort";
        column->GameSpriteSmallRef = VTSpriteReference(SerializableGuid(BottleSprite));
    }
    void TearDown() override { engine::SpriteLibrary::SetCurrent(nullptr); }

    // Progress and completion are set independently: reaching the target does not make the goal
    // complete, so a completed goal has to pass both.
    static DGEActiveGoalData Goal(int n, int progress = 0, bool complete = false) {
        DGEActiveGoalData goal;
        goal.Config = DGEGoalConfigReference(SerializableGuid(GoalId(n)));
        goal.Progress = progress;
        goal.State = complete ? DGEGoalCompletionState::Complete : DGEGoalCompletionState::Incomplete;
        return goal;
    }
    // The delta is the part of the progress that was just gained. A progress of 5 with a delta of
    // 2 makes the entry start at 3.
    DailyGoalsEntryWidget* Entry(std::optional<DGEActiveGoalData> goal, int delta = 0, bool autoAnimate = false, bool shortTexts = false,
                                 bool withAnimator = true) {
        return Make<DailyGoalsEntryWidget>(T::Entry, [=](DailyGoalsEntryWidget& w) {
            // The animator is removed before Setup, so that the entry does not have one at any
            // point of its setup.
            if (!withAnimator) {
                DailyGoalsEntryWidget::Views views = w.GetViews();
                views.Animator = nullptr;
                w.SetViews(views);
            }
            w.Setup(goal, delta, autoAnimate, shortTexts);
        });
    }
    // Reads the progress label unless the title is asked for.
    static std::string Text(const DailyGoalsEntryWidget& entry, bool title = false) {
        const auto& views = entry.GetViews();
        return (title ? views.TitleText : views.ProgressText).Get()->GetText();
    }
    // Joins today's run of an event serving goals 1 and 2.
    void JoinEvent() {
        DGEEventConfig* event = configService->GetConfig<DGEEventConfig>(Guid::Parse(EventId));
        PersonalEventData run;
        const VTTimestamp now(Service<IDateService>().UtcNow());
        run.StartTime = now;
        // The run starts at the service's current time and ends a day later, so it is live as soon
        // as it is joined.
        run.EndTime = now + 24h;
        run.EventConfig = AbstractPersonalEventConfigReference(SerializableGuid(EventId));
        StartPersonalEventCommandExtensions::ExecuteStartPersonalEventCommand(
            Commands(), event, std::make_shared<const std::vector<PersonalEventData>>(std::vector{run}));
        // A failed assert leaves this helper but not the calling test, which therefore makes its
        // own check that goal 1 was served.
        ASSERT_FALSE(Service<DGEDataProvider>().GetGoals().empty());
    }

    std::vector<std::string> pool;
    engine::SpriteLibrary sprites{16};
};

TEST_F(DailyGoalsWidgetsTest, TitlesFollowTheGoalsKindAndOnlyOneGamesWinGoalsCanBeTapped) {
    struct Case {
        int goal;
        bool shortTexts;
        std::string title;
        bool tappable;
    };
    // Two goals omit the game's name in the long form for different reasons: goal 2 counts wins in
    // any game and cannot be tapped, while goal 6 names one game that has no config and can still
    // be tapped.
    const std::vector<Case> cases = {
        {1, false, "Win 5 levels in Column Sort", true},
        {1, true, "Win 5 levels", true},
        {2, false, "Win 4 levels", false},
        {2, true, "Win 4 levels", false},
        {3, false, "Complete all daily goals", false},
        {4, false, "Complete 3 daily goals", false},
        {6, false, "Win 2 levels", true},
    };
    for (const Case& c : cases) {
        DailyGoalsEntryWidget* entry = Entry(Goal(c.goal), 0, false, c.shortTexts);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(Text(*entry, true), c.title) << c.goal;
        EXPECT_EQ(entry->GetViews().ClickButton.Get()->Button()->IsInteractable(), c.tappable) << c.goal;
    }
    DailyGoalsEntryWidget* entry = Entry(Goal(1));
    EXPECT_EQ(entry->GetGoalTitle(nullptr, false), "") << "no goal";
    // Without a config to supply a display name, the name of the enum value is used.
    EXPECT_EQ(entry->GetGameDisplayName(M::CaptureCat), "CaptureCat") << "a game the collection lacks";
    int clicks = 0;
    // A click is counted only if the event hands over this very entry.
    engine::Connection clicked = entry->Clicked.Connect([&](DailyGoalsEntryWidget& e) { clicks += &e == entry; });
    entry->GetViews().ClickButton.Get()->Button()->Click();
    EXPECT_EQ(clicks, 1);
    Screenshot("daily_goal_entry");
}

TEST_F(DailyGoalsWidgetsTest, TheProgressCountsFromTheOldValueToTheNewRoundingHalvesToEven) {
    // A half goes to the even neighbour, so 3.5 and 4.5 both give 4, while 4.51 is past the half
    // and gives 5.
    for (const auto& [value, rounded] : std::vector<std::pair<double, long long>>{{3.5, 4}, {4.5, 4}, {2.5, 2}, {4.49, 4}, {4.51, 5}, {5, 5}})
        EXPECT_EQ(LabelTweenExtensions::RoundHalfToEven(value), rounded) << value;

    // Goal 5 asks for 10 wins. With 5 reached and 2 of them new, the entry has to start at 3/10.
    DailyGoalsEntryWidget* entry = Entry(Goal(5, 5), 2);
    ASSERT_NE(entry, nullptr);
    engine::Slider* bar = entry->GetViews().ProgressBar.Get();
    EXPECT_EQ(Text(*entry), "3/10");
    EXPECT_FLOAT_EQ(bar->Value(), 3);
    EXPECT_FLOAT_EQ(bar->MaxValue(), 10);
    Tick(10);
    EXPECT_EQ(Text(*entry), "3/10") << "no automatic animation";

    engine::Sequence progress = entry->AnimateProgress();
    EXPECT_FLOAT_EQ(progress.Duration(), DailyGoalsEntryWidget::ProgressSeconds);
    EXPECT_FLOAT_EQ(DailyGoalsEntryWidget::ProgressSeconds, 0.8f);
    std::vector<std::string> texts;
    // At 60 frames a second the 0.8 s take 48 frames, so 55 see the animation through to its end.
    for (int frame = 0; frame < 55; ++frame) {
        Tick();
        // The label has to be the rounded bar value on every frame, so the two cannot drift apart.
        EXPECT_EQ(Text(*entry), std::to_string(LabelTweenExtensions::RoundHalfToEven(bar->Value())) + "/10") << frame;
        // Records a text only when it changes. A skipped number, or a step back, would make the
        // list differ from the expected three.
        if (texts.empty() || texts.back() != Text(*entry)) texts.push_back(Text(*entry));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"3/10", "4/10", "5/10"}));
    EXPECT_FLOAT_EQ(bar->Value(), 5);

    // An entry set to animate at once counts up by itself.
    DailyGoalsEntryWidget* automatic = Entry(Goal(5, 5), 2, true);
    // AnimateProgress is not called for this entry; the flag given to Setup has to start the
    // count.
    Tick(55);
    EXPECT_EQ(Text(*automatic), "5/10");
}

TEST_F(DailyGoalsWidgetsTest, AGoalCompletedInTheAnimationFiresCompleteThenItsRewardAndWithoutAnAnimatorNeither) {
    struct Case {
        const char* name;
        bool complete;
        bool animator;
        int rewards;
    };
    // The last progress step takes the goal to 5 of 5 in the completed cases and to 4 of 5 in the
    // incomplete one. Without an animator even a completed goal reports no reward.
    for (const Case& c : std::vector<Case>{{"completed", true, true, 1}, {"incomplete", false, true, 0}, {"no animator", true, false, 0}}) {
        DailyGoalsEntryWidget* entry = Entry(Goal(1, c.complete ? 5 : 4, c.complete), 1, false, false, c.animator);
        ASSERT_NE(entry, nullptr) << c.name;
        int rewards = 0;
        bool triggeredFirst = false;
        // The trigger is read inside the callback: it has to be set already when the reward is
        // announced, which proves the order of the two.
        entry->AnimateProgress([&](DailyGoalsEntryWidget& done) {
            ++rewards;
            triggeredFirst = done.GetViews().Animator.Get()->IsTriggerSet(DailyGoalsEntryWidget::CompleteName);
        });
        // One second at 60 frames a second, longer than the 0.8 s count.
        Tick(60);
        EXPECT_EQ(rewards, c.rewards) << c.name;
        if (c.rewards) {
            EXPECT_TRUE(triggeredFirst) << "\"Complete\" before the reward";
            // Leaves the animator time to take the trigger and reach its completed state, which
            // also shows the check mark.
            Tick(40);
            EXPECT_TRUE(entry->GetViews().Animator.Get()->IsInState(T::CompletedState));
            EXPECT_TRUE(entry->GetViews().CollectedCheckMark.Get()->ActiveSelf());
        }
    }
    // Shown on the main menu without new progress: straight to the completed look.
    DailyGoalsEntryWidget* done = Entry(Goal(4, 3, true));
    // With no new progress there is nothing to animate, so the completed look comes from the
    // animator's bool and not from the trigger.
    Tick(2);
    EXPECT_TRUE(done->GetViews().Animator.Get()->GetBool(DailyGoalsEntryWidget::CompletedName));
    EXPECT_TRUE(done->GetViews().CollectedCheckMark.Get()->ActiveSelf());
}

TEST_F(DailyGoalsWidgetsTest, TheIconIsTheGoalsSpriteElseTheGamesSmallSpriteElseNone) {
    struct Case {
        int goal;
        std::optional<std::string> sprite;
    };
    // The cases follow the order of choice: goal 2 has its own sprite, goal 1 falls back to its
    // game's, goal 3 has no game, and goal 6 names a game without a config.
    for (const Case& c : std::vector<Case>{{2, "heart"}, {1, "bottle"}, {3, std::nullopt}, {6, std::nullopt}}) {
        DailyGoalsEntryWidget* entry = Entry(Goal(c.goal));
        ASSERT_NE(entry, nullptr);
        // The sprites are loaded by reference, so a few frames are allowed before the icon is
        // read.
        Tick(3);
        engine::Image* icon = entry->GetViews().GameIcon.Get();
        // An entry without a sprite switches its image off, so that no blank square is drawn.
        EXPECT_EQ(icon->Enabled(), c.sprite.has_value()) << c.goal;
        if (c.sprite) {
            EXPECT_EQ(icon->Sprite(), *c.sprite) << c.goal;
        }
    }
}

TEST_F(DailyGoalsWidgetsTest, TheCheatCommandsRefreshTheLiveEntries) {
    JoinEvent();
    // Keeps a copy of the goal as the event serves it, so the entry is bound to live data instead
    // of a goal made up by the fixture.
    std::optional<DGEActiveGoalData> served;
    for (const DGEActiveGoalData& goal : Service<DGEDataProvider>().GetGoals())
        if (goal.Config.Id() == Guid::Parse(GoalId(1))) served = goal;
    ASSERT_TRUE(served);
    DailyGoalsEntryWidget* entry = Entry(served);
    ASSERT_NE(entry, nullptr);
    const std::string target = "5";
    EXPECT_EQ(Text(*entry), "0/" + target);

    CheatCompleteDailyGoalCommandExtensions::ExecuteCheatCompleteDailyGoalCommand(Commands(), served->Config.Id());
    // The entry is not set up again; the command alone has to change its text within one frame.
    Tick();
    EXPECT_EQ(Text(*entry), target + "/" + target);
    CheatResetDailyGoalsProgressCommandExtensions::ExecuteCheatResetDailyGoalsProgressCommand(Commands());
    Tick();
    EXPECT_EQ(Text(*entry), "0/" + target);
}

TEST_F(DailyGoalsWidgetsTest, GoalsProgressFadesInThenFillsTheBarsOneAfterAnotherAndFliesInCompletedRewards) {
    DailyGoalsGoalsProgressWidget* widget = Make<DailyGoalsGoalsProgressWidget>(T::GoalsProgress, [](DailyGoalsGoalsProgressWidget& w) {
        // The second number of a pair is the progress just gained: goal 7 goes from 2 to 3 and
        // completes, while goal 1 goes from 1 to 2 of 5.
        w.Setup({{Goal(7, 3, true), 1}, {Goal(1, 2), 1}});
    });
    ASSERT_NE(widget, nullptr);
    engine::Task<void> spawning = widget->SpawnGoals(ResourceCollection({ResourceData(C::Coins, 20)}));
    engine::CanvasGroup* group = widget->GetViews().CanvasGroup.Get();
    // The group is hidden as soon as spawning starts, so the entries do not flash up while they
    // load.
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    // A place in the list can exist before its entry has loaded, so the wait also checks that the
    // second place is filled.
    ASSERT_TRUE(TickUntil([&] { return widget->Entries().size() == 2 && widget->Entries()[1].Get(); }));
    DailyGoalsEntryWidget* unique = widget->Entries()[0].Get();
    DailyGoalsEntryWidget* other = widget->Entries()[1].Get();
    ASSERT_TRUE(unique && other);
    EXPECT_EQ(unique->GetGameObject().SiblingIndex(), 0);
    // The two templates differ in the colour of their background, which is enough to tell which
    // one an entry came from.
    EXPECT_NE(unique->GetGameObject().GetComponent<engine::Image>()->GetColor().b, other->GetGameObject().GetComponent<engine::Image>()->GetColor().b)
        << "the unique goal's own template";
    EXPECT_EQ(Text(*unique, true), "Win 3 levels") << "short texts";

    int fadeFrames = 0;
    // The limit of 60 frames makes a fade that does not finish fail the checks below instead of
    // looping forever.
    while (group->Alpha() < 1 && fadeFrames < 60) {
        Tick();
        ++fadeFrames;
    }
    // A fade of 0.3 s is 18 frames at 60 a second; the range allows for a frame or two around
    // that.
    EXPECT_GE(fadeFrames, 17) << "a fade of 0.3 s";
    EXPECT_LE(fadeFrames, 20);
    engine::Slider* first = unique->GetViews().ProgressBar.Get();
    engine::Slider* second = other->GetViews().ProgressBar.Get();
    // The bars still hold their old values, so filling does not begin during the fade.
    EXPECT_FLOAT_EQ(first->Value(), 2);
    EXPECT_FLOAT_EQ(second->Value(), 1);
    // Half a second into the first bar's 0.8 s it is moving and the second is not. The 25 frames
    // that follow make 55, past the 48 it needs.
    Tick(30);
    EXPECT_GT(first->Value(), 2);
    EXPECT_FLOAT_EQ(second->Value(), 1) << "the second waits for the first";
    Tick(25);
    EXPECT_FLOAT_EQ(first->Value(), 3);
    // The completed goal's reward flies with the level's.
    RewardSequenceWidget* rewards = widget->GetViews().RewardSequence.Get();
    // The parameters are set once rewards fly; for an empty goal list they stay unset.
    ASSERT_TRUE(rewards->Params());
    int coins = 0;
    for (std::size_t i = 0; i < rewards->Params()->Rewards.Count(); ++i) coins += rewards->Params()->Rewards[i].Amount;
    // Goal 7 pays 7 coins and the level 20. The sum is compared, so it does not matter how the
    // coins are divided among the rewards.
    EXPECT_EQ(coins, 7 + 20);
    const engine::Vector3 from = rewards->CoinParticles()->GetTransform().Position(), at = unique->GetTransform().Position();
    EXPECT_NEAR(from.x, at.x, 0.5f) << "the coins start at the completed goal's entry";
    EXPECT_NEAR(from.y, at.y, 0.5f);
    Screenshot("daily_goals_progress");
    ASSERT_TRUE(TickUntil([&] { return spawning.IsCompleted(); }, 120));
    // Goal 1 reaches 2 of 5, so its bar fills without adding a reward of its own.
    EXPECT_FLOAT_EQ(second->Value(), 2);
}

TEST_F(DailyGoalsWidgetsTest, AnEmptyGoalListOnlyFadesIn) {
    DailyGoalsGoalsProgressWidget* widget =
        Make<DailyGoalsGoalsProgressWidget>(T::GoalsProgress, [](DailyGoalsGoalsProgressWidget& w) { w.Setup({}); });
    ASSERT_NE(widget, nullptr);
    engine::Task<void> spawning = widget->SpawnGoals();
    // Forty frames leave ample room for the 18 of the fade. With no entries to fill, the task has
    // to complete right after it.
    ASSERT_TRUE(TickUntil([&] { return spawning.IsCompleted(); }, 40));
    EXPECT_FLOAT_EQ(widget->GetViews().CanvasGroup.Get()->Alpha(), 1);
    EXPECT_TRUE(widget->Entries().empty());
    EXPECT_FALSE(widget->GetViews().RewardSequence.Get()->Params()) << "nothing flew";
}

}  // namespace parlor::dailygoalswidgetstest
