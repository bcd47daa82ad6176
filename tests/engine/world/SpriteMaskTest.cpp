/*
 * Checks how sprite masks cut renderers, and how a gradient map recolours a sprite. The mask tests
 * place sprites and masks in a scene, draw once, look items up by sprite name and compare the
 * triangle area of the cut mesh with the expected pixels. At 192 pixels per unit, a unit sprite
 * covers 192 x 192. The last test first recolours a bitmap through the library, then expects
 * drawing to arrive at the same library key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/MaterialPropertyBlock.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "WorldSceneFixture.h"

namespace engine {
namespace {

// The world scene with masks of a sorting range.
struct MaskScene : worldtest::WorldScene {
    // The range is switched on here, so a test that wants a mask without one has to turn it off on
    // the returned mask.
    SpriteMask* Mask(Vector2 size, Vector3 position, int back, int front) {
        GameObject* o = scene.CreateObject("mask");
        o->GetTransform().SetLocalPosition(position);
        auto* m = o->AddComponent<SpriteMask>();
        m->SetSize(size);
        m->SetCustomRange(true);
        m->SetBackSortingOrder(back);
        m->SetFrontSortingOrder(front);
        return m;
    }
};

// Returns the first item with that sprite, or null. The pointer refers into the list, so it must
// not be used after the list is rebuilt.
const DrawItem* Find(const DrawList& list, const std::string& sprite) {
    for (const DrawItem& item : list.Items())
        if (item.sprite == sprite) return &item;
    return nullptr;
}

// Sums the absolute area of the triangles, so winding does not matter, but a region covered twice
// is counted twice. The overlap test relies on that.
float MeshArea(const DrawItem& mesh) {
    float area = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
                      c = mesh.vertices[mesh.indices[t + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(SpriteMaskTest, ClipsOnlyTheRenderersOfItsRangeToItsShape) {
    MaskScene w;
    // Order 201 lies within the mask's range of 200 to 209 and 211 lies outside it. The plain
    // sprite at 205 is in range but asks for no masking, so it must stay whole.
    auto* inside = w.Sprite("cat", 0, 201);
    inside->SetMaskInteraction(Renderer2D::MaskInteraction::VisibleInsideMask);
    auto* otherRange = w.Sprite("other", 0, 211);
    otherRange->SetMaskInteraction(Renderer2D::MaskInteraction::VisibleInsideMask);
    w.Sprite("plain", 0, 205);
    // The lower half of the unit sprite: y from -0.5 to 0.
    w.Mask({1, 0.5f}, {0, -0.25f, 0}, 200, 209);
    const DrawList& list = w.Draw();

    const DrawItem* cat = Find(list, "cat");
    ASSERT_NE(cat, nullptr);
    ASSERT_EQ(cat->kind, DrawKind::Mesh);
    EXPECT_NEAR(MeshArea(*cat), 192.0f * 96, 1);
    for (const DrawVertex& v : cat->vertices) {
        EXPECT_GE(v.position.y, 960 - 0.01f) << "above the mask";
        // The texture follows the cut: the mask's top edge is the sprite's middle.
        EXPECT_NEAR(v.uv.y, (1056 - v.position.y) / 192, 1e-3f);
    }
    // Outside every affecting mask nothing is left; an unmasked renderer stays a quad.
    const DrawItem* other = Find(list, "other");
    // A fully hidden renderer still has an item in the list, only without triangles.
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->indices.empty());
    EXPECT_EQ(Find(list, "plain")->kind, DrawKind::Quad);
}

TEST(SpriteMaskTest, OverlappingMasksAndShapesDrawEachPartOnce) {
    MaskScene w;
    w.Sprite("cat", 0, 201)->SetMaskInteraction(Renderer2D::MaskInteraction::VisibleInsideMask);
    // Two masks of the same block, one raised: together the sprite's lower three quarters.
    w.Mask({1, 0.5f}, {0, -0.25f, 0}, 200, 209);
    // The masks cover y -0.5 to 0 and -0.25 to 0.25, together three quarters of the sprite: 0.75 x
    // 192 = 144 pixels high. Drawing the shared strip twice would give an area of 192 x 192
    // instead.
    w.Mask({1, 0.5f}, {0, 0, 0}, 200, 209);
    // A shape of two cells in an L over the upper right, in a range of its own.
    w.Sprite("l", 0, 301)->SetMaskInteraction(Renderer2D::MaskInteraction::VisibleInsideMask);
    auto* shaped = w.Mask({}, {}, 300, 309);
    // Three half-unit squares cover the sprite except its lower left quarter, hence 3 x 96 x 96.
    // They meet along their edges, which must add no area.
    shaped->SetShape({{{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}}, {{-0.5f, 0}, {0, 0}, {0, 0.5f}, {-0.5f, 0.5f}}, {{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}, {0, 0}}});
    const DrawList& list = w.Draw();
    EXPECT_NEAR(MeshArea(*Find(list, "cat")), 192.0f * 144, 1);
    EXPECT_NEAR(MeshArea(*Find(list, "l")), 96.0f * 96 * 3, 1);
}

TEST(SpriteMaskTest, WithoutACustomRangeAMaskClipsEveryMaskedRenderer) {
    MaskScene w;
    w.Sprite("a", 0, 3)->SetMaskInteraction(Renderer2D::MaskInteraction::VisibleInsideMask);
    w.Sprite("b", 0, 900)->SetMaskInteraction(Renderer2D::MaskInteraction::VisibleInsideMask);
    // Orders 3 and 900 are both outside 0 to 0, so the two sprites are cut only if the stored
    // range is ignored once the flag is off.
    w.Mask({0.5f, 0.5f}, {}, 0, 0)->SetCustomRange(false);
    const DrawList& list = w.Draw();
    EXPECT_NEAR(MeshArea(*Find(list, "a")), 96.0f * 96, 1);
    EXPECT_NEAR(MeshArea(*Find(list, "b")), 96.0f * 96, 1);
}

TEST(SpriteMaskTest, GradientMapRecoloursBySpriteBrightnessKeepingAlpha) {
    SpriteLibrary library;
    Bitmap image(3, 1);
    // Black, white and fully transparent pixels: brightness picks the place along the map, dark at
    // its left end and bright at its right, while alpha comes from the image.
    image.SetPixel(0, 0, {0, 0, 0, 255});
    image.SetPixel(1, 0, {255, 255, 255, 128});
    image.SetPixel(2, 0, {0, 0, 0, 0});
    Bitmap map(2, 1);
    map.SetPixel(0, 0, {200, 10, 10, 255});
    map.SetPixel(1, 0, {10, 10, 200, 255});
    library.Add("shape", image);
    library.Add("palette", map);
    const std::string key = library.GradientMapped("shape", "palette");
    EXPECT_EQ(library.GradientMapped("shape", "palette"), key) << "made once";
    const Bitmap& mapped = library.Get(key).image;
    EXPECT_EQ(mapped.Pixel(0, 0), (Rgba8{200, 10, 10, 255}));
    const Rgba8 light = mapped.Pixel(1, 0);
    EXPECT_NEAR(light.b, 200, 2);
    EXPECT_EQ(light.a, 128);
    EXPECT_EQ(mapped.Pixel(2, 0).a, 0);

    // A renderer's property block names the map; the drawing uses the recoloured sprite.
    MaskScene w;
    SpriteLibrary* previous = SpriteLibrary::CurrentForLoading();
    // The current library is shared beyond this test and here points to a local, so the previous
    // one has to be put back before the local goes away.
    SpriteLibrary::SetCurrent(&library);
    auto* block = w.Sprite("shape", 0, 10);
    MaterialPropertyBlock properties;
    block->GetPropertyBlock(properties);
    properties.SetTexture(SpriteRenderer::GradientTexProperty(), "palette");
    // The renderer holds its own copy, so the edited block must be set again to take effect.
    block->SetPropertyBlock(properties);
    w.Sprite("shape", 0, 11);
    const DrawList& list = w.Draw();
    // Restored before the assertion below, because a failing ASSERT leaves the function at once.
    SpriteLibrary::SetCurrent(previous);
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.Items()[0].sprite, key);
    EXPECT_EQ(list.Items()[1].sprite, "shape");
}

}  // namespace
}  // namespace engine
