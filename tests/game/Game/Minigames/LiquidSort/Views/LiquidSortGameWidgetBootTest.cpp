/*
 * Plays liquid sort boards in a booted game by tapping bottles and ticking frames, then compares
 * the level's model, the widgets and the reports sent out. A tap that pours changes the model at
 * once, while the drawn pour, the completion animation and the pop-ups follow over later frames,
 * so checks on the model come right after the tap and checks on the view wait with TickUntil.
 * Boards given as text list each bottle bottom to top, with a dot for a free unit. Taps count only
 * once the board accepts them, which is why nearly all tests wait for that first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/FillEventArgs.h"
#include "Game/Minigames/LiquidSort/Commands/AddExtraBottleCommand.h"
#include "Game/Minigames/LiquidSort/Commands/LQSUndoCommand.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameInstaller.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameManager.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBoardFit.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortCameraGameWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortVeilWidget.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/PointerEventData.h"
#include "game/Game/Minigames/LiquidSort/Views/LiquidSortBoardBootFixture.h"

namespace parlor::liquidsort {
namespace {

using LiquidSortGameWidgetBootTest = test::LiquidSortBoardBootTest;

TEST_F(LiquidSortGameWidgetBootTest, TheBoardStandsTheSetUpsRowsAndIgnoresTapsUntilItsEntranceHasEnded) {
    Start();
    LiquidSortGameWidget& board = *Board();
    // The optional is dereferenced on the next line, so the test has to stop here when the set-up
    // names no rows.
    ASSERT_TRUE(level->PlatformSizes.has_value());
    EXPECT_EQ(board.Layout().Platforms(), *level->PlatformSizes) << "the rows are the set-up's";
    ASSERT_EQ(board.PlatformWidgets().size(), level->PlatformSizes->size());
    // The loop indexes the level's bottles by widget position, so equal sizes are what keep it in
    // range.
    ASSERT_EQ(board.BottleWidgets().size(), level->Bottles.size());
    for (std::size_t i = 0; i < board.BottleWidgets().size(); ++i) {
        LiquidSortBottleWidget& bottle = *board.BottleWidgets()[i].Get();
        EXPECT_EQ(bottle.Index(), static_cast<int>(i));
        EXPECT_EQ(bottle.Params()->Model, level->Bottles[i]) << i;
        EXPECT_EQ(bottle._automationId->Id().Id, "Bottle");
        // Every bottle shares the id "Bottle", and only the sub id, its index as text, tells
        // automation which one is meant.
        EXPECT_EQ(bottle._automationId->RuntimeSubId(), std::to_string(i));
    }

    // During the entrance a press reaches no handler.
    ASSERT_FALSE(board.AcceptsTaps());
    // The same tap selects bottle 0 once the entrance is over, so the null selection here comes
    // from the entrance and not from the bottle.
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    ASSERT_TRUE(TickUntil([&] { return board.AcceptsTaps(); }));
    Tick(2);
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), &Bottle(0));
    // The first level's tutorial now lets only its next bottle through.
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), &Bottle(0)) << "the tutorial's blocking step takes only bottle 1";
    // Bottle 2 is neither the selected bottle nor the one the tutorial asks for. An unchanged
    // selection shows that the tap was blocked before the usual rules for a second tap could
    // apply.
    Tap(2);
    EXPECT_EQ(board.SelectedBottle(), &Bottle(0));
}

TEST_F(LiquidSortGameWidgetBootTest, PoursRunThroughTheMoveCommandAPouringBottleIsNeitherSourceNorTargetAndTheWinReachesItsPopUp) {
    StartAndWaitForTaps();
    LiquidSortGameWidget& board = *Board();
    // The tutorial's pour: 0 into 1 completes bottle 1.
    Tap(0);
    Tap(1);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    // No frame has been ticked since the tap, so the move and the completed flag come from the
    // command itself and not from the end of the drawn pour.
    ASSERT_EQ(level->Moves.size(), 1u) << "the move command ran at once";
    EXPECT_TRUE(level->Bottle(1).IsCompleted);
    // A few frames let the drawn pour start; the refusals below mean nothing unless bottle 0 is
    // really pouring.
    Tick(3);
    ASSERT_TRUE(Pouring(0));

    // Bottle 0 pours out: it is refused as a source, and as a target bottle 2 stays selected.
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    Tap(2);
    ASSERT_EQ(board.SelectedBottle(), &Bottle(2));
    // Bottle 2 is selected and its units do fit bottle 0, as the same tap shows after the pour.
    // Only the running pour refuses it here.
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), &Bottle(2)) << "a bottle pouring out is never a target";
    EXPECT_EQ(level->Moves.size(), 1u);

    // With the pour over, bottle 2 is still selected, so one tap on bottle 0 is enough to make the
    // second move and solve the level.
    ASSERT_TRUE(TickUntil([&] { return !Pouring(0); }));
    Tap(0);
    EXPECT_EQ(level->Moves.size(), 2u);
    EXPECT_TRUE(level->IsLevelSolved());
    EXPECT_FALSE(IsWinPopupOpen()) << "the win waits for the pour";
    // The limit of 600 frames leaves room for the pour, the completion animation and the win
    // delay, which run one after another.
    ASSERT_TRUE(TickUntil([&] { return IsWinPopupOpen(); }, 600));
}

TEST_F(LiquidSortGameWidgetBootTest, UndoLowersTheSelectedBottleAndAnExtraBottleJoinsItsRowTappable) {
    StartAndWaitForTaps();
    LiquidSortGameWidget& board = *Board();
    // The tutorial's own pour comes first: it gives the undo a move to take back and brings the
    // tutorial to the step that frees the other bottles.
    Tap(0);
    Tap(1);
    ASSERT_TRUE(TickUntil([&] { return !Pouring(0); }));
    Tick(30);
    // The tutorial's last step lets every bottle through.
    Tap(2);
    // Without a selected bottle the null check after the undo would pass for nothing.
    ASSERT_EQ(board.SelectedBottle(), &Bottle(2));
    auto& commands = Find<CommandService>();
    LQSUndoCommandExtensions::ExecuteLQSUndoCommand(commands);
    EXPECT_EQ(board.SelectedBottle(), nullptr) << "the undo lowers the selected bottle";
    // The undo has to restore the bottle's completed flag as well as remove the move, because the
    // pour into bottle 1 had completed it.
    EXPECT_TRUE(level->Moves.empty());
    EXPECT_FALSE(level->Bottle(1).IsCompleted);

    // Both numbers are copied before the command, since the layout and the rows are read again
    // afterwards and compared with them.
    const std::size_t rows = board.PlatformWidgets().size();
    const int row0 = board.Layout().Platforms()[0];
    AddExtraBottleCommandExtensions::ExecuteAddExtraBottleCommand(commands);
    // The widget is made over some frames, so the board is caught up only when it has as many
    // bottle widgets as the level has bottles.
    ASSERT_TRUE(TickUntil([&] { return board.BottleWidgets().size() == level->Bottles.size(); }));
    EXPECT_EQ(board.PlatformWidgets().size(), rows) << "a row of fewer than 7 takes it";
    EXPECT_EQ(board.Layout().Platforms()[0], row0 + 1);
    EXPECT_EQ(board.PlatformWidgets()[0]->Bottles().size(), static_cast<std::size_t>(row0 + 1));
    // The extra bottle is appended, so its index is the old bottle count even though it stands in
    // the first row. Indices of existing bottles do not move.
    const int extra = static_cast<int>(level->Bottles.size()) - 1;
    EXPECT_EQ(Bottle(extra).Params()->Model, level->Bottles.back());
    Tick(30);
    // The new bottle takes a pour by a tap.
    Tap(0);
    Tap(extra);
    ASSERT_EQ(level->Moves.size(), 1u);
    // The undo emptied the move list, so this pour is entry 0 again, from bottle 0 to the new
    // index.
    EXPECT_EQ(level->Moves[0].first, (MoveBottleItemCommandParams{0, extra}));
}

TEST_F(LiquidSortGameWidgetBootTest, TwoPoursIntoOneBottleEachReactOnlyToTheirOwnFill) {
    // Bottles 0 and 1 each pour one unit into bottle 2; the second pour completes it.
    StartAndWaitForTaps({"ba..", "ca..", "aa..", "bb..", "cc.."});
    // The last letter before the dots is the top unit, so bottles 0 and 1 each offer one a. Bottle
    // 2 goes from two units to three with the first pour and to four, its capacity, with the
    // second.
    LiquidSortGameWidget& board = *Board();
    Tap(0);
    Tap(2);
    // Two frames put the first pour under way before the second is tapped, so both are on their
    // way to bottle 2 together.
    Tick(2);
    Tap(1);
    Tap(2);
    ASSERT_EQ(level->Moves.size(), 2u);
    // The model already counts all four units here, before either fill has been heard. A widget
    // that asked only the model would therefore play the completion at the first fill.
    ASSERT_TRUE(level->Bottle(2).IsCompleted);
    // One record for each finished fill. The animation flag is copied at that moment, because
    // after the wait it would read true for both.
    struct Fill {
        const BottleController* source;
        bool completionPlayed;
    };
    std::vector<Fill> fills;
    // Subscribed after both taps but before the long wait. Had a fill ended earlier, the count of
    // two below would not be reached and the test would fail.
    engine::Connection heard = Bottle(2).Controller()->FillCompleted().Connect([&](const FillEventArgs& args) {
        fills.push_back({&args.Source(), Bottle(2).HasTriggeredCompletedAnimation()});
    });
    ASSERT_TRUE(TickUntil([&] { return fills.size() == 2; }));
    EXPECT_EQ(fills[0].source, Bottle(0).Controller());
    EXPECT_FALSE(fills[0].completionPlayed) << "the first pour's fill does not complete the bottle the second pour completes";
    EXPECT_EQ(fills[1].source, Bottle(1).Controller());
    EXPECT_TRUE(fills[1].completionPlayed);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
}

// A bottle whose incoming units are still on their way is no source: a pour from it would start
// from layers not drawn yet and leave phantom ones behind.
TEST_F(LiquidSortGameWidgetBootTest, ABottleStillBeingPouredIntoIsNotPickedUntilItsUnitsHaveLanded) {
    StartAndWaitForTaps({"ab..", "ba..", "....", "...."});
    LiquidSortGameWidget& board = *Board();
    // The top b of bottle 0 goes into the empty bottle 2, which gives that bottle a unit in the
    // model while nothing has landed in its glass.
    Tap(0);
    Tap(2);
    ASSERT_EQ(level->Moves.size(), 1u);
    Tick(3);
    // Makes sure that the tap below falls inside the time it is meant to test.
    ASSERT_TRUE(Bottle(2).Controller()->IsReceivingPour());
    Tap(2);
    EXPECT_EQ(board.SelectedBottle(), nullptr) << "not while its units are on their way";
    // Both ends are waited for: the source must have finished pouring and the target must have
    // finished receiving, as these are separate states.
    ASSERT_TRUE(TickUntil([&] { return !Pouring(0) && !Bottle(2).Controller()->IsReceivingPour(); }, 600));
    Tap(2);
    EXPECT_EQ(board.SelectedBottle(), &Bottle(2));
    // Bottle 2 now passes its unit on to the empty bottle 3, a pour that starts from layers which
    // had themselves just been poured in.
    Tap(3);
    ASSERT_TRUE(TickUntil([&] { return !Pouring(2); }, 600));
    Tick(30);
    // The drawn layers are compared with the model only after both pours have settled, when a
    // leftover layer would show as a difference.
    EXPECT_EQ(DrawnBoardMismatch(), "");
}

TEST_F(LiquidSortGameWidgetBootTest, APourThatLeavesNoPourReachesThePlayOnOfferOnceItHasPlayed) {
    // Pouring the b of bottle 0 onto bottle 2 completes it and leaves no pour and no empty bottle.
    StartAndWaitForTaps({"ab", "ab", "b."});
    // Bottles hold two units here. After the pour they read "a.", "ab" and a completed "bb": the a
    // of bottle 0 finds bottle 1 full, and the b of bottle 1 fits neither the a nor the full
    // bottle.
    Tap(0);
    Tap(2);
    // The failure is known to the model straight after the tap, so the closed pop-up below shows
    // that the board itself holds the offer back.
    ASSERT_TRUE(level->IsLevelFailed());
    EXPECT_FALSE(Find<IUiManagerService>().IsWindowOpen(ScreenIds::PlayOnPopUp)) << "the offer waits for the pour";
    ASSERT_TRUE(TickUntil([&] { return Find<IUiManagerService>().IsWindowOpen(ScreenIds::PlayOnPopUp); }));
    EXPECT_FALSE(Pouring(0));
    EXPECT_EQ(SceneService<GameMenuScreenPresenter>()->BoosterLockCount(), 0) << "the pour gave the boosters back before the offer";
}


TEST_F(LiquidSortGameWidgetBootTest, EveryRowOfTheTapTableReportsItsItemClickAndTouchInTheBoardsOrder) {
    // 0 and 1 hold each other's top colour, 2 is empty, 3 is completed.
    StartAndWaitForTaps({"ab..", "ba..", "....", "cccc!"});
    LiquidSortGameWidget& board = *Board();
    // Starting the board sends events too; only those from this index on belong to the taps.
    const std::size_t before = Events().size();
    // One expected report. The two flags matter for item clicks alone and default to true; only
    // the tap on the empty bottle, with nothing selected, sets them to false.
    struct Report {
        std::string name;
        int cell;
        int outcome;  // the touch's outcome; -1 for the other reports
        bool movable = true, playable = true;
    };
    // These are cast to GameElementTouched::Outcome further down, so they must keep the numeric
    // values of that enum.
    constexpr int Completed = 0, Pending = 1, Rejected = 2;
    // Rows stand in tap order. With nothing selected, or when the selected bottle is tapped again,
    // the click comes before the touch; with another bottle as target, the touch comes first.
    const std::vector<Report> expected = {
        {"level_item_click", 2, -1, false, false}, {"GameElementTouched", 2, Rejected},  // nothing selected: not a source
        {"level_item_click", 0, -1}, {"GameElementTouched", 0, Pending},                 // nothing selected: a source
        {"level_item_click", 0, -1}, {"GameElementTouched", 0, Rejected},                // the selected bottle again
        {"level_item_click", 0, -1}, {"GameElementTouched", 0, Pending},
        {"GameElementTouched", 1, Pending}, {"level_item_click", 1, -1},                 // refused, the other a source
        {"GameElementTouched", 3, Rejected}, {"level_item_click", 3, -1},                // refused, the other no source
        {"GameElementTouched", 2, Completed}, {"level_move_done", 2, -1}, {"level_item_click", 2, -1},  // the pour
    };
    Tap(2);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), &Bottle(0));
    Tap(0);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    Tap(0);
    Tap(1);
    // The b on top of bottle 0 does not match the a on top of bottle 1, so the pour is refused,
    // but bottle 1 can pour itself and takes over the selection.
    EXPECT_EQ(board.SelectedBottle(), &Bottle(1)) << "the refused target becomes the selection";
    Tap(3);
    EXPECT_EQ(board.SelectedBottle(), &Bottle(1)) << "a refused target that is no source leaves the selection";
    // Bottle 1 is still selected after the refusal by bottle 3, so its a goes into the empty
    // bottle 2. This is the test's one pour.
    Tap(2);
    EXPECT_EQ(board.SelectedBottle(), nullptr);
    ASSERT_EQ(level->Moves.size(), 1u);
    Tick();

    // The touches go out as records; the taps and the pour are kept for the level's end report.
    std::vector<nlohmann::json> touchRecords;
    const std::vector<nlohmann::json> events = Events();
    for (std::size_t i = before; i < events.size(); ++i)
        if (events[i]["name"] == "GameElementTouched") touchRecords.push_back(events[i]["record"]);
    const auto& telemetry = ServiceLocator::Global().Get<AnalyticsService>().LevelProgression();
    ASSERT_TRUE(telemetry.has_value());
    // Touches, clicks and moves are kept in three separate lists, so each has its own cursor and a
    // row is matched with the next unread entry of its kind.
    std::size_t touches = 0, clicks = 0, moves = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const Report& want = expected[i];
        if (want.name == "GameElementTouched") {
            // A missing report stops the test here rather than reading past the end of the list.
            ASSERT_LT(touches, touchRecords.size());
            const nlohmann::json& record = touchRecords[touches++];
            // The cursor was raised when the record was fetched, so record 0 is compared with 1,
            // record 1 with 2 and so on.
            EXPECT_EQ(record["touch_number"], touches) << "the first tap reports 1";
            EXPECT_EQ(record["cell_x"], want.cell);
            EXPECT_EQ(record["outcome"], *GameElementTouched::WireString(static_cast<GameElementTouched::Outcome>(want.outcome)));
            EXPECT_EQ(record["gameplay"], "liquid_sort");
            EXPECT_EQ(record["level_id"], level->LevelData->LevelGuid().ToString('D'));
        } else if (want.name == "level_move_done") {
            ASSERT_LT(moves, telemetry->columnMoves.size());
            // The source is fixed at 1 because the only pour starts from bottle 1; the pair reads
            // (1, 2).
            EXPECT_EQ(telemetry->columnMoves[moves++], std::make_pair(1, want.cell));
        } else {
            ASSERT_LT(clicks, telemetry->itemClicks.size());
            const LevelItemClick& click = telemetry->itemClicks[clicks++];
            // A bottle has no second coordinate, so its index is reported as x and y stays 0.
            EXPECT_EQ(click.position, (Vector2Int{want.cell, 0}));
            EXPECT_EQ(click.isMovable, want.movable);
            EXPECT_EQ(click.isPlayable, want.playable);
        }
    }
    // The loop finds missing or wrong reports, and these totals find surplus ones: seven taps give
    // seven touches, seven clicks and one move.
    EXPECT_EQ(touches, touchRecords.size());
    EXPECT_EQ(clicks, telemetry->itemClicks.size());
    EXPECT_EQ(moves, telemetry->columnMoves.size());
}

TEST_F(LiquidSortGameWidgetBootTest, TheWinWaitsForTheCompletionAnimationThenTenFramesAndIsTriggeredOnce) {
    StartAndWaitForTaps({"aaa.", "a..."});
    // A completion that outlasts the pour: the win waits for it.
    constexpr int CompletionFrames = 60;
    // Set before the pour so that the completion started by it takes this length, counted in
    // frames.
    Bottle(0)._completeAnimationDuration = CompletionFrames;
    const std::size_t before = Events().size();
    Tap(1);
    Tap(0);
    ASSERT_TRUE(level->IsLevelSolved());
    // Counting starts at the frame in which the completion is triggered, so the length of the pour
    // does not enter the bounds below.
    ASSERT_TRUE(TickUntil([&] { return Bottle(0).HasTriggeredCompletedAnimation(); }));
    int frames = 0;
    // The limit ends the loop if the win never comes; the upper bound below then fails instead of
    // the test hanging.
    while (!Manager()->HasTriggeredWinOrLose() && frames < 600) {
        Tick();
        ++frames;
    }
    EXPECT_FALSE(Pouring(1));
    EXPECT_GE(frames, CompletionFrames + LiquidSortGameWidget::WinDelayFrames);
    // One frame of slack covers the order in which the animation's end and the delay are noticed.
    // With a delay of 10 frames, 70 and 71 would pass.
    EXPECT_LE(frames, CompletionFrames + LiquidSortGameWidget::WinDelayFrames + 1);
    // Keeps the solved board running for a while, so that a win triggered again on a later frame
    // would be counted too.
    Tick(60);
    int wins = 0;
    const std::vector<nlohmann::json> events = Events();
    for (std::size_t i = before; i < events.size(); ++i)
        if (events[i]["name"] == "LevelEnded") ++wins;
    EXPECT_EQ(wins, 1);
}

TEST_F(LiquidSortGameWidgetBootTest, TwoVeilsOneCompletedBottleLiftsOpenEightFramesApartInTheUnveilsOrder) {
    // The letter before a colon is the colour of the veil. Bottle 1 gives bottle 0 its fourth a,
    // and that one completion lifts the veils of bottles 2 and 3.
    StartAndWaitForTaps({"aaa.", "a...", "a:bb..", "a:cc..", "...."});
    // True while the veil's track 0 plays the opening animation. A missing skeleton or an idle
    // track counts as not opening.
    auto opening = [&](int index) {
        engine::SkeletonAnimation* front = Bottle(index).Veil()->_skeletonAnimation.Get();
        auto current = front ? front->GetAnimationState().GetCurrent(0) : nullptr;
        return current && current->AnimationName() == LiquidSortVeilWidget::OpenAnimation;
    };
    ASSERT_FALSE(opening(2));
    Tap(1);
    Tap(0);
    // Both covers are gone from the model before a frame is ticked, so the gap measured below
    // belongs to the view alone.
    ASSERT_FALSE(level->Bottle(2).IsCovered());
    ASSERT_FALSE(level->Bottle(3).IsCovered());
    // The value -1 means not seen yet. Each veil keeps the first frame in which it was opening,
    // sampled after the tick.
    int frame = 0, first = -1, second = -1;
    while ((first < 0 || second < 0) && frame < 600) {
        Tick();
        ++frame;
        if (first < 0 && opening(2)) first = frame;
        if (second < 0 && opening(3)) second = frame;
    }
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    // The signed difference checks order and spacing together: frames 40 and 48 give 8, while the
    // reverse order would give -8.
    EXPECT_EQ(second - first, LiquidSortGameWidget::VeilStaggerFrames);
}

TEST_F(LiquidSortGameWidgetBootTest, AnExtraBottleFillingARowToSevenWidensTheCameraAndTheNextOpensANewRowTappable) {
    StartAndWaitForTaps({"ab..", "ba..", "ab..", "ba..", "....", "...."});
    LiquidSortGameWidget& board = *Board();
    const auto* layout = Find<ConfigService>().GetConfigSingleton<LiquidSortLayoutConfig>();
    ASSERT_NE(layout, nullptr);
    LiquidSortCameraGameWidget& camera = *board._cameraWidget.Get();
    // Taken with six bottles in the row, before the seventh makes the camera move.
    const float narrow = camera.CameraSize();
    auto& commands = Find<CommandService>();

    AddExtraBottleCommandExtensions::ExecuteAddExtraBottleCommand(commands);
    ASSERT_TRUE(TickUntil([&] { return board.BottleWidgets().size() == 7; }));
    // The size is read only once the camera has come to rest; during the change it would be a
    // value in between.
    ASSERT_TRUE(TickUntil([&] { return !camera.IsAnimating(); }));
    EXPECT_EQ(board.Layout().Platforms(), std::vector<int>{7});
    // At least the extra size, and wide enough for the row's outer bottles.
    EXPECT_GE(camera.CameraSize(), camera.CalculateCameraSizeForWidth(layout->_cameraSizeExtra));
    // In a centred row of seven, the outer bottle stands (7 - 1) / 2 = 3 steps from the middle,
    // and half its glass reaches further still. That must fit in half the visible width.
    EXPECT_GE(camera.CameraSize() * camera.CameraAspectRatio(),
              3 * (2.5f + layout->GetSpaceBetweenBottles(7)) + LiquidSortBoardFit::Glass().HalfWidth);
    EXPECT_GT(camera.CameraSize(), narrow);

    AddExtraBottleCommandExtensions::ExecuteAddExtraBottleCommand(commands);
    ASSERT_TRUE(TickUntil([&] { return board.BottleWidgets().size() == 8; }));
    EXPECT_EQ(board.Layout().Platforms(), (std::vector<int>{7, 1})) << "a full row sends it to a new one";
    ASSERT_EQ(board.PlatformWidgets().size(), 2u);
    Tick(60);
    for (int row = 0; row < 2; ++row) {
        const engine::Vector3 at = board.PlatformWidgets()[static_cast<std::size_t>(row)]->GetTransform().Position();
        // The second argument is the number of rows, so the first row has a new place too,
        // although none of its bottles changed.
        const engine::Vector3 wanted = layout->GetPlatformPosition(row, 2);
        EXPECT_NEAR(at.x, wanted.x, 1e-3f) << row;
        EXPECT_NEAR(at.y, wanted.y, 1e-3f) << row << ": the rows slide to their places for two rows";
    }
    LiquidSortBottleWidget& extra = Bottle(7);
    // Being a child of the new row is what makes the bottle move along with it.
    EXPECT_EQ(extra.GetGameObject().Parent(), &board.PlatformWidgets()[1]->GetGameObject());
    EXPECT_TRUE(extra.GetGameObject().ActiveInHierarchy());
    Tap(0);
    Tap(7);
    ASSERT_EQ(level->Moves.size(), 1u) << "the new row's bottle takes a pour";
    // Bottle numbers run on across rows: the only bottle of the second row is 7, not 0.
    EXPECT_EQ(level->Moves[0].first, (MoveBottleItemCommandParams{0, 7}));
}

}  // namespace
}  // namespace parlor::liquidsort
