/*
 * Checks the components that size, stretch, tile or sort interface objects against the canvas,
 * parent or popup they sit in. The layout tests build a small tree under the canvas root,
 * configure the component while its object is inactive, then activate it and compare the resulting
 * rect with worked-out numbers. Most call the fitting method directly, so the result does not
 * depend on a frame passing. The sorting test goes through registered templates and the prefab
 * factory instead, because the order is applied during set-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Ui/Components/BackgroundScreenFitter.h"
#include "Ui/Components/ExtendToScreenEdges.h"
#include "Ui/Components/RawImageFixedSize.h"
#include "Ui/Components/ReferenceFrameFitter.h"
#include "Ui/Components/RelativeOverrideSortingOrder.h"
#include "Ui/Components/RelativeOverrideSortingOrderExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/UiServicesFixture.h"

namespace parlor::layoutfitterstest {

class LayoutFittersTest : public test::UiServicesTest {
protected:
    void SetUp() override { Boot(); }
    // The object is created inactive so that components can be added and configured before they
    // first run. Callers have to activate it themselves once that is done.
    engine::RectTransform* Rect(engine::GameObject& parent, const char* name) {
        engine::GameObject* object = parent.CreateChild(name);
        object->SetActive(false);
        return object->EnsureRectTransform();
    }
};

TEST_F(LayoutFittersTest, ABackgroundCoversTheCanvasKeepingItsSpritesAspect) {
    sprites->Add("wide", engine::Bitmap(64, 32));
    sprites->Add("tall", engine::Bitmap(16, 64));
    struct Case {
        const char* sprite;
        engine::Vector2 size;
    };
    // The canvas is 1080 x 1920 and the sprite is scaled until both sides are covered. The 64 x 32
    // sprite is bound by height, 1920 x 2 = 3840 wide; the 16 x 64 one is bound by width, 1080 x 4
    // = 4320 tall; the square circle takes the longer side, 1920.
    for (const Case c : {Case{"circle", {1920, 1920}}, Case{"wide", {3840, 1920}}, Case{"tall", {1080, 4320}}}) {
        engine::RectTransform* rect = Rect(*canvasRoot, c.sprite);
        // Starts away from the centre so that the position check proves the fitter moves the rect
        // back as well as resizing it.
        rect->SetAnchoredPosition({200, 300});
        auto* image = rect->GetGameObject().AddComponent<engine::Image>();
        image->SetSprite(c.sprite);
        auto* fitter = rect->GetGameObject().AddComponent<BackgroundScreenFitter>();
        fitter->SetImage(image);
        rect->GetGameObject().SetActive(true);
        fitter->AdjustSize();
        EXPECT_EQ(rect->SizeDelta(), c.size) << c.sprite;
        EXPECT_EQ(rect->Position(), canvasRoot->GetTransform().Position()) << c.sprite;
    }
}

TEST_F(LayoutFittersTest, ExtendingToTheBottomEdgeChangesOnlyTheLowerOffset) {
    engine::RectTransform* safe = Rect(*canvasRoot, "Safe");
    safe->StretchToParent();
    // The safe area is inset by 75 at the bottom and 90 at the top. A child stretched over it
    // reaches the screen edge only with the opposite offsets, -75 below and +90 above.
    safe->SetOffsetMin({0, 75});
    safe->SetOffsetMax({0, -90});
    safe->GetGameObject().SetActive(true);
    engine::RectTransform* background = Rect(safe->GetGameObject(), "Background");
    background->StretchToParent();
    auto* extend = background->GetGameObject().AddComponent<ExtendToScreenEdges>();
    // Turns three sides off and leaves the bottom at its default, which has to be on for the first
    // check to hold.
    extend->Top = extend->Left = extend->Right = false;
    background->GetGameObject().SetActive(true);
    extend->ApplyScreenEdgeExtend();
    EXPECT_FLOAT_EQ(background->OffsetMin().y, -75);
    EXPECT_EQ(background->OffsetMin().x, 0);
    EXPECT_EQ(background->OffsetMax(), engine::Vector2(0, 0));

    // Applying a second time sets the top offset from the same insets, so the method can be called
    // again after a flag changes.
    extend->Top = true;
    extend->ApplyScreenEdgeExtend();
    EXPECT_FLOAT_EQ(background->OffsetMax().y, 90);
}

// A page built for the reference height under the frame: on a phone's canvas the frame is its
// parent's rect at full size; on a tablet's (1080 x 1440 once the width is kept) it still covers
// the parent, its content laid out 1920 units tall and shrunk, so nothing at the foot falls off.
TEST_F(LayoutFittersTest, AReferenceFrameCoversItsParentAndShrinksOnAShortCanvas) {
    struct Case {
        engine::Vector2 window;
        float scale;
    };
    auto* canvas = canvasRoot->GetComponent<engine::Canvas>();
    // The scale comes from the canvas height, not the page's. A 1536 x 2048 window becomes 1080 x
    // 1440, and 1440 / 1920 = 0.75. The page there is 1440 - 240 = 1200 tall, so the frame must
    // measure 1600 units, since 1600 x 0.75 = 1200. The taller 1080 x 2400 window keeps scale 1
    // and is not enlarged.
    for (const Case c : {Case{{1080, 1920}, 1}, Case{{540, 960}, 1}, Case{{1080, 2400}, 1}, Case{{1536, 2048}, 0.75f}}) {
        SCOPED_TRACE(std::to_string(c.window.x) + "x" + std::to_string(c.window.y));
        canvas->SetScreenSize(c.window);
        engine::RectTransform* page = Rect(*canvasRoot, "Page");
        page->StretchToParent();
        page->SetOffsetMin({0, 240});  // a tab bar's height kept free below
        page->GetGameObject().SetActive(true);
        engine::GameObject& frame = ReferenceFrameFitter::AddFrame(page->GetGameObject(), "Frame");
        engine::RectTransform* foot = Rect(frame, "Foot");
        // Anchored to the bottom centre, with its middle 50 units up and a height of 100, the foot
        // touches the frame's lower edge exactly.
        foot->SetAnchors({0.5f, 0}, {0.5f, 0});
        foot->SetSizeDelta({300, 100});
        foot->SetAnchoredPosition({0, 50});
        foot->GetGameObject().SetActive(true);
        frame.GetComponent<ReferenceFrameFitter>()->Fit();

        auto* rect = frame.GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->LocalScale().x, c.scale);
        EXPECT_NEAR(rect->Size().y * c.scale, page->Size().y, 1e-2f);
        const auto corners = page->GetWorldCorners(), frameCorners = rect->GetWorldCorners();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(frameCorners[i].x, corners[i].x, 0.05f) << i;
            EXPECT_NEAR(frameCorners[i].y, corners[i].y, 0.05f) << i;
        }
        // The foot stays on the page, at its bottom edge.
        const auto footCorners = foot->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so the larger y of the two is the bottom edge,
        // y growing downward here.
        EXPECT_NEAR(std::max(footCorners[0].y, footCorners[2].y), std::max(corners[0].y, corners[2].y), 0.05f);
        // Removed at once, so that the next window size does not start with this page still under
        // the canvas.
        engine->DestroyImmediate(&page->GetGameObject());
    }
}

TEST_F(LayoutFittersTest, ARawImageShowsOneTilePerReferenceSize) {
    engine::RectTransform* rect = Rect(*canvasRoot, "Tiles");
    rect->SetSizeDelta({300, 150});
    auto* raw = rect->GetGameObject().AddComponent<engine::RawImage>();
    // The offset of 0.25 and 0.5 must survive; only the size of the UV rect is replaced. With 100
    // units to a tile, 300 x 150 gives 3 x 1.5 tiles. Nothing calls the component here, so
    // activation alone has to apply it.
    raw->SetUvRect({0.25f, 0.5f, 1, 1});
    rect->GetGameObject().AddComponent<RawImageFixedSize>();
    rect->GetGameObject().SetActive(true);
    EXPECT_EQ(raw->UvRect(), (engine::Rect{0.25f, 0.5f, 3, 1.5f}));
}

TEST_F(LayoutFittersTest, ANestedCanvasSortsRelativeToItsPopup) {
    RegisterPopupAsset("00000000000000000000000000000c01", "Holder");
    engine->Templates().Register("Badge", [](engine::GameObject& root) {
        root.EnsureRectTransform();
        auto* canvas = root.AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(5);
        root.AddComponent<RelativeOverrideSortingOrder>();
    });
    // The same badge without override sorting. Its order has to stay at 5, while the overriding
    // one becomes the popup's 10100 plus its own 5, 10105.
    engine->Templates().Register("PlainBadge", [](engine::GameObject& root) {
        root.EnsureRectTransform();
        root.AddComponent<engine::Canvas>()->SetSortingOrder(5);
        root.AddComponent<RelativeOverrideSortingOrder>();
    });
    auto* popup = engine->Templates().Instantiate("00000000000000000000000000000c01", &popupContainer->GetGameObject())
                      ->GetComponent<test::TestPopup>();
    popup->SetSortingOrder(10100);
    auto& factory = Service<IPrefabFactoryService>();
    for (const char* key : {"Badge", "PlainBadge"}) {
        // The popup is passed as the parent, which is where the badge gets the order it adds to
        // its own. The task has to be complete on return, as no frame is run before the check.
        auto made = RelativeOverrideSortingOrderExtensions::InstantiateSetupAsync(Prefab<RelativeOverrideSortingOrder>{key},
                                                                                 factory, {}, &popup->GetGameObject());
        ASSERT_TRUE(made.IsCompletedSuccessfully()) << key;
        EXPECT_NE(made.Result()->Params(), nullptr) << key;
        const int expected = std::string(key) == "Badge" ? 10105 : 5;
        EXPECT_EQ(made.Result()->GetGameObject().GetComponent<engine::Canvas>()->SortingOrder(), expected) << key;
    }
}

}  // namespace parlor::layoutfitterstest
