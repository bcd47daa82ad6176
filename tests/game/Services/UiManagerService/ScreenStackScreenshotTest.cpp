/*
 * Opens two screens and a popup, draws them with the software renderer and compares pixels, so the
 * sorting orders handed out by the services are tested together with the picture they lead to.
 * Set-up registers a template for each layer, and the panels of the shop and the popup leave part
 * of the layer below uncovered. The test opens the layers from bottom to top and ticks after each
 * one, then samples one point per layer. The picture travels through a temporary PNG file, so
 * saving and loading are part of the check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Services/Popup/PopupService.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "Services/UiManagerService/UiManagerServiceService.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BuildDrawList.h"
#include "support/UiServicesFixture.h"

namespace parlor::screenshottest {

using test::TestPopup;
using test::TestPresenter;
using test::TestScreen;

constexpr engine::Color Red{0.9f, 0.1f, 0.1f, 1};
constexpr engine::Color Blue{0.1f, 0.2f, 0.9f, 1};
constexpr engine::Color Green{0.1f, 0.8f, 0.2f, 1};
constexpr const char* RewardPopup = "5c0000000000000000000000000000d1";

// A coloured panel over the given fraction of its parent.
void AddPanel(engine::GameObject& parent, engine::Vector2 min, engine::Vector2 max, engine::Color color) {
    engine::GameObject* panel = parent.CreateChild("Panel");
    engine::RectTransform* rect = panel->EnsureRectTransform();
    rect->SetAnchors(min, max);
    // With no size delta the panel is exactly the area between its anchors. In a picture of 270 x
    // 480, {0.1, 0.2} to {0.9, 0.8} covers x 27 to 243 and y 96 to 384.
    rect->SetSizeDelta({0, 0});
    panel->AddComponent<engine::Image>()->SetColor(color);
}

class ScreenStackScreenshotTest : public test::UiServicesTest {
protected:
    void SetUp() override {
        RegisterScreenTemplate("Screens/Menu", "Menu", Red);
        // Put together by hand because its panel has to leave a margin where Menu shows through.
        // The common part is given the same rect, animator and canvas that sit on the root.
        engine->Templates().Register("Screens/Shop", [](engine::GameObject& root) {
            engine::RectTransform* rect = root.EnsureRectTransform();
            rect->StretchToParent();
            auto* canvas = root.AddComponent<engine::Canvas>();
            auto* common = root.AddComponent<UiScreenCommon>();
            common->SetRt(rect);
            common->SetAnimator(root.AddComponent<ScreenAnimator>());
            common->SetScreenCanvas(canvas);
            root.AddComponent<TestScreen>()->id = "Shop";
            AddPanel(root, {0.1f, 0.2f}, {0.9f, 0.8f}, Blue);
        });
        RegisterTemplateAsset(RewardPopup, [](engine::GameObject& root) {
            root.EnsureRectTransform();
            root.AddComponent<engine::Canvas>();
            root.AddComponent<ScreenAnimator>();
            root.AddComponent<TestPopup>()->id = "Reward";
            AddPanel(root, {0.3f, 0.4f}, {0.7f, 0.6f}, Green);
        });
        screens.RegisterWindowPrefab("Menu", "Screens/Menu");
        screens.RegisterWindowPrefab("Shop", "Screens/Shop");
        Boot();
    }
};

TEST_F(ScreenStackScreenshotTest, AScreenOverAnotherWithAPopupOnTopDrawsInThatOrder) {
    auto menu = std::make_shared<TestPresenter>(Context());
    auto shop = std::make_shared<TestPresenter>(Context());
    screens.OpenScreen("Menu", menu);
    // A tick is a sixtieth of a second, so 20 of them outlast the default fade-in. A screen still
    // half faded would mix its colour with the one below and spoil the probes.
    Tick(20);
    screens.OpenScreen("Shop", shop);
    Tick(20);
    auto open = popups.Open<TestPopup>(VTPrefabReference<TestPopup>(SerializableGuid(RewardPopup)),
                                       [](TestPopup&) { return engine::Task<void>::CompletedTask(); });
    Tick(25);
    ASSERT_TRUE(open.IsCompletedSuccessfully());
    // The screens count up by one, while the popup takes the next full hundred, 10200, and so
    // stays above 10102.
    EXPECT_EQ(menu->View()->Canvas()->SortingOrder(), 10101);
    EXPECT_EQ(shop->View()->Canvas()->SortingOrder(), 10102);
    EXPECT_EQ(dynamic_cast<TestPopup*>(open.Result()->Popup())->SortingOrder(), 10200);

    engine::DrawList list;
    engine::BuildDrawList(*engine, list, 270, 480);
    engine::TextService text;
    engine::SoftwareRenderer renderer(*sprites, text);
    renderer.Render(list);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "parlor_screen_stack.png";
    ASSERT_TRUE(renderer.SavePng(file.string()));
    std::optional<engine::Bitmap> shot = engine::Bitmap::Load(file.string());
    // Removed before the assertion on the loaded picture, so a failed load leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(shot);

    // A point where one known layer must be the topmost. The popup covers x 81 to 189 and y 192 to
    // 288, so (135, 150) hits the shop just outside it, and (10, 10) lies outside the shop's panel
    // as well.
    struct Probe {
        const char* where;
        int x, y;
        engine::Color color;
    };
    // Screen y grows downwards; the panels are centred.
    const Probe probes[] = {
        {"menu, outside the shop", 10, 10, Red},
        {"shop, outside the popup", 135, 150, Blue},
        {"popup", 135, 240, Green},
    };
    for (const Probe& p : probes) {
        const engine::Rgba8 pixel = shot->Pixel(p.x, p.y);
        // Colour parts run from 0 to 1 and pixels from 0 to 255: 0.9 becomes 229.5, which no byte
        // can hold, so a small tolerance is needed.
        EXPECT_NEAR(pixel.r, p.color.r * 255, 3) << p.where;
        EXPECT_NEAR(pixel.g, p.color.g * 255, 3) << p.where;
        EXPECT_NEAR(pixel.b, p.color.b * 255, 3) << p.where;
    }
}

}  // namespace parlor::screenshottest
