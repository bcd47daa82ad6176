/*
 * Checks which part of a darkened overlay with holes is drawn and who receives a tap. OverlayScene
 * stacks an overlay over a button and has every callback write its name into one log, so a test
 * taps a screen point and compares the names and their order. Drawing is checked through the
 * overlay's mesh, either by its area or by its vertices. Holes are given in viewport fractions
 * with y upwards, while taps and vertices are in pixels with y downwards: a centre at y 0.25 lies
 * at 1920 * 0.75 = 1440.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// A 1080 x 1920 window: a button under the main hole, a full-screen overlay above it. The main
// hole spans x 405..675 and y 1320..1560 on screen (viewport 0.375..0.625 by 0.1875..0.3125);
// the extra hole x 162..378 and y 384..576.
struct OverlayScene : test::UiTestScene {
    // The overlay is created after the button so that it lies above it. SetMainHole has to come
    // before AddHole because it also removes the extra holes.
    OverlayScene() {
        events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        GameObject* b = Box(canvasObject, "Play", {0, -480}, {200, 200});
        b->AddComponent<Image>();
        button = b->AddComponent<Button>();
        clicks = button->OnClick().Connect([this] { log.push_back("button"); });
        GameObject* o = Rect(canvasObject, "Overlay", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        overlay = o->AddComponent<HoleOverlay>();
        tapped = overlay->Tapped().Connect([this] { log.push_back("overlay"); });
        overlay->SetMainHole({0.5f, 0.25f}, {0.25f, 0.125f}, [this] { log.push_back("main"); });
        overlay->AddHole({0.25f, 0.75f}, {0.2f, 0.1f}, [this] { log.push_back("extra0"); });
    }
    // Press and release get a tick each, so the event system sees them as two steps. The log is
    // cleared first and holds the callbacks of this tap alone when it is returned.
    std::vector<std::string> Tap(Vector2 p) {
        log.clear();
        events->GetInput().InjectPointerDown(Input::MousePointer, p);
        Tick();
        events->GetInput().InjectPointerUp(Input::MousePointer, p);
        Tick();
        return log;
    }
    // Area of the overlay's darkened mesh, in square pixels.
    float DarkArea() {
        float area = 0;
        for (const DrawItem& item : Draw().Items()) {
            if (item.kind != DrawKind::Mesh) continue;
            // Each three indices form a triangle. The bound i + 2 keeps an incomplete last group
            // from being read.
            for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
                Vector2 a = item.vertices[item.indices[i]].position, b = item.vertices[item.indices[i + 1]].position,
                        c = item.vertices[item.indices[i + 2]].position;
                // Half the absolute cross product is the triangle's area, whatever its winding.
                // Triangles that overlap would be counted twice, so a matching total also depends
                // on the bands not covering each other.
                area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
            }
        }
        return area;
    }

    EventSystem* events = nullptr;
    Button* button = nullptr;
    HoleOverlay* overlay = nullptr;
    std::vector<std::string> log;
    Connection clicks, tapped;
};

using Log = std::vector<std::string>;

TEST(HoleOverlayTest, TapsRaiseTheOverlayThenTheHoleTheyFellIn) {
    struct Case {
        const char* where;
        Vector2 point;
        Log expected;
    };
    // The left edge at x 405 belongs to the hole, while the right edge at 675 and the top edge at
    // 1320 do not. The lower-left point stays 0.1 pixel above the bottom edge at 1560.
    const Case cases[] = {
        {"main hole", {540, 1440}, {"overlay", "main"}},
        {"main hole's lower-left edge", {405, 1559.9f}, {"overlay", "main"}},
        {"main hole's right edge", {675, 1440}, {"overlay"}},
        {"main hole's top edge", {540, 1320}, {"overlay"}},
        {"extra hole", {270, 480}, {"overlay", "extra0"}},
        {"dark area", {900, 300}, {"overlay"}},
    };
    for (const Case& c : cases) {
        OverlayScene s;
        EXPECT_EQ(s.Tap(c.point), c.expected) << c.where;
    }
}

TEST(HoleOverlayTest, TheMainHoleWinsWhereHolesOverlapAndEmptyCallbacksDoNothing) {
    OverlayScene s;
    // Spans x 270..810 and y 960..1920 on screen, so it contains the whole main hole and also the
    // point at y 1000 above it.
    s.overlay->AddHole({0.5f, 0.25f}, {0.5f, 0.5f}, [&] { s.log.push_back("extra1"); });
    EXPECT_EQ(s.Tap({540, 1440}), (Log{"overlay", "main"}));
    EXPECT_EQ(s.Tap({540, 1000}), (Log{"overlay", "extra1"}));  // only in the larger hole
    s.overlay->SetMainHole({0.5f, 0.25f}, {0.25f, 0.125f}, nullptr);
    // Setting the main hole has dropped both extra holes, and the count does not include the main
    // one.
    EXPECT_EQ(s.overlay->HoleCount(), 0u);
    EXPECT_EQ(s.Tap({540, 1440}), (Log{"overlay"}));
}

TEST(HoleOverlayTest, NinthHoleIsNotDrawnButTakesTaps) {
    OverlayScene s;
    // Removes the extra hole but leaves the main one, whose area is therefore already missing from
    // before.
    s.overlay->ClearHoles();
    float before = s.DarkArea();
    // Size of one small hole in pixels, 54 by 96. The centres are 108 pixels apart, so the holes
    // do not overlap and their areas can simply be added.
    const float w = 1080 * 0.05f, h = 1920 * 0.05f;
    for (int i = 0; i < 9; ++i)
        s.overlay->AddHole({0.05f + 0.1f * static_cast<float>(i), 0.9f}, {0.05f, 0.05f}, [&s, i] { s.log.push_back("extra" + std::to_string(i)); });
    EXPECT_EQ(s.overlay->DrawnHoleCount(), 8u);
    EXPECT_NEAR(s.DarkArea(), before - 8 * w * h, 5.0f);
    // The ninth hole has index 8 and its centre at 0.05 + 0.8 = 0.85 of the width. Viewport y 0.9
    // is 0.1 of the height from the top.
    EXPECT_EQ(s.Tap({1080 * 0.85f, 1920 * 0.1f}), (Log{"overlay", "extra8"}));
}

TEST(HoleOverlayTest, ClearingKeepsTheMainHoleAndANewOverlayHasNone) {
    OverlayScene s;
    s.overlay->ClearHoles();
    EXPECT_EQ(s.Tap({270, 480}), (Log{"overlay"}));
    EXPECT_EQ(s.Tap({540, 1440}), (Log{"overlay", "main"}));

    test::UiTestScene bare;
    auto* fresh = bare.Rect(bare.canvasObject, "Overlay", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->AddComponent<HoleOverlay>();
    EXPECT_EQ(fresh->HoleAt({0, 0}), -1);  // a never-set main hole has no size
}

TEST(HoleOverlayTest, AMovedHoleIsDrawnAndTappedAtItsNewPlace) {
    OverlayScene s;
    float area = s.DarkArea();
    s.overlay->MoveMainHole({0.5f, 0.75f});
    s.overlay->MoveHole(0, {0.75f, 0.25f});
    // Moving keeps the sizes, and the holes overlap neither before nor after, so the dark area
    // must not change.
    EXPECT_NEAR(s.DarkArea(), area, 5.0f);
    EXPECT_EQ(s.Tap({540, 1440}), (Log{"overlay"}));  // where the main hole was
    EXPECT_EQ(s.Tap({540, 480}), (Log{"overlay", "main"}));
    EXPECT_EQ(s.Tap({810, 1440}), (Log{"overlay", "extra0"}));
    // The drawn mesh leaves the main hole's new place open.
    for (const DrawItem& item : s.Draw().Items()) {
        if (item.kind != DrawKind::Mesh) continue;
        for (const DrawVertex& v : item.vertices) {
            // The main hole now spans x 405..675 and y 360..600. The tested box lies within it, so
            // vertices on the hole's own edges are allowed.
            EXPECT_FALSE(v.position.x > 406 && v.position.x < 674 && v.position.y > 385 && v.position.y < 575);
        }
    }
}

TEST(HoleOverlayTest, DarkAreaLeavesTheUnionOfTheDrawnHolesClippedToTheScreen) {
    struct Case {
        const char* name;
        std::vector<std::pair<Vector2, Vector2>> holes;  // centre, size
        float openPixels;
    };
    const float W = 1080, H = 1920;
    // Overlapping holes count once: x 0.25..0.75 and 0.5..1 join to a width of 0.75. The hole
    // centred on the right edge is cut to half its width, 0.25 * 0.5 = 0.125 of the screen. The
    // nested hole adds nothing to the outer one.
    const Case cases[] = {
        {"none", {}, 0},
        {"one", {{{0.5f, 0.5f}, {0.5f, 0.25f}}}, W * H * 0.125f},
        {"overlapping", {{{0.5f, 0.5f}, {0.5f, 0.25f}}, {{0.75f, 0.5f}, {0.5f, 0.25f}}}, W * H * 0.25f * 0.75f},
        {"half off screen", {{{1.0f, 0.5f}, {0.5f, 0.5f}}}, W * H * 0.125f},
        {"nested", {{{0.5f, 0.5f}, {0.5f, 0.5f}}, {{0.5f, 0.5f}, {0.25f, 0.25f}}}, W * H * 0.25f},
    };
    for (const Case& c : cases) {
        OverlayScene s;
        // A main hole without size opens nothing, and setting it also removes the scene's extra
        // hole, so the listed holes are the only ones.
        s.overlay->SetMainHole({0, 0}, {0, 0}, nullptr);
        for (auto [centre, size] : c.holes) s.overlay->AddHole(centre, size, nullptr);
        EXPECT_NEAR(s.DarkArea(), W * H - c.openPixels, 10.0f) << c.name;
    }
}

// Holes whose edges fall between pixels: the dark bands still meet on whole pixels, where no
// rasteriser can give a shared row to neither band and leave an undimmed line across the screen.
TEST(HoleOverlayTest, DarkBandsMeetOnWholePixelsWhereverTheHolesEdgesFall) {
    OverlayScene s;
    s.overlay->SetMainHole({0.50031f, 0.26017f}, {0.3337f, 0.0713f}, nullptr);
    s.overlay->AddHole({0.2519f, 0.7411f}, {0.1503f, 0.1179f}, nullptr);
    int vertices = 0;
    for (const DrawItem& item : s.Draw().Items()) {
        if (item.kind != DrawKind::Mesh) continue;
        for (const auto& vertex : item.vertices) {
            ++vertices;
            EXPECT_EQ(vertex.position.x, std::round(vertex.position.x)) << vertex.position.y;
            EXPECT_EQ(vertex.position.y, std::round(vertex.position.y)) << vertex.position.x;
        }
    }
    // Without this count the loop would pass even if no mesh were drawn.
    EXPECT_GT(vertices, 8);
}

TEST(HoleOverlayTest, TapsThroughOpenHolesReachWhatLiesBeneath) {
    OverlayScene s;
    s.overlay->letTapsThrough = true;
    // A tap that goes through a hole skips the overlay altogether: neither Tapped nor the hole's
    // own callback runs. The dark area still blocks.
    EXPECT_EQ(s.Tap({540, 1440}), (Log{"button"}));
    EXPECT_EQ(s.Tap({900, 300}), (Log{"overlay"}));
    s.overlay->letTapsThrough = false;
    EXPECT_EQ(s.Tap({540, 1440}), (Log{"overlay", "main"}));  // the overlay takes it; the button does not
}

TEST(HoleOverlayTest, ACallbackMayReplaceTheHoles) {
    OverlayScene s;
    s.overlay->SetMainHole({0.5f, 0.25f}, {0.25f, 0.125f}, [&] {
        s.log.push_back("main");
        // The callback replaces itself while it is running, so the overlay must not depend on its
        // stored copy staying in place during the call. It logs before doing so.
        s.overlay->SetMainHole({0.5f, 0.75f}, {0.1f, 0.1f}, nullptr);
    });
    EXPECT_EQ(s.Tap({540, 1440}), (Log{"overlay", "main"}));
    // The main hole is now around y 480, so the old place is dark and raises Tapped alone.
    EXPECT_EQ(s.Tap({540, 1440}), (Log{"overlay"}));
}

}  // namespace
}  // namespace engine
