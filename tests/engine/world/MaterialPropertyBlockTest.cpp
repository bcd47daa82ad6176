/*
 * Covers the block of named material values and its hand-over to a renderer. Names become integer
 * ids first, and the values are then stored and read by id. The renderer test edits the caller's
 * block after setting it, which tells a copy from a shared reference.
 */
#include "engine/world/MaterialPropertyBlock.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/world/MeshRenderer2D.h"

namespace engine {
namespace {

TEST(MaterialPropertyBlockTest, NamesMapToOneIdAndValuesAreReplacedByTheirKind) {
    const int fill = MaterialPropertyBlock::PropertyToId("_FillAmount");
    const int color = MaterialPropertyBlock::PropertyToId("_Color");
    EXPECT_EQ(fill, MaterialPropertyBlock::PropertyToId("_FillAmount"));
    EXPECT_NE(fill, color);

    MaterialPropertyBlock block;
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_EQ(block.GetFloat(fill), 0.0f) << "unset reads as zero";
    EXPECT_EQ(block.GetColor(color), Color::Clear());
    block.SetFloat(fill, 0.25f);
    // The second write to the same id must replace the first, not add to it or be ignored.
    block.SetFloat(fill, 0.5f);
    block.SetColor(color, {1, 0, 0, 1});
    EXPECT_EQ(block.GetFloat(fill), 0.5f);
    EXPECT_TRUE(block.HasFloat(fill));
    // Kind and id together select a value, so setting the float must not make a colour appear
    // under that id.
    EXPECT_FALSE(block.HasColor(fill)) << "a float and a colour of one id are two values";
    EXPECT_EQ(block.GetColor(color), (Color{1, 0, 0, 1}));
    block.Clear();
    EXPECT_TRUE(block.IsEmpty());
}

TEST(MaterialPropertyBlockTest, ARendererKeepsACopyOfTheBlock) {
    Engine engine;
    auto* renderer = engine.Scenes().ActiveScene().CreateObject("Mesh")->AddComponent<MeshRenderer2D>();
    EXPECT_FALSE(renderer->HasPropertyBlock());
    const int id = MaterialPropertyBlock::PropertyToId("_WavePhase");
    MaterialPropertyBlock block;
    block.SetFloat(id, 1.5f);
    renderer->SetPropertyBlock(block);
    block.SetFloat(id, 2.5f);
    EXPECT_EQ(renderer->PropertyBlock().GetFloat(id), 1.5f) << "later edits of the caller's block do not reach the renderer";
    // Reading back goes into a block the caller owns, so this one starts empty and must end up
    // with the renderer's 1.5, not the 2.5 of the edited block.
    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat(id), 1.5f);
    EXPECT_TRUE(renderer->HasPropertyBlock());
}

}  // namespace
}  // namespace engine
