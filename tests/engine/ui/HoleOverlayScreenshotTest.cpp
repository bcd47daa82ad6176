#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "UiTestScene.h"
#include "engine/anim/BuiltInSkeletons.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

bool Near(Rgba8 p, Rgba8 q, int tolerance) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance && std::abs(p.b - q.b) <= tolerance;
}

// A tutorial frame: a play button under the main hole, a coin under a second hole, the rest of
// the screen darkened, and the pointing hand pressing the button. Written as a PNG for people;
// its pixels are checked here.
TEST(HoleOverlayScreenshotTest, OverlayWithTwoHolesAndTheHand) {
    test::UiTestScene ui;
    auto* background = ui.Rect(ui.canvasObject, "Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->AddComponent<Image>();
    background->SetColor({0.85f, 0.8f, 0.65f, 1});
    auto* play = ui.Box(ui.canvasObject, "Play", {0, -480}, {360, 130})->AddComponent<Image>();
    play->SetSprite("capsule");
    play->SetType(ImageMode::Sliced);
    play->SetBorder(65, 65, 65, 65);
    play->SetColor({0.3f, 0.7f, 0.4f, 1});
    auto* coin = ui.Box(ui.canvasObject, "Coin", {-270, 480}, {120, 120})->AddComponent<Image>();
    coin->SetSprite("coin");

    auto* overlay = ui.Rect(ui.canvasObject, "Overlay", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->AddComponent<HoleOverlay>();
    overlay->SetMainHole({0.5f, 0.25f}, {0.4f, 0.1f}, nullptr);  // x 324..756, y 1344..1536
    overlay->AddHole({0.25f, 0.75f}, {0.15f, 0.085f}, nullptr);  // x 189..351, y 398..562

    GameObject* handObject = ui.Box(ui.canvasObject, "Hand", {60, -500}, {10, 10});
    auto* hand = handObject->AddComponent<SkeletonGraphic>();
    hand->Initialize(BuiltInSkeletons::PointingHand());
    hand->GetAnimationState().SetAnimation(0, "appear", false);
    hand->GetAnimationState().AddAnimation(0, "tap", true, 0);
    ui.Tick(15 + 21);  // appeared, and pressing: 0.35 s into the tap

    static SpriteLibrary sprites;
    static TextService text;
    SoftwareRenderer renderer(sprites, text);
    renderer.Render(ui.Draw());
    std::string png = (std::filesystem::path(::testing::TempDir()) / "overlay_two_holes_hand.png").string();
    EXPECT_TRUE(renderer.SavePng(png)) << png;

    const Rgba8 backgroundColour{217, 204, 166, 255};
    const Rgba8 dimmed{65, 61, 50, 255};  // 30 % of the background shows through
    struct Probe {
        const char* where;
        int x, y;
        Rgba8 expected;
    };
    const Probe probes[] = {
        {"dark top right", 1000, 100, dimmed},
        {"dark between the holes", 540, 960, dimmed},
        {"dark just right of the main hole", 770, 1400, dimmed},
        {"main hole, left of the button", 335, 1360, backgroundColour},
        {"the button in the main hole", 420, 1440, {77, 179, 102, 255}},
        {"second hole's corner", 195, 405, backgroundColour},
        {"the coin in the second hole", 305, 480, {255, 204, 56, 255}},
    };
    for (const Probe& p : probes) EXPECT_TRUE(Near(renderer.Pixel(p.x, p.y), p.expected, 12)) << p.where;

    // The hand is drawn over the overlay, undimmed: its skin around the press point.
    const Rgba8 skin{255, 222, 189, 255};
    int skinPixels = 0;
    for (int y = 1400; y < 1800; y += 2)
        for (int x = 560; x < 800; x += 2) skinPixels += Near(renderer.Pixel(x, y), skin, 6) ? 1 : 0;
    EXPECT_GT(skinPixels, 1500);
    EXPECT_TRUE(Near(renderer.Pixel(598, 1475), skin, 6));  // pressing: the fingertip is on the press point (600, 1460)
    EXPECT_TRUE(Near(renderer.Pixel(600, 1440), {77, 179, 102, 255}, 12));  // and the button shows just above it
}

}  // namespace
}  // namespace engine
