/*
 * Checks the shape and the timing of the liquid stream drawn between a tilted source and a
 * destination. A stream is shown over its destination, which fixes the anchor, then attached to a
 * source, which gives the lip where the curve starts. Its lower end is either placed at once or
 * extended over time, and a retraction later pulls the top down and hides the stream. The tests
 * read the computed points and the line's colour gradient, mostly against positions worked out by
 * hand. Heights passed in are liquid surfaces, and the stream ends 0.3 below them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BottleFixture.h"
#include "Game/Minigames/LiquidSort/Bottle/PourStreamController.h"
#include "engine/core/Console.h"
#include "engine/world/LineRenderer.h"

namespace parlor::liquidsort {
namespace {

using engine::Vector3;
using test::kRed;

constexpr float kNear = 1e-4f;

// Compares x and y only; z is left out because the bottles are laid out in a plane.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, kNear) << what;
    EXPECT_NEAR(a.y, b.y, kNear) << what;
}

// The plain cubic Bezier formula, written out here so that the stream's points are checked against
// an independent calculation.
Vector3 Bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// A stream from the game's template over a destination at (2, 0) and a source tilted beside it.
class PourStreamControllerTest : public test::BottleTest {
protected:
    // The source stands up and to the left of the destination and is turned 60 degrees clockwise,
    // so that its neck leans over towards it.
    PourStreamControllerTest() {
        destination = engine->Scenes().ActiveScene().CreateObject("Destination");
        destination->GetTransform().SetPosition({2, 0, 0});
        source = engine->Scenes().ActiveScene().CreateObject("Source");
        source->GetTransform().SetPosition({0, 3, 0});
        source->GetTransform().SetRotation(-60);
    }
    // The segment counts must be set before OnAcquire, and they are already corrected when this
    // returns. Thirteen points come from the defaults: 10 + 2 + 1.
    PourStreamController& MakeStream(int curveSegments = 10, int verticalSegments = 2) {
        engine::GameObject* made = engine->Templates().Instantiate(BottleTemplates::PourStream, destination);
        auto* stream = made->GetComponent<PourStreamController>();
        stream->curveSegments = curveSegments;
        stream->verticalSegments = verticalSegments;
        stream->OnAcquire();
        return *stream;
    }

    engine::GameObject* destination = nullptr;
    engine::GameObject* source = nullptr;
};

TEST_F(PourStreamControllerTest, TheCurveRunsFromTheLipToTheAnchorAndFallsFromThere) {
    PourStreamController& stream = MakeStream();
    EXPECT_FALSE(stream.HasReachedTarget()) << "a hidden stream has not arrived";
    stream.Show(kRed, destination->GetTransform());
    const Vector3 anchor{2, 3.3f, 0};
    ExpectNear(stream.AnchorWorldPosition(), anchor, "the anchor above the destination's neck");
    // In the source's own space. With the source at (0, 3) turned by -60 degrees, it comes out at
    // about (2.27, 4.08) in the world, a little above the anchor and to its right.
    const Vector3 neck{0.2f, 2.5f, 0};
    stream.AttachSource(source->GetTransform(), neck, false);
    stream.SetEndWorldY(0.5f);
    EXPECT_TRUE(stream.HasReachedTarget());
    EXPECT_FLOAT_EQ(stream.CurrentEndWorldY(), 0.5f - 0.3f) << "below the surface by the penetration";

    ASSERT_EQ(stream.Points().size(), 13u);
    EXPECT_EQ(stream.TotalPointCount(), 13);
    const Vector3 p0 = source->GetTransform().TransformPoint(neck);
    // Both control points lie 0.4 of the lip-to-anchor distance from their ends, here about 0.33
    // for a distance of 0.82. The first follows the source's own up direction, so the liquid
    // leaves along the neck; the second is straight above the anchor, so the curve arrives
    // vertically and joins the fall without a kink.
    const float d = (p0 - anchor).Length() * 0.4f;
    const engine::Vector2 up2 = source->GetTransform().TransformVector({0, 1});
    const Vector3 up{up2.x, up2.y, 0};
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(stream.Points()[i], Bezier(p0, p0 + up * d, anchor + Vector3{0, d, 0}, anchor, i / 10.0f), "on the curve at t = i / 10");
    }
    ExpectNear(stream.Points()[10], anchor, "the curve ends at the anchor");
    // Indices 0 to 10 are the curve and 11 to 12 the fall, so the anchor appears twice in a row.
    ExpectNear(stream.Points()[11], anchor, "where the fall begins");
    ExpectNear(stream.Points()[12], Vector3{2, 0.2f, 0}, "and the fall ends at the lower end");

    const engine::LineRenderer* line = stream.Line();
    ASSERT_TRUE(line->Enabled());
    ASSERT_TRUE(line->ColorGradient().has_value());
    EXPECT_EQ(line->ColorGradient()->Evaluate(0.5f), kRed);
    // An end placed directly counts as reached, yet its lower end stays transparent. After a
    // finished BeginExtend the alpha there is 1.
    EXPECT_FLOAT_EQ(line->ColorGradient()->Evaluate(1).a, 0.0f) << "the lower end fades until it lands";
}

TEST_F(PourStreamControllerTest, TheExtensionFallsToTheSurfaceAndThenStopsFading) {
    PourStreamController& stream = MakeStream();
    stream.Show(kRed, destination->GetTransform());
    stream.AttachSource(source->GetTransform(), {0.2f, 2.5f, 0}, false);
    // The end falls from the anchor at 3.3 to 1.0 - 0.3 = 0.7 within six frames. Half-way through,
    // the test asks only for a height between the two, whatever the easing.
    stream.BeginExtend(1.0f, 6 * kFrame);
    EXPECT_FALSE(stream.HasReachedTarget());
    Tick(3);
    EXPECT_GT(stream.CurrentEndWorldY(), 0.7f);
    EXPECT_LT(stream.CurrentEndWorldY(), 3.3f);
    Tick(3);
    EXPECT_TRUE(stream.HasReachedTarget());
    EXPECT_NEAR(stream.CurrentEndWorldY(), 0.7f, kNear);
    EXPECT_FLOAT_EQ(stream.Line()->ColorGradient()->Evaluate(1).a, 1.0f);
    EXPECT_FLOAT_EQ(stream.Line()->ColorGradient()->Evaluate(0).a, 1.0f);
}

TEST_F(PourStreamControllerTest, ANeverAttachedStreamRetractsFromItsAnchor) {
    PourStreamController& stream = MakeStream();
    stream.Show(kRed, destination->GetTransform());
    stream.SetEndWorldY(1);
    // The retraction takes a surface height of its own: the lower end goes from 1 - 0.3 = 0.7 to
    // 0.5 - 0.3 = 0.2.
    stream.BeginRetract(0.5f, 4 * kFrame);
    EXPECT_TRUE(stream.IsRetracting());
    EXPECT_FLOAT_EQ(stream.Line()->ColorGradient()->Evaluate(0).a, 0.0f) << "the top fades";
    Tick(2);
    // The top falls from the anchor towards the target; the curve has collapsed onto the column.
    // Half-way from the anchor (3.3) to the target less the penetration (0.2).
    EXPECT_NEAR(stream.Points()[0].y, 3.3f + 0.5f * (0.2f - 3.3f), 1e-3f);
    for (int i = 0; i <= 10; ++i) EXPECT_NEAR(stream.Points()[i].x, 2, kNear);
    EXPECT_FLOAT_EQ(stream.Points()[12].y, 0.2f);
    Tick(2);
    EXPECT_FALSE(stream.IsActive()) << "hidden at the end of the retraction";
    EXPECT_FALSE(stream.Line()->Enabled());
}

TEST_F(PourStreamControllerTest, AnAttachedStreamRetractsFromItsLipDownTheCurve) {
    PourStreamController& stream = MakeStream();
    stream.Show(kRed, destination->GetTransform());
    const Vector3 neck{0.2f, 2.5f, 0};
    stream.AttachSource(source->GetTransform(), neck, true);
    stream.SetEndWorldY(1);
    // A copy of the point, since the retraction moves the stream's first point.
    const Vector3 lip = stream.Points()[0];
    stream.BeginRetract(1, 10 * kFrame);
    // Detaching is part of starting the retraction: from here the top slides down by itself and no
    // longer follows the source as that turns back.
    EXPECT_FALSE(stream.HasSource());
    Tick(2);
    const Vector3 top = stream.Points()[0], anchor = stream.AnchorWorldPosition();
    EXPECT_LT((top - anchor).Length(), (lip - anchor).Length()) << "the curve's start slides towards the anchor";
    EXPECT_LT(top.y, lip.y);
    stream.UpdateSource(source->GetTransform(), neck);
    EXPECT_FALSE(stream.HasSource()) << "a detached stream ignores its source";
}

TEST_F(PourStreamControllerTest, TooFewSegmentsAreRaisedToTheLeastThatDraws) {
    // The corrections are logged while MakeStream runs, so the capture has to exist before the
    // first stream is made.
    engine::ConsoleCapture console;
    struct Case {
        int curve, vertical, expectedCurve, expectedVertical;
    };
    // One curve segment and two vertical ones are the least allowed. The last case breaks both
    // limits, and a single error is enough for it.
    for (Case c : {Case{10, 1, 10, 2}, Case{10, 0, 10, 2}, Case{0, 2, 1, 2}, Case{-3, -1, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << c.curve << " curve, " << c.vertical << " vertical");
        console.Clear();
        PourStreamController& stream = MakeStream(c.curve, c.vertical);
        EXPECT_EQ(stream.curveSegments, c.expectedCurve);
        EXPECT_EQ(stream.verticalSegments, c.expectedVertical);
        EXPECT_GE(console.Count(engine::LogType::Error), 1u);
        stream.Show(kRed, destination->GetTransform());
        stream.SetEndWorldY(0.5f);
        ASSERT_EQ(stream.Points().size(), static_cast<size_t>(c.expectedCurve + c.expectedVertical + 1));
        // A segment count of zero used as a divisor would show up here as a point that is not
        // finite.
        for (const Vector3& p : stream.Points()) EXPECT_TRUE(std::isfinite(p.y));
        EXPECT_NEAR(stream.Points().back().y, 0.2f, kNear) << "the fall still reaches the lower end";
    }
}

}  // namespace
}  // namespace parlor::liquidsort
