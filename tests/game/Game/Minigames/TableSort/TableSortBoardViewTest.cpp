/*
 * Runs the table board's view components inside a live engine scene and checks what a player would
 * see or feel: floor and frame tiles, rows appearing, muffins walking, tap areas, haptics, and the
 * panel with its bursts. Boards come from text rows, so a cell's place in the string is its board
 * position. A test adds a component to a scene object, sets its private fields, calls Init or
 * Configure, and then advances frames by hand; the animated work sits in tasks that move on as
 * frames are ticked. Tests that show muffins register the view templates before their first
 * instantiation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TableSortBoardText.h"

#include "Game/Core/Views/ParticlesView.h"
#include "Game/Minigames/TableSort/Views/TableSortBoardView.h"
#include "Game/Minigames/TableSort/Views/TableSortConfig.h"
#include "Game/Minigames/TableSort/Views/MuffinItemView.h"
#include "Game/Minigames/TableSort/Views/TableSortElementsView.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayView.h"
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "Game/Minigames/TableSort/Views/TableSortViewTemplates.h"
#include "Utilities/FrameGenerator.h"
#include "Utilities/IntGrid.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneManager.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Tilemap.h"
#include "support/EngineFixture.h"
#include "support/RecordingFeedback.h"

namespace parlor::tablesort {
namespace {

// Gives each test the fixture's engine and its active scene, in which the components under test
// are placed.
class TableSortBoardViewTest : public test::EngineTest {
protected:
    // The object goes straight into the active scene. Callers get a reference, so components can
    // be added in the same expression.
    engine::GameObject& Object(const char* name) { return *engine->Scenes().ActiveScene().CreateObject(name); }
};

// Init runs three times on one board object: without a design, with one, and with a frame id that
// has none. This also shows that an Init replaces the tiles of the one before it.
TEST_F(TableSortBoardViewTest, FloorUnderEveryCellButGroundAndTheFrameOnlyForAValidFrameId) {
    // Row 0: a muffin, a wall, floor; row 1: floor, a muffin, nothing.
    const TableSortLevel level = boardtext::Model({"r#.", ".u "});
    auto* board = Object("Board").AddComponent<TableSortBoardView>();
    // No design has been given yet, so this Init can lay floor only: three cells in row 0 less the
    // wall, and two in row 1, make four tiles.
    board->Init(level);
    EXPECT_EQ(board->Tiles().size(), 4u) << "five cells, one of them a wall";
    EXPECT_EQ(board->GetTile({0, 0}), board->_fieldTile);
    EXPECT_EQ(board->GetTile({1, 0}), "") << "no floor under the wall";
    // Tiles are addressed by grid position, where rows grow upwards, while the level counts rows
    // downwards. Board cell (x, y) is grid cell (x, -y), so the blue muffin at (1, 1) is asked for
    // at (1, -1).
    EXPECT_EQ(board->GetTile({1, -1}), board->_fieldTile) << "row 1 is grid row -1";
    EXPECT_EQ(board->GetTile({2, -1}), "");
    // Drawn through the engine's tile maps: the floor map, under an empty frame map, its cell
    // centres those of the board's cells.
    ASSERT_NE(board->FloorMap(), nullptr);
    ASSERT_NE(board->FrameMap(), nullptr);
    EXPECT_EQ(board->FloorMap()->TileCount(), 4);
    EXPECT_EQ(board->FrameMap()->TileCount(), 0);
    EXPECT_LT(board->FloorMap()->OrderInLayer(), board->FrameMap()->OrderInLayer());
    EXPECT_TRUE(board->FloorMap()->HasTile(1, -1));
    // The two calls take different coordinates for the same cell: the tile map wants the grid's
    // (1, -1), GetCellPosition the board's (1, 1). Their centres have to agree, or muffins would
    // stand beside their floor.
    const engine::Vector3 drawn = board->FloorMap()->GetCellCenterWorld(1, -1), cell = board->GetCellPosition({1, 1});
    EXPECT_FLOAT_EQ(drawn.x, cell.x);
    EXPECT_FLOAT_EQ(drawn.y, cell.y);

    // A frame design at frame id 0: its tiles, the table below it and its edge beside the frame.
    LevelFrameScriptable design;
    // The anchor row -3 is where the table starts. It reaches ten rows up to row 6, since -3 + 9 =
    // 6, and the edge runs along row -4, one below the anchor.
    design.pos = {0, -3};
    design.frame = {FrameData({0, -4}, "corner"), FrameData({2, -4}, "corner"), FrameData({1, -5}, "side")};
    board->_frames = {design};
    board->Init(level);
    EXPECT_EQ(board->GetTile({1, -5}), "side");
    // Fifteen columns, -4 to 10. In row -4 the design's own corners stay at columns 0 and 2, the
    // gap between them at column 1 stays blank, and the edge tile fills the columns on either
    // side.
    for (int c = -4; c <= 10; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(board->GetTile({c, -3}), board->_fieldTile);
        EXPECT_EQ(board->GetTile({c, 6}), board->_fieldTile) << "ten rows from the anchor row";
        EXPECT_EQ(board->GetTile({c, -4}), c == 0 || c == 2 ? "corner" : c == 1 ? "" : board->_frameTile);
    }
    // Row 7 is the first one past the ten rows that start at -3.
    EXPECT_EQ(board->GetTile({0, 7}), "");
    // Every frame tile on the frame map, every floor tile on the floor map, once each.
    int frameTiles = 0;
    // The comparison adds 1 for a tile other than the floor tile and 0 for a floor tile, so the
    // sum counts what belongs on the frame map.
    for (const auto& [at, tile] : board->Tiles()) frameTiles += tile != board->_fieldTile;
    EXPECT_EQ(board->FrameMap()->TileCount(), frameTiles);
    // The two maps together hold as many tiles as the board lists, so a tile drawn on both maps or
    // on neither would upset the sum.
    EXPECT_EQ(board->FloorMap()->TileCount() + frameTiles, static_cast<int>(board->Tiles().size()));
    EXPECT_TRUE(board->FrameMap()->HasTile(1, -5));

    // Any other id: floor alone.
    const TableSortLevel other(3, 2, 4, boardtext::Level({"r#.", ".u "}).Cells);
    // Frame id 4 has no entry in a list of one design. The count returns to the four floor tiles,
    // so the table and edge of the previous Init are gone too.
    board->Init(other);
    EXPECT_EQ(board->Tiles().size(), 4u);
}

// First compares the generated design with the plain outline generator, piece by piece, then draws
// it on a board and checks which half cells are filled.
TEST_F(TableSortBoardViewTest, AGeneratedFrameFollowsTheBoardsOutlineHalfACellDeepUnderTheTablesEdge) {
    // Row 0: a muffin, a wall, floor; row 1: floor, a muffin, nothing.
    const TableSortLevel level = boardtext::Model({"r#.", ".u "});
    const LevelFrameScriptable design = TableSortBoardView::GenerateFrame(level);
    // The expected outline is built by hand: 1 for a cell with floor, 0 for the wall and for the
    // place without a cell, row 0 first. A wall therefore counts as outside the board, just like a
    // missing cell.
    const std::vector<FramePiece> pieces = FrameGenerator::GenerateFrame(IntGrid{{1, 0, 1}, {1, 1, 0}});
    ASSERT_EQ(design.frame.size(), pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The generator counts rows downwards as the level does, so y changes sign on the way to
        // the grid. The order of the pieces is kept, which lets the loop compare them by index.
        EXPECT_EQ(design.frame[i].pos, (Vector2Int{pieces[i].position.x, -pieces[i].position.y})) << "board rows grow down";
        EXPECT_EQ(design.frame[i].tile, std::string("frame_") + ToString(pieces[i].frameType));
    }
    // Row 0 of the board is grid row 0, the pieces along its top lie in row 1, and the anchor
    // comes one higher, in row 2.
    EXPECT_EQ(design.pos, (Vector2Int{0, 2})) << "the anchor is the row above the top pieces";

    auto* board = Object("Board").AddComponent<TableSortBoardView>();
    // The list holds a generated entry instead of a finished design, so Init has to derive the
    // frame from the level it is given.
    board->_frames = {LevelFrameScriptable::Generated()};
    board->Init(level);
    // A piece is named for the side of its own cell that meets the floor, not for its side of the
    // board: the one at column -1 has the floor on its right.
    EXPECT_EQ(board->GetTile({-1, 0}), "frame_Right") << "left of the first muffin";
    EXPECT_EQ(board->GetTile({1, 0}), "frame_Left") << "the wall is framed as a hole";
    EXPECT_EQ(board->GetTile({-3, 1}), board->_frameTile) << "the table's edge beside the top pieces";
    EXPECT_EQ(board->GetTile({0, 2}), board->_fieldTile) << "the table above it";
    // Four floor cells of the board plus a table of 15 columns by 10 rows, 154 in all. The table
    // starts at row 2 and the board ends at row 0, so no cell is counted twice.
    EXPECT_EQ(board->FloorMap()->TileCount(), 4 + 15 * 10);
    EXPECT_EQ(board->FrameMap()->TileCount(), 0) << "a generated frame draws on half cells";

    // Quarters at half cells (2x + qx, 2y + qy): those of a piece that touch the floor.
    const engine::Tilemap& trim = *board->TrimMap();
    // Half the size of a board cell, so one cell of the board covers two by two cells of the trim
    // map.
    EXPECT_FLOAT_EQ(trim.CellSize().x, 0.5f);
    // Each row names one half cell and whether it is filled; a row with an empty name goes on with
    // the piece named above it. For example, the piece at grid (2, -2), below right of the last
    // muffin, covers x 4 and 5 and y -4 and -3. Its upper left quarter (4, -3) is the one that
    // touches the muffin's cell, so that one alone is drawn.
    const struct {
        const char* what;
        int x, y;
        bool drawn;
    } quarters[] = {
        {"left of the first muffin, its right half", -1, 0, true},
        {"", -1, 1, true},
        {"left of the first muffin, not its left half", -2, 0, false},
        {"", -2, 1, false},
        {"the wall, floor on three sides: whole", 2, 0, true},
        {"", 3, 1, true},
        {"below the first muffin of row 1: its top half", 0, -3, true},
        {"", 0, -4, false},
        {"the outer corner below right of the last muffin: one quarter", 4, -3, true},
        {"", 5, -3, false},
        {"", 4, -4, false},
        {"the table's edge: a whole cell", -6, 2, true},
        {"", -5, 3, true},
    };
    for (const auto& q : quarters) EXPECT_EQ(trim.HasTile(q.x, q.y), q.drawn) << q.what << " (" << q.x << ", " << q.y << ")";
}

// Follows the spawning of a board row by row through counted frames, with one kind of view missing
// on purpose.
TEST_F(TableSortBoardViewTest, RowsSpawnAFrameApartSkippingEmptyRowsAndAMissingViewCostsOnlyItsCell) {
    TableSortViewTemplates::Register(engine->Templates());
    // Copies the default configuration before changing it, so that blanking the box below stays
    // within this test.
    auto config = std::make_shared<TableSortConfig>(*TableSortConfig::Default());
    // Without a box view the capital U in row 0 cannot be shown. This is the failure whose effect
    // on the neighbouring cells is checked.
    config->Box = {};
    auto* elements = Object("Elements").AddComponent<TableSortElementsView>();
    elements->_cfg = config;
    // Row 0: a muffin, a box (no view for it) and a muffin after it; row 1 empty; row 2: a muffin.
    const TableSortLevel level = boardtext::Model({"rUr", "...", "u.."});
    // Init is a task that spreads its work over frames. Nothing has been spawned when it is first
    // held here, and the ticks below carry it on.
    engine::Task<void> init = elements->Init(level, {}, {});
    Tick(2);
    EXPECT_TRUE(elements->Cells().empty()) << "a first wait of 0.05 s";
    Tick(2);
    EXPECT_NE(elements->GetCellView({0, 0}), nullptr);
    EXPECT_EQ(elements->GetCellView({1, 0}), nullptr) << "the box without a view";
    EXPECT_NE(elements->GetCellView({2, 0}), nullptr) << "the cell after it still gets its view";
    EXPECT_EQ(elements->GetCellView({0, 2}), nullptr);
    // Three more frames cover one further row wait, so the muffin of row 2 is there although an
    // empty row lies between.
    Tick(3);
    EXPECT_NE(elements->GetCellView({0, 2}), nullptr) << "the empty row added no wait";
    EXPECT_TRUE(TickUntil([&] { return init.IsCompleted(); }, 10));
    // The bubble's anchor: one row above the top row, in the middle column.
    EXPECT_EQ(elements->GetGameFieldBound().x, 1);
    EXPECT_EQ(elements->GetGameFieldBound().y, 1);
}

// Two muffins share the end of their way out, which shows both the timing of a single walk and how
// walkers give way to each other.
TEST_F(TableSortBoardViewTest, AMoveStartsInFiveFramesStepsInFourAndWaitsAtACellAnotherMuffinHolds) {
    TableSortViewTemplates::Register(engine->Templates());
    auto* elements = Object("Elements").AddComponent<TableSortElementsView>();
    elements->_cfg = TableSortConfig::Default();
    const TableSortLevel level = boardtext::Model({"r.", ".u", ".."});
    engine::Task<void> init = elements->Init(level, {}, {});
    ASSERT_TRUE(TickUntil([&] { return init.IsCompleted(); }, 30));
    TableSortItemViewBase* first = elements->GetCellView({0, 0});
    TableSortItemViewBase* second = elements->GetCellView({1, 1});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The red walks down the left column; the blue, two frames later, left through (0, 1).
    engine::Task<void> down = elements->MoveOutOfTheField(*first, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    Tick(2);
    engine::Task<void> across = elements->MoveOutOfTheField(*second, {{1, 1}, {0, 1}, {0, 2}, {0, 3}});
    Tick(3);
    // Two and three frames have passed for the red, all of them spent on its start, so it has not
    // left row 0.
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, 0) << "five frames of start";
    Tick(4);
    // Nine frames in, five of start and four of step. Board row 1 is at world y -1.
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, -1) << "one step in four frames";
    // The blue has had seven frames, so its five of start are over and it would be halfway to
    // column 0 if nothing stopped it. Still being at x 1 means that it waits for the cell and does
    // not slide through the red.
    EXPECT_FLOAT_EQ(second->GetTransform().Position().x, 1) << "the blue waits while the red holds (0, 1)";
    ASSERT_TRUE(TickUntil([&] { return down.IsCompleted() && across.IsCompleted(); }, 120));
    EXPECT_FLOAT_EQ(second->GetTransform().Position().x, 0);
    EXPECT_FLOAT_EQ(second->GetTransform().Position().y, -3);
    // A walker has to give back the cells it passed. A lock left behind here would hold up the
    // next muffin that wants through.
    EXPECT_FALSE(elements->LockedCells().IsLocked(Vector2Int{0, 1}));
}

// A muffin with a way out takes taps over its cream too, its foot where it was; a lift is felt.
TEST_F(TableSortBoardViewTest, AMuffinsTapAreaGrowsUpwardsWithItsCreamAndItsLiftIsFelt) {
    TableSortViewTemplates::Register(engine->Templates());
    auto* elements = Object("Elements").AddComponent<TableSortElementsView>();
    elements->_cfg = TableSortConfig::Default();
    const TableSortLevel level = boardtext::Model({"r.", ".."});
    engine::Task<void> init = elements->Init(level, {}, {});
    ASSERT_TRUE(TickUntil([&] { return init.IsCompleted(); }, 30));
    auto* muffin = dynamic_cast<MuffinItemView*>(elements->GetCellView({0, 0}));
    ASSERT_NE(muffin, nullptr);
    // A reference to the live collider, so the loop reads the size that the latest MakeActive has
    // set.
    const engine::BoxCollider2D& area = *muffin->_collider.Get();
    struct Case {
        bool active;
        float height, offset;
    };
    // Switched off, on and off again, to show that the growth is undone. The offset is half the
    // height less 0.33: 1.0 / 2 - 0.33 = 0.17 and 1.2 / 2 - 0.33 = 0.27. If the height changed
    // without the offset, the area would grow downwards as well.
    for (const Case& c : {Case{false, 1.0f, 0.17f}, Case{true, 1.2f, 0.27f}, Case{false, 1.0f, 0.17f}}) {
        SCOPED_TRACE(c.active);
        muffin->MakeActive(c.active);
        EXPECT_FLOAT_EQ(area.Size().x, 1);
        EXPECT_FLOAT_EQ(area.Size().y, c.height);
        EXPECT_FLOAT_EQ(area.Offset().y, c.offset);
        EXPECT_NEAR(area.Offset().y - c.height / 2, -0.33f, 1e-5f) << "the foot stays";
    }
    test::RecordingHaptics haptics;
    // The recorder takes the place of the device's haptics and has to be handed over before the
    // first interaction.
    muffin->SetServices(haptics);
    muffin->ProceedInteraction(InteractionState::Start);
    EXPECT_EQ(haptics.played, std::vector<HapticEffect>{HapticEffect::GameItemSelected});
    // The end of the touch adds nothing to the record, so its size stays at the one entry from the
    // start.
    muffin->ProceedInteraction(InteractionState::End);
    EXPECT_EQ(haptics.played.size(), 1u) << "only the lift";
}

// Takes nine muffins through the panel, three of each of three colours, and checks the movement of
// the first, the bursts of the matches and the single effect at the end.
TEST_F(TableSortBoardViewTest, ThePanelSlidesArrivalsInMatchesThreesAndPlaysTheClearOnceAfterThreeColours) {
    TableSortViewTemplates::Register(engine->Templates());
    engine::GameObject& root = Object("Tray");
    auto* tray = root.AddComponent<TableSortTrayView>();
    // The parent of the cells and the prefabs are set before Configure, and the first arrival
    // comes after it.
    tray->_cellsParent = root.CreateChild("Cells");
    tray->_cellPrefab = {TableSortViewTemplates::TrayCell};
    tray->_particlesPrefab = TableSortViewTemplates::MatchParticles;
    tray->Configure(7, 3, false);
    // Makes a muffin view on an object of its own, away from the panel, at the given x and at
    // height 2.
    const auto muffin = [&](char colour, float x) {
        auto* view = engine->Templates().Instantiate(TableSortViewTemplates::Muffin, &Object("Muffin"))->GetComponent<MuffinItemView>();
        view->Init(boardtext::Kind(colour), {0, 0});
        view->GetTransform().SetPosition({x, 2, 0});
        return view;
    };
    // Sends one muffin to the panel and returns its view with the task of its arrival. The view is
    // created first because the panel takes over an existing one; `last` is handed through
    // unchanged.
    const auto arrive = [&](char colour, float x, bool last = false) {
        MuffinItemView* view = muffin(colour, x);
        return std::make_pair(view, tray->AttachToCellContainer(std::make_unique<ItemCellModel>(boardtext::Kind(colour)), *view, last));
    };

    // Five units away: 20 frames of slide to one short of slot 0, then a 4-frame jump in.
    const float slot0 = tray->GetPosForIndex(0).x;
    auto [far, landing] = arrive('r', slot0 + 5);
    // The slide covers four units, from slot0 + 5 to slot0 + 1, in 20 frames. One frame before its
    // end the muffin must still be short of the stop, and the next tick brings it there.
    Tick(19);
    EXPECT_GT(far->GetTransform().Position().x, slot0 + 1.01f);
    Tick(1);
    EXPECT_NEAR(far->GetTransform().Position().x, slot0 + 1, 1e-4f);
    Tick(4);
    EXPECT_NEAR(far->GetTransform().Position().x, slot0, 1e-4f);
    ASSERT_TRUE(TickUntil([&] { return landing.IsCompleted(); }, 20));

    // Two more colours arm the clear; a three of each empties the panel, which plays it once.
    for (const char colour : {'u', 'g'}) arrive(colour, tray->GetPosForIndex(static_cast<int>(tray->Slots().Slots().size())).x);
    Tick(20);
    EXPECT_EQ(tray->Slots().DistinctItems(), 3);
    // Each three bursts in its colour where the middle one merged, and each burst goes again.
    std::vector<engine::Ref<engine::GameObject>> bursts;
    // A burst lives for a short time, so counting at the end would miss the early ones. This is
    // run on every tick of the waits below and keeps each object once, however often it is seen.
    const auto collect = [&] {
        for (ParticlesView* burst : root.GetComponentsInChildren<ParticlesView>(true))
            if (std::ranges::none_of(bursts, [burst](const auto& seen) { return seen.Get() == &burst->GetGameObject(); }))
                bursts.emplace_back(&burst->GetGameObject());
    };
    // One muffin of each colour is already in the panel, so the second of each pair completes a
    // three: red first, then blue, then green. The greens are sent with the `last` flag.
    for (const char colour : {'r', 'r', 'u', 'u', 'g', 'g'}) {
        // The slot is asked for before the muffin is attached, while the panel still has the state
        // that decides where this colour goes.
        const int at = tray->Slots().GetIndexForModel(boardtext::Kind(colour));
        auto arrival = arrive(colour, tray->GetPosForIndex(at).x, colour == 'g');
        ASSERT_TRUE(TickUntil([&] {
            collect();
            return tray->Slots().Slots().size() <= 7 && arrival.second.IsCompleted();
        }, 200));
    }
    // The arrival of the last muffin may be over before its burst has played, so the count of
    // bursts is waited for separately.
    ASSERT_TRUE(TickUntil([&] {
        collect();
        return tray->MatchBurstsPlayed() == 3;
    }, 60));
    EXPECT_EQ(bursts.size(), 3u) << "one under the panel for each three";
    EXPECT_TRUE(TickUntil([&] { return std::ranges::none_of(bursts, [](const auto& burst) { return burst.Get() != nullptr; }); }, 90))
        << "each gone within its second";
    EXPECT_TRUE(tray->Slots().Empty());
    // Three matches have played by now, yet the clear counts once: it belongs to the panel running
    // empty, not to each match.
    EXPECT_EQ(tray->ClearEffectsPlayed(), 1);
    EXPECT_FALSE(tray->IsFaded()) << "a level without reward keeps its panel";
}

}  // namespace
}  // namespace parlor::tablesort
