/*
 * Runs whole pours between bottles in an engine that is stepped by hand, and checks the result
 * frame by frame. A pour is started on the source, which moves, tilts, drains and returns, while
 * the destination's receiver lets the stream land and fills. The two sides overlap, so the tests
 * listen to the events of both bottles and compare their order and the frames between them. Other
 * tests check the state left behind: units, layers, markers, connectors and the rest pose, also
 * when the pour fails or its destination is destroyed. Bottles get a Tick before a pour starts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BottleFixture.h"
#include "Game/Minigames/LiquidSort/Bottle/DrainEventArgs.h"
#include "Game/Minigames/LiquidSort/Bottle/FillEventArgs.h"
#include "Game/Minigames/LiquidSort/Bottle/MultiPourReceiver.h"
#include "Game/Minigames/LiquidSort/Bottle/PourEventArgs.h"
#include "Game/Minigames/LiquidSort/Bottle/PourSession.h"
#include "engine/core/Signal.h"

namespace parlor::liquidsort {
namespace {

using engine::Color;
using engine::Vector3;
using test::kBlue;
using test::kHidden;
using test::kRed;

// Every event of one pour with the frame it came in, counted from the pour's start.
class PourRecorder {
public:
    // The handlers capture this, so the recorder has to stay at the address where it was built for
    // as long as events can arrive. Build it right before the pour, because the frame count starts
    // at the end of this constructor.
    PourRecorder(engine::Engine& engine, BottleController& source, BottleController& destination) : _engine(engine) {
        auto pour = [this](const char* name) { return [this, name](const PourEventArgs&) { Record(name); }; };
        // Both drain events append to the same vectors, so index 0 belongs to DrainStarted and
        // index 1 to DrainCompleted when one pour is recorded.
        auto drain = [this](const char* name) {
            return [this, name](const DrainEventArgs& args) {
                Record(name);
                sourceFillRatios.push_back(args.SourceFillRatio());
                if (rotationAt) drainRotations.push_back(rotationAt());
            };
        };
        // Fill ratios are kept by event name, since three different fill events report one and a
        // test asks for a particular one.
        auto fill = [this](const char* name) {
            return [this, name](const FillEventArgs& args) {
                Record(name);
                destinationFillRatios[name] = args.DestinationFillRatio();
            };
        };
        _connections.push_back(source.PourStarting().Connect(pour("PourStarting")));
        _connections.push_back(source.PourPositionReached().Connect(pour("PourPositionReached")));
        _connections.push_back(source.DrainStarted().Connect(drain("DrainStarted")));
        _connections.push_back(source.DrainCompleted().Connect(drain("DrainCompleted")));
        _connections.push_back(destination.StreamReachedSurface().Connect(fill("StreamReachedSurface")));
        _connections.push_back(destination.FillStarted().Connect(fill("FillStarted")));
        _connections.push_back(destination.FillCompleted().Connect(fill("FillCompleted")));
        _connections.push_back(source.ReturnStarted().Connect(pour("ReturnStarted")));
        _connections.push_back(source.ReturnCompleted().Connect(pour("ReturnCompleted")));
        _connections.push_back(source.PourCompleted().Connect(pour("PourCompleted")));
        _start = engine.GetTime().FrameCount();
    }

    // Gives -1 for an event that never came, which no recorded frame can be, as counting starts at
    // 0. A difference of two results means something only when both events came.
    int At(const std::string& name) const {
        auto it = frames.find(name);
        return it == frames.end() ? -1 : it->second;
    }

    std::vector<std::string> order;
    std::map<std::string, int> frames;
    std::vector<float> sourceFillRatios;
    std::map<std::string, float> destinationFillRatios;
    // Optional and set after construction: while it is empty the drain events record no rotation.
    // It is called inside the handler, so it reads the angle at the moment of the event and not at
    // the end of the frame.
    std::function<float()> rotationAt;
    std::vector<float> drainRotations;

private:
    // The order keeps repeated events, while the frame map holds the latest frame for a name.
    void Record(const char* name) {
        order.push_back(name);
        frames[name] = static_cast<int>(_engine.GetTime().FrameCount() - _start);
    }

    engine::Engine& _engine;
    int64_t _start = 0;
    std::vector<engine::Connection> _connections;
};

class PourAnimationTest : public test::BottleTest {
protected:
    // Pours and ticks until the pour's task ends (at most 200 frames).
    void PourToTheEnd(BottleController& source, BottleController& destination, int units, int* completions = nullptr) {
        // The callback holds a copy of the pointer, so the counter it points to must outlive the
        // pour. A null pointer means that the caller does not count completions.
        engine::Task<void> pour = source.ExecutePourAnimationAsync(destination, units, [completions] {
            if (completions) ++*completions;
        });
        for (int i = 0; i < 200 && !pour.IsCompleted(); ++i) Tick();
        // A failed ASSERT returns from this helper only, so the calling test still runs its own
        // checks afterwards. The frame limit turns a pour that never ends into a failure here
        // instead of a hang.
        ASSERT_TRUE(pour.IsCompletedSuccessfully());
    }
};

TEST_F(PourAnimationTest, TwoUnitsFromAFullBottleFollowTheDefaultTimeline) {
    // Colours are listed from the bottom up: the two reds at the end are on top and leave first,
    // and the two blues stay.
    BottleController& source = MakeBottle({kBlue, kBlue, kRed, kRed}, Vector3{-2, 0, 0});
    BottleController& destination = MakeBottle(Vector3{2, 0, 0});
    Tick();
    PourRecorder events(*engine, source, destination);
    // Negative angles are clockwise. The destination lies to the right, so the rotations sampled
    // here are below zero.
    events.rotationAt = [&] { return source.GetTransform().Rotation(); };
    int completions = 0;
    PourToTheEnd(source, destination, 2, &completions);

    const std::vector<std::string> order = {"PourStarting", "PourPositionReached", "DrainStarted", "StreamReachedSurface", "FillStarted",
                                            "DrainCompleted", "ReturnStarted", "FillCompleted", "ReturnCompleted", "PourCompleted"};
    EXPECT_EQ(events.order, order);
    // Counted from the start of the drain, the stream lands at frame 6, the drain ends at 31, the
    // fill ends at 33 and the source is back at 46. The target therefore still fills while the
    // source is already on its way home.
    EXPECT_EQ(events.At("PourPositionReached"), 18) << "the move";
    EXPECT_EQ(events.At("StreamReachedSurface") - events.At("DrainStarted"), 6) << "the stream's travel";
    EXPECT_EQ(events.At("DrainCompleted") - events.At("DrainStarted"), 31) << "the drain";
    EXPECT_EQ(events.At("ReturnStarted"), events.At("DrainCompleted"));
    EXPECT_EQ(events.At("FillCompleted") - events.At("ReturnStarted"), 2) << "the recede with the new units counted";
    EXPECT_EQ(events.At("ReturnCompleted") - events.At("ReturnStarted"), 15) << "the return";
    EXPECT_EQ(events.At("PourCompleted"), events.At("ReturnCompleted"));
    ASSERT_EQ(events.drainRotations.size(), 2u);
    EXPECT_NEAR(events.drainRotations[0], -57, 1e-3f) << "a full bottle starts its pour at 57 degrees, turned clockwise to the right";
    EXPECT_NEAR(events.drainRotations[1], -82, 1e-3f) << "and drains to the curve's value at half full";
    EXPECT_FLOAT_EQ(events.sourceFillRatios[0], 1.0f);
    EXPECT_FLOAT_EQ(events.destinationFillRatios["FillStarted"], 0.0f);
    EXPECT_FLOAT_EQ(events.destinationFillRatios["FillCompleted"], 0.0f) << "where this pour's units begin";

    EXPECT_EQ(completions, 1);
    // The pour has to move the units in the colour list and in the layers alike, so both are
    // compared on each side.
    EXPECT_EQ(source.LiquidColors(), (std::vector<Color>{kBlue, kBlue}));
    EXPECT_EQ(source.LiquidLayers().size(), 2u);
    EXPECT_EQ(destination.LiquidColors(), (std::vector<Color>{kRed, kRed}));
    ASSERT_EQ(destination.LiquidLayers().size(), 2u);
    EXPECT_FLOAT_EQ(destination.LiquidLayers()[1]->fillAmount, 0.5f) << "filled to the top of its band";
    EXPECT_EQ(source.GetTransform().Position(), (Vector3{-2, 0, 0}));
    EXPECT_FLOAT_EQ(source.GetTransform().Rotation(), 0);
    EXPECT_FALSE(destination.IsReceivingPour());
    EXPECT_FALSE(source.IsPouring());
}

TEST_F(PourAnimationTest, TheTimelineScalesWithTheUnitsPoured) {
    struct Case {
        int units;
        int travel, drain, fillAfterReturn;
    };
    // Into an empty bottle: travel 6 frames; drain = ramp − travel + units; the recede is what is
    // left of the pour once the drain-fill and the units' own travel are counted, never below 0.
    for (Case c : {Case{1, 6, 20, 4}, Case{2, 6, 31, 2}, Case{4, 6, 44, 0}}) {
        // Counted from the drain's start, one unit drains by frame 20 and is filled by 24, while
        // four units drain and fill by 44 together.
        SCOPED_TRACE(c.units);
        std::vector<Color> full(4, kRed);
        // Each case gets a new pair of bottles, so no units or running sessions carry over from
        // the case before.
        BottleController& source = MakeBottle(full, Vector3{-2, 0, 0});
        BottleController& destination = MakeBottle(Vector3{2, 0, 0});
        Tick();
        PourRecorder events(*engine, source, destination);
        PourToTheEnd(source, destination, c.units);
        EXPECT_EQ(events.At("PourPositionReached"), 18);
        EXPECT_EQ(events.At("StreamReachedSurface") - events.At("DrainStarted"), c.travel);
        EXPECT_EQ(events.At("DrainCompleted") - events.At("DrainStarted"), c.drain);
        EXPECT_EQ(events.At("FillCompleted") - events.At("ReturnStarted"), c.fillAfterReturn);
        EXPECT_EQ(events.At("ReturnCompleted") - events.At("ReturnStarted"), 15);
        EXPECT_EQ(source.UnitCount(), 4 - c.units);
        EXPECT_EQ(destination.UnitCount(), c.units);
        EXPECT_EQ(destination.LiquidLayers().size(), static_cast<size_t>(c.units));
    }
}

TEST_F(PourAnimationTest, ThePourOfNoUnitsStaysAtThePourPosition) {
    BottleController& source = MakeBottle({kRed, kRed}, Vector3{-2, 0, 0});
    BottleController& destination = MakeBottle(Vector3{2, 0, 0});
    Tick();
    PourRecorder events(*engine, source, destination);
    std::vector<float> rotations;
    // A separate connection samples the tilt as the drain ends. The curve is read at 0.5 because
    // two of four units are in the source, and negated because the pour goes to the right.
    auto watch = source.DrainCompleted().Connect([&](const DrainEventArgs&) { rotations.push_back(source.GetTransform().Rotation()); });
    PourToTheEnd(source, destination, 0);
    ASSERT_EQ(rotations.size(), 1u);
    EXPECT_NEAR(rotations[0], -source.pourAngleCurve.Evaluate(0.5f), 1e-3f) << "no tilt beyond the pour position";
    EXPECT_LE(events.At("DrainCompleted") - events.At("DrainStarted"), 1) << "an empty drain timeline";
    // The drain is over within a frame, but the stream still needs its 6 frames to land, and the
    // source holds its pose until then.
    EXPECT_EQ(events.At("ReturnStarted") - events.At("DrainStarted"), 6) << "the return waits only for the stream";
    EXPECT_EQ(source.UnitCount(), 2);
    EXPECT_EQ(destination.UnitCount(), 0);
    EXPECT_EQ(events.At("PourCompleted") >= 0, true);
    EXPECT_FALSE(destination.IsReceivingPour());
}

TEST_F(PourAnimationTest, TheLastUnitsLeaveThroughTheNeckOnTheLeftAtEqualX) {
    // At the same x the pour goes leftwards: tilt, lip and connector on the left.
    BottleController& source = MakeBottle({kRed, kRed}, Vector3{0, -1, 0});
    // Only y differs between the two bottles, so the side cannot follow from their x positions.
    BottleController& destination = MakeBottle(Vector3{0, 1, 0});
    Tick();
    engine::GameObject& left = source.streamConnectorLeft->GetGameObject();
    engine::GameObject& right = source.streamConnectorRight->GetGameObject();
    PourRecorder events(*engine, source, destination);
    // The connector is shown for part of the pour and hidden again by its end, so the flags gather
    // what was seen in any frame.
    bool leftSeen = false, rightSeen = false;
    float largestTilt = 0;
    engine::Task<void> pour = source.ExecutePourAnimationAsync(destination, 2, nullptr);
    for (int i = 0; i < 200 && !pour.IsCompleted(); ++i) {
        Tick();
        leftSeen |= left.ActiveSelf();
        rightSeen |= right.ActiveSelf();
        // Starting from 0, the maximum picks up counter-clockwise angles only; a tilt to the right
        // would leave it at 0 and fail the check for 117.
        largestTilt = std::max(largestTilt, source.GetTransform().Rotation());
        // The source starts with two units, so a count of 1 means that the first has been taken
        // off and the second is draining.
        if (left.ActiveSelf()) {
            EXPECT_EQ(source.UnitCount(), 1) << "only while the last unit drains";
        }
    }
    ASSERT_TRUE(pour.IsCompletedSuccessfully());
    EXPECT_TRUE(leftSeen);
    EXPECT_FALSE(rightSeen);
    EXPECT_FALSE(left.ActiveSelf()) << "hidden after the last unit";
    EXPECT_NEAR(largestTilt, 117, 1e-3f) << "an emptied bottle ends its drain at 117 degrees, counter-clockwise";
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_TRUE(source.LiquidLayers().empty());
    EXPECT_EQ(destination.UnitCount(), 2);
}

TEST_F(PourAnimationTest, HiddenMarkersHideForThePourAndComeBackForTheUnitsStillHidden) {
    BottleController& source = MakeBottle(Vector3{-2, 0, 0});
    // The hidden units go in first and lie at the bottom as layers 0 and 1. The two reds above
    // them are what is poured, so these indices stay valid through the whole pour.
    source.AddLiquid(kHidden, true, 2);
    source.AddLiquid(kRed, false, 2);
    BottleController& destination = MakeBottle(Vector3{2, 0, 0});
    Tick();
    // Looks the layer up again on each call, since the source's list of layers shrinks during the
    // pour.
    auto markerShown = [&](int i) { return source.LiquidLayers()[i]->HiddenSprite()->GetGameObject().ActiveSelf(); };
    ASSERT_TRUE(markerShown(0));
    ASSERT_TRUE(markerShown(1));

    // One sample per stage: the markers must be gone when the pour position is reached, still gone
    // as the return starts, and back once it has ended.
    std::vector<bool> atReach, atReturnStart, atReturnEnd;
    auto sample = [&](std::vector<bool>& into) {
        for (int i = 0; i < 2; ++i) into.push_back(markerShown(i));
    };
    auto a = source.PourPositionReached().Connect([&](const PourEventArgs&) { sample(atReach); });
    auto b = source.ReturnStarted().Connect([&](const PourEventArgs&) { sample(atReturnStart); });
    auto c = source.ReturnCompleted().Connect([&](const PourEventArgs&) { sample(atReturnEnd); });
    PourToTheEnd(source, destination, 2);
    EXPECT_EQ(atReach, (std::vector<bool>{false, false}));
    EXPECT_EQ(atReturnStart, (std::vector<bool>{false, false}));
    EXPECT_EQ(atReturnEnd, (std::vector<bool>{true, true}));
    // Hiding the markers is a matter of display: the units themselves keep their hidden state
    // throughout.
    EXPECT_EQ(source.LiquidStates(), (std::vector<bool>{true, true}));
}

TEST_F(PourAnimationTest, ASourceStillBeingFilledPoursTheIncomingColour) {
    BottleController& first = MakeBottle({kRed, kRed}, Vector3{-4, 0, 0});
    BottleController& middle = MakeBottle(Vector3{0, 0, 0});
    BottleController& last = MakeBottle(Vector3{4, 0, 0});
    Tick();
    engine::Task<void> in = first.ExecutePourAnimationAsync(middle, 2, nullptr);
    // Two frames in, the first bottle is still on its 18-frame move, so the middle one holds
    // nothing yet and its red is only pending.
    Tick(2);
    ASSERT_TRUE(middle.IsEmpty());
    EXPECT_EQ(middle.GetTopColorIncludingPending(), kRed);
    // The session is made directly on the receiver, without an animation, to look at the colour it
    // picks. The middle bottle has no unit of its own, so the colour has to come from the pending
    // ones.
    std::shared_ptr<PourSession> session = last.PourReceiver()->CreateSession(middle, 1);
    EXPECT_EQ(session->PourColor, kRed);
    // No animation drives this session, so the test ends it by hand.
    last.PourReceiver()->OnSessionFillComplete(*session);
}

TEST_F(PourAnimationTest, APourIntoABottleWithoutAReceiverFailsAndStillEndsAtRest) {
    BottleController& source = MakeBottle({kRed}, Vector3{-2, 0, 0});
    BottleController& destination = MakeBottle(Vector3{2, 0, 0});
    Tick();
    destination.PourReceiver()->SetEnabled(false);
    int completions = 0;
    engine::Task<void> pour = source.ExecutePourAnimationAsync(destination, 1, [&] { ++completions; });
    // There is no Tick between the call and these checks: the failure, the completion callback and
    // the reset to rest all happen inside the call.
    EXPECT_TRUE(pour.IsFaulted());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(source.IsPouring());
    EXPECT_EQ(source.GetTransform().Position(), (Vector3{-2, 0, 0}));
}

TEST_F(PourAnimationTest, ADestroyedDestinationEndsThePourAtRest) {
    BottleController& source = MakeBottle({kRed, kRed}, Vector3{-2, 0, 0});
    BottleController& destination = MakeBottle(Vector3{2, 0, 0});
    Tick();
    int completions = 0;
    engine::Task<void> pour = source.ExecutePourAnimationAsync(destination, 2, [&] { ++completions; });
    // Past the 18-frame move and the 6 frames of the stream's travel, but well before the 31-frame
    // drain is over, so the destination disappears in mid-flow.
    Tick(30);
    // Destroys the parent object when the bottle has one, so that the whole hierarchy goes and not
    // just the bottle's own object.
    engine->Destroy(destination.GetGameObject().GetTransform().Parent() ? &destination.GetTransform().Parent()->GetGameObject()
                                                                        : &destination.GetGameObject());
    // Leaves ample time for the 15-frame return. The callback must still run exactly once,
    // although the task does not count as successful.
    Tick(60);
    EXPECT_TRUE(pour.IsCompleted());
    EXPECT_FALSE(pour.IsCompletedSuccessfully());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(source.IsPouring());
    EXPECT_EQ(source.GetTransform().Position(), (Vector3{-2, 0, 0}));
}

}  // namespace
}  // namespace parlor::liquidsort
