/*
 * Flies bursts of coins from a UiParticleEmitter to a target and checks when its signals fire, how
 * many particles it emits and what it draws. CoinFlight sets up the scene and records the frame
 * number of each arrival and of each last-particle signal. Tests adjust the config first, then
 * call Play or Emit, then tick far enough for the effect they look at. Expected frames count from
 * the scene's first tick at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiParticleEmitter.h"

namespace engine {
namespace {

// An emitter at (-300, 400) from the window's centre and a coin counter at (300, -600); the
// burst's particles live 0.5 s (30 frames).
struct CoinFlight {
    CoinFlight() {
        counter = ui.Box(ui.canvasObject, "Counter", {300, -600}, {80, 80});
        emitter = ui.Box(ui.canvasObject, "Coins", {-300, 400}, {10, 10})->AddComponent<UiParticleEmitter>();
        auto& c = emitter->Config();
        c.looping = false;
        c.duration = 0.2f;
        c.rate = 0;
        c.bursts = {{0, 12}};
        c.minLifetime = c.maxLifetime = 0.5f;
        c.minSpeed = 100;
        c.maxSpeed = 400;
        // Size and colour are the same at both ends of a particle's life, so neither depends on
        // its age when a test looks.
        c.startSize = c.endSize = 40;
        c.startColor = {1, 0.8f, 0.2f, 1};
        c.endColor = {1, 0.8f, 0.2f, 1};
        c.sprite = "coin";
        emitter->attractorTarget = &counter->GetTransform();
        // The handlers capture this, so a CoinFlight has to stay where it was built and must not
        // be copied.
        finished = emitter->ParticleFinished().Connect([this] { arrivals.push_back(ui.engine.GetTime().FrameCount()); });
        last = emitter->LastParticleFinished().Connect([this] { lastFrames.push_back(ui.engine.GetTime().FrameCount()); });
    }
    // How far the farthest coin is drawn from `target`.
    float Spread(Vector2 target) {
        float farthest = 0;
        for (const DrawItem& item : ui.Draw().Items())
            if (item.sprite == "coin") farthest = std::max(farthest, ((item.corners[0] + item.corners[2]) * 0.5f - target).Length());
        return farthest;
    }

    test::UiTestScene ui;
    GameObject* counter = nullptr;
    UiParticleEmitter* emitter = nullptr;
    std::vector<int64_t> arrivals, lastFrames;
    // Declared last, so they are destroyed before the lists the handlers write to and before the
    // scene.
    Connection finished, last;
};

TEST(UiParticleEmitterTest, BurstArrivesAtTheTargetOneEventEachAndTheLastOnce) {
    CoinFlight f;
    f.ui.Tick(3);
    EXPECT_EQ(f.emitter->ParticleCount(), 0u);  // waits for Play
    f.emitter->Play();
    // Emitted on frame 4 and aged on each frame after; the counter's centre is (840, 1560),
    // 1166 pixels from the emitter. The coins home in ever faster.
    const Vector2 counter{840, 1560};
    // Frame 23: the coins have aged 19 of their 30 frames.
    f.ui.Tick(20);
    float atTwoThirds = f.Spread(counter);
    // Frame 33, one frame before the end of their life, so all 12 are still in flight.
    f.ui.Tick(10);
    ASSERT_EQ(f.emitter->ParticleCount(), 12u);
    float atLastFrame = f.Spread(counter);
    EXPECT_LT(atLastFrame, atTwoThirds / 3);
    EXPECT_LT(atLastFrame, 0.1f * 1166);
    EXPECT_TRUE(f.arrivals.empty());
    f.ui.Tick(60);
    // Twelve copies of 34: emission on frame 4 plus 30 frames of life. The braces on the next line
    // make a list of one element instead.
    EXPECT_EQ(f.arrivals, std::vector<int64_t>(12, 34));
    EXPECT_EQ(f.lastFrames, std::vector<int64_t>{34});
    EXPECT_EQ(f.emitter->Simulation().FinishedCount(), 12);
}

TEST(UiParticleEmitterTest, RateOverTheCycleEmitsItsExactCount) {
    struct Case {
        float rate, duration;
        int count;
    };
    // The count is rate times duration, rounded down: 7 * 0.3 = 2.1 gives 2. At 100 a second a
    // frame's share is 1.67 particles, so fractions have to carry over between frames for the
    // total to come out exact.
    for (Case c : {Case{100, 1, 100}, Case{3, 1, 3}, Case{60, 0.5f, 30}, Case{7, 0.3f, 2}}) {
        CoinFlight f;
        f.emitter->Config().bursts.clear();
        f.emitter->Config().rate = c.rate;
        f.emitter->Config().duration = c.duration;
        f.emitter->Config().minLifetime = f.emitter->Config().maxLifetime = 0.1f;
        f.emitter->Play();
        // Two seconds cover the longest cycle of 1 s and the 0.1 s its last particle lives.
        f.ui.Tick(120);
        EXPECT_EQ(static_cast<int>(f.arrivals.size()), c.count) << c.rate << " per s over " << c.duration;
        EXPECT_EQ(f.lastFrames.size(), 1u) << c.rate;
    }
}

TEST(UiParticleEmitterTest, NoParticlesNoLastSignalAndClearingEndsWithoutSignals) {
    CoinFlight none;
    none.emitter->Config().bursts.clear();
    none.emitter->Play();
    none.ui.Tick(60);
    EXPECT_TRUE(none.lastFrames.empty());

    CoinFlight cleared;
    cleared.emitter->Play();
    cleared.ui.Tick(10);
    // The coins are still in mid-flight here, and passing true removes them without raising either
    // signal.
    cleared.emitter->Stop(true);
    cleared.ui.Tick(60);
    EXPECT_TRUE(cleared.arrivals.empty());
    EXPECT_TRUE(cleared.lastFrames.empty());
}

TEST(UiParticleEmitterTest, ParticlesEmittedByHandCountTowardsTheLastOne) {
    struct Case {
        const char* name;
        bool playAfter;
        float rate;
        size_t lastFrames;
    };
    for (Case c : {Case{"emitted alone", false, 0, 1}, Case{"then played without emission", true, 0, 1},
                   Case{"then played with its own", true, 30, 1}}) {
        CoinFlight f;
        f.emitter->Config().bursts.clear();
        f.emitter->Config().rate = c.rate;
        f.emitter->Emit(5);
        if (c.playAfter) f.emitter->Play();
        f.ui.Tick(90);
        EXPECT_EQ(f.lastFrames.size(), c.lastFrames) << c.name;
        // The five emitted by hand plus the cycle's own: 30 * 0.2 = 6 in the last case, 11 in all.
        // Both kinds share a single last-particle signal, raised on the frame of the final
        // arrival.
        EXPECT_EQ(f.arrivals.size(), 5u + static_cast<size_t>(c.rate * 0.2f)) << c.name;
        EXPECT_EQ(f.lastFrames.back(), f.arrivals.back()) << c.name;
    }
}

TEST(UiParticleEmitterTest, ATargetThatMovesIsFollowed) {
    CoinFlight f;
    f.emitter->Play();
    f.ui.Tick(10);
    // The coins have been flying for 9 frames. The new place is (540 - 400, 960 + 700) = (140,
    // 1660) in the window, about 707 pixels from the old one.
    f.counter->EnsureRectTransform()->SetAnchoredPosition({-400, -700});
    f.ui.Tick(20);
    EXPECT_LT(f.Spread({140, 1660}), 0.1f * 1300);  // the new place, 1300 pixels from the emitter
    // This bound also shows that coins were drawn at all, since Spread gives 0 without any.
    EXPECT_GT(f.Spread({840, 1560}), 600);          // far from where it was
}

TEST(UiParticleEmitterTest, ALastParticleListenerMayPlayAgain) {
    CoinFlight f;
    int plays = 1;
    Connection again = f.emitter->LastParticleFinished().Connect([&] {
        // plays starts at 1 for the Play below. The first two last signals start another run and
        // the third does not, so there are 3 runs of 12 coins.
        if (plays++ < 3) f.emitter->Play();
    });
    f.emitter->Play();
    f.ui.Tick(200);
    EXPECT_EQ(f.arrivals.size(), 36u);
    EXPECT_EQ(f.lastFrames.size(), 3u);
}

TEST(UiParticleEmitterTest, SameSeedSameFlightAndTheCanvasTintApplies) {
    auto run = [](uint64_t seed, float groupAlpha) {
        CoinFlight f;
        // Without a target the flight depends on the emission alone, which the seed decides.
        f.emitter->attractorTarget = nullptr;
        f.emitter->Config().seed = seed;
        f.ui.canvasObject->AddComponent<CanvasGroup>()->SetAlpha(groupAlpha);
        f.emitter->SetColor({1, 1, 1, 0.5f});
        f.emitter->Play();
        f.ui.Tick(12);
        // The items are copied out because the scene ends with this call.
        std::vector<DrawItem> coins;
        for (const DrawItem& item : f.ui.Draw().Items())
            if (item.sprite == "coin") coins.push_back(item);
        return coins;
    };
    auto a = run(5, 1), b = run(5, 1), c = run(6, 1), faded = run(5, 0.5f);
    ASSERT_EQ(a.size(), 12u);
    ASSERT_EQ(b.size(), a.size());
    ASSERT_EQ(c.size(), a.size());
    bool anyDifferent = false;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].corners[0], b[i].corners[0]);
        anyDifferent |= !(a[i].corners[0] == c[i].corners[0]);
        EXPECT_FLOAT_EQ(a[i].color.a, 0.5f);
        // The emitter's alpha of 0.5 times the group's 0.5; the coin's own alpha is 1.
        EXPECT_FLOAT_EQ(faded[i].color.a, 0.25f);
        EXPECT_FLOAT_EQ(a[i].color.g, 0.8f);
    }
    EXPECT_TRUE(anyDifferent);
}

}  // namespace
}  // namespace engine
