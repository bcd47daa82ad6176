/*
 * Runs the tile-sort boosters (undo, shuffle and extra space) in the booted game and checks that
 * the grid model, the tray, the views and the booster lock agree afterwards. The tests start a
 * level from the menu, tap tiles and usually wait until they have landed before using a booster.
 * Apply serves where the end result matters; ApplyAsync with counted ticks serves where the frames
 * in between matter. Ticks are frames at 60 per second. The model changes ahead of the views, so
 * many checks read the model at once and the views some frames later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "../TileSortBootFixture.h"
#include "Game/Minigames/TileSort/Views/Effects/TornadoBoosterUiEffectWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenInstaller.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor::tilesort {
namespace {

using TileSortBoostersTest = TileSortBootTest;

TEST_F(TileSortBoostersTest, UndoTakesTilesBackInReverseOrderUnderTheBoosterLockUntilTheHistoryIsEmpty) {
    StartFromTheMenu();
    TileSortUndoManager& undo = SceneService<TileSortUndoManager>();
    EXPECT_FALSE(undo.CanApply()) << "nothing taken yet";
    const std::vector<int> ids = DistinctTappable(2);
    ASSERT_EQ(ids.size(), 2u);
    // Read before the taps, because a tapped tile leaves the grid and its place can't be looked up
    // there any more.
    const Place a = PlaceOf(ids[0]), b = PlaceOf(ids[1]);
    Tap(ids[0]);
    Tap(ids[1]);
    ASSERT_TRUE(Landed());
    ASSERT_EQ(Grid().GetTrayTilesCount(), 2);
    ASSERT_TRUE(undo.CanApply());

    // The last tap comes back first; the HUD's buttons are locked while it flies.
    engine::Task<void> first = undo.ApplyAsync();
    // No frame has passed since ApplyAsync was called, so the lock and the model change must both
    // happen before the task first waits.
    EXPECT_TRUE(Menu().IsBoosterUsageLocked());
    EXPECT_NE(Grid().FindTile(ids[1]), nullptr) << "the model changes before the flight";
    // The tile tapped first stays off the board: one undo takes back one move, the newest.
    EXPECT_EQ(Grid().FindTile(ids[0]), nullptr);
    // The limit of 120 frames, two seconds, turns a flight that never ends into a failure and not
    // a hang.
    ASSERT_TRUE(TickUntil([&first] { return first.IsCompleted(); }, 120));
    EXPECT_FALSE(Menu().IsBoosterUsageLocked());
    // The second undo takes back the first tap, so both tiles are home for the loop below.
    Apply(undo);
    for (const auto& [id, place] : std::map<int, Place>{{ids[0], a}, {ids[1], b}}) {
        const Tile* tile = Grid().FindTile(id);
        ASSERT_NE(tile, nullptr) << id;
        EXPECT_EQ(tile->Position, place.position) << id;
        EXPECT_EQ(tile->Layer, place.layer) << id;
        TileSortBoardItemView* view = Elements().GetCellView(id);
        ASSERT_NE(view, nullptr) << id;
        // Where the view stands is compared with the position worked out from the model's tile, so
        // a model restored without its view, or the reverse, fails here.
        const engine::Vector3 at = view->GetTransform().Position(), home = Elements().CalculateTileWorldPosition(*tile);
        EXPECT_NEAR(at.x, home.x, 1e-3f) << id;
        EXPECT_NEAR(at.y, home.y, 1e-3f) << id;
    }
    EXPECT_EQ(Grid().GetTrayTilesCount(), 0);
    EXPECT_EQ(Tray().Slots().Count(), 0);
    EXPECT_FALSE(undo.CanApply()) << "a third undo has nothing to take back";
    // Back on the board, a tile is a tile: it can be taken again.
    Tap(ids[0]);
    EXPECT_EQ(Grid().FindTile(ids[0]), nullptr);
}

TEST_F(TileSortBoostersTest, ARestoredTileCoversItsChildrenAgainAndIsTappable) {
    StartFromTheMenu();
    const std::vector<int> ids = DistinctTappable(1, true);
    ASSERT_EQ(ids.size(), 1u);
    // Ids are kept and not pointers, since the tiles are looked up again after the tapped one has
    // left the grid and come back.
    std::vector<int> children;
    for (const Tile* child : Grid().FindTile(ids[0])->Children) children.push_back(child->Id);
    Tap(ids[0]);
    ASSERT_TRUE(Landed());
    Apply(SceneService<TileSortUndoManager>());
    const TileSortConfig& cfg = *Elements().cfg;
    Tile* restored = Grid().FindTile(ids[0]);
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->IsClickable());
    // Gives the covered tiles' tint time to reach the inactive colour that is checked below.
    Tick(20);
    for (const int id : children) {
        const Tile* child = Grid().FindTile(id);
        EXPECT_FALSE(child->IsClickable()) << id;
        // The link must point at the tile the grid holds now. A pointer left over from before the
        // tap would not equal `restored`.
        EXPECT_NE(std::find(child->Parents.begin(), child->Parents.end(), restored), child->Parents.end()) << id;
        const engine::Color tint = Elements().GetCellView(id)->CurrentTint();
        EXPECT_NEAR(tint.r, cfg.inactiveTint.r, 1e-3f) << id;
    }
    Tap(ids[0]);
    EXPECT_EQ(Grid().FindTile(ids[0]), nullptr) << "the restored tile takes a tap";
}

TEST_F(TileSortBoostersTest, AnUndoDuringTheFlightCancelsItAndTheTileLandsOnTheBoard) {
    StartFromTheMenu();
    const std::vector<int> ids = DistinctTappable(1);
    ASSERT_EQ(ids.size(), 1u);
    Tap(ids[0]);
    // Two frames leave the tile in the air. The check below proves it, since otherwise this would
    // be an ordinary undo of a landed tile.
    Tick(2);
    ASSERT_EQ(GameManager().TilesInFlight(), 1);
    Apply(SceneService<TileSortUndoManager>());
    ASSERT_TRUE(Landed());
    // More frames after everything has landed, so that a landing left over from the cancelled
    // flight would show up as a filled tray slot.
    Tick(30);
    const Tile* tile = Grid().FindTile(ids[0]);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(Tray().Slots().Count(), 0);
    EXPECT_EQ(Grid().GetTrayTilesCount(), 0);
    TileSortBoardItemView* view = Elements().GetCellView(ids[0]);
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->GetTransform().Position().y, Elements().CalculateTileWorldPosition(*tile).y, 1e-3f);
    EXPECT_FALSE(GameManager().HasTriggeredWinOrLose());
}

TEST_F(TileSortBoostersTest, UndoIsRefusedAfterAThreeAndLogsATrayWithoutTheRecordedShape) {
    StartFromTheMenu();
    TileSortUndoManager& undo = SceneService<TileSortUndoManager>();
    // Three tappable tiles of one shape, when the board has them.
    std::map<TileShape, std::vector<int>> byShape;
    // Groups the tappable tiles by shape, so that the search below can pick the first shape with
    // at least three. Its iterator is checked against end() before it is used.
    for (Tile* tile : Grid().GetCollectibleTiles()) byShape[tile->Shape].push_back(tile->Id);
    const auto three = std::find_if(byShape.begin(), byShape.end(), [](const auto& e) { return e.second.size() >= 3; });
    ASSERT_NE(three, byShape.end()) << "the level shows a three on top";
    for (int i = 0; i < 3; ++i) Tap(three->second[static_cast<std::size_t>(i)]);
    // Asked straight after the third tap, before the tiles land: the history is already closed
    // while the three are still flying.
    EXPECT_FALSE(undo.CanApply()) << "a matched three never comes back";
    ASSERT_TRUE(Landed());

    // A record whose shape the tray does not hold.
    Tile stray;
    stray.Shape = TileShape::Icon03;
    // Puts a record into the history without a move behind it. This is the way to reach the branch
    // where undo looks for a shape and finds none.
    undo.CaptureMove(stray);
    ASSERT_TRUE(undo.CanApply());
    // Has to exist before the undo runs, as the message is logged during Apply.
    engine::ConsoleCapture console;
    Apply(undo);
    EXPECT_TRUE(console.Contains("TileSort Undo - Could not find tile of shape Icon03 in tray"));
    EXPECT_FALSE(undo.CanApply()) << "the record was dropped";
    // The failing path must release the lock too, or the boosters would stay blocked after a
    // dropped record.
    EXPECT_FALSE(Menu().IsBoosterUsageLocked());
}

TEST_F(TileSortBoostersTest, ShuffleWhirlsForASecondBeforeTheGridSwapsThenSettlesAndFreesTheLock) {
    StartFromTheMenu();
    TileSortShuffleManager& shuffle = SceneService<TileSortShuffleManager>();
    ASSERT_TRUE(shuffle.CanApply());
    // Old places are kept by tile id, because the swap changes Position on the tiles themselves.
    std::map<int, Vector2Int> before;
    int withViews = 0;
    for (const Tile* tile : Grid().AllTiles()) {
        before[tile->Id] = tile->Position;
        if (Elements().GetCellView(tile->Id)) ++withViews;
    }
    const int tappable = static_cast<int>(Grid().GetCollectibleTiles().size());
    engine::Task<void> run = shuffle.ApplyAsync();
    EXPECT_TRUE(Menu().IsBoosterUsageLocked());
    // 0.9 s in: the tornado still blows and the grid holds the old places.
    Tick(54);
    EXPECT_FALSE(run.IsCompleted());
    for (const Tile* tile : Grid().AllTiles()) EXPECT_EQ(tile->Position, before[tile->Id]) << tile->Id;
    // With the 54 frames above this allows 66 in all, 1.1 seconds, so the swap has to come between
    // 0.9 and 1.1 seconds.
    ASSERT_TRUE(TickUntil([&run] { return run.IsCompleted(); }, 12));
    int moved = 0;
    for (const Tile* tile : Grid().AllTiles()) moved += tile->Position != before[tile->Id];
    // One trade moves two tiles, so 8 tappable tiles give 16 changed positions. A tile traded
    // twice, or left without a partner, would break the count.
    EXPECT_EQ(moved, 2 * tappable) << "each tappable tile traded places with a covered one";
    // The lock outlasts the last tile's start plus one settle, then goes.
    const int settleFrames = static_cast<int>(TileSortShuffleManager::SettleDuration(withViews) * 60);
    Tick(settleFrames - 2);
    EXPECT_TRUE(Menu().IsBoosterUsageLocked());
    Tick(4);
    EXPECT_FALSE(Menu().IsBoosterUsageLocked());
    for (const Tile* tile : Grid().AllTiles()) {
        TileSortBoardItemView* view = Elements().GetCellView(tile->Id);
        ASSERT_NE(view, nullptr);
        EXPECT_NEAR(view->GetTransform().Position().x, Elements().CalculateTileWorldPosition(*tile).x, 1e-3f) << tile->Id;
        // The whirl turns the tiles, so besides standing in the right place they have to end
        // upright.
        EXPECT_FLOAT_EQ(view->GetTransform().LocalRotation(), 0) << tile->Id;
    }
    EXPECT_FALSE(SceneService<TileSortUndoManager>().CanApply()) << "the shuffle cleared the history";
}

// A tap while the tornado blows is not taken (the grid still has the old places, the swap would
// put a tile gone to the tray back on the board): after the shuffle the board's views stand where
// the model's tiles are, and the tray is empty.
TEST_F(TileSortBoostersTest, ATapDuringTheShufflesTornadoIsIgnoredAndTheBoardThenMatchesTheModel) {
    StartFromTheMenu();
    TileSortShuffleManager& shuffle = SceneService<TileSortShuffleManager>();
    ASSERT_TRUE(shuffle.CanApply());
    const std::vector<Tile*> tappable = Grid().GetCollectibleTiles();
    ASSERT_FALSE(tappable.empty());
    const int tapped = tappable.front()->Id;
    const std::size_t tiles = Grid().AllTiles().size();
    engine::Task<void> run = shuffle.ApplyAsync();
    // 20 frames in is well before the swap, which the test above shows has not happened after 54.
    Tick(20);
    Tap(tapped);
    EXPECT_EQ(Grid().AllTiles().size(), tiles) << "the tap took nothing off the board";
    ASSERT_TRUE(TickUntil([&run] { return run.IsCompleted(); }, 60));
    // Leaves time for the views to settle, since the task completes at the swap and not when the
    // tiles come to rest.
    Tick(60);
    EXPECT_EQ(Grid().AllTiles().size(), tiles);
    for (const Tile* tile : Grid().AllTiles()) {
        TileSortBoardItemView* view = Elements().GetCellView(tile->Id);
        ASSERT_NE(view, nullptr) << tile->Id;
        const engine::Vector3 at = Elements().CalculateTileWorldPosition(*tile);
        EXPECT_NEAR(view->GetTransform().Position().x, at.x, 1e-3f) << tile->Id;
        EXPECT_NEAR(view->GetTransform().Position().y, at.y, 1e-3f) << tile->Id;
    }
    // The list is fetched again because the shuffle has traded places: the tile that was tappable
    // before may be covered now.
    Tap(Grid().GetCollectibleTiles().front()->Id);
    EXPECT_EQ(Grid().AllTiles().size(), tiles - 1) << "taps are taken again";
}

// Through the frame, as the HUD's button applies it: the veil fades in over the safe area and its
// insets, stays while the tiles whirl, and is gone once the shuffle has ended.
TEST_F(TileSortBoostersTest, TheShufflesTornadoVeilFadesToHalfOverTheScreenAndGoesWhenTheShuffleEnds) {
    StartFromTheMenu();
    GameMenuScreenInstaller* hud = SceneRootComponent<GameMenuScreenInstaller>();
    ASSERT_NE(hud, nullptr);
    BoosterUiEffectsWidget* effects = hud->_view.Get() ? hud->_view->BoosterEffects() : nullptr;
    ASSERT_NE(effects, nullptr);
    BoosterConfig* shuffle = nullptr;
    ASSERT_TRUE(ServiceLocator::Global().Get<ConfigService>().TryGetConfig(BoosterConfigConstants::Booster_Shuffle.Value(), shuffle));
    ASSERT_TRUE(SceneService<TileSortShuffleManager>().CanApply());

    const VTCommand<>::Result applied;
    GameManager().ApplyBooster(*shuffle, applied);
    // Looked up with no tick after the call, so the effect has to be running as soon as the
    // booster is applied.
    auto* tornado = dynamic_cast<TornadoBoosterUiEffectWidget*>(effects->RunningEffect(*shuffle));
    ASSERT_NE(tornado, nullptr) << "the shuffle shows the tornado's veil";
    // This reference turns null when the widget is destroyed, which the raw pointer can't show.
    // The last wait of the test depends on it.
    engine::Ref<TornadoBoosterUiEffectWidget> alive(tornado);
    engine::Image* veil = tornado->Overlay();
    ASSERT_NE(veil, nullptr);
    EXPECT_FLOAT_EQ(veil->GetColor().a, 0) << "it starts clear";

    // The container fills the safe area; the veil reaches past it by the insets.
    const SafeAreaService& insets = ServiceLocator::Global().Get<SafeAreaService>();
    const engine::RectTransform* container = effects->GetGameObject().GetComponent<engine::RectTransform>();
    const engine::RectTransform* rect = veil->GetGameObject().GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->Size().x, container->Size().x);
    // Both insets are added by size, whatever their sign: a container 1800 high with insets of 100
    // and -60 gives a veil of 1960. The width gets no addition.
    EXPECT_FLOAT_EQ(rect->Size().y, container->Size().y + std::abs(insets.OffsetMin().y) + std::abs(insets.OffsetMax().y));

    // Two frames more than the fade needs, so the check doesn't hang on the exact frame in which
    // the fade ends.
    Tick(TornadoBoosterUiEffectWidget::AppearFrames + 2);
    EXPECT_NEAR(veil->GetColor().a, TornadoBoosterUiEffectWidget::OverlayAlpha, 1e-4f);
    // Mid-tornado the veil holds.
    Tick(40);
    // The same widget must still be running, not a second one started in its place.
    EXPECT_EQ(effects->RunningEffect(*shuffle), tornado);
    EXPECT_NEAR(veil->GetColor().a, TornadoBoosterUiEffectWidget::OverlayAlpha, 1e-4f);

    // The end comes in two stages. The effect first stops counting as running, while its widget
    // lives on to fade; only after the fade does the reference turn null.
    ASSERT_TRUE(TickUntil([&] { return effects->RunningEffect(*shuffle) == nullptr; }, 240)) << "the shuffle's end hides it";
    ASSERT_TRUE(TickUntil([&] { return alive.Get() == nullptr; }, TornadoBoosterUiEffectWidget::HideFrames + 4))
        << "and the veil is destroyed after its fade";
    EXPECT_TRUE(TickUntil([this] { return !Menu().IsBoosterUsageLocked(); }, 120)) << "the tiles settle and free the boosters";
}

TEST_F(TileSortBoostersTest, ExtraSpaceLiftsUpToThreeRestingTilesIntoTheRowOverTheTray) {
    StartFromTheMenu(5);
    TileSortExtraSpaceManager& extra = SceneService<TileSortExtraSpaceManager>();
    TileSortExtraSpaceView& row = *View().ExtraSpaceView();
    EXPECT_FALSE(extra.CanApply()) << "nothing rests in the tray";
    for (int i = 0; i < 5; ++i) TapWithoutMatch();
    ASSERT_TRUE(Landed());
    Tick(30);
    // The tray keeps its tiles in shape order: the three rightmost resting ones go, in tray order.
    std::vector<int> rightmost;
    // With five slots filled this reads positions 2, 3 and 4. The ids are taken before the booster
    // runs, because it removes those slots from the tray.
    for (int i = Tray().Slots().Count() - 3; i < Tray().Slots().Count(); ++i)
        rightmost.push_back(Tray().Cell(Tray().Slots().Slots()[static_cast<std::size_t>(i)].Id)->View()->GetTile()->Id);
    Apply(extra);
    // Five less three: the model's counts and the tray's slots are right as soon as the booster
    // has ended, while the row's views are checked some frames later.
    EXPECT_EQ(Grid().GetTrayTilesCount(), 2);
    EXPECT_EQ(Tray().Slots().Count(), 2);
    EXPECT_EQ(Grid().GetExtraSpaceTileCount(), 3);
    // The views follow one frame apart.
    Tick(5);
    ASSERT_EQ(row.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(row.At(i)->GetTile()->Id, rightmost[static_cast<std::size_t>(i)]) << i;

    // One more tile: with three resting the next use takes three again, then one is left.
    TapWithoutMatch();
    ASSERT_TRUE(Landed());
    Tick(30);
    Apply(extra);
    Tick(60);
    // Two tiles were left in the tray and one was added, so the second use lifts three more beside
    // the first three. The row is not limited to one use's worth.
    EXPECT_EQ(row.Count(), 6);
    const float width = SceneService<CameraManager>().CameraWidth();
    // Over the tray, clear of the booster buttons under it.
    const float rowY = Tray().GetTransform().Position().y + Tray().TrayHeight() * 0.5f + 0.1f + 1;
    for (int i = 0; i < 6; ++i) {
        const engine::Vector3 at = row.At(i)->GetTransform().Position();
        // Tiles stand 2 units apart, counted from the left edge of the camera's width: with a
        // width of 12 the first is at -4.85 and the sixth at 5.15.
        EXPECT_NEAR(at.x, 0.15f - width * 0.5f + 1 + 2.0f * static_cast<float>(i), 1e-3f) << i;
        EXPECT_NEAR(at.y, rowY, 1e-3f) << i;
    }
    ASSERT_EQ(Grid().GetTrayTilesCount(), 0);
    // Six tiles rest in the row but none in the tray, and the booster goes by the tray.
    EXPECT_FALSE(extra.CanApply());

    // A tap on a row tile is an ordinary move; the row closes up behind it.
    const int second = row.At(1)->GetTile()->Id;
    // Read while the tile rests in the row, and compared with its board place after the undo. A
    // tile in the row therefore has to keep the position and layer it had on the board.
    const Place home = PlaceOf(second);
    Tap(second);
    EXPECT_EQ(Grid().GetTrayTilesCount(), 1);
    EXPECT_EQ(row.Count(), 5);
    ASSERT_TRUE(Landed());
    Tick(30);
    // This is the tile that stood at index 2. It has to have slid into the gap, not just been
    // renumbered.
    const engine::Vector3 closed = row.At(1)->GetTransform().Position();
    EXPECT_NEAR(closed.x, row.CalculateExtraSpaceWorldPosition(1).x, 1e-3f);
    // Its undo puts it back on the board where it stood before it first left.
    Apply(SceneService<TileSortUndoManager>());
    const Tile* back = Grid().FindTile(second);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(Grid().IsInExtraSpace(*back));
    EXPECT_EQ(back->Position, home.position);
    EXPECT_EQ(back->Layer, home.layer);
    // Still five, as the undone tile went to the board and not back into the row.
    EXPECT_EQ(row.Count(), 5);
}

TEST_F(TileSortBoostersTest, ExtraSpaceWithOneTileAtRestMovesOnlyThatOne) {
    StartFromTheMenu();
    const std::vector<int> ids = DistinctTappable(1);
    Tap(ids[0]);
    ASSERT_TRUE(Landed());
    Tick(30);
    Apply(SceneService<TileSortExtraSpaceManager>());
    Tick(5);
    EXPECT_EQ(View().ExtraSpaceView()->Count(), 1);
    EXPECT_EQ(Grid().GetTrayTilesCount(), 0);
    // FindTile still finds a tile in the extra space: such a tile is out of the tray but part of
    // the grid, and IsInExtraSpace tells it from one on the board.
    EXPECT_TRUE(Grid().IsInExtraSpace(*Grid().FindTile(ids[0])));
}

}  // namespace
}  // namespace parlor::tilesort
