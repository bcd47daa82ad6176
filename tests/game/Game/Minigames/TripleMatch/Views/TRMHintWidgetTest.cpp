/*
 * Drives the hint widget over small levels written as letters, with one plain object per item in
 * place of the real item views. Level builds the model, the targets and a new widget;
 * StartIdleWatch then starts the idle count, and the tests tick frame by frame while reading
 * outline flags and scales back from the shared entries. Popups, losses and play-ons reach the
 * widget through the same services and commands the fixture registers or runs, so a test has to
 * call Level before anything else.
 */
#include "Game/Minigames/TripleMatch/Views/TRMHintWidget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Game/Minigames/TripleMatch/Commands/TRMAddExtraTimeBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMResetTrayItemsCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMStartLevelCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerFinishedCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerTickCommand.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/Game/Minigames/TripleMatch/TRMLevelFixture.h"
#include "support/OpenWindowsStub.h"

namespace parlor::triplematch {
namespace {

using test::Letter;

// One plain object per item of the level, wherever the item is, with its outline switch.
class ItemObjects final : public ITRMHintTargets {
public:
    struct Entry {
        engine::GameObject* object = nullptr;
        bool highlighted = false;
    };
    // An item without an entry, or whose entry has no object, gives no target instead of an empty
    // one.
    std::optional<TRMHintTarget> Find(const GameItemModel& member) const override {
        const auto it = entries.find(&member);
        if (it == entries.end() || !it->second->object) return std::nullopt;
        // Shared, so a pulse that ends after its level was replaced still writes to a live entry.
        std::shared_ptr<Entry> entry = it->second;
        return TRMHintTarget{engine::Ref<engine::GameObject>(entry->object), [entry](bool on) { entry->highlighted = on; }};
    }
    // Keyed by the model's address, so an entry can only be found with the very item object the
    // level holds, not with an equal one.
    std::unordered_map<const GameItemModel*, std::shared_ptr<Entry>> entries;
};

// Idle 1 s, cycle 1 s; members grow over 6 frames at a stagger of 4, hold 10, shrink over 6
// at a stagger of 4, outline off 3 frames later; twice their size at the top.
constexpr const char* HintJson = R"({"Hint": {"IdleSeconds": 1, "CycleIntervalSeconds": 1, "ScaleUpStaggerFrames": 4,
    "ScaleUpDurationFrames": 6, "SetHoldFrames": 10, "ScaleDownStaggerFrames": 4, "ScaleDownDurationFrames": 6,
    "OutlineOffDelayFrames": 3, "HintScaleMultiplier": 2, "EarlyLevelThreshold": 0, "EarlyPoolSize": 3,
    "LatePoolSize": 3}})";

class TRMHintWidgetTest : public test::TRMLevelTest {
public:
    void SetUp() override {
        StartTriple();
        ServiceLocator::Global().Register<GameMenuScreenPresenter>(presenter);
        ServiceLocator::Global().Register<IUiManagerService>(windows);
        config.ReadJson(nlohmann::json::parse(HintJson));
    }
    // The pause flag belongs to the application and not to the fixture, so a test that stops
    // halfway through a pause would otherwise leave it set for the tests that follow.
    void TearDown() override { engine::Application::SetPaused(false); }

    // Can be called repeatedly in one test. The old widget goes first because it was given a raw
    // pointer to the old level, which the assignment to level may free. The new widget is
    // initialised with the context before Setup hands it the level and the targets.
    TRMHintWidget& Level(std::string_view field, std::string_view objectives, int timeLimit = 0) {
        if (widget) engine->DestroyImmediate(&widget->GetGameObject());
        widget = nullptr;
        level = SetUpLevel(field, objectives, timeLimit);
        level->Config = &config;
        targets = std::make_shared<ItemObjects>();
        for (const auto& item : level->Items) {
            auto entry = std::make_shared<ItemObjects::Entry>();
            entry->object = engine->Scenes().ActiveScene().CreateObject(std::string(1, Letter(item->ItemType)));
            targets->entries[item.get()] = std::move(entry);
        }
        widget = engine->Scenes().ActiveScene().CreateObject("Hints")->AddComponent<TRMHintWidget>();
        widget->InitAbstract(Context());
        widget->Setup(level.get(), targets);
        return *widget;
    }
    // The letters of the items outlined now, in spawn order.
    std::string Lit() const {
        std::string text;
        for (const auto& [model, entry] : targets->entries)
            if (entry->highlighted) text += Letter(model->ItemType);
        return text;
    }
    float ScaleOf(const GameItemModel& item) const { return targets->entries.at(&item)->object->GetTransform().LocalScale().x; }
    // Ticks until some item is outlined, at most `frames`; how many frames that took, or -1.
    int FramesUntilLit(int frames) {
        // Ticks before it looks, so the smallest result is 1, even when an item was outlined
        // before the call.
        for (int i = 1; i <= frames; ++i) {
            Tick();
            if (!Lit().empty()) return i;
        }
        return -1;
    }
    // The count changes before the notice goes out, so a listener that asks the window service
    // while handling the notice sees the new number. ClosePopup keeps the same order.
    void OpenPopup() {
        ++windows->open;
        presenter.NotifyPopUpOpened();
    }
    void ClosePopup() {
        --windows->open;
        presenter.NotifyPopUpClosed();
    }
    // Seven different letters never form a triple, so each one stays and the tray fills up.
    void LoseByTray() { CollectAll(*level, "ABCDEFG"); }
    void LoseByTime() {
        TRMStartLevelCommandExtensions::ExecuteTRMStartLevelCommand(Commands());
        TRMTimerTickCommandExtensions::ExecuteTRMTimerTickCommand(Commands(), ITimerData::TimeSpan::zero());
        TRMTimerFinishedCommandExtensions::ExecuteTRMTimerFinishedCommand(Commands());
    }

    GameMenuScreenPresenter presenter;
    std::shared_ptr<parlor::test::OpenWindowsStub> windows = std::make_shared<parlor::test::OpenWindowsStub>();
    // The level's Config points at this member. It is declared before level, so it is destroyed
    // after the fixture has let go of the level.
    TRMConfig config;
    std::shared_ptr<TRMModelContainer> level;
    std::shared_ptr<ItemObjects> targets;
    TRMHintWidget* widget = nullptr;
};

// The idle time of 1 s in HintJson, counted in frames at 60 a second; the two have to change
// together.
constexpr int IdleFrames = 60;

TEST_F(TRMHintWidgetTest, ASetOfThreeGrowsOneAfterAnotherHoldsTogetherAndShrinksAtTheDownStagger) {
    Level("AAAZZZ", "Z3").StartIdleWatch();
    // The lower bound also rejects the -1 of a hint that never came; a pass means the first
    // outline appeared at frame 59 to 62.
    ASSERT_GT(FramesUntilLit(IdleFrames + 2), IdleFrames - 2);
    const std::vector<std::shared_ptr<GameItemModel>> members(level->Items.begin(), level->Items.begin() + 3);
    // Per member, frames counted from the first outline: when its outline came on, when it
    // reached twice its size, and the last frame it was still at that size.
    std::vector<int> lit(3, -1), full(3, -1), lastFull(3, -1);
    // Each round measures before it ticks, so frame 0 is the one on which FramesUntilLit saw the
    // first outline. The last shrink ends near frame 32 + 6 = 38 and the outlines go off 3 frames
    // later, so 60 rounds cover the whole pulse.
    for (int frame = 0; frame < 60; ++frame) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (lit[i] < 0 && targets->entries.at(members[i].get())->highlighted) lit[i] = frame;
            // An exact comparison, so frames on the way up or down do not count as full size.
            if (ScaleOf(*members[i]) == 2.0f) {
                if (full[i] < 0) full[i] = frame;
                lastFull[i] = frame;
            }
        }
        Tick();
    }
    // The stagger of 4 gives 0, 4 and 8, and growing for 6 frames puts full size at 6, 10 and 14.
    // The hold of 10 starts once the last member is full, so the first one begins to shrink after
    // frame 24.
    EXPECT_EQ(lit, (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(full, (std::vector<int>{6, 10, 14}));
    EXPECT_EQ(lastFull, (std::vector<int>{24, 28, 32})) << "all held until 8 + 6 + 10, then 4 frames apart";
    for (const auto& member : members) EXPECT_EQ(ScaleOf(*member), 1.0f);
    EXPECT_EQ(Lit(), "") << "the outlines went off after the pulse";
    EXPECT_TRUE(widget->IsCycling()) << "waiting for the next set";
}

TEST_F(TRMHintWidgetTest, ACollectMidPulseCancelsItAndTheNextHintWaitsAFullIdleTime) {
    Level("AAABBBZZZ", "Z3").StartIdleWatch();
    ASSERT_GT(FramesUntilLit(IdleFrames + 2), 0);
    // Half of the 6 growing frames, so the first member is caught between its normal and its
    // double size.
    Tick(3);
    const auto first = level->Items[0];
    ASSERT_GT(ScaleOf(*first), 1.0f);
    Collect(*level, 'Z');
    Tick();
    EXPECT_EQ(Lit(), "");
    EXPECT_EQ(ScaleOf(*first), 1.0f) << "a cancelled pulse leaves no item enlarged";
    EXPECT_FALSE(widget->IsCycling());
    // One frame has already passed since the collect, so a full idle time of 60 shows up here as
    // about 59.
    const int frames = FramesUntilLit(2 * IdleFrames);
    EXPECT_GE(frames, IdleFrames - 1) << "the idle count started again at the collect";
    EXPECT_LE(frames, IdleFrames + 1);
}

TEST_F(TRMHintWidgetTest, TrayMembersOfASetPulseWithTheFieldOnes) {
    Level("AAAABBBCCCDDDZZZ", "A4 B3 Z3");
    CollectAll(*level, "AABBC");  // five in the tray: A and B are goals, C is junk and once there
    // Level had already set the widget up with an empty tray; a second Setup makes it work from
    // the tray as it is after the collects. The one set in the pool is C, with one member in the
    // tray and two on the field, while D, whose three are all on the field, is not in it.
    widget->Setup(level.get(), targets);
    ASSERT_EQ(widget->Engine()->PoolCount(), 1);
    ASSERT_EQ(widget->Engine()->Pool()[0]->SetKind, TRMHintSet::Kind::TrayAssisted);
    widget->StartIdleWatch();
    ASSERT_GT(FramesUntilLit(IdleFrames + 2), 0);
    // The third outline comes on at frame 8 and shrinking starts after 24, so at frame 12 all
    // three are lit and even the last has been growing for 4 frames, whichever place the tray's C
    // has in the order.
    Tick(12);
    EXPECT_EQ(Lit(), "CCC");
    const auto& waiting = *level->ItemsInTray.Find(test::Kind('C'));
    EXPECT_GT(ScaleOf(*waiting.front()), 1.0f) << "the tray's C grows too";
}

// Hints end with the play: a lost level's popups do not bring them back, only a play-on does.
TEST_F(TRMHintWidgetTest, AfterALossHintsComeBackOnlyWithAPlayOn) {
    struct Case {
        const char* name;
        int timeLimit;
        std::function<void(TRMHintWidgetTest&)> lose, playOn;
        bool back;
    };
    const auto reset = [](TRMHintWidgetTest& t) {
        TRMResetTrayItemsCommandExtensions::ExecuteTRMResetTrayItemsCommand(t.Commands());
    };
    const auto extraTime = [](TRMHintWidgetTest& t) {
        TRMAddExtraTimeBoosterCommandExtensions::ExecuteTRMAddExtraTimeBoosterCommand(t.Commands(), 20);
    };
    const std::vector<Case> cases = {
        {"full tray, reset", 0, [](TRMHintWidgetTest& t) { t.LoseByTray(); }, reset, true},
        {"full tray, no play-on", 0, [](TRMHintWidgetTest& t) { t.LoseByTray(); }, [](TRMHintWidgetTest&) {}, false},
        {"out of time, extra time", 30, [](TRMHintWidgetTest& t) { t.LoseByTime(); }, extraTime, true},
        {"out of time, no play-on", 30, [](TRMHintWidgetTest& t) { t.LoseByTime(); }, [](TRMHintWidgetTest&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows->open = 0;
        // Nine letters with three items each: LoseByTray takes one of A to G, which leaves H and Z
        // whole on the field. A fresh level per case keeps one loss from reaching the next.
        Level("AAABBBCCCDDDEEEFFFGGGHHHZZZ", "Z3", c.timeLimit).StartIdleWatch();
        c.lose(*this);
        ASSERT_TRUE(level->IsLevelFailed());
        EXPECT_FALSE(widget->IsActive());
        OpenPopup();  // the loss's offer
        // The play-on runs while the offer is still open and the popup closes afterwards, so the
        // cases without a play-on show that the closing alone starts nothing.
        c.playOn(*this);
        ClosePopup();
        EXPECT_EQ(FramesUntilLit(2 * IdleFrames) > 0, c.back);
        EXPECT_EQ(widget->IsActive(), c.back);
    }
}

// Each cause of a pause holds hints on its own: ending one while another still holds does not
// bring them back.
TEST_F(TRMHintWidgetTest, HintsResumeOnlyWhenNoPauseIsLeft) {
    using Step = std::function<void(TRMHintWidgetTest&)>;
    struct Cause {
        const char* name;
        Step start, end;
    };
    const Cause popup{"popup", [](TRMHintWidgetTest& t) { t.OpenPopup(); }, [](TRMHintWidgetTest& t) { t.ClosePopup(); }};
    const Cause tutorial{"tutorial", [](TRMHintWidgetTest& t) { t.widget->Pause(TRMHintPauseReason::Tutorial); },
                         [](TRMHintWidgetTest& t) { t.widget->Resume(TRMHintPauseReason::Tutorial); }};
    const Cause shuffle{"shuffle", [](TRMHintWidgetTest& t) { t.widget->Pause(TRMHintPauseReason::Shuffle); },
                        [](TRMHintWidgetTest& t) { t.widget->Resume(TRMHintPauseReason::Shuffle); }};
    // Nothing here calls the widget or the presenter; the pause reaches it only through the
    // application's own flag.
    const Cause background{"background", [](TRMHintWidgetTest&) { engine::Application::SetPaused(true); },
                           [](TRMHintWidgetTest&) { engine::Application::SetPaused(false); }};
    const std::vector<std::pair<Cause, Cause>> cases = {
        {tutorial, popup}, {shuffle, popup}, {popup, tutorial}, {background, tutorial}, {tutorial, background}};
    // The held cause starts first and outlasts the other one. The 180 frames that follow are three
    // idle times, long enough for a wrongly resumed hint to show, and ending the held cause must
    // then bring hints back within two.
    for (const auto& [held, ended] : cases) {
        SCOPED_TRACE(std::string(held.name) + " holds while " + ended.name + " ends");
        windows->open = 0;
        Level("AAABBBZZZ", "Z3").StartIdleWatch();
        held.start(*this);
        ended.start(*this);
        ended.end(*this);
        EXPECT_EQ(FramesUntilLit(3 * IdleFrames), -1);
        EXPECT_TRUE(widget->IsPaused());
        held.end(*this);
        EXPECT_GT(FramesUntilLit(2 * IdleFrames), 0);
    }
}

TEST_F(TRMHintWidgetTest, AClosedPopupResumesOnlyOnceEveryWindowIsClosed) {
    Level("AAABBBZZZ", "Z3").StartIdleWatch();
    OpenPopup();
    OpenPopup();
    // This close sends its notice while the count is still 1, so the notice by itself must not
    // resume hints; the second close brings the count to 0.
    ClosePopup();
    EXPECT_EQ(FramesUntilLit(3 * IdleFrames), -1);
    ClosePopup();
    EXPECT_GT(FramesUntilLit(2 * IdleFrames), 0);
}

}  // namespace
}  // namespace parlor::triplematch
