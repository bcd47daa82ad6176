/*
 * Plays the booted game with injected touches and checks winning, losing, extra time, booster
 * picks and the camera's framing. Open comes first in each test: it starts the level, makes sure
 * touches have an event system and keeps the level's container for the later checks. Press, Move
 * and Drag turn board cells into screen points through the main camera, and Frames advances the
 * test clock before each tick, so level time passes while a test plays. Block 0 is the red one,
 * two cells wide at the bottom left, and block 1 is the blue one.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaptureCatBootFixture.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/AddExtraTimeCommand.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Boosters/ZKPBalloonResultHandler.h"
#include "Game/Minigames/CaptureCat/Boosters/ZKPMagnetResultHandler.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPBalloonBoosterCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetBoosterCommand.h"
#include "Game/Minigames/CaptureCat/Views/CaptureCatGameWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/BoosterConfirmationService/IBoosterConfirmationService.h"
#include "Services/CommandService/CommandContext.h"
#include "Services/ConfigService/ConfigService.h"
#include "engine/core/Console.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/CtcBlockInputHandler.h"
#include "Game/Minigames/CaptureCat/Views/ZKPGameTimerWidget.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/Popup/PopupService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/Framework/WinMinigamePopup.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/world/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Renderer2D.h"
#include "Game/Core/Boosters/GameObjectLayers.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardCameraWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Ui/Components/BoosterConfirmationUiWidget.h"
#include "support/TestPaths.h"

namespace parlor::capturecat::test {

namespace {

// The fixture level's winning drags, a cell each: the blue block right onto its cat, the red one
// right onto its cat and then up onto the box's opening, where the box's red cat fills it.
struct CaptureCatGameWidgetDrag {
    // The cell where the finger goes down and the cell where it lifts. The first must be covered
    // by the block that is to move.
    Vector2Int from, to;
};
// The order counts, as a drag starts where the one before it left the block. Entries 0 to 2 move
// the blue block and 3 to 5 the red one; tests also use 0 and 3 alone, since both work from the
// starting position.
const std::vector<CaptureCatGameWidgetDrag> CaptureCatGameWidgetWinningDrags = {
    {{0, 3}, {1, 3}}, {{1, 3}, {2, 3}}, {{2, 3}, {3, 3}}, {{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{2, 0}, {2, 1}},
};

// How light the frame is at a window point, drawn as the window draws it.
float CaptureCatGameWidgetLightness(engine::Engine& game, engine::Vector2 screen, engine::Vector2 point) {
    // Loads the sprites and draws a whole frame for one pixel, so each call is costly.
    engine::SpriteLibrary sprites;
    sprites.AddFolder(std::filesystem::path(PARLOR_ASSETS_DIR) / "Sprites");
    engine::SpriteLibrary* before = engine::SpriteLibrary::CurrentForLoading();
    // Current just while the list is built; the engine gets its former library back before
    // anything else runs.
    engine::SpriteLibrary::SetCurrent(&sprites);
    engine::DrawList list;
    // Drawn at the camera's own screen size, so a screen point serves as a pixel position without
    // scaling.
    engine::BuildDrawList(game, list, static_cast<int>(screen.x), static_cast<int>(screen.y));
    engine::SpriteLibrary::SetCurrent(before);
    engine::TextService text;
    engine::SoftwareRenderer renderer(sprites, text);
    renderer.Render(list);
    const engine::Rgba8 pixel = renderer.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    // Mean of the three channels, from 0 to 1: (255, 128, 0) gives 383 / 765, about 0.5.
    return (pixel.r + pixel.g + pixel.b) / (3 * 255.0f);
}

// Where the board sits on screen: the board camera's place and size, the board's own place.
struct CaptureCatGameWidgetFraming {
    engine::Vector3 camera, board;
    float size = 0;
    // Compares the floats exactly, so a framing that comes back nearly right still counts as
    // changed.
    bool operator==(const CaptureCatGameWidgetFraming&) const = default;
};

}  // namespace

// The booted game in the capture-cat scene over the fixture level (timed, 60 s), played by
// injected fingers through the scene's own game widget.
class CaptureCatGameWidgetBootTest : public CaptureCatBootTest {
protected:
    void Open() {
        Boot();
        // Waits for both block widgets, since the tests look blocks up as soon as Open returns.
        StartFromCard([this] { return Game() && Board() && Board()->GetActiveBlockWidgets().size() == 2; });
        // The failed assertion ended just the helper it was in; without this check Open would go
        // on with a level that never came up.
        if (HasFatalFailure()) return;
        // The window's host brings one; the booted engine alone has none.
        if (!engine::EventSystem::Current()) engine->Scenes().DontDestroyOnLoadScene().CreateObject("Events")->AddComponent<engine::EventSystem>();
        Tick(30);
        ASSERT_NE(engine::EventSystem::Current(), nullptr);
        // Fetched before play begins, so checks made after a win still have the container.
        level = Level();
    }
    CaptureCatGameWidget* Game() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            for (engine::GameObject* object : scene->RootObjects())
                if (auto* game = object->GetComponentInChildren<CaptureCatGameWidget>(true)) return game;
        return nullptr;
    }
    // Null until the game widget exists, so it can be polled while the scene loads.
    CtcBoardLayoutWidget* Board() { return Game() ? Game()->BoardWidget() : nullptr; }
    // Uses the camera as it stands at the call. A point kept across a change of framing no longer
    // matches its cell.
    engine::Vector2 Screen(Vector2Int cell) { return engine::Camera::Main(*engine)->WorldToScreenPoint(Board()->GetWorldPosition(cell)); }
    engine::Input& Pointers() { return engine::EventSystem::Current()->GetInput(); }
    // Frames with the wall clock moving along, as the level's clock reads it.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // A sixtieth of a second per frame, so 60 frames are about one second of level time.
            clock->Advance(std::chrono::microseconds(16667));
            Tick();
        }
    }
    // Looks before the first frame and once more after the last, so a condition that already holds
    // costs no time. A limit of 240 frames is about four seconds.
    bool FramesUntil(const std::function<bool()>& condition, int most) {
        for (int i = 0; i < most; ++i) {
            if (condition()) return true;
            Frames();
        }
        return condition();
    }
    // Leaves the finger down. A Move that releases, or an explicit pointer up, has to follow
    // before the next press.
    void Press(Vector2Int cell) {
        Pointers().InjectPointerDown(0, Screen(cell));
        Frames();
    }
    // The finger moves over ten frames; `release` lifts it at the end.
    void Move(Vector2Int from, Vector2Int to, bool release = true) {
        // Both ends are fixed before the first step, so the path stays straight even if the view
        // should shift on the way.
        const engine::Vector2 a = Screen(from), b = Screen(to);
        for (int i = 1; i <= 10; ++i) {
            Pointers().InjectPointerMove(0, a + (b - a) * (static_cast<float>(i) / 10));
            Frames();
        }
        // Without the release the finger rests on the target cell with the drag still open, as the
        // test of the clock running out needs.
        if (!release) return;
        Pointers().InjectPointerUp(0, b);
        Frames();
    }
    void Drag(const CaptureCatGameWidgetDrag& drag) {
        Press(drag.from);
        Move(drag.from, drag.to);
    }
    // A copy, so cells kept from before a move can be compared with those after it. The id must be
    // on the board, as the result is dereferenced unchecked.
    std::vector<Vector2Int> Cells(std::int32_t id) { return level->Board->GetBlockById(id)->Cells; }
    ZKPGameTimerWidget& Timer() { return *Game()->TimerWidget(); }
    // Asks both services, so a caller need not know whether an id belongs to a window or a popup.
    bool IsOpen(const std::string& screen) {
        return Find<IUiManagerService>().IsWindowOpen(screen) || Find<PopupService>().IsPopupOpen(screen);
    }

    // A pick, balloon or magnet, lifts its candidates out of the dimmed board: over the world's
    // dimmer they keep their light while a free floor cell darkens; the bubble stays in the HUD's
    // header band, off the board; tapping the candidate ends the pick and leaves the board framed
    // as it was before it.
    void ExpectAPickLightsItsCandidateAndLeavesTheFraming(bool balloon) {
        Open();
        if (HasFatalFailure()) return;
        // Starts the clock with the red block, leaving the blue one, the magnet's candidate, where
        // it was.
        Drag(CaptureCatGameWidgetWinningDrags[3]);
        ASSERT_TRUE(level->HasTimerStarted());
        Frames(60);
        BoosterConfig* config = nullptr;
        ASSERT_TRUE(Find<ConfigService>().TryGetConfig((balloon ? BoosterConfigConstants::Booster_Balloon : BoosterConfigConstants::Booster_Magnet).Value(), config));
        // The balloon's candidate here is the box's front cat, the magnet's the blue block.
        CtcCatBoxWidget* box = Board()->GetActiveCatBoxesWidgets().at(0);
        engine::GameObject& candidate = balloon ? box->TryGetNextCat()->GetGameObject() : Board()->GetActiveBlockWidgets().at(1)->GetGameObject();
        engine::Camera* main = engine::Camera::Main(*engine);
        const engine::Vector2 screen = main->ScreenSize();
        // This point and the floor's are taken once and used again for the dimmed samples, the tap
        // and the last check. That works as long as the pick does not move the board.
        const engine::Vector2 at = main->WorldToScreenPoint(candidate.GetTransform().Position());
        const engine::Vector2 floor = Screen({2, 2});
        // The light before the pick makes the later checks relative: from 0.8 the candidate must
        // stay above 0.72, and a floor at 0.5 must fall below 0.3.
        const float candidateBefore = CaptureCatGameWidgetLightness(*engine, screen, at);
        const float floorBefore = CaptureCatGameWidgetLightness(*engine, screen, floor);
        const auto framing = [this] {
            // Looks the camera up on each call, so the second reading is a fresh one.
            const engine::Camera* camera = engine::Camera::Main(*engine);
            return CaptureCatGameWidgetFraming{camera->GetTransform().Position(), Board()->GetTransform().Position(), camera->OrthographicSize()};
        };
        const CaptureCatGameWidgetFraming before = framing();

        // The two commands differ in type, but their statuses share this interface, so the rest of
        // the method serves both.
        std::shared_ptr<const IVTCommandStatus> status;
        if (balloon) {
            // Asked for without a target, so it must refuse; the status of that refusal is what
            // the confirmation is started with.
            auto& command = ZKPBalloonBoosterCommandExtensions::GetZKPBalloonBoosterCommand(Find<CommandService>(), nullptr);
            ASSERT_FALSE(command.CanExecute());
            status = command.GetStatus();
        } else {
            auto& command = ZKPMagnetBoosterCommandExtensions::GetZKPMagnetBoosterCommand(Find<CommandService>(), nullptr);
            ASSERT_FALSE(command.CanExecute());
            status = command.GetStatus();
        }
        auto pick = Find<IBoosterConfirmationService>().ConfirmBoosterAsync(*config, status);
        // Half a second for the dimmer to settle. The pick must still be open afterwards, since
        // nothing has been tapped.
        Frames(30);
        ASSERT_FALSE(pick.IsCompleted());
        // Checks the renderers of the children too, as a part left on its old layer would stay
        // under the dimmer.
        for (const auto* renderer : candidate.GetComponentsInChildren<engine::Renderer2D>())
            EXPECT_EQ(renderer->SortingLayer(), GameObjectLayers::GameHighlighted);
        EXPECT_GT(CaptureCatGameWidgetLightness(*engine, screen, at), 0.9f * candidateBefore) << "the candidate keeps its light";
        EXPECT_LT(CaptureCatGameWidgetLightness(*engine, screen, floor), 0.6f * floorBefore) << "the rest is dimmed";

        // The bubble hides nothing of the board: every block, cat and box stands below it.
        BoosterConfirmationUiWidget* bubble = nullptr;
        // Takes the first bubble found; the null check keeps later scenes from replacing it.
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            for (engine::GameObject* object : scene->RootObjects())
                if (!bubble) bubble = object->GetComponentInChildren<BoosterConfirmationUiWidget>();
        ASSERT_NE(bubble, nullptr);
        float bubbleBottom = 0;
        // Screen y grows downwards, so the largest corner y is the bubble's lower edge, and an
        // item below it has a larger y.
        for (const engine::Vector2 corner : bubble->BubbleContainer()->GetWorldCorners()) bubbleBottom = std::max(bubbleBottom, corner.y);
        std::vector<engine::GameObject*> items;
        for (auto* block : Board()->GetActiveBlockWidgets()) items.push_back(&block->GetGameObject());
        for (auto* cat : Board()->GetActiveCatWidgets()) items.push_back(&cat->GetGameObject());
        for (auto* catBox : Board()->GetActiveCatBoxesWidgets()) items.push_back(&catBox->GetGameObject());
        // Compares the items' positions, not their outlines.
        for (engine::GameObject* item : items)
            EXPECT_GT(engine::Camera::Main(*engine)->WorldToScreenPoint(item->GetTransform().Position()).y, bubbleBottom) << item->Name();

        Pointers().InjectPointerDown(0, at);
        Frames();
        // The frame that handles the release is run by the wait below.
        Pointers().InjectPointerUp(0, at);
        ASSERT_TRUE(FramesUntil([&] { return pick.IsCompleted(); }, 60));
        EXPECT_NE(pick.Result(), nullptr) << "the tap picked the candidate";
        // A second and a half for the pick to wind down, because the framing is then compared
        // exactly.
        Frames(90);
        EXPECT_EQ(framing(), before) << "the board is framed as before the pick";
        // The tolerance of 0.02 is about 5 steps of a 0 to 255 channel.
        EXPECT_NEAR(CaptureCatGameWidgetLightness(*engine, screen, floor), floorBefore, 0.02f) << "the dimmer is gone";
    }

    // Held: a won level's container leaves the container service.
    std::shared_ptr<CaptureCatModelContainer> level;
};

TEST_F(CaptureCatGameWidgetBootTest, DragsWinTheLevelOnceAndTheClockStartsAtTheFirstTouch) {
    Open();
    EXPECT_FALSE(level->HasTimerStarted()) << "shown, the level's clock waits for a block";
    // A second passes on the test clock and the level must still show its full 60.
    Frames(60);
    EXPECT_EQ(level->RemainingTimeInSeconds(), 60);
    // Press and Move are called apart, instead of Drag, so the timer can be checked after the
    // touch and before any movement.
    Press({0, 3});
    EXPECT_TRUE(level->HasTimerStarted());
    Move({0, 3}, {1, 3});
    ASSERT_EQ(Cells(1), (std::vector<Vector2Int>{{1, 3}}));
    // Starts at 1 because the first drag was just made by hand.
    for (std::size_t i = 1; i < CaptureCatGameWidgetWinningDrags.size(); ++i) {
        SCOPED_TRACE(i);
        Drag(CaptureCatGameWidgetWinningDrags[i]);
        EXPECT_FALSE(Game()->HasLostLevel());
    }
    ASSERT_TRUE(FramesUntil([this] { return Game()->HasWonLevel(); }, 240));
    EXPECT_NE(Timer().State(), GameTimerState::Running) << "the clock stops with the last block's destruction";
    // Six drags of 12 frames take about 1.2 seconds and the wait above at most 4, so more than 50
    // of the 60 seconds must remain.
    EXPECT_GT(level->RemainingTimeInSeconds(), 50);
    EXPECT_TRUE(FramesUntil([this] { return IsOpen(WinMinigamePopup::ScreenIdText); }, 400));
}

TEST_F(CaptureCatGameWidgetBootTest, TimeRunningOutMidDragCommitsItLosesAndExtraTimeOpensTheLevelToASecondLoss) {
    Open();
    // The drag below takes 11 frames, about 0.2 seconds, so one second runs out while the finger
    // is still held.
    level->SetRemainingTime(std::chrono::seconds(1));
    // The red block held on its way right as the clock runs out.
    const std::vector<Vector2Int> start = Cells(0);
    Press({0, 0});
    Move({0, 0}, {2, 0}, false);
    ASSERT_TRUE(FramesUntil([this] { return Game()->HasLostLevel(); }, 240));
    EXPECT_EQ(level->RemainingTimeInSeconds(), 0);
    // Kept to compare with after the late release. Where exactly the block stops is left open; it
    // just has to have left its start.
    const std::vector<Vector2Int> committed = Cells(0);
    EXPECT_NE(committed, start) << "the held drag is committed where it was";
    // The finger is still down here, so losing has to end the drag by itself: the block is no
    // longer selected and, below, the drag lock is free.
    EXPECT_EQ(level->Board->GetBlockById(0)->State(), CtcBlockState::Unselected);
    EXPECT_FALSE(Game()->BoardWidget()->DragLockHolder());
    // The real release comes after the loss and finds no drag to finish.
    Pointers().InjectPointerUp(0, Screen({2, 0}));
    Tick();
    EXPECT_EQ(Cells(0), committed) << "the late release moves nothing";
    ASSERT_TRUE(FramesUntil([this] { return IsOpen(ScreenIds::PlayOnPopUp); }, 400));

    // Extra time as the play-on gives it: the level is open again and its clock runs.
    auto& extra = AddExtraTimeCommandExtensions::GetAddExtraTimeCommand(Find<CommandService>(), 1.0f);
    // One more second is short enough for the second expiry to fall within the 240 frames waited
    // below.
    ASSERT_TRUE(extra.CanExecute());
    extra.Execute();
    // Checked with no frame in between, so the level must be open again by the time Execute
    // returns.
    EXPECT_FALSE(Game()->HasLostLevel());
    EXPECT_EQ(Timer().State(), GameTimerState::Running);
    ASSERT_TRUE(FramesUntil([this] { return Game()->HasLostLevel(); }, 240)) << "a second expiry loses again";
    EXPECT_FALSE(Game()->HasWonLevel());
}

TEST_F(CaptureCatGameWidgetBootTest, AnUntimedLevelNeverStartsItsClockAndCanOnlyBeWon) {
    Open();
    // Changed before the first touch, since a touch would start the clock of a timed level. The
    // remaining time is zeroed too, so the level would be lost at once if the missing limit were
    // ignored.
    level->LevelData->TimeLimit = 0;
    level->SetRemainingTime(ITimerData::TimeSpan::zero());
    ASSERT_FALSE(level->IsTimeBasedLevel());
    Drag(CaptureCatGameWidgetWinningDrags[0]);
    EXPECT_FALSE(level->HasTimerStarted());
    EXPECT_EQ(Timer().State(), GameTimerState::NotStarted);
    // Two seconds with nothing left on the clock must not lose the level.
    Frames(120);
    EXPECT_FALSE(Game()->HasLostLevel());
    for (std::size_t i = 1; i < CaptureCatGameWidgetWinningDrags.size(); ++i) Drag(CaptureCatGameWidgetWinningDrags[i]);
    EXPECT_TRUE(FramesUntil([this] { return Game()->HasWonLevel(); }, 240));
}

TEST_F(CaptureCatGameWidgetBootTest, DuringTheMagnetsPickABlockPressPicksTheBlockAndStartsNoDrag) {
    Open();
    BoosterConfig* magnet = nullptr;
    ASSERT_TRUE(Find<ConfigService>().TryGetConfig(BoosterConfigConstants::Booster_Magnet.Value(), magnet));
    // Boosters wait for the clock, which the first drag starts.
    Drag(CaptureCatGameWidgetWinningDrags[3]);
    ASSERT_TRUE(level->HasTimerStarted());
    // The command without a target refuses, naming the blocks it could take.
    auto& command = ZKPMagnetBoosterCommandExtensions::GetZKPMagnetBoosterCommand(Find<CommandService>(), nullptr);
    ASSERT_FALSE(command.CanExecute());
    // The refusal's status goes straight into the confirmation, which stays pending until a block
    // is chosen.
    auto pick = Find<IBoosterConfirmationService>().ConfirmBoosterAsync(*magnet, command.GetStatus());
    Frames(10);
    ASSERT_FALSE(pick.IsCompleted());
    // The same gesture would drag the blue block if no pick were open; here the press must count
    // as the choice.
    Press({0, 3});
    Move({0, 3}, {2, 3});
    EXPECT_EQ(Cells(1), (std::vector<Vector2Int>{{0, 3}})) << "the pick took the press: no drag";
    EXPECT_EQ(level->Board->GetBlockById(1)->State(), CtcBlockState::Unselected);
    ASSERT_TRUE(FramesUntil([&] { return pick.IsCompleted(); }, 120));
    // The cast gives null both for an empty result and for data of another booster, so the next
    // assertion covers both cases.
    const auto picked = std::dynamic_pointer_cast<ZKPMagnetBoosterAdditionalData>(pick.Result());
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->Data()->Id, 1);
    // The pick over, the block drags again.
    Drag(CaptureCatGameWidgetWinningDrags[0]);
    // Shows that the pick gives block input back once it has ended.
    EXPECT_EQ(Cells(1), (std::vector<Vector2Int>{{1, 3}}));
}

TEST_F(CaptureCatGameWidgetBootTest, ABoosterResultForABlockWithoutAWidgetIsLoggedAndDoesNothingMore) {
    Open();
    // Set up before the handlers run, so that their messages are caught.
    engine::ConsoleCapture console;
    ZKPBalloonBoosterCommand::Result balloon;
    // The board has blocks 0 and 1, so id 3 has no widget to be found.
    balloon.Status.TargetBlockId = 3;
    ZKPBalloonResultHandler(Board()).Handle(balloon, CommandContext{});
    EXPECT_TRUE(console.Contains("[ZKPBalloonResultHandler] Missing block widget with id: 3"));

    ZKPMagnetBoosterCommand::Result magnet;
    // Copies a real block and changes the id on the copy, which leaves block 0 on the board
    // untouched.
    auto stray = std::make_shared<CtcBlockModel>(*level->Board->GetBlockById(0));
    stray->Id = 7;
    magnet.Params.AdditionalData = std::make_shared<ZKPMagnetBoosterAdditionalData>(stray);
    // The last three arguments are null, so this path has to end without using them.
    ZKPMagnetResultHandler(Board(), level, nullptr, nullptr, nullptr).Handle(magnet, CommandContext{});
    EXPECT_TRUE(console.Contains("[ZKPMagnetResultHandler] Missing block widget with id: 7"));
    // A second for any effect that was started after all to show; the board must still have both
    // widgets and block 0 its starting cells.
    Frames(60);
    EXPECT_EQ(Board()->GetActiveBlockWidgets().size(), 2u);
    EXPECT_EQ(Cells(0), (std::vector<Vector2Int>{{0, 0}, {1, 0}}));
}

TEST_F(CaptureCatGameWidgetBootTest, TheBalloonsPickLightsTheBoxsFrontCatOverTheDimmedBoardAndLeavesTheFramingAsItWas) {
    ExpectAPickLightsItsCandidateAndLeavesTheFraming(true);
}

TEST_F(CaptureCatGameWidgetBootTest, TheMagnetsPickLightsItsBlocksOverTheDimmedBoardAndLeavesTheFramingAsItWas) {
    ExpectAPickLightsItsCandidateAndLeavesTheFraming(false);
}

// A bubble reaching down over the board's top frames the board below it for the pick; the pick's
// end frames it as the level had it. A board already below the bubble stays where it is.
TEST_F(CaptureCatGameWidgetBootTest, APickFramesTheBoardBelowABubbleOverItsTopAndBackAfter) {
    Open();
    CtcBoardCameraWidget& camera = *Game()->CameraWidget();
    engine::Camera& board = *engine::Camera::Main(*engine);
    // The framing the level itself set, kept as the yardstick for both halves of the test.
    const CtcCameraFrameResult own = camera.LastFrame();
    // FrameBelow takes heights on a screen 1920 high, while the camera answers in real screen
    // points. On a screen 960 high the scale is 0.5, so a point at 300 is passed on as 600.
    const float scale = board.ScreenSize().y / 1920;
    // Smallest screen y among the boxes and blocks, read through the camera as it stands, so it
    // has to be asked again after the framing changes.
    const auto topmost = [&] {
        float top = board.ScreenSize().y;
        for (auto* catBox : Board()->GetActiveCatBoxesWidgets()) top = std::min(top, board.WorldToScreenPoint(catBox->GetTransform().Position()).y);
        for (auto* block : Board()->GetActiveBlockWidgets()) top = std::min(top, board.WorldToScreenPoint(block->GetTransform().Position()).y);
        return top;
    };
    // A bubble that ends 200 above the topmost item leaves room enough, so the camera must not
    // move at all.
    camera.FrameBelow(topmost() / scale - 200);
    EXPECT_FALSE(camera.IsFramedBelowBubble());
    EXPECT_EQ(board.GetTransform().Position(), own.CameraPosition);

    // Worked out before the call, because the call moves the board. Ending 100 below the topmost
    // item, the bubble would cover it.
    const float bubbleBottom = topmost() / scale + 100;
    camera.FrameBelow(bubbleBottom);
    EXPECT_TRUE(camera.IsFramedBelowBubble());
    // The margin is in the same 1920-high units as the bubble, so it is added before scaling.
    EXPECT_GT(topmost(), (bubbleBottom + CtcBoardCameraWidget::BubbleMargin) * scale);
    camera.RestoreFraming();
    EXPECT_FALSE(camera.IsFramedBelowBubble());
    // Place and size are both compared, as framing below the bubble may change either one.
    EXPECT_EQ(board.GetTransform().Position(), own.CameraPosition);
    EXPECT_EQ(board.OrthographicSize(), own.OrthographicSize);
}

}  // namespace parlor::capturecat::test
