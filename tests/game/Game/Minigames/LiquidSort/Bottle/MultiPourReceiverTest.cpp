/*
 * Checks how a bottle takes in several pours at once. A test creates a session on the
 * destination's receiver, begins its flow, ticks until the surface reaches its target, and then
 * reports the fill complete. Pours that overlap share one cycle, which has one base, one target
 * and one moving surface, and the units stack in the order the flows began. Creating a session
 * reserves units and lends it a stream and a splash from pools, so the tests also follow when
 * those come back. Reporting completion is a separate step from the flow ending, and the pending
 * units are held until it is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BottleFixture.h"
#include "Game/Minigames/LiquidSort/Bottle/MultiPourReceiver.h"
#include "Game/Minigames/LiquidSort/Bottle/PooledSplashVFX.h"
#include "Game/Minigames/LiquidSort/Bottle/PourSession.h"
#include "Game/Minigames/LiquidSort/Bottle/PourStreamController.h"
#include "engine/core/Console.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor::liquidsort {
namespace {

using engine::Color;
using engine::Vector3;
using test::kBlue;
using test::kRed;

class MultiPourReceiverTest : public test::BottleTest {
protected:
    // PourReceiver gives null when the receiver is absent or disabled, so this is only for bottles
    // whose receiver is on.
    MultiPourReceiver& ReceiverOf(BottleController& bottle) { return *bottle.PourReceiver(); }
    // Ticks until no session flows (at most 120 frames); returns the frames taken.
    int TickUntilSettled(MultiPourReceiver& receiver) {
        int frames = 0;
        // The limit, two seconds of frames, makes a flow that never ends fail the checks that
        // follow instead of hanging the run.
        while (receiver.HasFlowingSessions() && frames < 120) {
            Tick();
            ++frames;
        }
        return frames;
    }
};

TEST_F(MultiPourReceiverTest, TwoPoursLandingApartShareOneCycleAndStackInTheOrderTheyLanded) {
    BottleController& a = MakeBottle({kRed}, Vector3{-4, 0, 0});
    BottleController& b = MakeBottle({kRed}, Vector3{4, 0, 0});
    BottleController& destination = MakeBottle(Vector3{0, 0, 0});
    Tick();
    MultiPourReceiver& receiver = ReceiverOf(destination);
    // Both sessions exist before either flows, so the pending units already count 2 while the
    // surface has not moved.
    std::shared_ptr<PourSession> first = receiver.CreateSession(a, 1);
    std::shared_ptr<PourSession> second = receiver.CreateSession(b, 1);
    EXPECT_EQ(receiver.PendingFillUnits(), 2);
    EXPECT_EQ(receiver.CurrentIncomingColor(), kRed);
    // One unit into an empty bottle: 25 frames of pour less 6 of travel fill it.
    ASSERT_NEAR(first->FlowRate, 1 / (19 / 60.0f), 1e-3f);

    // A bottle holds four units, so one unit raises the target by 0.25.
    receiver.BeginSessionFlow(*first);
    EXPECT_FLOAT_EQ(receiver.TargetSurfaceRatio(), 0.25f);
    Tick(3);
    const float afterFirst = receiver.CurrentSurfaceRatio();
    // The rate is 60 / 19, about 3.16 units a second. Three frames bring 3/19 of a unit, and a
    // quarter of that is a surface ratio of about 0.039.
    EXPECT_NEAR(afterFirst, 3 * first->FlowRate * kFrame * 0.25f, 1e-5f) << "at the first session's rate";

    // The second flow joins while the first still runs, so the base stays put and only the target
    // is raised, from 0.25 to 0.5.
    receiver.BeginSessionFlow(*second);
    EXPECT_FLOAT_EQ(receiver.BaseSurfaceRatio(), 0.0f) << "the same cycle";
    EXPECT_FLOAT_EQ(receiver.TargetSurfaceRatio(), 0.5f);
    EXPECT_EQ(first->StartLayerIndex, 0);
    EXPECT_EQ(second->StartLayerIndex, 1) << "above the first";
    Tick(2);
    // Two frames at twice the rate add 4/19 of a unit, or about 0.053 of the bottle.
    EXPECT_NEAR(receiver.CurrentSurfaceRatio() - afterFirst, 2 * (first->FlowRate + second->FlowRate) * kFrame * 0.25f, 1e-5f)
        << "at the sum of both rates";
    const auto layers = destination.LiquidLayers();
    ASSERT_EQ(layers.size(), 2u);
    // A layer's fillAmount is the height of its upper edge in the whole bottle, not its share of a
    // band. That is why the two layers end at 0.25 and 0.5 below.
    EXPECT_FLOAT_EQ(layers[0]->fillAmount, receiver.CurrentSurfaceRatio()) << "the lower band fills first";
    EXPECT_FALSE(layers[1]->GetGameObject().ActiveSelf()) << "the upper band waits for the surface";

    // The flow ends here but both sessions stay active until each is reported complete.
    TickUntilSettled(receiver);
    EXPECT_FLOAT_EQ(receiver.CurrentSurfaceRatio(), 0.5f);
    EXPECT_FLOAT_EQ(first->ContributedUnits, 1.0f);
    EXPECT_FLOAT_EQ(second->ContributedUnits, 1.0f);
    EXPECT_TRUE(layers[1]->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(layers[0]->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(layers[1]->fillAmount, 0.5f);

    receiver.OnSessionFillComplete(*first);
    EXPECT_EQ(receiver.CurrentIncomingColor(), kRed) << "a session is still active";
    receiver.OnSessionFillComplete(*second);
    EXPECT_EQ(receiver.CurrentIncomingColor(), Color::Clear()) << "the last to finish resets it";
    EXPECT_EQ(receiver.PendingFillUnits(), 0);
    EXPECT_FALSE(receiver.HasActiveSessions());

    // A later pour starts a new cycle from the present fill.
    std::shared_ptr<PourSession> later = receiver.CreateSession(a, 1);
    receiver.BeginSessionFlow(*later);
    // With no cycle running, the base is taken from what the bottle holds, two units or 0.5, and
    // the new unit goes to the third layer.
    EXPECT_FLOAT_EQ(receiver.BaseSurfaceRatio(), 0.5f);
    EXPECT_FLOAT_EQ(receiver.TargetSurfaceRatio(), 0.75f);
    EXPECT_EQ(later->StartLayerIndex, 2);
    TickUntilSettled(receiver);
    receiver.OnSessionFillComplete(*later);
    EXPECT_EQ(destination.UnitCount(), 3);
}

TEST_F(MultiPourReceiverTest, PendingUnitsCountAgainstTheRoomAndTheColourOfAPour) {
    BottleController& source = MakeBottle({kRed, kRed, kRed, kRed}, Vector3{-2, 0, 0});
    BottleController& other = MakeBottle({kBlue}, Vector3{-4, 0, 0});
    BottleController& destination = MakeBottle(Vector3{2, 0, 0});
    Tick();
    MultiPourReceiver& receiver = ReceiverOf(destination);
    EXPECT_EQ(receiver.GetAvailablePourCount(&source), 4) << "an empty bottle takes any colour";
    EXPECT_FALSE(receiver.CanAcceptPour(nullptr));
    EXPECT_FALSE(receiver.CanAcceptPour(&destination)) << "not into itself";

    std::shared_ptr<PourSession> session = receiver.CreateSession(source, 2);
    receiver.BeginSessionFlow(*session);
    ASSERT_EQ(destination.UnitCount(), 2) << "the units on their way are present already";
    // Until the session is reported complete its two units count twice, once as pending and once
    // as layers: 4 - 2 - 2 = 0. Afterwards only the layers count, which leaves 2.
    EXPECT_EQ(receiver.GetAvailablePourCount(&source), 0) << "two pending and two present fill the bottle";
    EXPECT_FALSE(receiver.CanAcceptPour(&other)) << "another colour than the one coming in";
    TickUntilSettled(receiver);
    receiver.OnSessionFillComplete(*session);
    EXPECT_EQ(receiver.GetAvailablePourCount(&source), 2);
    // The bottle has room for two by now, so it is the colour alone that refuses the blue.
    EXPECT_FALSE(receiver.CanAcceptPour(&other)) << "the top colour decides once nothing comes in";
}

TEST_F(MultiPourReceiverTest, SessionCallsForASessionNotActiveAreIgnored) {
    BottleController& source = MakeBottle({kRed}, Vector3{-2, 0, 0});
    BottleController& destination = MakeBottle(Vector3{2, 0, 0});
    BottleController& elsewhere = MakeBottle(Vector3{6, 0, 0});
    Tick();
    // The session is real and active, but belongs to another bottle's receiver, so only the
    // ownership check can turn it away.
    std::shared_ptr<PourSession> foreign = ReceiverOf(elsewhere).CreateSession(source, 1);
    MultiPourReceiver& receiver = ReceiverOf(destination);
    receiver.BeginSessionFlow(*foreign);
    receiver.OnSessionDrainComplete(*foreign);
    receiver.OnSessionFillComplete(*foreign);
    EXPECT_FALSE(receiver.HasFlowingSessions());
    EXPECT_FALSE(foreign->IsDrainComplete);
    EXPECT_FALSE(foreign->IsFillComplete);
    EXPECT_TRUE(destination.IsEmpty());
    // The owner still finds the session by its Id, so the calls on the wrong receiver did not end
    // it.
    EXPECT_EQ(ReceiverOf(elsewhere).GetSession(foreign->Id), foreign);
}

TEST_F(MultiPourReceiverTest, PooledVisualsAreMadeOnceAndASplashComesBackOnlyOnceItsParticlesAreDone) {
    BottleController& source = MakeBottle({kRed, kRed, kRed, kRed}, Vector3{-2, 0, 0});
    BottleController& destination = MakeBottle(Vector3{2, 0, 0});
    Tick();
    MultiPourReceiver& receiver = ReceiverOf(destination);
    ASSERT_EQ(receiver.StreamCount(), 2u) << "made before the first frame";
    ASSERT_EQ(receiver.SplashCount(), 2u);

    std::shared_ptr<PourSession> first = receiver.CreateSession(source, 1);
    // The address is kept to recognise this splash when it is lent again later.
    PooledSplashVFX* firstSplash = first->SplashVFX.Get();
    ASSERT_NE(firstSplash, nullptr);
    ASSERT_NE(first->Stream.Get(), nullptr);
    Tick(2);
    auto* droplets = firstSplash->GetComponent<engine::ParticleEmitter>();
    EXPECT_EQ(droplets->ParticleCount(), 0u) << "a lent splash shows nothing before its flow";
    receiver.BeginSessionFlow(*first);
    EXPECT_TRUE(firstSplash->IsActive());
    Tick(3);
    EXPECT_TRUE(firstSplash->GetGameObject().ActiveSelf());
    TickUntilSettled(receiver);
    // IsActive tells whether the splash is in use by a pour, while ActiveSelf tells whether its
    // object is still on. The object has to outlive the use, or the droplets in the air would
    // vanish at once.
    EXPECT_FALSE(firstSplash->IsActive()) << "given back at the end of the cycle";
    EXPECT_TRUE(firstSplash->GetGameObject().ActiveSelf()) << "its particles are still dying out";
    receiver.OnSessionFillComplete(*first);
    EXPECT_EQ(receiver.IdleStreamCount(), 2u) << "the stream is back at once";

    std::shared_ptr<PourSession> second = receiver.CreateSession(source, 1);
    EXPECT_NE(second->SplashVFX.Get(), firstSplash) << "not lent again while fading";
    EXPECT_EQ(receiver.SplashCount(), 2u) << "the other idle one is lent";
    // Completing a session that never began to flow is allowed and gives back what it was lent.
    receiver.OnSessionFillComplete(*second);

    // The number of frames the droplets take is not fixed here, so the loop waits for the object
    // to go off, with a limit.
    for (int i = 0; i < 120 && firstSplash->GetGameObject().ActiveSelf(); ++i) Tick();
    ASSERT_FALSE(firstSplash->GetGameObject().ActiveSelf()) << "its last particle switched it off";
    std::vector<std::shared_ptr<PourSession>> sessions;
    for (int i = 0; i < 2; ++i) sessions.push_back(receiver.CreateSession(source, 1));
    EXPECT_EQ(receiver.SplashCount(), 2u) << "no object made while the pools suffice";
    EXPECT_EQ(receiver.StreamCount(), 2u);
    // With two splashes in the pool and two sessions open, the first splash must be one of those
    // lent, whichever order the pool uses.
    EXPECT_TRUE(sessions[0]->SplashVFX.Get() == firstSplash || sessions[1]->SplashVFX.Get() == firstSplash);
    sessions.push_back(receiver.CreateSession(source, 1));
    EXPECT_EQ(receiver.StreamCount(), 3u) << "a third overlapping pour makes one more";
    EXPECT_EQ(receiver.SplashCount(), 3u);
    for (auto& s : sessions) receiver.OnSessionFillComplete(*s);
}

TEST_F(MultiPourReceiverTest, AReceiverWithoutItsTemplatesStaysOff) {
    engine::ConsoleCapture console;
    engine::GameObject* object = engine->Scenes().ActiveScene().CreateObject("Bare");
    // The object is off while it is put together, so the receiver checks its templates only after
    // streamPrefab is set. The splash template is left unset on purpose.
    object->SetActive(false);
    object->AddComponent<BottleController>();
    auto* receiver = object->AddComponent<MultiPourReceiver>();
    receiver->streamPrefab = BottleTemplates::PourStream;
    object->SetActive(true);
    EXPECT_FALSE(receiver->Enabled());
    EXPECT_EQ(object->GetComponent<BottleController>()->PourReceiver(), nullptr) << "a disabled receiver counts as absent";
    EXPECT_TRUE(console.Contains("[MultiPourReceiver] Missing required pool prefabs on Bare. Stream: OK, Splash: MISSING"));

    engine::GameObject* lone = engine->Scenes().ActiveScene().CreateObject("Lone");
    // This object is already active, so the check runs as the component is added, and it fails for
    // want of a bottle on the same object.
    auto* orphan = lone->AddComponent<MultiPourReceiver>();
    EXPECT_FALSE(orphan->Enabled());
    EXPECT_TRUE(console.Contains("[MultiPourReceiver] No BottleController found on Lone"));
}

}  // namespace
}  // namespace parlor::liquidsort
