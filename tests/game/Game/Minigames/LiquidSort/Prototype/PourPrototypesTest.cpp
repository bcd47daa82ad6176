/*
 * Runs the pour prototypes one simulated frame at a time and checks when pours start, how they
 * overlap and where the liquid ends up. The two harness components start their pours by themselves
 * once their object is active, so those tests build them on an inactive object, assign the bottles
 * and then switch it on. The manager and the tilt component are driven by injected pointer and key
 * input, which takes effect through the frames ticked afterwards. The last test loads the
 * development scene, where both harnesses run without help. Timing is counted in ticks, so an
 * added tick shifts the checks that follow it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../Bottle/BottleFixture.h"
#include "Game/Minigames/LiquidSort/Bottle/MultiPourReceiver.h"
#include "Game/Minigames/LiquidSort/Bottle/PourSession.h"
#include "Game/Minigames/LiquidSort/Prototype/PourPrototypeScene.h"
#include "Game/Minigames/LiquidSort/Prototype/PrototypeBottleRotationTest.h"
#include "Game/Minigames/LiquidSort/Prototype/PrototypeChainPourTestHarness.h"
#include "Game/Minigames/LiquidSort/Prototype/PrototypeMultiPourTestHarness.h"
#include "Game/Minigames/LiquidSort/Prototype/PrototypePourManager.h"
#include "engine/core/Console.h"
#include "engine/input/EventSystem.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"

namespace parlor::liquidsort {
namespace {

using engine::Color;
using engine::Vector3;
using test::kBlue;
using test::kGreen;
using test::kRed;

// The prototypes on bottles from the game's template, with an event system and a camera for taps.
class PourPrototypesTest : public test::BottleTest {
protected:
    // The event system and the camera must exist before the first tap: Tap injects into this event
    // system, and its arithmetic holds for a camera at the origin with this size.
    PourPrototypesTest() {
        engine::Scene& scene = engine->Scenes().ActiveScene();
        events = scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        auto* camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(10);  // 96 pixels per unit on the 1080 x 1920 screen
    }
    // In the bottle's own units the collider spans 1.375 to either side and from -1.84 to 3.66 in
    // height. For a bottle at y = -2 that is -3.84 to 1.66, so the tests' taps at y = -1 hit it,
    // and bottles 3 units apart keep a gap of 0.25 between their colliders.
    BottleController& Tappable(const std::vector<Color>& units, Vector3 at) {
        BottleController& bottle = MakeBottle(units, at);
        auto* collider = bottle.GetGameObject().AddComponent<engine::BoxCollider2D>();
        collider->SetSize({2.75f, 5.5f});
        collider->SetOffset({0, 0.91f});
        return bottle;
    }
    // A press and a release in separate frames. Two frames pass per tap, so pours already running
    // move on by two frames as well.
    void Tap(Vector3 world) {
        // World zero is the middle of the screen and screen y grows downwards, hence the minus. A
        // tap at (-3, -1) becomes 540 - 288 = 252 and 960 + 96 = 1056.
        const engine::Vector2 screen{540 + world.x * 96, 960 - world.y * 96};
        events->GetInput().InjectPointerDown(engine::Input::MousePointer, screen);
        Tick();
        events->GetInput().InjectPointerUp(engine::Input::MousePointer, screen);
        Tick();
    }
    // The condition is checked before each tick, so one that is already false costs no frame. The
    // limit keeps a pour that never ends from hanging the run; reaching it reports nothing, so
    // callers have to check the final state themselves.
    void TickWhile(const std::function<bool()>& condition, int most = 300) {
        for (int i = 0; i < most && condition(); ++i) Tick();
    }

    // Set in the constructor; the component belongs to the scene object it was added to.
    engine::EventSystem* events = nullptr;
};

// Units of 1, 1 and 2 go from A, B and C into one destination that holds 4, so it ends exactly
// full only if every session delivers its whole amount.
TEST_F(PourPrototypesTest, ThreePoursIntoOneRunAsOverlappingSessionsAndFillTheBottle) {
    engine::GameObject* object = engine->Scenes().ActiveScene().CreateObject("Harness");
    // Inactive while the bottles are assigned; an active harness could begin its run before it has
    // them.
    object->SetActive(false);
    auto* harness = object->AddComponent<PrototypeMultiPourTestHarness>();
    harness->bottleA = &MakeBottle({kRed}, Vector3{-6, 0, 0});
    harness->bottleC = &MakeBottle({kRed, kRed}, Vector3{-3, 0, 0});
    harness->bottleB = &MakeBottle({kRed}, Vector3{6, 0, 0});
    harness->destination = &MakeBottle(Vector3{1, 0, 0});
    MultiPourReceiver& receiver = *harness->destination->PourReceiver();
    std::vector<int> started, completed;
    int mostAtOnce = 0;
    // The active count is sampled as a session starts, since that is when it can reach a new peak.
    engine::Connection onStart = receiver.SessionStarted().Connect([&](PourSession& session) {
        started.push_back(session.PourCount);
        mostAtOnce = std::max(mostAtOnce, receiver.ActiveSessionCount());
    });
    engine::Connection onEnd = receiver.SessionCompleted().Connect([&](PourSession& session) { completed.push_back(session.PourCount); });
    object->SetActive(true);
    Tick();
    ASSERT_TRUE(harness->IsTestInProgress()) << "started on its own";
    EXPECT_TRUE(harness->bottleA->IsPouring());
    EXPECT_FALSE(harness->bottleB->IsPouring()) << "B waits its frames";
    // Asked for in the middle of a run, this must change nothing: a second run would add entries
    // to `started` and upset the delays checked next.
    harness->StartTest();
    Tick(harness->delayFramesB);
    EXPECT_TRUE(harness->bottleB->IsPouring());
    EXPECT_FALSE(harness->bottleC->IsPouring());
    // Both delays count from the start of the run. B's frames have already gone by, so C needs
    // just the difference; ticking the whole of C's delay would overshoot its start.
    Tick(harness->delayFramesC - harness->delayFramesB);
    EXPECT_TRUE(harness->bottleC->IsPouring());
    TickWhile([&] { return harness->IsTestInProgress(); });
    ASSERT_FALSE(harness->IsTestInProgress());

    // The order is A, B, C by their delays, not the order the bottles were made in. C's two units
    // travel as one session with a count of 2, not as two sessions.
    EXPECT_EQ(started, (std::vector<int>{1, 1, 2})) << "a start asked for during the run started no second run";
    EXPECT_EQ(completed.size(), 3u);
    EXPECT_GE(mostAtOnce, 2) << "the pours overlap in the one receiver";
    EXPECT_EQ(harness->destination->UnitCount(), 4);
    EXPECT_FLOAT_EQ(harness->destination->FillRatio(), 1.0f);
    // Units still counted as on their way here would mean that a finished session left its
    // reservation behind, even with the bottle full.
    EXPECT_EQ(receiver.PendingFillUnits(), 0);
    EXPECT_EQ(receiver.ActiveSessionCount(), 0);
    EXPECT_FALSE(receiver.HasFlowingSessions());
    for (BottleController* source : {harness->bottleA.Get(), harness->bottleB.Get(), harness->bottleC.Get()}) EXPECT_TRUE(source->IsEmpty());
}

// The multi-pour harness gets no bottle at all, while the chain harness lacks just its last one.
// One missing reference is enough to stop the whole run, including the pour from B into A that
// could have been made.
TEST_F(PourPrototypesTest, HarnessesWithoutTheirBottlesReportAnErrorAndPourNothing) {
    engine::ConsoleCapture console;
    engine::GameObject* object = engine->Scenes().ActiveScene().CreateObject("Harnesses");
    object->SetActive(false);
    auto* multi = object->AddComponent<PrototypeMultiPourTestHarness>();
    auto* chain = object->AddComponent<PrototypeChainPourTestHarness>();
    chain->bottleA = &MakeBottle(Vector3{0, 0, 0});
    BottleController& b = MakeBottle({kRed}, Vector3{-4, 0, 0});
    chain->bottleB = &b;
    object->SetActive(true);
    // Several frames, so that an error repeated every frame would push the count above two.
    Tick(5);
    EXPECT_EQ(console.Count(engine::LogType::Error), 2u) << "one error each";
    EXPECT_FALSE(multi->IsTestInProgress());
    EXPECT_FALSE(chain->IsTestInProgress());
    EXPECT_FALSE(b.IsPouring());
    EXPECT_EQ(b.UnitCount(), 1);
}

// B pours into A, and after a delay A pours into C while B's liquid is still arriving. A starts
// empty, so what it passes on can only have come from B.
TEST_F(PourPrototypesTest, AChainPourPoursOnFromABottleStillFilling) {
    engine::GameObject* object = engine->Scenes().ActiveScene().CreateObject("Chain");
    object->SetActive(false);
    auto* chain = object->AddComponent<PrototypeChainPourTestHarness>();
    BottleController& b = MakeBottle({kBlue, kBlue}, Vector3{-6, 0, 0});
    BottleController& a = MakeBottle(Vector3{0, 0, 0});
    BottleController& c = MakeBottle(Vector3{6, 0, 0});
    chain->bottleA = &a;
    chain->bottleB = &b;
    chain->bottleC = &c;
    object->SetActive(true);
    Tick();
    EXPECT_TRUE(b.IsPouring()) << "B into A first";
    EXPECT_FALSE(a.IsPouring());
    // Stopping one frame short and then ticking once pins the chain pour to its exact frame, where
    // a single longer wait would also accept an early start.
    Tick(chain->delayFramesBeforeChainPour - 1);
    EXPECT_FALSE(a.IsPouring()) << "A waits its frames";
    Tick();
    EXPECT_TRUE(a.IsPouring());
    EXPECT_TRUE(a.IsReceivingPour()) << "still filling while it pours on";
    // Waits for sources and receivers alike, because a bottle can still be receiving after another
    // has stopped pouring.
    TickWhile([&] { return a.IsPouring() || b.IsPouring() || c.IsReceivingPour() || a.IsReceivingPour(); });
    EXPECT_FALSE(chain->IsTestInProgress());
    EXPECT_TRUE(b.IsEmpty());
    // B's two units end up shared between A and C. The single layer in each shows that liquid
    // arriving during a pour did not leave a split layer behind.
    EXPECT_EQ(a.LiquidColors(), (std::vector<Color>{kBlue}));
    EXPECT_EQ(c.LiquidColors(), (std::vector<Color>{kBlue}));
    EXPECT_EQ(a.LiquidLayers().size(), 1u);
    EXPECT_EQ(c.LiquidLayers().size(), 1u);
}

// Follows one selection after another through the manager: refused, made, undone, ended by a
// colour mismatch, and turned into a pour. The steps build on each other, so each tap relies on
// the selection left by the one before.
TEST_F(PourPrototypesTest, TapsSelectAndPourAndAPouringBottleIgnoresThem) {
    engine::GameObject* object = engine->Scenes().ActiveScene().CreateObject("Manager");
    auto* manager = object->AddComponent<PrototypePourManager>();
    BottleController& red = Tappable({kRed, kRed}, Vector3{-3, -2, 0});
    BottleController& empty = Tappable({}, Vector3{0, -2, 0});
    BottleController& blue = Tappable({kBlue}, Vector3{3, -2, 0});
    Tick();

    Tap({0, -1, 0});
    EXPECT_EQ(manager->SelectedBottle(), nullptr) << "an empty bottle is not selected";
    Tap({-3, -1, 0});
    EXPECT_EQ(manager->SelectedBottle(), &red);
    EXPECT_TRUE(red.IsSelected());
    Tap({-3, -1, 0});
    EXPECT_EQ(manager->SelectedBottle(), nullptr) << "the same bottle again deselects";
    Tap({-3, -1, 0});
    Tap({3, -1, 0});
    EXPECT_EQ(manager->SelectedBottle(), nullptr) << "red cannot go on blue";
    EXPECT_FALSE(manager->HasActivePours());
    EXPECT_EQ(PrototypePourManager::GetPourCount(red, blue), 0);

    // The mismatch ended the earlier selection, so red has to be selected again before the empty
    // bottle can be its destination.
    Tap({-3, -1, 0});
    Tap({0, -1, 0});
    EXPECT_TRUE(red.IsPouring());
    EXPECT_EQ(manager->CurrentDestination(), &empty);
    EXPECT_EQ(manager->ActivePourCount(), 1);
    Tap({-3, -1, 0});
    EXPECT_EQ(manager->SelectedBottle(), nullptr) << "a pouring bottle is ignored";
    // Far from every bottle: x is 540 + 864 = 1404, beyond the 1080 pixels of the screen. Such a
    // tap must not disturb the running pour.
    Tap({9, 8, 0});
    TickWhile([&] { return manager->HasActivePours(); });
    EXPECT_EQ(manager->CurrentDestination(), nullptr);
    EXPECT_EQ(empty.UnitCount(), 2);
    EXPECT_TRUE(red.IsEmpty());

    blue.PourReceiver()->SetEnabled(false);
    // Despite its name, `empty` now holds the two reds, so this tap can select it as a source.
    Tap({0, -1, 0});
    Tap({3, -1, 0});
    EXPECT_EQ(manager->SelectedBottle(), nullptr) << "a bottle that cannot receive ends the selection";
    EXPECT_FALSE(manager->HasActivePours());
    EXPECT_FALSE(empty.IsPouring());
    // Leaves time for a wrongly started pour to move liquid before the units are counted.
    Tick(30);
    EXPECT_EQ(empty.UnitCount(), 2);
    EXPECT_EQ(blue.UnitCount(), 1);
}

TEST_F(PourPrototypesTest, TheTiltFollowsTheKeysAndItsCurve) {
    BottleController& bottle = MakeBottle({kGreen});
    auto* tilt = bottle.GetGameObject().AddComponent<PrototypeBottleRotationTest>();
    Tick();
    engine::Input& input = events->GetInput();
    input.InjectKeyDown('a');
    // 30 frames are half a second, so 60 degrees a second gives 30. The tolerance allows for one
    // frame's step of 1 degree, as the key may take effect a frame sooner or later.
    Tick(30);
    EXPECT_NEAR(tilt->CurrentRotation(), 30, 1.01f) << "60 degrees a second while A is held";
    EXPECT_FLOAT_EQ(bottle.GetTransform().LocalRotation(), tilt->CurrentRotation());
    // Two more seconds would reach about 150 degrees without the limit.
    Tick(120);
    EXPECT_FLOAT_EQ(tilt->CurrentRotation(), 90) << "held at the limit";
    input.InjectKeyUp('a');
    input.InjectKeyDown('d');
    Tick(30);
    EXPECT_NEAR(tilt->CurrentRotation(), 60, 1.01f);
    input.InjectKeyUp('d');
    input.InjectKeyDown('r');
    Tick();
    EXPECT_FLOAT_EQ(tilt->CurrentRotation(), 0) << "reset";
    input.InjectKeyUp('r');

    // The turn starts from the 0 that the reset left. Smooth step at half time is 0.5 * 0.5 * (3 -
    // 2 * 0.5) = 0.5, so 20 of the 40 degrees are expected.
    engine::Task<void> turn = tilt->RotateToAsync(40, 0.5f);
    Tick(14);
    // The first step counts at the call: 15 frames of the 30 have gone.
    EXPECT_NEAR(tilt->CurrentRotation(), 20, 1e-3f) << "half-way at half the time, by the smooth step";
    // More than the 15 frames still to go, so the turn has ended and must rest on its exact
    // target.
    Tick(20);
    EXPECT_TRUE(turn.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(tilt->CurrentRotation(), 40);
    tilt->SetRotation(200);
    EXPECT_FLOAT_EQ(tilt->CurrentRotation(), 90);

    tilt->autoRotate = true;
    Tick();
    // Read after the tick, so it is the time of the frame that set the angle. The swing depends on
    // the clock and not on the previous angle: half a turn of the sine per second, a full swing
    // every two seconds.
    const float time = static_cast<float>(engine->GetTime().TimeSinceStart());
    EXPECT_NEAR(tilt->CurrentRotation(), 90 * std::sin(time * 0.5f * 6.2831853f), 1e-3f);
}

TEST_F(PourPrototypesTest, TheDevelopmentSceneRunsItsPoursOnItsOwn) {
    // Capturing begins before the scene is registered and loaded, so errors raised while it is
    // built count too.
    engine::ConsoleCapture console;
    // The scene has to be registered before its address can be loaded.
    PourPrototypeScene::Register(*engine);
    engine::Task<engine::Scene*> load = engine->Scenes().LoadSceneAsync(PourPrototypeScene::Address);
    Tick(2);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    // Long enough for the harnesses to be under way and short enough that their pours have not all
    // ended.
    Tick(45);
    std::vector<BottleController*> pouring;
    for (engine::GameObject* root : load.Result()->RootObjects())
        for (BottleController* bottle : root->GetComponentsInChildren<BottleController>())
            if (bottle->IsPouring()) pouring.push_back(bottle);
    EXPECT_GE(pouring.size(), 2u) << "the harnesses pour at once";
    // Lets the runs finish; the harnesses are looked up afterwards to inspect what they left.
    Tick(200);
    std::vector<PrototypeMultiPourTestHarness*> multi;
    std::vector<PrototypeChainPourTestHarness*> chains;
    for (engine::GameObject* root : load.Result()->RootObjects()) {
        for (auto* harness : root->GetComponentsInChildren<PrototypeMultiPourTestHarness>()) multi.push_back(harness);
        for (auto* harness : root->GetComponentsInChildren<PrototypeChainPourTestHarness>()) chains.push_back(harness);
    }
    ASSERT_EQ(multi.size(), 1u);
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_FALSE(multi[0]->IsTestInProgress());
    EXPECT_FLOAT_EQ(multi[0]->destination->FillRatio(), 1.0f) << "the three pours filled their bottle";
    EXPECT_FALSE(chains[0]->bottleC->IsEmpty()) << "the chain reached its last bottle";
    EXPECT_EQ(console.Count(engine::LogType::Error), 0u);
    EXPECT_EQ(console.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace parlor::liquidsort
