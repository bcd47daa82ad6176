/*
 * Drives the tray's celebration effects by hand, calling their match and placement methods
 * directly without a board or tray. Each test builds its views in the active scene, wires their
 * fields itself and then reads counters, phases and emitter states. Effects that take time are
 * followed by ticking the engine's clock, so the frame counts in the tests are part of what they
 * check. The views keep streaks and cooldowns between calls, which makes the order of calls
 * matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Minigames/TileSort/Views/Effects/TileSortClearAnimationView.h"
#include "Game/Minigames/TileSort/Views/Effects/TileSortMatchStreakCelebrationView.h"
#include "Game/Minigames/TileSort/Views/Effects/TileSortSuperbMomentCelebrationView.h"
#include "Game/Minigames/TileSort/Views/Effects/TileSortTrayProgressView.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/world/ParticleEmitter.h"
#include "support/EngineFixture.h"

namespace parlor::tilesort {
namespace {

class TileSortCelebrationsTest : public test::EngineTest {
protected:
    engine::GameObject& NewObject(const char* name) { return *engine->Scenes().ActiveScene().CreateObject(name); }
    engine::ParticleEmitter* Emitter(engine::GameObject& parent, const char* name) {
        auto* emitter = parent.CreateChild(name)->AddComponent<engine::ParticleEmitter>();
        // Stopped at creation, so an emitter found emitting later was started by the view under
        // test.
        emitter->Stop(true);
        return emitter;
    }
    // A progress view of three phases, each with its glow inside the tray and its debris colour.
    TileSortTrayProgressView& Progress(int cadence = 10, int phases = 3) {
        engine::GameObject& object = NewObject("Progress");
        auto* progress = object.AddComponent<TileSortTrayProgressView>();
        progress->SetCelebrationCadence(cadence);
        progress->_blast = Emitter(object, "Blast");
        progress->_blastBlockerDebrisBases = {Emitter(object, "Debris")};
        for (int i = 0; i < phases; ++i) {
            engine::ParticleEmitter* inside = Emitter(object, "Inside");
            // Hidden at first, since the view has to both activate the glow and start it.
            inside->GetGameObject().SetActive(false);
            // The red channel differs by phase (0.1, 0.2, 0.3), so the debris colour tells which
            // phase was played.
            progress->_progressFxs.push_back({inside, {0.1f * static_cast<float>(i + 1), 0, 0, 1}});
        }
        progress->ResetStreak();
        return *progress;
    }
    // True only when the glow's object is active and its emitter runs. The phase must be an index
    // into the effects, so the -1 of a view that has not celebrated must not be passed.
    static bool Glowing(const TileSortTrayProgressView& progress, int phase) {
        const engine::ParticleEmitter* inside = progress._progressFxs[static_cast<std::size_t>(phase)].InsideTray.Get();
        return inside->GetGameObject().ActiveSelf() && inside->IsEmitting();
    }
};

TEST_F(TileSortCelebrationsTest, TheStreakConfettiPlaysAtEveryFifthMatchButNotForTheLevelsLastTile) {
    struct Case {
        const char* name;
        int matches;
        int lastTileAt;  // 0: the level goes on
        int expected;
    };
    const Case cases[] = {
        {"5th, 10th and 15th", 15, 0, 3},
        {"four matches", 4, 0, 0},
        {"the 5th made by the last tile", 5, 5, 0},
        {"the last tile after the 10th", 11, 11, 2},
    };
    for (const Case& c : cases) {
        // A new view for each case keeps one case's streak and play count out of the next.
        auto* streak = NewObject("Streak").AddComponent<TileSortMatchStreakCelebrationView>();
        streak->ResetStreak();
        // Matches count from 1, so a `lastTileAt` of 0 is never reached. In the last case matches
        // 5 and 10 play and match 11 is the level's last, which gives 2.
        for (int m = 1; m <= c.matches; ++m) streak->OnMatchResolved(m == c.lastTileAt);
        EXPECT_EQ(streak->CelebrationsPlayed(), c.expected) << c.name;
    }
}

TEST_F(TileSortCelebrationsTest, TheTenthMatchStartsPhaseZeroEightFramesAfterItsBurstAndTheTwentiethPhaseOne) {
    TileSortTrayProgressView& progress = Progress();
    for (int m = 1; m <= 9; ++m) progress.OnMatchResolved(false);
    EXPECT_EQ(progress.CurrentPhase(), -1);
    progress.OnMatchResolved(false);
    EXPECT_EQ(progress.CurrentPhase(), 0);
    // The burst and its debris colour are due in the same call as the tenth match, before any
    // tick; only the glow is delayed.
    EXPECT_TRUE(progress._blast.Get()->IsEmitting());
    EXPECT_EQ(progress._blastBlockerDebrisBases[0].Get()->Config().startColor, progress._progressFxs[0].BlastBlockerDebrisColor);
    Tick(7);
    EXPECT_FALSE(Glowing(progress, 0)) << "the glow waits for the burst";
    // Seven frames were too few and nine are enough, which brackets the eight-frame delay without
    // depending on the exact tick.
    Tick(2);
    EXPECT_TRUE(Glowing(progress, 0));

    for (int m = 11; m <= 20; ++m) progress.OnMatchResolved(false);
    EXPECT_EQ(progress.CurrentPhase(), 1);
    // No tick has passed since the twentieth match, so the old glow must go out in that call and
    // not when the new one appears.
    EXPECT_FALSE(Glowing(progress, 0)) << "phase 0 stops at once";
    Tick(9);
    EXPECT_TRUE(Glowing(progress, 1));
    // Past the last phase every step restarts it; the last tile's match plays none.
    for (int m = 21; m <= 50; ++m) progress.OnMatchResolved(m == 50);
    EXPECT_EQ(progress.CurrentPhase(), 2);
    // Matches 10, 20, 30 and 40 celebrate, while match 50 is the last tile's and adds nothing. The
    // phase stays at 2, the last index of three.
    EXPECT_EQ(progress.CelebrationsPlayed(), 4);
    progress.StopActiveFx();
    EXPECT_FALSE(Glowing(progress, 2));
    progress.ResetStreak();
    EXPECT_EQ(progress.CurrentPhase(), -1);
    EXPECT_EQ(progress.MatchStreak(), 0);
}

TEST_F(TileSortCelebrationsTest, AProgressCadenceBelowOneOrNoPhaseIsRefusedWithItsReasonAndPlaysNothing) {
    struct Case {
        int cadence;
        int phases;
        const char* reason;
    };
    const Case cases[] = {
        {0, 3, "the progress cadence is 0, below 1"},
        {-2, 3, "the progress cadence is -2, below 1"},
        {10, 0, "the progress effect has no phase"},
    };
    for (const Case& c : cases) {
        // Refusal returns an optional reason; a missing one becomes an empty text here, so the
        // comparison fails instead of throwing.
        ASSERT_EQ(TileSortTrayProgressView::Refusal(c.cadence, static_cast<std::size_t>(c.phases)).value_or(""), c.reason);
        TileSortTrayProgressView& progress = Progress(c.cadence, c.phases);
        // Thirty matches would celebrate three times at a cadence of 10, so a count of 0 shows
        // that the refusal holds.
        for (int m = 1; m <= 30; ++m) progress.OnMatchResolved(false);
        // A direct call skips the match count and must be refused as well.
        progress.PlayCelebration();
        EXPECT_EQ(progress.CelebrationsPlayed(), 0) << c.reason;
        EXPECT_EQ(progress.CurrentPhase(), -1) << c.reason;
    }
    // One match per step and a single phase are the smallest values accepted, and an empty
    // optional means no refusal.
    EXPECT_FALSE(TileSortTrayProgressView::Refusal(1, 1));
}

TEST_F(TileSortCelebrationsTest, AfterASuperbMomentTheCooldownIsTenAndDropsByOneAtEveryAdd) {
    auto* superb = NewObject("Superb").AddComponent<TileSortSuperbMomentCelebrationView>();
    superb->ResetStreak();
    // The first argument marks the level's last tile, the second says whether the last slot was in
    // use. A moment needs false and true, and each of the first two calls breaks one of these
    // conditions.
    superb->OnMatchResolved(false, false);
    EXPECT_EQ(superb->MomentsPlayed(), 0) << "the last slot was not in use";
    superb->OnMatchResolved(true, true);
    EXPECT_EQ(superb->MomentsPlayed(), 0) << "the last tile's match";
    superb->OnMatchResolved(false, true);
    EXPECT_EQ(superb->MomentsPlayed(), 1);
    EXPECT_EQ(superb->CooldownRemaining(), 10);
    for (int add = 1; add <= 9; ++add) {
        superb->OnTilePlaced();
        EXPECT_EQ(superb->CooldownRemaining(), 10 - add);
        // A match during the cooldown neither plays nor shortens it: the next round still expects
        // exactly one less. After nine adds 1 is left, which is enough to keep it quiet.
        superb->OnMatchResolved(false, true);
        EXPECT_EQ(superb->MomentsPlayed(), 1) << "quiet while cooling down, add " << add;
    }
    // The first of these adds takes the cooldown from 1 to 0, and the second checks that it stops
    // there.
    superb->OnTilePlaced();
    superb->OnTilePlaced();
    EXPECT_EQ(superb->CooldownRemaining(), 0) << "never below 0";
    superb->OnMatchResolved(false, true);
    EXPECT_EQ(superb->MomentsPlayed(), 2);
}

// A clear view over a one-slot skeleton whose clips last 0.5 s (in a level) and 1 s (at its end).
TEST_F(TileSortCelebrationsTest, TheEndLevelClearCancelsARunningInLevelClearWhoseCleanUpNeverRuns) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->bones = {{"root", -1, {}, 0, {1, 1}}};
    data->slots = {{"band", 0, engine::Color::White(), {"white", {1, 1}, {}, 0, false}}};
    // The two lengths differ so that the durations read below show which clip belongs to which
    // clear.
    data->animations = {{"regular_left", 0.5f, {}, {}, {}}, {"last", 1.0f, {}, {}, {}}};
    engine::GameObject& object = NewObject("Clear");
    auto* clear = object.AddComponent<TileSortClearAnimationView>();
    auto* sweep = object.CreateChild("Sweep")->AddComponent<engine::SkeletonAnimation>();
    sweep->Initialize(data);
    clear->_skeletonAnimation = sweep;
    clear->_blastVfx = Emitter(object, "Blast");
    // Called once the skeleton and the blast are in place, since the hidden sweep and the clip
    // durations are checked right after it.
    clear->Init();
    EXPECT_FALSE(sweep->GetGameObject().ActiveSelf()) << "hidden between plays";
    EXPECT_FLOAT_EQ(clear->InLevelAnimationDuration(), 0.5f);
    EXPECT_FLOAT_EQ(clear->EndLevelAnimationDuration(), 1.0f);

    engine::Task<void> inLevel = clear->PlayInLevelClearTrayEffect();
    EXPECT_TRUE(clear->_blastVfx.Get()->IsEmitting()) << "the blast goes with the in-level clear only";
    EXPECT_TRUE(sweep->GetGameObject().ActiveSelf());
    // Twelve frames are 0.2 s, well inside the 0.5 s clip, so the end-level clear really
    // interrupts a running one.
    Tick(12);
    engine::Task<void> endLevel = clear->PlayEndLevelClearTrayEffect();
    Tick(2);
    EXPECT_TRUE(inLevel.IsCompleted()) << "cut short";
    // Being cancelled must end the task normally, so a caller awaiting the in-level clear gets no
    // exception.
    EXPECT_FALSE(inLevel.IsFaulted());
    // Past the in-level clip's end: its clean-up would have hidden the sweep.
    Tick(30);
    // By now 44 frames have passed since the in-level clear began, beyond its 30, but only 32 of
    // the end-level clip's 60. A late clean-up from the first would show as a hidden sweep.
    EXPECT_TRUE(sweep->GetGameObject().ActiveSelf());
    ASSERT_NE(sweep->GetAnimationState().GetCurrent(0), nullptr);
    EXPECT_EQ(sweep->GetAnimationState().GetCurrent(0)->AnimationName(), "last");
    ASSERT_TRUE(TickUntil([&endLevel] { return endLevel.IsCompleted(); }, 60));
    // The end-level clear does run its own clean-up, so the sweep is hidden again once its task
    // completes.
    EXPECT_FALSE(sweep->GetGameObject().ActiveSelf());
    EXPECT_FALSE(clear->IsPlaying());
}

}  // namespace
}  // namespace parlor::tilesort
