/*
 * Drives a scrolling list that shows many data cells with few views, and checks its layout, view
 * reuse, jumps and handling of a data source that goes away. The list asks the source for counts
 * and sizes, then for a view per cell coming into sight; the source takes that view from the
 * list's pool and names it after the index. Views that leave the viewport return to the pool of
 * their template. The tests compare the indices shown, the number of views built and the pool
 * size, and they call ReloadData after changing the source's data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/IRecyclingScrollListDataSource.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// These keys must match between registration and dequeuing. The two templates are built alike, so
// the key alone keeps their views apart.
constexpr const char* CellTemplate = "Test/Cell";
constexpr const char* HeadTemplate = "Test/Head";

// Cell i is `sizes[i]` long; cell 0 may come from a template of its own. Each view is named after
// the data index it last showed.
struct Source : IRecyclingScrollListDataSource {
    int GetNumberOfCells(RecyclingScrollList&) override { return static_cast<int>(sizes.size()); }
    float GetCellSize(RecyclingScrollList&, int dataIndex) override { return sizes[static_cast<std::size_t>(dataIndex)]; }
    GameObject* GetCellView(RecyclingScrollList& list, int dataIndex) override {
        GameObject* view = list.DequeueCell(headOfItsOwn && dataIndex == 0 ? HeadTemplate : CellTemplate);
        // A reused view still bears the name of the cell it showed before, so it is renamed on
        // each request. Visible() relies on that to detect a view left at the wrong index.
        view->SetName(std::to_string(dataIndex));
        // Keeps the order of requests, so a test can tell which cells the list asked a view for.
        asked.push_back(dataIndex);
        return view;
    }
    std::vector<float> sizes;
    bool headOfItsOwn = false;
    std::vector<int> asked;
};

// The same source as a component, as widgets are.
struct ComponentSource : Component, Source {};

// A 400-long viewport at the window centre with ten 100-long cells, 10 apart, padded 20 and 30.
struct ListScene : test::UiTestScene {
    explicit ListScene(RecyclingScrollList::Direction direction = RecyclingScrollList::Direction::Vertical) {
        // The templates are registered before the first reload, because that reload already
        // dequeues views.
        for (const char* key : {CellTemplate, HeadTemplate})
            engine.Templates().Register(key, [](GameObject& root) { root.EnsureRectTransform()->SetSizeDelta({100, 100}); });
        GameObject* view = Box(canvasObject, "Viewport", {0, 0}, {400, 400});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(Rect(view, "Content", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->EnsureRectTransform());
        list = view->AddComponent<RecyclingScrollList>();
        list->SetDirection(direction);
        list->SetSpacing(10);
        list->SetPadding(20, 30);
        // Connected before the first reload, so that the first views are counted too.
        connection = list->CellInstantiated().Connect([this](GameObject&) { ++built; });
        source.sizes.assign(10, 100);
        list->SetDataSource(&source);
        list->ReloadData();
    }
    // Walks the indices in ascending order and keeps those that have an active cell. It also
    // checks that the view is switched on and bears the name of its index, so each call tests the
    // link between view and data.
    std::vector<int> Visible() const {
        std::vector<int> shown;
        for (int i = 0; i < list->NumberOfCells(); ++i)
            if (GameObject* cell = list->ActiveCell(i)) {
                EXPECT_TRUE(cell->ActiveSelf());
                EXPECT_EQ(cell->Name(), std::to_string(i));
                shown.push_back(i);
            }
        return shown;
    }
    Source source;
    RecyclingScrollList* list = nullptr;
    int built = 0;
    Connection connection;
};

TEST(RecyclingScrollListTest, LaysTheCellsOutAlongTheContentAndBuildsOnlyThoseInView) {
    ListScene s;
    EXPECT_FLOAT_EQ(s.list->ContentSize(), 20 + 10 * 100 + 9 * 10 + 30);
    // A step from cell to cell is 100 + 10 = 110, so cell 3 starts at 20 + 330 = 350.
    EXPECT_FLOAT_EQ(s.list->CellStart(3), 20 + 3 * 110);
    EXPECT_FLOAT_EQ(s.list->MaxScrollPosition(), 1140 - 400);
    EXPECT_EQ(s.Visible(), (std::vector<int>{0, 1, 2, 3})) << "cell 3 starts at 350, inside the 400";
    EXPECT_EQ(s.built, 4);
    // From the top of the content down: the centre of cell 1 is 20 + 110 + 50 below it.
    EXPECT_FLOAT_EQ(s.list->ActiveCell(1)->EnsureRectTransform()->AnchoredPosition().y, -180);
    EXPECT_FLOAT_EQ(s.list->ActiveCell(1)->EnsureRectTransform()->Size().y, 100) << "the cell keeps its own size";
}

TEST(RecyclingScrollListTest, ScrollingReusesTheViewsThatLeftTheViewInsteadOfBuildingNewOnes) {
    ListScene s;
    s.list->SetScrollPosition(500);
    // The view covers 500 to 900. A cell that starts exactly at the far edge is not in view, so
    // cell 8 gets none.
    EXPECT_EQ(s.Visible(), (std::vector<int>{4, 5, 6, 7})) << "4 ends at 560, 8 starts at 900";
    EXPECT_EQ(s.built, 4);
    // The four views that left serve the four new cells, so none is left over.
    EXPECT_EQ(s.list->PooledCellCount(), 0u);

    // A drag or a glide moves the content itself; the list follows at the end of the frame.
    RectTransform* content = s.list->GetComponent<ScrollRect>()->Content();
    content->SetAnchoredPosition({0, 0});
    // Moving the content directly doesn't go through the list, so its cells are checked after a
    // tick.
    s.Tick();
    EXPECT_EQ(s.Visible(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(s.built, 4);

    // The view now covers 740 to 1140. Cell 5 ends at 670 and is out; cell 6 ends at 780 and is
    // in.
    s.list->SetScrollPosition(5000);
    EXPECT_FLOAT_EQ(s.list->ScrollPosition(), 740) << "clamped to the end";
    EXPECT_EQ(s.Visible(), (std::vector<int>{6, 7, 8, 9}));

    // Fewer cells: the position is clamped to what is left and spare views wait in the pool.
    s.source.sizes.assign(5, 100);
    // Five cells make the content 20 + 500 + 40 + 30 = 590 long, so the old position of 740 lies
    // past the end. At the clamped 190, cell 0, which ends at 120, is out of view.
    s.list->ReloadData();
    EXPECT_FLOAT_EQ(s.list->ScrollPosition(), 590 - 400);
    EXPECT_EQ(s.Visible(), (std::vector<int>{1, 2, 3, 4}));
    s.source.sizes.clear();
    s.list->ReloadData();
    EXPECT_EQ(s.Visible(), std::vector<int>{});
    // An empty source still keeps the views built earlier, ready for a later reload.
    EXPECT_EQ(s.list->PooledCellCount(), 4u);
    EXPECT_EQ(s.built, 4);
}

TEST(RecyclingScrollListTest, EachViewGoingBackToThePoolIsReportedWithTheCellItShowed) {
    ListScene s;
    std::vector<std::string> recycled;
    Connection heard = s.list->CellRecycled().Connect([&](GameObject& view, int dataIndex) {
        // The signal comes after the view is switched off but before it is reused, so its name
        // still tells which cell it showed.
        EXPECT_FALSE(view.ActiveSelf()) << "already put away";
        recycled.push_back(view.Name() + "@" + std::to_string(dataIndex));
    });
    // Cell 1 ends at exactly 230, the new start of the view, and counts as gone.
    s.list->SetScrollPosition(230);
    EXPECT_EQ(recycled, (std::vector<std::string>{"0@0", "1@1"})) << "0 and 1 left the view";
    recycled.clear();
    s.list->ReloadData();
    EXPECT_EQ(recycled, (std::vector<std::string>{"2@2", "3@3", "4@4", "5@5"})) << "a reload puts every view back first";
}

TEST(RecyclingScrollListTest, JumpingPutsTheCellAtTheViewportStartWithinTheScrollableRange) {
    // The target is the cell's start, less the spacing if included, plus cellOffset times the
    // cell's length, less viewportOffset times the viewport's. For cell 5 with halves this is 570
    // - 10 + 50 - 200 = 410. The result is held between 0 and 740, so cell 9 stops at 740.
    struct Case {
        int dataIndex;
        float viewportOffset, cellOffset;
        bool includeSpacing;
        float position;
    };
    const std::vector<Case> cases = {
        {5, 0, 0, true, 570 - 10},     {5, 0, 0, false, 570},       {0, 0, 0, true, 0},
        {5, 0.5f, 0.5f, true, 410},    {9, 0, 0, true, 740},        {-3, 0, 0, true, 0},
        {42, 0, 0, false, 740},
    };
    ListScene s;
    for (const Case& c : cases) {
        s.list->JumpToDataIndex(c.dataIndex, c.viewportOffset, c.cellOffset, c.includeSpacing);
        EXPECT_FLOAT_EQ(s.list->ScrollPosition(), c.position) << c.dataIndex;
        // A jump may stop short of the cell at the end of the range but must not scroll past it.
        // Indices outside the data count as the nearest valid one.
        EXPECT_LE(s.list->FirstVisibleIndex(), std::clamp(c.dataIndex, 0, 9));
    }
}

TEST(RecyclingScrollListTest, AHorizontalListScrollsLeftAndKeepsEachTemplatesViewsApart) {
    ListScene s(RecyclingScrollList::Direction::Horizontal);
    s.source.headOfItsOwn = true;
    s.source.sizes[0] = 175;
    s.list->ReloadData();
    // With the longer head, cells 0 to 2 are in view and cell 3 starts at 425. The head needs a
    // view from its own template, while cells 1 and 2 use two of the four pooled ones.
    EXPECT_EQ(s.built, 5) << "the four plain views reloaded are kept; the head is new";
    GameObject* head = s.list->ActiveCell(0);
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->EnsureRectTransform()->AnchoredPosition().x, 20 + 87.5f);

    s.list->JumpToDataIndex(4);
    // Cell 4 starts at 20 + 175 + 10 + 3 x 110 = 535; by default the jump keeps the spacing of 10
    // in view, giving 525.
    EXPECT_FLOAT_EQ(s.list->ScrollPosition(), 20 + 175 + 3 * 110) << "the spacing before cell 4 in view";
    // Scrolling forward moves the content left, so its x is the negated scroll position.
    EXPECT_FLOAT_EQ(s.list->GetComponent<ScrollRect>()->Content()->AnchoredPosition().x, -s.list->ScrollPosition());
    EXPECT_EQ(s.list->ActiveCell(0), nullptr);
    EXPECT_FALSE(head->ActiveSelf()) << "pooled";

    s.list->SetScrollPosition(0);
    // The pool also holds plain views, so getting the same object back shows that pools are kept
    // per template.
    EXPECT_EQ(s.list->ActiveCell(0), head) << "the head's own view comes back for it";
    EXPECT_EQ(s.built, 5);
}

TEST(RecyclingScrollListTest, ASourceThatIsDestroyedIsAskedNoMore) {
    ListScene s;
    auto* source = s.scene.CreateObject("Source")->AddComponent<ComponentSource>();
    source->sizes.assign(10, 100);
    s.list->SetDataSource(source);
    s.list->ReloadData();
    // Makes sure the list really uses the component source before it is destroyed, and that it
    // asked for the cells in view alone.
    ASSERT_EQ(source->asked, (std::vector<int>{0, 1, 2, 3}));
    s.engine.Destroy(&source->GetGameObject());
    // The tick lets the destruction take effect before the list is used again.
    s.Tick();
    s.list->SetScrollPosition(500);
    EXPECT_EQ(s.Visible(), std::vector<int>{}) << "nothing to show the new cells";
    s.list->ReloadData();
    // With its source gone, a reload treats the list as empty instead of keeping the old count of
    // ten.
    EXPECT_EQ(s.list->NumberOfCells(), 0);
}

}  // namespace
}  // namespace engine
