/*
 * Checks what the booted level hands to the renderer: outline rims for a selected or hinted item,
 * and shadows that lie between floor and item. Play brings the level on screen, Frame turns the
 * current scene into a draw list, and Rims filters that list by sprite name. The rim pictures
 * themselves are looked up in the fixture's sprite library, which has to be the current one while
 * frames are built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemsWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWallsWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameWidget.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/MeshRenderer2D.h"
#include "game/Game/Minigames/TripleMatch/TRMFieldBootFixture.h"

namespace parlor::triplematch {
namespace {

constexpr int Width = 540, Height = 960;

// The pile level shown through the real scene, drawn with a sprite library of its own made the
// host's, as the window draws it.
class TRMOutlineAndShadowBootTest : public test::TRMFieldBootTest {
protected:
    TRMOutlineAndShadowBootTest() { engine::SpriteLibrary::SetCurrent(&sprites); }
    // Runs before the sprites member is destroyed, so the current library never points at one that
    // is gone.
    ~TRMOutlineAndShadowBootTest() override { engine::SpriteLibrary::SetCurrent(nullptr); }
    void Play() {
        Boot(PileLevel());
        StartLevel();
        WaitShown();
        Tick(30);
    }
    engine::DrawList Frame() {
        engine::DrawList list;
        engine::BuildDrawList(*engine, list, Width, Height);
        return list;
    }
    // The outline rims the frame draws.
    static std::vector<const engine::DrawItem*> Rims(const engine::DrawList& list) {
        // The result points into the list passed in, so a caller that reads the items must keep
        // that list in a variable. A temporary will do only where the test asks, within the same
        // expression, whether there are any.
        std::vector<const engine::DrawItem*> rims;
        for (const engine::DrawItem& item : list.Items())
            if (item.sprite.rfind("StencilOutline/", 0) == 0) rims.push_back(&item);
        return rims;
    }
    engine::SpriteLibrary sprites{16};
};

// Selection and hints outline the item in the game itself; nothing is outlined otherwise.
TEST_F(TRMOutlineAndShadowBootTest, ASelectedOrHintedItemIsDrawnWithItsRimAndOnlyThen) {
    Play();
    EXPECT_TRUE(Rims(Frame()).empty()) << "nothing selected";
    TRMGameFieldItemWidget& item = *Items()->GameItems().front();
    struct Case {
        const char* name;
        bool select, hint;
    };
    for (const Case& c : {Case{"selected", true, false}, Case{"hinted", false, true}}) {
        SCOPED_TRACE(c.name);
        // Both switches are written in each case, so exactly one of them is on and a rim can have
        // only that cause.
        item.ProceedSelected(c.select);
        item.SetHintHighlight(c.hint);
        ASSERT_TRUE(item.IsOutlined());
        const engine::DrawList list = Frame();
        const std::vector<const engine::DrawItem*> rims = Rims(list);
        ASSERT_EQ(rims.size(), 1u);
        const engine::Sprite* rim = sprites.Find(rims[0]->sprite);
        ASSERT_NE(rim, nullptr) << "the rim is published where the window draws from";
        // Counts the pixels that are not fully transparent, since a published sprite could still
        // be blank.
        int coloured = 0;
        for (int y = 0; y < rim->image.Height(); ++y)
            for (int x = 0; x < rim->image.Width(); ++x) coloured += rim->image.Pixel(x, y).a > 0 ? 1 : 0;
        EXPECT_GT(coloured, 20) << "a rim, not an empty picture";
        // Turning both off proves the rim goes away and gives the next case an item without an
        // outline.
        item.ProceedSelected(false);
        item.SetHintHighlight(false);
        EXPECT_TRUE(Rims(Frame()).empty());
    }

    // The picture as the window shows it, kept for a look.
    item.ProceedSelected(true);
    // The list is built after the item is selected again, so the saved picture contains the rim.
    // The test only requires that the file is written; it does not compare the picture.
    const engine::DrawList list = Frame();
    engine::TextService text;
    engine::SoftwareRenderer renderer(sprites, text);
    renderer.Render(list);
    EXPECT_TRUE(renderer.SavePng((std::filesystem::temp_directory_path() / "trm_outline.png").string()));
}

// Items on the field cast a shadow on the ground, under every item; in the tray they cast none.
TEST_F(TRMOutlineAndShadowBootTest, FieldItemsCastShadowsOnTheGroundAndTrayItemsDoNot) {
    Play();
    for (TRMGameFieldItemWidget* item : Items()->GameItems()) {
        engine::MeshRenderer2D* shadow = item->ShadowRenderer();
        ASSERT_NE(shadow, nullptr);
        EXPECT_TRUE(shadow->Enabled());
        EXPECT_FALSE(shadow->Indices().empty()) << item->GetGameObject().Name();
        // Strictly between the two: at the floor's order or below the shadow could be hidden by
        // the floor, and at the item's order or above it could cover the item.
        EXPECT_GT(shadow->OrderInLayer(), TRMGameFieldWallsWidget::FloorOrder);
        EXPECT_LT(shadow->OrderInLayer(), item->Renderer()->OrderInLayer()) << "under the items";
    }
    TRMGameFieldItemWidget* taken = Items()->GameItems().front();
    // Taken before the collect and asked after it, so the test stops before it uses the raw
    // pointer if the widget was destroyed on its way to the tray.
    engine::Ref<TRMGameFieldItemWidget> ref(taken);
    auto* game = Installer()->GetGameObject().GetComponentInChildren<TRMGameWidget>(true);
    ASSERT_NE(game, nullptr);
    game->TryCollectItem(*taken);
    Tick(60);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(taken->CastsShadows());
    EXPECT_FALSE(taken->ShadowRenderer()->Enabled());
}

}  // namespace
}  // namespace parlor::triplematch
