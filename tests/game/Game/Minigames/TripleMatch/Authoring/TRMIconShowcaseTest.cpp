/*
 * Renders item meshes to icons through a showcase rig and checks both the picture and what the
 * rendering leaves behind. The fixture builds the rig next to a game camera and gives it settings
 * that differ from those used while drawing, so a missed restore is visible. The tests cover the
 * outline, refusal when a reference is missing or inactive, and the extents under rotation. The
 * last one reads the shipped level sequence and draws every kind its levels contain.
 */
#include "Game/Minigames/TripleMatch/Authoring/TRMIconShowcase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Game/Minigames/TripleMatch/Views/TRMItemModel3D.h"
#include "engine/assets/TextFile.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace parlor::triplematch {
namespace {

// The showcase names its own object in the message, so this text depends on the fixture calling
// that object 'Showcase'.
constexpr const char* MissingReference = "TRMIconShowcase on 'Showcase' is missing Camera or ItemRoot reference.";

// A rig beside a game camera: the showcase, its camera far off the field and the item root
// in front of it.
class TRMIconShowcaseTest : public test::EngineTest {
protected:
    TRMIconShowcaseTest() {
        engine::Scene& scene = engine->Scenes().CreateScene("Rig");
        auto* game = scene.CreateObject("GameCamera")->AddComponent<engine::Camera>();
        game->SetDepth(5);
        rigCamera = scene.CreateObject("RigCamera")->AddComponent<engine::Camera>();
        // Camera and item root share the same spot 100 units along x, which keeps the rig away
        // from anything at the origin.
        rigCamera->GetTransform().SetLocalPosition({100, 0, 0});
        rigCamera->SetOrthographicSize(3);
        rigCamera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
        root = scene.CreateObject("ItemRoot");
        root->GetTransform().SetLocalPosition({100, 0, 0});
        showcase = scene.CreateObject("Showcase")->AddComponent<TRMIconShowcase>();
        showcase->SetCamera(rigCamera);
        showcase->SetItemRoot(root);
        // Red with width 3 stands apart from the white outline used during a render: a green
        // channel that is no longer 0 afterwards means the colour was not put back.
        material = std::make_shared<OutlineMaterial>(OutlineMaterial{{1, 0, 0, 1}, 3});
        showcase->SetOutlineMaterial(material);
    }

    // The rig as it was before: nothing left behind, nothing changed.
    void ExpectRigRestored() {
        // The fixture never sets this depth, so 0 is the value the camera was created with.
        EXPECT_EQ(rigCamera->Depth(), 0);
        EXPECT_FLOAT_EQ(rigCamera->OrthographicSize(), 3);
        EXPECT_FLOAT_EQ(rigCamera->BackgroundColor().b, 0.4f);
        EXPECT_FLOAT_EQ(rigCamera->BackgroundColor().a, 1);
        EXPECT_FLOAT_EQ(material->width, 3);
        EXPECT_FLOAT_EQ(material->color.g, 0);
        // The object made to show the mesh must be gone, or it would appear in the next icon.
        EXPECT_EQ(root->ChildCount(), 0u);
    }

    static int Opaque(const engine::Bitmap& icon) {
        int count = 0;
        for (int y = 0; y < icon.Height(); ++y)
            for (int x = 0; x < icon.Width(); ++x) count += icon.Pixel(x, y).a > 200;
        return count;
    }
    // Near-white opaque pixels: the outline's colour during the render.
    static int White(const engine::Bitmap& icon) {
        int count = 0;
        for (int y = 0; y < icon.Height(); ++y)
            for (int x = 0; x < icon.Width(); ++x) {
                const auto p = icon.Pixel(x, y);
                // Every colour channel has to be bright, since a saturated item colour can be high
                // in one or two of them.
                count += p.a > 200 && p.r > 240 && p.g > 240 && p.b > 240;
            }
        return count;
    }

    engine::Camera* rigCamera = nullptr;
    // Plain pointers to objects created in the fixture's scene; the fixture does not delete them.
    engine::GameObject* root = nullptr;
    TRMIconShowcase* showcase = nullptr;
    // Held together with the showcase, so the test sees changes made to the very material that is
    // drawn with.
    std::shared_ptr<OutlineMaterial> material;
};

TEST_F(TRMIconShowcaseTest, DrawsA128PixelOutlinedIconFrom2xSupersamplingAndRestoresTheRig) {
    const TRMItemModel3D mesh = TRMItemModel3D::ForKind(static_cast<TRMGameItemType>(1));
    const std::optional<engine::Bitmap> icon = showcase->RenderIcon(mesh, "Item2", {20, 30, 0});
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->Width(), 128);
    EXPECT_EQ(icon->Height(), 128);
    EXPECT_EQ(icon->Pixel(0, 0).a, 0) << "a transparent background";
    EXPECT_EQ(icon->Pixel(127, 127).a, 0);
    EXPECT_GT(icon->Pixel(64, 64).a, 200) << "the item in the middle";
    // Fitted: the item fills most of the square, padding left around it.
    EXPECT_GT(Opaque(*icon), 128 * 128 / 4);
    EXPECT_GT(White(*icon), 100) << "the outline, in white";
    ExpectRigRestored();

    showcase->SetApplyOutline(false);
    const std::optional<engine::Bitmap> plain = showcase->RenderIcon(mesh, "Item2", {20, 30, 0});
    ASSERT_TRUE(plain.has_value());
    // Without the outline no near-white pixel remains, which proves that the ones counted above
    // came from the outline and not from highlights on the item.
    EXPECT_EQ(White(*plain), 0);
    ExpectRigRestored();
}

TEST_F(TRMIconShowcaseTest, RefusesAMissingOrInactiveReferenceAndChangesNothing) {
    const TRMItemModel3D mesh = TRMItemModel3D::ForKind(static_cast<TRMGameItemType>(0));
    const struct {
        const char* name;
        bool camera, root, rootActive;
        const char* error;
    } cases[] = {
        {"no camera", false, true, true, MissingReference},
        {"no item root", true, false, true, MissingReference},
        {"inactive item root", true, true, false,
         "TRMIconShowcase item root 'ItemRoot' is inactive in hierarchy. Activate the showcase rig to render icons."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so a message from an earlier case cannot satisfy the
        // check below.
        engine::ConsoleCapture console;
        showcase->SetCamera(c.camera ? rigCamera : nullptr);
        showcase->SetItemRoot(c.root ? root : nullptr);
        root->SetActive(c.rootActive);
        EXPECT_FALSE(showcase->RenderIcon(mesh, "Item1", {}).has_value());
        EXPECT_TRUE(console.Contains(c.error));
        // Reactivated before the next case and the checks after the loop, which reuse the same
        // root.
        root->SetActive(true);
        ExpectRigRestored();
    }
    engine::ConsoleCapture console;
    // The item root is still set from the last case, so the missing camera alone causes the
    // message. Measuring reports it as rendering does and returns a zero vector.
    showcase->SetCamera(nullptr);
    const engine::Vector3 none = showcase->GetIconExtents(mesh, {});
    EXPECT_EQ(none.x + none.y + none.z, 0.0f);
    EXPECT_TRUE(console.Contains(MissingReference));
}

TEST_F(TRMIconShowcaseTest, ExtentsFollowTheRotation) {
    // A box 2h wide, 1.4h high, 1.7h deep: a quarter turn about y swaps width and depth.
    const TRMItemModel3D box = TRMItemModel3D::Make(TRMItemModel3D::Form::Box, {1, 0, 0, 1}, 0.1f);
    // Extents are half sizes. With h = 0.1 the box is 0.2 wide, 0.14 high and 0.17 deep, which
    // gives 0.1, 0.07 and 0.085.
    const engine::Vector3 straight = showcase->GetIconExtents(box, {});
    EXPECT_NEAR(straight.x, 0.1f, 1e-4);
    EXPECT_NEAR(straight.y, 0.07f, 1e-4);
    EXPECT_NEAR(straight.z, 0.085f, 1e-4);
    const engine::Vector3 turned = showcase->GetIconExtents(box, {0, 90, 0});
    EXPECT_NEAR(turned.x, 0.085f, 1e-4);
    EXPECT_NEAR(turned.z, 0.1f, 1e-4);
}

// Every kind the shipped levels use gets an icon with something drawn on it.
TEST_F(TRMIconShowcaseTest, EveryKindTheShippedLevelsUseHasAnIcon) {
    namespace fs = std::filesystem;
    const fs::path configs = fs::path(PARLOR_ASSETS_DIR) / "StreamingAssets/Configs";
    const auto sequence =
        nlohmann::json::parse(*engine::TextFile::TryRead(configs / "Sequences/TripleMatchLevelsSequence.json")).get<LevelSequenceData>();
    // A set, because levels share kinds and one icon for each kind is enough.
    std::set<int> used;
    for (const LevelSequenceEntry& entry : sequence.Levels) {
        TRMLevelData level;
        level.ReadJson(nlohmann::json::parse(*engine::TextFile::TryRead(configs / "TripleMatch" / ("TripleMatch_" + entry.UuidText() + ".json"))));
        for (const ItemDto& item : level.ItemDtos) used.insert(static_cast<int>(item.ItemType));
    }
    // Without this check an empty sequence would skip the loop below and pass with nothing tested.
    ASSERT_FALSE(used.empty());
    for (const int kind : used) {
        const auto icon = showcase->RenderIcon(TRMItemModel3D::ForKind(static_cast<TRMGameItemType>(kind)), "kind", {45, -180, 0});
        ASSERT_TRUE(icon.has_value()) << kind;
        // 1000 of the 16384 pixels is about 6 percent, low enough for thin shapes yet far above a
        // few stray pixels.
        EXPECT_GT(Opaque(*icon), 1000) << kind;
    }
}

}  // namespace
}  // namespace parlor::triplematch
