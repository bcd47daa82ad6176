/*
 * Checks a bottle's controller from its stored units up to its animations: layers and colours,
 * capacity limits, hidden units, in-place fills, selection lifts, pour timing and geometry, waves
 * and stream connectors. Units are listed from the bottom up, and each normally has a layer whose
 * fill amount is the height of its top as a fraction of the bottle. Asynchronous calls return a
 * task that moves on as frames are ticked, so the tests look at the state right after the call,
 * midway and after the end. Fake receivers and replacement pour animations isolate the controller
 * from the real pour.
 */
#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "BottleFixture.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Console.h"
#include "engine/tween/Ease.h"
#include "engine/world/MeshRenderer2D.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::liquidsort {
namespace {

using engine::Color;
using engine::Vector3;
using test::kBlue;
using test::kGreen;
using test::kHidden;
using test::kRed;
using test::kYellow;

class BottleControllerTest : public test::BottleTest {};

// The sorting group orders the bottle as a whole, apart from the OrderInLayer of each liquid layer
// inside it.
int SortingOrder(const BottleController& bottle) { return bottle.GetComponent<engine::SortingGroup>()->SortingOrder(); }

TEST_F(BottleControllerTest, EachUnitIsALayerFilledToItsCumulativeTopAndDrawnBelowTheOneUnder) {
    BottleController& bottle = MakeBottle({kRed, kBlue, kBlue, kYellow});
    const std::vector<LiquidController*> layers = bottle.LiquidLayers();
    ASSERT_EQ(layers.size(), 4u);
    // Only unit 1 has its own colour directly above it. Unit 2 is the same blue but lies under
    // yellow, and unit 3 has nothing above it.
    const bool sameAbove[] = {false, true, false, false};
    for (size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(i);
        // Four units fill the bottle, so the tops lie at 0.25, 0.5, 0.75 and 1, while the draw
        // order falls from 10 at the bottom to 7 at the top.
        EXPECT_FLOAT_EQ(layers[i]->fillAmount, 0.25f * static_cast<float>(i + 1));
        EXPECT_EQ(layers[i]->Renderer()->OrderInLayer(), 10 - static_cast<int>(i));
        EXPECT_EQ(layers[i]->liquidColor, bottle.LiquidColors()[i]);
        EXPECT_EQ(layers[i]->showEllipse, i == 3) << "the ellipse only on the visible top";
        EXPECT_EQ(layers[i]->sameColorAbove, sameAbove[i]);
        EXPECT_FLOAT_EQ(layers[i]->spriteHeight, 3.5f);
        EXPECT_FALSE(layers[i]->Renderer()->Indices().empty()) << "pushed at once";
    }
    EXPECT_EQ(bottle.VisibleTopIndex(), 3);
    EXPECT_TRUE(bottle.IsFull());
    EXPECT_FALSE(bottle.HasSpace());
    EXPECT_FLOAT_EQ(bottle.FillRatio(), 1);
}

TEST_F(BottleControllerTest, ALayerAtTheVisibilityThresholdIsNeverTheVisibleTop) {
    BottleController& bottle = MakeBottle({kRed, kBlue, kGreen});
    std::vector<LiquidController*> layers = bottle.LiquidLayers();
    // A fill equal to the threshold does not count as visible, so the top falls back to unit 1.
    // The 0.0011 set further down is just above the threshold and counts again.
    layers[2]->fillAmount = BottleController::LiquidVisibilityThreshold;
    // The fill amount was changed directly on the layer, so the visible top and the ellipse flags
    // have to be recomputed by this call.
    bottle.UpdateEllipseVisibility(false);
    EXPECT_EQ(bottle.VisibleTopIndex(), 1);
    EXPECT_TRUE(layers[1]->showEllipse);
    EXPECT_FALSE(layers[2]->showEllipse);
    layers[2]->fillAmount = 0.0011f;
    bottle.UpdateEllipseVisibility(false);
    EXPECT_EQ(bottle.VisibleTopIndex(), 2);
    layers[2]->GetGameObject().SetActive(false);
    bottle.UpdateEllipseVisibility(false);
    EXPECT_EQ(bottle.VisibleTopIndex(), 1) << "an inactive layer is not seen either";
}

// The queries on an empty bottle answer with neutral values instead of failing: the clear colour,
// a count of 0, index -1 and a null layer. Callers have to allow for these, above all before using
// the index or the pointer.
TEST_F(BottleControllerTest, AnEmptyBottleHasNoTop) {
    BottleController& bottle = MakeBottle();
    EXPECT_TRUE(bottle.IsEmpty());
    EXPECT_EQ(bottle.GetTopColor(), Color::Clear());
    EXPECT_EQ(bottle.GetTopColorCount(), 0);
    EXPECT_EQ(bottle.VisibleTopIndex(), -1);
    EXPECT_EQ(bottle.GetTopLiquidLayer(), nullptr);
    EXPECT_TRUE(bottle.LiquidLayers().empty());
    EXPECT_EQ(bottle.GetTopColorIncludingPending(), Color::Clear());
    Tick();
    EXPECT_EQ(bottle.VisibleTopIndex(), -1);
}

TEST_F(BottleControllerTest, TheTopRunCountsMatchingColoursWhateverTheirAlpha) {
    Color faintBlue = kBlue;
    faintBlue.a = 0.2f;
    // The run is counted downwards from the top: blue, faint blue and blue match, and red ends it
    // at 3.
    BottleController& bottle = MakeBottle({kRed, kBlue, faintBlue, kBlue});
    EXPECT_EQ(bottle.GetTopColorCount(), 3);
    EXPECT_EQ(bottle.GetTopColor(), kBlue);
    EXPECT_TRUE(bottle.LiquidLayers()[1]->sameColorAbove) << "alpha does not part two units";

    // Only red, green and blue are compared. That makes clear equal to opaque black, while a
    // difference of 0.001 in a single channel is enough to part two colours.
    const struct {
        Color a, b;
        bool match;
    } cases[] = {
        {kBlue, faintBlue, true},
        {{0.5f, 0.5f, 0.5f, 1}, {0.5f + 1e-8f, 0.5f, 0.5f, 1}, true},
        {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.501f, 1}, false},
        {Color::Clear(), {0, 0, 0, 1}, true},
        {kRed, kBlue, false},
    };
    for (const auto& c : cases) EXPECT_EQ(BottleController::ColorsMatch(c.a, c.b), c.match);
}

TEST_F(BottleControllerTest, AnEmptyBottleBeingFilledShowsTheIncomingColour) {
    BottleController& bottle = MakeBottle();
    test::FakeReceiver receiver;
    bottle.SetMultiPourReceiver(&receiver);
    // The incoming colour alone is not enough. It is reported only once the receiver also has
    // units pending.
    receiver.incoming = kGreen;
    EXPECT_EQ(bottle.GetTopColorIncludingPending(), Color::Clear()) << "nothing pending";
    receiver.pending = 2;
    EXPECT_EQ(bottle.GetTopColorIncludingPending(), kGreen);
    // The receiver still has 2 units of green pending here, yet the bottle's own red takes
    // precedence.
    bottle.AddLiquid(kRed, false, 1);
    EXPECT_EQ(bottle.GetTopColorIncludingPending(), kRed) << "its own top first";
}

TEST_F(BottleControllerTest, RemovingMoreThanTheBottleHoldsRemovesWhatIsThereAndSaysSo) {
    BottleController& bottle = MakeBottle({kRed, kBlue, kGreen});
    // Captures what the bottle logs from here on, so the test can tell a silent removal from one
    // that reports a shortfall.
    engine::ConsoleCapture console;
    bottle.RemoveTopLiquid(2);
    EXPECT_EQ(bottle.UnitCount(), 1);
    EXPECT_EQ(console.Count(engine::LogType::Error), 0u);
    // One unit is left of the three, so of the 6 asked for 1 is removed and 5 are reported. States
    // and layers must empty together with the colours.
    bottle.RemoveTopLiquid(6);
    EXPECT_TRUE(bottle.IsEmpty());
    EXPECT_TRUE(bottle.LiquidStates().empty());
    EXPECT_TRUE(bottle.LiquidLayers().empty());
    EXPECT_TRUE(console.Contains("RemoveTopLiquid: 6 units asked, 1 present; 5 not removed"));
    // A negative count must not add units or disturb the empty bottle.
    bottle.RemoveTopLiquid(-2);
    EXPECT_TRUE(bottle.IsEmpty());
}

TEST_F(BottleControllerTest, AddingPastTheCapacityKeepsWhatFitsAndSaysSo) {
    BottleController& bottle = MakeBottle({kRed});
    engine::ConsoleCapture console;
    // One unit plus two makes three, which still fits and logs no error.
    bottle.AddLiquid(kBlue, true, 2);
    EXPECT_EQ(console.Count(engine::LogType::Error), 0u);
    // With three of four places taken there is room for 1, so one green unit goes in and the other
    // 2 are reported. The states list then keeps the hidden flag of each unit in the same order as
    // the colours.
    bottle.AddLiquid(kGreen, false, 3);
    EXPECT_EQ(bottle.UnitCount(), 4);
    EXPECT_EQ(bottle.LiquidColors().back(), kGreen);
    EXPECT_EQ(bottle.LiquidStates(), (std::vector<bool>{false, true, true, false}));
    EXPECT_TRUE(console.Contains("AddLiquid: 3 units asked, room for 1; 2 not added"));
}

TEST_F(BottleControllerTest, HiddenUnitsShowTheirMarkersWhereTheirBandsAre) {
    BottleController& bottle = MakeBottle();
    bottle.AddLiquid(kHidden, true, 2);
    bottle.AddLiquid(kRed, false, 1);
    const auto layers = bottle.LiquidLayers();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::SpriteRenderer* marker = layers[i]->HiddenSprite();
        EXPECT_EQ(marker->GetGameObject().ActiveSelf(), i < 2);
        if (i < 2) {
            // The middle of a band is the liquid's bottom at -1.5 plus its share of the 3.5
            // height. Band 0 gives -1.5 + 0.4375 = -1.0625 and band 1 gives -1.5 + 1.3125 =
            // -0.1875.
            const float middle = -1.5f + 3.5f * 0.25f * (static_cast<float>(i) + 0.5f);
            EXPECT_NEAR(marker->GetTransform().Position().y, middle, 1e-4f);
        }
    }
    // The markers are switched off as a group, but switching them on again must skip unit 2, which
    // was never hidden.
    bottle.EnableHiddenSprites(false);
    EXPECT_FALSE(layers[0]->HiddenSprite()->GetGameObject().ActiveSelf());
    bottle.EnableHiddenSprites(true);
    EXPECT_TRUE(layers[1]->HiddenSprite()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(layers[2]->HiddenSprite()->GetGameObject().ActiveSelf()) << "only hidden units";
}

TEST_F(BottleControllerTest, RevealsGiveTheUnitsTheirColours) {
    BottleController& bottle = MakeBottle();
    bottle.AddLiquid(kHidden, true, 3);
    // Reveals the top two of three hidden units. The stored states and colours change at once,
    // before a frame has passed, while the colour of the drawn layers is checked after the
    // animation.
    engine::Task<void> top = bottle.RevealTopItem(kRed, 2);
    EXPECT_EQ(bottle.LiquidStates(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(bottle.LiquidColors()[1], kRed);
    EXPECT_TRUE(bottle.LiquidLayers()[2]->HiddenParticles()->GetGameObject().ActiveSelf()) << "the top reveal plays particles";
    Tick(20);
    EXPECT_TRUE(top.IsCompletedSuccessfully());
    EXPECT_EQ(bottle.LiquidLayers()[1]->liquidColor, kRed);
    // The bottom unit was not among the two revealed, so its layer keeps the hidden colour.
    EXPECT_EQ(bottle.LiquidLayers()[0]->liquidColor, kHidden);

    engine::Task<void> one = bottle.RevealItem(kBlue, 0);
    // Revealing a single unit by index plays no particles, unlike the reveal from the top.
    EXPECT_FALSE(bottle.LiquidLayers()[0]->HiddenParticles()->GetGameObject().ActiveSelf());
    Tick(20);
    EXPECT_TRUE(one.IsCompletedSuccessfully());
    EXPECT_EQ(bottle.LiquidLayers()[0]->liquidColor, kBlue);

    engine::ConsoleCapture console;
    // An index outside the bottle gives a task that is already complete and a console message, so
    // a caller that awaits it is neither blocked nor thrown at.
    EXPECT_TRUE(bottle.RevealItem(kBlue, 5).IsCompletedSuccessfully());
    EXPECT_TRUE(console.Contains("RevealItem: no unit 5"));
}

TEST_F(BottleControllerTest, PrepareFillLayerAppendsABandOnTopOfTheUnitBelow) {
    BottleController& bottle = MakeBottle({kRed, kBlue});
    // The -1 stands for no given fill. The band then starts at the top of the unit below, 2 * 0.25
    // = 0.5, and so has no height of its own yet. It is counted as a unit straight away.
    LiquidController* empty = bottle.PrepareFillLayer(kGreen, -1, true);
    EXPECT_FLOAT_EQ(empty->fillAmount, 0.5f) << "an empty band on top of the unit below";
    EXPECT_EQ(empty->Renderer()->OrderInLayer(), 8);
    EXPECT_EQ(bottle.UnitCount(), 3);
    EXPECT_EQ(bottle.VisibleTopIndex(), 2) << "the empty band carries the top, at the surface of the unit below";
    EXPECT_FALSE(bottle.LiquidLayers()[1]->showEllipse);
    // A fill of zero or more is taken as it stands, here 0.6. The draw order still follows the
    // index: 10 - 3 = 7.
    LiquidController* exact = bottle.PrepareFillLayer(kGreen, 0.6f, true);
    EXPECT_FLOAT_EQ(exact->fillAmount, 0.6f);
    EXPECT_EQ(exact->Renderer()->OrderInLayer(), 7);
    EXPECT_EQ(bottle.VisibleTopIndex(), 3);
    EXPECT_TRUE(bottle.LiquidLayers()[2]->sameColorAbove);

    // Destroying a layer takes it out of the layer list and moves the ellipse down, but leaves its
    // stored colour behind.
    bottle.DestroyLiquidLayer(exact);
    EXPECT_EQ(bottle.LiquidLayers().size(), 3u);
    EXPECT_FALSE(exact->GetGameObject().ActiveSelf()) << "out of the picture at once";
    EXPECT_EQ(bottle.VisibleTopIndex(), 2);
    EXPECT_TRUE(bottle.LiquidLayers()[2]->showEllipse);
    bottle.DestroyLiquidLayer(nullptr);
    EXPECT_EQ(bottle.LiquidLayers().size(), 3u);
    // Brings the colours back in line with the layers: four units were stored while only three
    // layers remained, and this drops the fourth unit without touching a layer.
    bottle.RemoveTopLiquidLogical();
    EXPECT_EQ(bottle.UnitCount(), 3) << "the colour of the destroyed layer is the caller's to drop";
    // The destroyed layer must not come back as the top once a frame has passed.
    Tick();
    EXPECT_EQ(bottle.GetTopLiquidLayer(), bottle.LiquidLayers()[2]);
}

TEST_F(BottleControllerTest, FillingInPlaceRaisesTheNewBandsOverTheDuration) {
    BottleController& bottle = MakeBottle({kRed});
    // The new layers exist as soon as the call returns, but with a fill of 0, so the old unit 0
    // remains the visible top until they rise.
    engine::Task<void> fill = bottle.AddLiquidInPlaceAsync(kBlue, false, 2, 0.3f);
    std::vector<LiquidController*> layers = bottle.LiquidLayers();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[1]->fillAmount, 0.0f);
    EXPECT_EQ(layers[2]->fillAmount, 0.0f);
    EXPECT_EQ(bottle.VisibleTopIndex(), 0);
    // The fill lasts 0.3 s, which is 18 frames. After 10 the first new band has risen above the
    // red at 0.25 without passing its own top at 0.5, and after 20 the fill is over.
    Tick(10);
    EXPECT_GT(layers[1]->fillAmount, 0.25f);
    EXPECT_LE(layers[1]->fillAmount, 0.5f);
    EXPECT_FALSE(fill.IsCompleted());
    Tick(10);
    EXPECT_TRUE(fill.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(layers[1]->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(layers[2]->fillAmount, 0.75f);
    EXPECT_EQ(bottle.VisibleTopIndex(), 2);

    // The drain works the other way round: the bands sink first and the units are dropped at the
    // end, so UnitCount stays at 3 while the animation runs.
    engine::Task<void> drain = bottle.RemoveTopLiquidInPlaceAsync(2, 0.3f);
    Tick(10);
    EXPECT_EQ(bottle.UnitCount(), 3) << "the units go when the drain ends";
    EXPECT_LT(layers[2]->fillAmount, 0.75f);
    Tick(10);
    EXPECT_TRUE(drain.IsCompletedSuccessfully());
    EXPECT_EQ(bottle.UnitCount(), 1);
    EXPECT_EQ(bottle.LiquidLayers().size(), 1u);

    // A count of zero needs no animation, so both calls return finished tasks and change nothing.
    EXPECT_TRUE(bottle.AddLiquidInPlaceAsync(kBlue, false, 0, 0.3f).IsCompletedSuccessfully());
    EXPECT_TRUE(bottle.RemoveTopLiquidInPlaceAsync(0, 0.3f).IsCompletedSuccessfully());
    EXPECT_EQ(bottle.UnitCount(), 1);
}

TEST_F(BottleControllerTest, TheLiftRisesPointThreeOverTwelveFramesAndLowersBack) {
    BottleController& bottle = MakeBottle(Vector3{2, -1, 0});
    int rising = 0, lowering = 0;
    auto up = bottle.BottleStartsRising().Connect([&] { ++rising; });
    auto down = bottle.BottleStartsLowering().Connect([&] { ++lowering; });
    // The rising event and the raised sorting order belong to the call itself and are checked
    // before the first tick.
    engine::Task<void> lift = bottle.SetSelectedAsync(true);
    EXPECT_EQ(rising, 1);
    EXPECT_EQ(SortingOrder(bottle), 100) << "raised above its neighbours";
    std::vector<float> heights;
    // The loop may run for 14 frames but stops when the task ends, so the number of recorded
    // heights is the length of the lift.
    for (int frame = 0; frame < 14 && !lift.IsCompleted(); ++frame) {
        Tick();
        // The bottle rests at y = -1, so adding 1 turns its position into the height of the lift.
        heights.push_back(bottle.GetTransform().Position().y + 1);
    }
    ASSERT_TRUE(lift.IsCompletedSuccessfully());
    ASSERT_EQ(heights.size(), 12u) << "12 frames of lift";
    EXPECT_FLOAT_EQ(heights.back(), 0.3f);
    // Index 5 is the sixth of 12 frames, half of the time. OutQuad gives 0.75 there, so the height
    // should be near 0.225 rather than the 0.15 of a linear lift.
    const float half = heights[5];
    EXPECT_NEAR(half, 0.3f * engine::Evaluate(engine::Ease::OutQuad, 0.5f), 0.03f) << "eased out";
    EXPECT_TRUE(bottle.IsSelected());

    engine::Task<void> lower = bottle.SetSelectedAsync(false);
    EXPECT_EQ(lowering, 1);
    // One frame more than the 12 of the lift. The bottle must be back at its starting height with
    // its normal sorting order.
    Tick(13);
    EXPECT_TRUE(lower.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(bottle.GetTransform().Position().y, -1);
    EXPECT_EQ(SortingOrder(bottle), 0);
    EXPECT_FALSE(bottle.IsSelected());
}

TEST_F(BottleControllerTest, ANewerLiftReplacesTheOlderAndACancelLeavesTheBottleWhereItStands) {
    BottleController& bottle = MakeBottle();
    engine::Task<void> first = bottle.SetSelectedAsync(true);
    Tick(6);
    const float midway = bottle.GetTransform().Position().y;
    ASSERT_GT(midway, 0);
    // Lowering begins while the bottle is still on its way up. The older task must finish without
    // an error, so whoever awaits it carries on, and the bottle must not jump before the next
    // frame.
    engine::Task<void> second = bottle.SetSelectedAsync(false);
    EXPECT_TRUE(first.IsCompletedSuccessfully()) << "ended quietly";
    EXPECT_FLOAT_EQ(bottle.GetTransform().Position().y, midway);
    Tick(13);
    EXPECT_FLOAT_EQ(bottle.GetTransform().Position().y, 0);

    bottle.SetSelected(true);
    Tick(5);
    const float stopped = bottle.GetTransform().Position().y;
    // Cancelling clears the selection but does not lower the bottle. The 20 ticks that follow show
    // that no animation is still moving it.
    bottle.CancelSelection();
    EXPECT_FALSE(bottle.IsSelected());
    Tick(20);
    EXPECT_FLOAT_EQ(bottle.GetTransform().Position().y, stopped);
}

TEST_F(BottleControllerTest, TheRestingPlaceOfALiftedBottleIsUnlifted) {
    BottleController& bottle = MakeBottle(Vector3{1, 1, 0});
    bottle.SetSelected(true);
    Tick(14);
    // The y of 1.3 is the new resting height of 1 plus the lift of 0.3. UpdateOriginalPosition has
    // to take the lift off again, or the bottle would later come to rest too high.
    bottle.GetTransform().SetPosition({4, 1.3f, 0});  // its platform moved
    bottle.GetTransform().SetRotation(5);
    bottle.UpdateOriginalPosition();
    EXPECT_FLOAT_EQ(bottle.OriginalPosition().x, 4);
    EXPECT_FLOAT_EQ(bottle.OriginalPosition().y, 1);
    EXPECT_FLOAT_EQ(bottle.OriginalRotation(), 5);
}

TEST_F(BottleControllerTest, PourTimesFollowTheRamp) {
    BottleController& destination = MakeBottle();
    // Counts of zero or less take no time, and each further unit adds less than the one before:
    // 25, then 10, 7 and 4 frames. From four units on the time stays at 46.
    const struct {
        int units, frames;
    } ramp[] = {{-1, 0}, {0, 0}, {1, 25}, {2, 35}, {3, 42}, {4, 46}, {5, 46}, {9, 46}};
    for (const auto& r : ramp) EXPECT_FLOAT_EQ(destination.GetPourDuration(r.units), r.frames * kFrame) << r.units << " units";

    // Two units into the empty bottle.
    EXPECT_FLOAT_EQ(destination.GetStreamDistance(), 6);
    EXPECT_FLOAT_EQ(destination.GetStreamTravelDuration(), 6 * kFrame);
    // The parts fit into the 35 frames of a two-unit pour in two ways: 6 frames of travel plus 29
    // of filling, and 31 of draining plus 4 for the stream to recede. Changing one of these times
    // means keeping both sums.
    EXPECT_FLOAT_EQ(destination.GetDrainFillDuration(2), 29 * kFrame);
    EXPECT_FLOAT_EQ(destination.GetDrainDuration(2), 31 * kFrame);
    EXPECT_FLOAT_EQ(destination.GetStreamRecedeDuration(2), 4 * kFrame);
    destination.AddLiquid(kRed, false, 2);
    EXPECT_FLOAT_EQ(destination.GetStreamDistance(), 4) << "a fuller bottle is nearer the neck";
    EXPECT_FLOAT_EQ(destination.PourMoveDuration(), 18 * kFrame);
    EXPECT_FLOAT_EQ(destination.PourReturnDuration(), 15 * kFrame);
    EXPECT_FLOAT_EQ(destination.SelectionLiftDuration(), 12 * kFrame);
    // Despite its name this is the time the stream needs for one unit of distance, so a larger
    // value makes it slower: a distance of 6 takes 6 frames.
    EXPECT_FLOAT_EQ(destination.StreamSpeed(), kFrame);
}

TEST_F(BottleControllerTest, TheTiltFollowsTheAngleCurve) {
    BottleController& left = MakeBottle(Vector3{-2, 0, 0});
    BottleController& right = MakeBottle(Vector3{2, 0, 0});
    // The curve is straight between its keys, so 0.5 lies halfway between 87 and 77 degrees at 82.
    // Ratios outside 0 to 1 take the value of the nearest end.
    const struct {
        float ratio, degrees;
    } keys[] = {{0, 117}, {0.2f, 97}, {0.4f, 87}, {0.6f, 77}, {0.8f, 57}, {1, 57}, {0.5f, 82}, {-1, 117}, {2, 57}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.ratio);
        EXPECT_NEAR(left.pourAngleCurve.Evaluate(k.ratio), k.degrees, 1e-3f);
        EXPECT_NEAR(left.CalculatePourRotation(right, k.ratio), -k.degrees, 1e-3f) << "pouring rightwards turns clockwise";
        EXPECT_NEAR(right.CalculatePourRotation(left, k.ratio), k.degrees, 1e-3f);
    }
    BottleController& same = MakeBottle(Vector3{2, 3, 0});
    EXPECT_GT(same.CalculatePourRotation(right, 1), 0) << "at the same x the pour goes leftwards";
}

TEST_F(BottleControllerTest, ThePourPutsTheSourcesLipBesideAndAboveTheDestinationsNeck) {
    BottleController& destination = MakeBottle(Vector3{0, -1, 0});
    for (float x : {-3.0f, 3.0f}) {
        SCOPED_TRACE(x);
        BottleController& source = MakeBottle(Vector3{x, -1, 0.25f});
        // The side on which the source stands, -1 for left and 1 for right. It mirrors the
        // expected offsets so that one set of checks serves both directions.
        const float side = x < 0 ? -1.0f : 1.0f;
        const float angle = source.CalculatePourRotation(destination, 0.5f);
        const Vector3 at = source.CalculatePourPosition(destination, angle);
        // The lower lip of the tilted source, (neck.x - side * 0.3, neck.y - 0.2) locally.
        const float r = angle * 3.14159265f / 180;
        // The lip in the source's own coordinates, before the tilt. The neck is 2.5 above the
        // bottle's origin, which also explains the world height of -1 + 2.5 = 1.5 checked below.
        const float lx = -side * 0.3f, ly = 2.5f - 0.2f;
        // Turns the local lip point by the pour angle and adds the source's position, so the check
        // covers where the liquid leaves the tilted bottle and not just where its origin is.
        const Vector3 lip{at.x + std::cos(r) * lx - std::sin(r) * ly, at.y + std::sin(r) * lx + std::cos(r) * ly, at.z};
        const Vector3 neck = destination.GetNeckWorldPosition();
        EXPECT_NEAR(neck.y, 1.5f, 1e-5f);
        EXPECT_NEAR(lip.x - neck.x, side * 0.2f, 1e-4f);
        EXPECT_NEAR(lip.y - neck.y, 0.3f, 1e-4f);
        // The depth comes from the source's own z, lowered by 0.5 for the pour.
        EXPECT_NEAR(at.z, 0.25f - 0.5f, 1e-5f);
    }
    // A quarter turn sends the bottle's upward axis to world -x. The surface at half fill is -1.5
    // + 1.75 = 0.25 above the origin, so it appears at x = -0.25, and the full mark at a height of
    // 2 appears at x = -2.
    destination.GetTransform().SetRotation(90);
    const Vector3 surface = destination.GetLiquidSurfaceWorldPosition(0.5f);
    EXPECT_NEAR(surface.x, -0.25f, 1e-4f) << "turned with the bottle";
    EXPECT_NEAR(destination.GetSurfaceCenterWorldPosition(0.5f).x, -0.25f - 0.07f * 3.5f, 1e-4f);
    EXPECT_NEAR(destination.GetLiquidSurfaceWorldPosition(3).x, -2, 1e-4f) << "clamped to the full mark";
}

TEST_F(BottleControllerTest, ALiftedBottleIsPouredFromWhereItStandsAndEndsAtRest) {
    BottleController& source = MakeBottle({kRed, kRed}, Vector3{-2, 0, 0});
    BottleController& destination = MakeBottle(Vector3{2, 0, 0});
    source.SetSelected(true);
    Tick(6);
    const Vector3 lifted = source.GetTransform().Position();
    ASSERT_GT(lifted.y, 0);

    Vector3 startedAt;
    bool pouringInside = false;
    int boostInside = 0;
    // Stands in for the real pour. It notes the state it is started in, then leaves the source
    // moved and tilted, so that any return to rest must come from ExecutePourAnimationAsync
    // itself.
    source.SetPourAnimation([&](BottleController& from, BottleController& to, int units) -> engine::Task<void> {
        startedAt = from.GetTransform().Position();
        pouringInside = from.IsPouring();
        boostInside = SortingOrder(from);
        EXPECT_EQ(&to, &destination);
        EXPECT_EQ(units, 2);
        from.GetTransform().SetPosition(from.CalculatePourPosition(to, -57));
        from.GetTransform().SetRotation(-57);
        co_await engine::DelayFrames(5);
    });
    int completions = 0;
    engine::Task<void> pour = source.ExecutePourAnimationAsync(destination, 2, [&] { ++completions; });
    EXPECT_FALSE(source.IsSelected()) << "the lift is cancelled";
    EXPECT_EQ(startedAt, lifted) << "from where it stands";
    EXPECT_TRUE(pouringInside);
    EXPECT_EQ(boostInside, 100);

    // The refused pour would add 10 to the counter. The final count of 1 shows that its callback
    // is not called, so a caller cannot rely on the callback to learn of a refusal.
    engine::Task<void> ignored = source.ExecutePourAnimationAsync(destination, 1, [&] { completions += 10; });
    EXPECT_TRUE(ignored.IsCompletedSuccessfully()) << "a bottle that is pouring ignores another pour";

    Tick(10);
    EXPECT_TRUE(pour.IsCompletedSuccessfully());
    EXPECT_EQ(completions, 1);
    // The pour started from the lifted position, but the bottle returns to the place it had before
    // it was selected.
    EXPECT_EQ(source.GetTransform().Position(), (Vector3{-2, 0, 0})) << "at the unlifted resting place";
    EXPECT_FLOAT_EQ(source.GetTransform().Rotation(), 0);
    EXPECT_EQ(SortingOrder(source), 0);
    EXPECT_FALSE(source.IsPouring());
}

TEST_F(BottleControllerTest, AFailedPourStillEndsAtRestAndReportsTheFailure) {
    BottleController& source = MakeBottle({kRed}, Vector3{-2, 0, 0});
    BottleController& destination = MakeBottle(Vector3{2, 0, 0});
    // Tilts the source and then fails one frame later, so the error arises while the pour is under
    // way and not during the call that starts it.
    source.SetPourAnimation([](BottleController& from, BottleController&, int) -> engine::Task<void> {
        from.GetTransform().SetRotation(-90);
        co_await engine::NextFrame();
        throw std::runtime_error("stream broke");
    });
    int completions = 0;
    engine::Task<void> pour = source.ExecutePourAnimationAsync(destination, 1, [&] { ++completions; });
    Tick(2);
    // The failure stays visible in the task, yet the cleanup still runs: the completion callback
    // is called once, the rotation is reset and the bottle is free to pour again.
    EXPECT_TRUE(pour.IsFaulted());
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(source.GetTransform().Rotation(), 0);
    EXPECT_FALSE(source.IsPouring());
}

TEST_F(BottleControllerTest, TheWaveIsHandedToTheLayersEveryFrameItRuns) {
    BottleController& bottle = MakeBottle({kRed, kBlue, kGreen});
    WaveController* wave = bottle.waveController.Get();
    wave->enableRandomization = false;
    Tick();
    wave->TriggerWave(1);
    Tick();
    const auto layers = bottle.LiquidLayers();
    // Read in the same frame in which the bottle passed the wave on, so the values can be compared
    // with those of the layers directly.
    const float amplitude = wave->CurrentAmplitude(), phase = wave->Phase();
    // The amplitude has to exceed the cap of 0.05, otherwise the checks on the lower layers could
    // not tell a capped wave from a full one.
    ASSERT_GT(amplitude, 0.05f);
    EXPECT_FLOAT_EQ(layers[2]->waveOffset, amplitude) << "the visible top takes the whole wave";
    EXPECT_FLOAT_EQ(layers[2]->wavePhase, phase);
    EXPECT_FLOAT_EQ(layers[2]->waveAmplitudeRatio, 0.3f);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(layers[i]->waveOffset, 0.05f) << "lower surfaces are capped";
        // Each lower layer runs 1.2 further ahead per index, so layer 0 has the phase of the wave
        // and layer 1 that phase plus 1.2. Their surfaces do not move in step.
        EXPECT_FLOAT_EQ(layers[i]->wavePhase, phase + 1.2f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(layers[i]->waveAmplitudeRatio, 0.15f);
    }
    // After another frame the offset must also have reached the material properties of the
    // renderer, beyond the fields of the layer.
    Tick();
    EXPECT_NE(layers[2]->Renderer()->PropertyBlock().GetFloat(engine::MaterialPropertyBlock::PropertyToId("_WaveOffset")), 0.0f);

    // Stopping has to write zeros to the layers. If the bottle merely ceased to update them, they
    // would stay frozen at their last offset.
    wave->StopWaves();
    Tick(2);
    for (LiquidController* layer : layers) EXPECT_EQ(layer->waveOffset, 0.0f) << "the stop reaches the layers once";
}

TEST_F(BottleControllerTest, WhileReceivingTheBottleLeavesItsLayersToTheReceiver) {
    BottleController& bottle = MakeBottle({kRed, kBlue});
    test::FakeReceiver receiver;
    bottle.SetMultiPourReceiver(&receiver);
    // The wave runs, but while the receiver is active the bottle must not write to its layers, so
    // the offset stays at 0. One tick after the receiver goes idle the same wave arrives.
    receiver.active = true;
    EXPECT_TRUE(bottle.IsReceivingPour());
    bottle.waveController->TriggerWave(1);
    Tick(2);
    EXPECT_EQ(bottle.LiquidLayers()[1]->waveOffset, 0.0f);
    receiver.active = false;
    Tick();
    EXPECT_GT(bottle.LiquidLayers()[1]->waveOffset, 0.0f);
}

TEST_F(BottleControllerTest, TheStreamConnectorShowsOnThePourSide) {
    BottleController& bottle = MakeBottle({kRed});
    engine::SpriteRenderer* left = bottle.streamConnectorLeft.Get();
    engine::SpriteRenderer* right = bottle.streamConnectorRight.Get();
    EXPECT_FALSE(left->GetGameObject().ActiveSelf());
    // The flag chooses the side, true for left and false for right, and the connector takes the
    // colour of the liquid being poured.
    bottle.ShowStreamConnector(kRed, true);
    EXPECT_TRUE(left->GetGameObject().ActiveSelf());
    EXPECT_EQ(left->GetColor(), kRed);
    EXPECT_FALSE(right->GetGameObject().ActiveSelf());
    bottle.ShowStreamConnector(kBlue, false);
    EXPECT_EQ(right->GetColor(), kBlue);
    // Hiding takes no side, so it has to switch off both connectors, whichever was shown.
    bottle.HideStreamConnector();
    EXPECT_FALSE(left->GetGameObject().ActiveSelf());
    EXPECT_FALSE(right->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace parlor::liquidsort
