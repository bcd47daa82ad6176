#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Game/Minigames/TripleMatch/Views/TRMTrayItemContainerWidget.h"
#include "TRMTrayHarness.h"
#include "engine/render/Bitmap.h"
#include "support/FrameShot.h"

namespace parlor::triplematch::test {
namespace {

// Headless pictures of the tray through the field camera: mid-flight, mid-merge and full with the
// last free slot breathing. Each checks that the items stand where the camera shows them.
class TRMTrayPicturesTest : public TRMTrayTest {
protected:
    // Wide enough for the whole row on a portrait screen.
    void SetUp() override {
        TRMTrayTest::SetUp();
        fieldCamera->orthographicSize = 6;
        engine::Camera::Main(*engine)->SetOrthographicSize(6);
    }
    // Where the picture (half the reference size) shows a world point.
    std::pair<int, int> Pixel(engine::Vector3 world) const {
        const engine::Vector3 view = fieldCamera->ToView(world);
        const float ppu = 960.0f / (2 * fieldCamera->orthographicSize);
        return {static_cast<int>(std::lround(270 + view.x * ppu)), static_cast<int>(std::lround(480 - view.y * ppu))};
    }
    // The picture shows the item's colour at the item.
    void ExpectItemShown(const engine::Bitmap& shot, const HarnessItem& item) {
        const auto [x, y] = Pixel(item.GetTransform().Position());
        ASSERT_TRUE(x >= 0 && y >= 0 && x < shot.Width() && y < shot.Height()) << x << ", " << y;
        const engine::Rgba8 pixel = shot.Pixel(x, y);
        const engine::Color want = KindColor(item.model->ItemType);
        EXPECT_NEAR(pixel.r, want.r * 255, 40) << item.GetGameObject().Name() << " at " << x << ", " << y;
        EXPECT_NEAR(pixel.g, want.g * 255, 40) << item.GetGameObject().Name();
        EXPECT_NEAR(pixel.b, want.b * 255, 40) << item.GetGameObject().Name();
    }
    // Items sized to fill their slots, so the picture shows them.
    HarnessItem& Ball(char kind, engine::Vector3 at) {
        HarnessItem& item = MakeItem(kind, at);
        item.onTrayScale = 1.2f;
        return item;
    }
    void Land(const std::string& kinds) {
        for (char kind : kinds) {
            engine::Task<void> done = Collect(Ball(kind, {static_cast<float>(items.size() % 5) - 2, 0, 3}));
            ASSERT_TRUE(TickUntil([&] { return done.IsCompleted(); }, 120));
        }
        Tick(40);
    }
};

TEST_F(TRMTrayPicturesTest, MidFlightMidMergeAndFull) {
    MakeTray();
    Land("BC");
    HarnessItem& flying = Ball('D', {0.5f, 0, 3});
    engine::Task<void> flight = Collect(flying);
    Tick(6);  // at the top of its rise, 1.4 times its size
    const engine::Bitmap midFlight = parlor::test::FrameShot(*engine, "trm_tray_mid_flight.png");
    ExpectItemShown(midFlight, flying);
    ExpectItemShown(midFlight, *items[0]);
    ASSERT_TRUE(TickUntil([&] { return flight.IsCompleted(); }, 120));
    Tick(30);

    // Two A land, the third merges with them: caught as they lean out before the collapse.
    Land("AA");
    HarnessItem& third = Ball('A', {0, 0, 3});
    engine::Task<void> merge = Collect(third, {models[3], models[4], third.model});
    Tick(19 + 12);
    const engine::Bitmap midMerge = parlor::test::FrameShot(*engine, "trm_tray_mid_merge.png");
    ExpectItemShown(midMerge, *items[3]);
    ExpectItemShown(midMerge, third);
    ASSERT_TRUE(TickUntil([&] { return merge.IsCompleted(); }, 120));
    Tick(60);

    // Six of seven: the last platform loops.
    Land("EFG");
    ASSERT_EQ(tray->Slots().Count(), 6);
    ASSERT_TRUE(tray->LastCellAnimationActive());
    Tick(24);  // halfway through the breath
    const engine::Bitmap full = parlor::test::FrameShot(*engine, "trm_tray_full.png");
    for (const auto& item : items)
        if (item && item->trayParent) ExpectItemShown(full, *item);
}

}  // namespace
}  // namespace parlor::triplematch::test
