/*
 * Checks how a layered widget sets the order and the sorting layer of its renderers. MakePiece
 * builds a piece with one child renderer per offset and also notes each renderer in the fixture,
 * from where the tests read the results back. The order is the piece's own base order plus the
 * renderer's offset, while the layer comes from a position in the project's list of sorting
 * layers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Vantor/Helper/LayeredWidget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Console.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

struct PieceParam {};

// A piece whose base order the test sets, counting how often it is asked.
class Piece : public LayeredWidget<PieceParam> {
public:
    // The index is added to the base, so a test can tell that the argument of ConfigureLayerOrder
    // arrives here.
    int GetLayerOrder(int index) override {
        ++asked;
        return base + index;
    }
    int base = 100;
    int asked = 0;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}
};

class LayeredWidgetTest : public test::EngineTest {
protected:
    // Appends to the shared renderer list without clearing it, so a test that makes a second piece
    // must clear the list to see that piece alone.
    Piece& MakePiece(const std::vector<int>& offsets) {
        engine::GameObject* object = engine->Scenes().ActiveScene().CreateObject("Piece");
        auto* piece = object->AddComponent<Piece>();
        for (int offset : offsets) {
            auto* renderer = object->CreateChild("Renderer")->AddComponent<engine::SpriteRenderer>();
            piece->LayersData().push_back({renderer, offset});
            renderers.push_back(renderer);
        }
        return *piece;
    }
    std::vector<int> Orders() const {
        std::vector<int> orders;
        for (auto* r : renderers) orders.push_back(r->OrderInLayer());
        return orders;
    }
    std::vector<engine::SpriteRenderer*> renderers;
    engine::ConsoleCapture console;
};

TEST_F(LayeredWidgetTest, RenderersKeepTheirOffsetsFromTheBaseWhereverThePieceMoves) {
    Piece& piece = MakePiece({0, 1, 3});
    piece.ConfigureLayerOrder(0);
    EXPECT_EQ(Orders(), (std::vector<int>{100, 101, 103}));
    piece.base = 900;
    piece.ConfigureLayerOrder(2);
    // The base is now 900 + 2 = 902, and offsets 0, 1 and 3 give 902, 903 and 905. Orders are
    // worked out from the offsets afresh, not added to the earlier 100, 101 and 103.
    EXPECT_EQ(Orders(), (std::vector<int>{902, 903, 905})) << "the gaps stay";

    renderers.clear();
    Piece& bare = MakePiece({});
    bare.ConfigureLayerOrder(0);
    EXPECT_EQ(bare.asked, 0) << "a piece without layers is not asked for its order";
}

TEST_F(LayeredWidgetTest, ALayerPositionOutsideTheProjectsListIsReportedAndChangesNothing) {
    // Adds a layer so that the list has an entry besides the first one; the arithmetic below needs
    // at least two names.
    engine::SortingLayers::Define("LayeredWidgetTestTop", 7);
    const std::vector<std::string> names = engine::SortingLayers::Names();
    ASSERT_GE(names.size(), 2u);
    // Positions are shifted by one against the names: position p stands for names[p + 1]. With
    // three names, last is 1 and selects names[2], the final one.
    const int last = static_cast<int>(names.size()) - 2;  // position last + 1 is the list's end
    Piece& piece = MakePiece({0, 2});
    engine::GameObject& object = piece.GetGameObject();
    auto* group = object.AddComponent<engine::SortingGroup>();

    piece.SetLayer(last);
    piece.SetSortingGroupSortingLayers(last);
    const int top = engine::SortingLayers::ValueOf(names.back());
    for (auto* r : renderers) EXPECT_EQ(r->SortingLayer(), top);
    EXPECT_EQ(group->SortingLayer(), top);

    // One step past the end, one step before the start (-2 would be index -1) and a position far
    // outside. Renderers and sorting group must both keep the layer set above.
    for (int outside : {last + 1, -2, 1000}) {
        piece.SetLayer(outside);
        piece.SetSortingGroupSortingLayers(outside);
        for (auto* r : renderers) EXPECT_EQ(r->SortingLayer(), top) << outside << " leaves the layers as they were";
        EXPECT_EQ(group->SortingLayer(), top);
    }
    EXPECT_TRUE(console.Contains("sorting layer position"));
}

}  // namespace
}  // namespace parlor
