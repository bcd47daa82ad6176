/*
 * Boots the game to its menu and drives the start popup the way a player would: open it for a
 * game, read what it shows, tap play, close or help, then check how it closed. The fixture's
 * helpers do the opening and tapping, and the tests advance frames with Tick and TickUntil, since
 * opening, preloading and closing all run as tasks over several frames. Three outcomes are watched
 * together: the popup's result, the number of lives, and whether the game's scene is loaded. The
 * tap helpers need a popup that is still open, so results are read through the handle once it
 * closes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/LevelProgression/SetSequenceIndexCommand.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/GameMastery/GameMasteryProgressWidget.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/HelpPopup.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/Framework/StartMinigamePopup.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/FixtureGameTest.h"
#include "support/FrameworkPopupProbe.h"
#include "support/FrameShot.h"

namespace parlor {
namespace {

using Handle = StartMinigamePopupReference::Handle;

// The booted game at its menu with the new start screen on, as the grid opens it: a card's tap
// is the reference's LoadAndOpen with the card's game.
class StartMinigamePopupBootTest : public test::FixtureGameTest {
protected:
    void SetUp() override {
        BootToMenu();
        // Written into the config singleton itself, so the flag holds for every popup the test
        // opens afterwards.
        ServiceLocator::Global().Get<ConfigService>().GetConfigSingleton<StartGameConfig>()->UseNewStartScreen = true;
    }
    LevelProgressionDataProvider& Progression() { return ServiceLocator::Global().Get<LevelProgressionDataProvider>(); }
    GameMetaModelContainer& Meta() { return *Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }
    // A loaded scene is how the tests see the preload from outside: it appears when the preload is
    // done and goes when the preload is dropped. IsState is a separate question, since a scene can
    // be loaded while the game is still in Main.
    bool SceneLoaded(GameStateType state) { return engine->Scenes().FindScene(GameStateScenes::AddressOf(state)) != nullptr; }
    // Opens the popup and waits for its handle; null when the open failed.
    Handle Open(MiniGameType game = MiniGameType::ColumnSort) {
        // The task moves on with the frames, so it is ticked to its end before Result is read. A
        // timeout and a failed open both give null, which is why callers assert on the handle
        // first.
        engine::Task<Handle> open = PopupConstants::StartMinigamePopup.LoadAndOpen(game);
        if (!TickUntil([&] { return open.IsCompleted(); }) || !open.IsCompletedSuccessfully()) return nullptr;
        return open.Result();
    }
    // Valid only while the popup is open: once it has closed, the handle's Popup() becomes null,
    // which one test below uses as its sign of closing.
    static StartMinigamePopup& Popup(const Handle& handle) { return *dynamic_cast<StartMinigamePopup*>(handle->Popup()); }
    static UiButton& Tap(StartMinigamePopup& popup, const char* id) {
        UiButton* button = test::FrameworkPopupProbe::ButtonWithId(popup.GetGameObject(), id);
        EXPECT_NE(button, nullptr) << id;
        return *button;
    }
    // Emits the button's signal directly, so neither pointer input nor an overlay lying on top
    // plays a part. The cut-out test below sends real pointer events instead, because there the
    // overlay is the point.
    void TapPlay(StartMinigamePopup& popup) { popup.GetViews().PlayButton.Get()->Clicked.Emit(*popup.GetViews().PlayButton.Get()); }
    std::vector<std::string> RewardAmounts(StartMinigamePopup& popup) {
        std::vector<std::string> amounts;
        for (auto* cell : popup.GetViews().RewardContainer.Get()->GetComponentsInChildren<ResourceDataWidget>(true))
            amounts.push_back(cell->AmountText()->GetText());
        return amounts;
    }
    // Expected texts come from the widget's own formatter, so the tests don't depend on how an
    // amount is written. The lists are compared in order, so the cells must also follow the order
    // of the collection.
    static std::vector<std::string> AmountsOf(const ResourceCollection& rewards) {
        std::vector<std::string> amounts;
        for (const ResourceData& reward : rewards) amounts.push_back(ResourceDataWidget::AmountTextOf(reward));
        return amounts;
    }
    void SpendLives() {
        while (Lives() > 0) ConsumeMinigameLifeCommandExtensions::ExecuteConsumeMinigameLifeCommand(Commands());
    }
};

TEST_F(StartMinigamePopupBootTest, ItShowsTheGamesBackgroundMasteryAndTheRewardsOfItsNextLevelsDifficultyAndALogoOnlyWhenSet) {
    MinigameConfig* column = Progression().GetMinigameConfig(MiniGameType::ColumnSort);
    ASSERT_NE(column, nullptr);
    struct Case {
        const char* name;
        bool logo;
        int levelIndex;
    };
    // The last index lies past every sequence: its rewards are the Normal ones.
    const std::vector<Case> cases = {{"no logo, first level", false, 0}, {"a logo, past the sequence", true, 100000}};
    // The config and the popup are shared by both rounds, so each round sets the logo and the
    // index again before opening and closes its popup at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before the popup opens. An empty reference in the first round expects the
        // title image to be inactive, a set one in the second expects it active.
        column->TextLogoSprite = c.logo ? VTSpriteReference(SerializableGuid("5ca1ab1e5ca1ab1e5ca1ab1e5ca1ab1e")) : VTSpriteReference();
        SetSequenceIndexCommandExtensions::ExecuteSetSequenceIndexCommand(Commands(), MiniGameType::ColumnSort, c.levelIndex);
        Handle handle = Open();
        ASSERT_NE(handle, nullptr);
        StartMinigamePopup& popup = Popup(handle);
        EXPECT_EQ(handle->ScreenId(), "StartMinigamePopup");
        EXPECT_EQ(popup.GetViews().TitleImage.Get()->GetGameObject().ActiveSelf(), c.logo);
        EXPECT_EQ(popup.GetViews().PlayButton.Get()->Params()->MiniGameType, MiniGameType::ColumnSort);
        EXPECT_EQ(popup.GetViews().Mastery.Get()->Params()->MiniGameType, MiniGameType::ColumnSort);
        EXPECT_EQ(popup.GetViews().Mastery.Get()->Params()->Config, column->MasteryConfig.Get());
        // Index 0 takes its difficulty from the sequence; index 100000 has no entry there and must
        // fall back to Normal. The next check confirms that the provider agrees, so the reward
        // comparison rests on the right difficulty.
        const LevelDifficulty difficulty = c.levelIndex == 0 ? Progression().GetMinigameSequenceLevel(MiniGameType::ColumnSort, 0).Difficulty
                                                             : LevelDifficulty::Normal;
        EXPECT_EQ(Progression().GetMinigameSequenceLevel(MiniGameType::ColumnSort, c.levelIndex).Difficulty, difficulty);
        // The reward cells may come some frames after the open, so their number is awaited before
        // the texts are compared.
        ASSERT_TRUE(TickUntil([&] { return RewardAmounts(popup).size() == Progression().GetLevelRewards(difficulty).Count(); }));
        EXPECT_EQ(RewardAmounts(popup), AmountsOf(Progression().GetLevelRewards(difficulty)));
        if (c.logo) {
            Tick(30);  // opened
            test::FrameShot(*engine, "start_minigame_popup.png");
        }
        Tap(popup, StartMinigamePopup::CloseButtonId).InvokeClick();
        engine::Task<StartMinigamePopupResult> closed = handle->WaitUntilClosedAsync();
        ASSERT_TRUE(TickUntil([&] { return closed.IsCompleted(); }));
        // Leaving by the close button reports that no game was started, which is what the opener
        // has to tell apart from a play tap.
        EXPECT_FALSE(closed.Result().StartedGame);
    }
}

TEST_F(StartMinigamePopupBootTest, ThePreloadStartsHiddenAPlayTapWaitsForItAndTwoTapsStartOnceIntoTheGamesState) {
    const int lives = Lives();
    // Open() is not used here because it returns only when the open has finished, and this test
    // has to tap while the popup is still preparing.
    engine::Task<Handle> open = PopupConstants::StartMinigamePopup.LoadAndOpen(MiniGameType::ColumnSort);
    // The popup exists hidden while it prepares; its preload has begun by then.
    ASSERT_TRUE(TickUntil([&] { return test::FrameworkPopupProbe::Open<StartMinigamePopup>(*root) != nullptr && test::FrameworkPopupProbe::Open<StartMinigamePopup>(*root)->Params(); }));
    StartMinigamePopup& popup = *test::FrameworkPopupProbe::Open<StartMinigamePopup>(*root);
    // Guards the premise of the test. With the scene already loaded, the taps below would no
    // longer show that a start waits for the preload.
    ASSERT_FALSE(SceneLoaded(GameStateType::Game_ColumnSort)) << "the preload has not finished yet";
    // Two taps with no frame between them, so the second comes before anything the first set off
    // can finish. Only one of them may lead to a start.
    TapPlay(popup);
    TapPlay(popup);
    EXPECT_FALSE(popup.IsPreloadCompleted());
    EXPECT_EQ(Lives(), lives) << "nothing starts before the preload is done";
    // Stops at whichever comes first, the loaded scene or a lost life, so that an early start does
    // not hang the wait.
    ASSERT_TRUE(TickUntil([&] { return SceneLoaded(GameStateType::Game_ColumnSort) || Lives() != lives; }));
    ASSERT_TRUE(TickUntil([&] { return open.IsCompleted(); }));
    ASSERT_TRUE(open.IsCompletedSuccessfully());
    Handle handle = open.Result();
    engine::Task<StartMinigamePopupResult> closed = handle->WaitUntilClosedAsync();
    ASSERT_TRUE(TickUntil([&] { return closed.IsCompleted(); }));
    EXPECT_TRUE(closed.Result().StartedGame);
    // Had both taps counted, two lives would be gone; with 5 lives at the beginning, 4 must
    // remain. The manager's start count below checks the same on the side of the game.
    EXPECT_EQ(Lives(), lives - 1) << "one start";
    // The level's goals stand between the scene and the running level, so they are skipped before
    // the manager's start is awaited.
    ASSERT_TRUE(SkipLevelGoals());
    ASSERT_TRUE(TickUntil([&] { return IsState(GameStateType::Game_ColumnSort) && Installer() && Manager().starts > 0; }));
    EXPECT_EQ(Manager().starts, 1);
}

TEST_F(StartMinigamePopupBootTest, WithoutLivesTheLivesPopUpOpensOverItPlayCanBeTappedAgainAndTheCloseDropsThePreload) {
    Handle handle = Open();
    ASSERT_NE(handle, nullptr);
    StartMinigamePopup& popup = Popup(handle);
    // The preload has to be complete before the lives are spent. Otherwise the later checks that
    // it is kept and then dropped could pass or fail merely on loading time.
    ASSERT_TRUE(TickUntil([&] { return SceneLoaded(GameStateType::Game_ColumnSort); }));
    SpendLives();
    TapPlay(popup);
    // Either of the two lives popups counts, as the choice between them is not what this test is
    // about.
    ASSERT_TRUE(TickUntil([&] { return PopUp(ScreenIds::LivesGiftPopUp) || PopUp(ScreenIds::LivesCenterPopUp); }));
    EXPECT_FALSE(popup.IsStartInProgress()) << "play can be tapped again";
    EXPECT_FALSE(popup.IsClosed());
    Find<IUiManagerService>().CloseAllWindows();
    // Gives a wrongly triggered unload half a second to show itself before the scene is looked
    // for.
    Tick(30);
    EXPECT_TRUE(SceneLoaded(GameStateType::Game_ColumnSort)) << "the preload stays while the popup is open";
    Tap(popup, StartMinigamePopup::CloseButtonId).InvokeClick();
    engine::Task<StartMinigamePopupResult> closed = handle->WaitUntilClosedAsync();
    // Closing and unloading are awaited together, because the scene may go some frames after the
    // popup has closed.
    ASSERT_TRUE(TickUntil([&] { return closed.IsCompleted() && !SceneLoaded(GameStateType::Game_ColumnSort); }));
    EXPECT_FALSE(closed.Result().StartedGame);
    EXPECT_TRUE(IsState(GameStateType::Main));
}

TEST_F(StartMinigamePopupBootTest, ACloseTapAfterPlayChangesNothingTheGameStillStartsWithItsPreload) {
    Handle handle = Open();
    ASSERT_NE(handle, nullptr);
    StartMinigamePopup& popup = Popup(handle);
    ASSERT_TRUE(TickUntil([&] { return SceneLoaded(GameStateType::Game_ColumnSort); }));
    TapPlay(popup);
    // Follows the play tap in the same frame. The start has already been accepted, so the close
    // tap must neither turn the result into a plain close nor release the scene that the game is
    // about to use.
    Tap(popup, StartMinigamePopup::CloseButtonId).InvokeClick();
    engine::Task<StartMinigamePopupResult> closed = handle->WaitUntilClosedAsync();
    ASSERT_TRUE(TickUntil([&] { return closed.IsCompleted(); }));
    EXPECT_TRUE(closed.Result().StartedGame);
    ASSERT_TRUE(SkipLevelGoals());
    EXPECT_TRUE(TickUntil([&] { return IsState(GameStateType::Game_ColumnSort); }));
}

TEST_F(StartMinigamePopupBootTest, BeforeAnyWinACutOutAroundPlayTapsThroughToItAfterAWinThereIsNone) {
    // The order matters: the round with a win closes its popup and stays at the menu, while the
    // round without one ends by starting a game, so it has to come last.
    for (const int won : {1, 0}) {
        SCOPED_TRACE("levels won " + std::to_string(won));
        // Set before the open, and on the model directly, so no level has to be won to reach this
        // state.
        Meta().LevelProgressionModel.TotalLevelsWon = won;
        const int lives = Lives();
        Handle handle = Open();
        ASSERT_NE(handle, nullptr);
        StartMinigamePopup& popup = Popup(handle);
        TutorialView* tutorial = popup.GetViews().Tutorial.Get();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->GetGameObject().ActiveSelf(), won == 0);
        if (won != 0) {
            Tap(popup, StartMinigamePopup::CloseButtonId).InvokeClick();
            ASSERT_TRUE(TickUntil([&] { return handle->Popup() == nullptr; }));
            continue;
        }
        auto* holes = tutorial->Overlay()->GetGameObject().GetComponent<engine::HoleOverlay>();
        const auto corners = popup.GetViews().PlayButton.Get()->GetGameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so together they give the button's size and
        // centre. They are converted to viewport units because the cut-out is measured in those.
        const engine::Vector2 a = holes->ToViewport(corners[0]);
        const engine::Vector2 b = holes->ToViewport(corners[2]);
        const engine::Rect cutout = tutorial->Overlay()->CurrentCutoutRect();
        // The hole is 3 percent larger than the button about the same centre: a button 0.2 of the
        // viewport wide gets a hole of 0.206.
        EXPECT_NEAR(cutout.width, std::abs(b.x - a.x) * 1.03f, 1e-4f);
        EXPECT_NEAR(cutout.height, std::abs(b.y - a.y) * 1.03f, 1e-4f);
        EXPECT_NEAR(cutout.Center().x, (a.x + b.x) / 2, 1e-4f);
        EXPECT_NEAR(cutout.Center().y, (a.y + b.y) / 2, 1e-4f);
        // The hand is compared in world units, unlike the cut-out, so the corners are used here
        // without conversion.
        const engine::Vector3 hand = tutorial->Hand()->Position();
        EXPECT_NEAR(hand.x, (corners[0].x + corners[2].x) / 2, 1e-3f);
        EXPECT_NEAR(hand.y, (corners[0].y + corners[2].y) / 2, 1e-3f);
        // A tap in the middle of the hole, where the hand points, plays.
        ASSERT_TRUE(TickUntil([&] { return SceneLoaded(GameStateType::Game_ColumnSort); }));
        // Pointer input needs an event system in the scene. It gets one frame to start, then press
        // and release fall in separate frames so that they are seen as a tap.
        auto* events = engine->Scenes().ActiveScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        Tick();
        events->GetInput().InjectPointerDown(0, {hand.x, hand.y});
        Tick();
        events->GetInput().InjectPointerUp(0, {hand.x, hand.y});
        Tick();
        engine::Task<StartMinigamePopupResult> closed = handle->WaitUntilClosedAsync();
        ASSERT_TRUE(TickUntil([&] { return closed.IsCompleted(); }));
        EXPECT_TRUE(closed.Result().StartedGame);
        EXPECT_EQ(Lives(), lives - 1);
    }
}

TEST_F(StartMinigamePopupBootTest, HelpOpensTheMasteryHelpAbove) {
    Handle handle = Open();
    ASSERT_NE(handle, nullptr);
    Tap(Popup(handle), StartMinigamePopup::HelpButtonId).InvokeClick();
    // Waits for the initialised popup, since its pages and their buttons are looked up right
    // after.
    ASSERT_TRUE(TickUntil([&] { return test::FrameworkPopupProbe::Open<HelpPopup>(*root) != nullptr && test::FrameworkPopupProbe::Open<HelpPopup>(*root)->IsInitialized(); }));
    HelpPopup& help = *test::FrameworkPopupProbe::Open<HelpPopup>(*root);
    Tick(30);
    // A higher sorting order puts the help in front, while the start popup stays open beneath it.
    EXPECT_GT(help.SortingOrder(), Popup(handle).SortingOrder());
    EXPECT_NE(test::FrameworkPopupProbe::ButtonWithId(help.GetGameObject(), "MasteryHelpPopup.Primary"), nullptr) << "the mastery pages";
}

}  // namespace
}  // namespace parlor
