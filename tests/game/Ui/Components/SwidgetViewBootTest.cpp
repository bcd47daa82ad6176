/*
 * These tests boot the game, start a column-sort level, open its settings from the HUD and
 * exercise the switcher that offers other games there. Progress is written straight into the meta
 * model first, because the list of offered games depends on it. The first tests cover when the
 * switcher shows and what its display reports. The later ones follow a card's click into the start
 * popup, the scene preloading behind it, and either closing it again or playing. Throughout, the
 * level underneath must survive until another game really starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameInstaller.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameManager.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/LevelProgression/SwidgetConfig.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/DateService/IDateService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/Swidget/SwidgetCardView.h"
#include "Ui/Components/Swidget/SwidgetView.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/PopUps/Settings/GameMenuSettingsListView.h"
#include "Ui/PopUps/StartMinigamePopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Text.h"
#include "support/HudBootFixture.h"

namespace parlor {
namespace {

// The game switcher of a column-sort level's settings list, opened from the HUD over the booted
// game, with the other games' progress set by each test.
class SwidgetViewBootTest : public test::HudBootTest {
protected:
    // Returns a reference into the live model, so assignments through it change the game's state
    // at once. The pointer is dereferenced unchecked, so the game must have a progression entry.
    LevelProgressionSequenceModel& Progression(MiniGameType game) {
        return *Meta()->LevelProgressionModel.GetMinigameProgression(game);
    }
    // Table sort opens at no stars; these tests choose the other games themselves.
    void LockTableSort() { Progression(MiniGameType::TableSort).SequenceState = LevelSequenceState::Locked; }
    // The level index counts from zero: an index of 3 appears on the card as "Level 4".
    void Unlock(MiniGameType game, int levelIndex) {
        Progression(game).SequenceState = LevelSequenceState::Unlocked;
        Progression(game).CurrentLevelIndex = levelIndex;
    }
    // Sixty ticks let the window open and its animations finish. The cast gives null when some
    // other window is on top, so callers assert on the result before using it.
    GameMenuSettingsListView* OpenSettings() {
        HudSettingsButton()->InvokeClick();
        Tick(60);
        return dynamic_cast<GameMenuSettingsListView*>(Screens().TopWindow());
    }
    // One level won and liquid sort unlocked, never played: the list over column sort's sixth
    // level offers it as its first card.
    SwidgetCardView* OpenWithLiquidSortCard() {
        // The order counts: the model exists only after launch, and progress has to be in place
        // before the settings open and the cards are chosen. Table sort is not locked here, so the
        // tests built on this rely on the first card alone.
        Launch();
        Meta()->LevelProgressionModel.TotalLevelsWon = 1;
        Unlock(MiniGameType::LiquidSort, 0);
        StartColumnSort(5);
        GameMenuSettingsListView* list = OpenSettings();
        return list ? Card(*list->Swidget(), 0) : nullptr;
    }
    // Closes without an animation, so a few ticks are enough before the settings are opened again.
    void CloseSettings() {
        Screens().CloseTopWindow(WindowOptions{WindowAnimationType::None, std::nullopt});
        Tick(5);
    }
    // A scene counts as loaded as soon as the scene manager finds it by its address. That is
    // independent of the current game state, which is how the tests can see a preload.
    bool SceneLoaded(GameStateType state) { return engine->Scenes().FindScene(GameStateScenes::AddressOf(state)) != nullptr; }
    // Asks the recycling list for the cell active at this index, which may not exist. A missing
    // cell and a cell without a card both give null.
    SwidgetCardView* Card(SwidgetView& swidget, int index) {
        engine::GameObject* cell = swidget.GetViews().scrollList->ActiveCell(index);
        return cell ? cell->GetComponent<SwidgetCardView>() : nullptr;
    }
};

TEST_F(SwidgetViewBootTest, WithNoOtherGameToOfferTheSwitcherIsInactiveSilentAndItsHideCallsNothing) {
    Launch();
    // With table sort locked and no other game unlocked, nothing is left to offer. The three wins
    // set next rule out a low win count as the reason for the inactive switcher.
    LockTableSort();
    Meta()->LevelProgressionModel.TotalLevelsWon = 3;
    StartColumnSort(5);
    GameMenuSettingsListView* list = OpenSettings();
    ASSERT_NE(list, nullptr);
    SwidgetView& swidget = *list->Swidget();
    EXPECT_TRUE(swidget.OrderedGames().empty());
    EXPECT_FALSE(swidget.GetGameObject().ActiveSelf());
    bool called = false;
    // Hiding a switcher that was never shown must not run its callback, so a caller cannot count
    // on it to continue. The 60 ticks give a late call the time to turn up.
    swidget.Hide([&] { called = true; });
    Tick(60);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Journal("swidget:displayed", false).empty());
}

TEST_F(SwidgetViewBootTest, TooFewLevelsWonOrTheConfigOffKeepItInactiveEvenWithCards) {
    Launch();
    LockTableSort();
    Unlock(MiniGameType::LiquidSort, 0);
    Meta()->LevelProgressionModel.TotalLevelsWon = 0;  // the switcher unlocks after one
    StartColumnSort(5);
    GameMenuSettingsListView* list = OpenSettings();
    ASSERT_NE(list, nullptr);
    // The game is listed although the switcher stays inactive: the list is filled whether or not
    // the switcher may show, so a non-empty list does not mean it is visible.
    EXPECT_EQ(list->Swidget()->OrderedGames().size(), 1u);
    EXPECT_FALSE(list->Swidget()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Journal("swidget:displayed", false).empty());
    CloseSettings();

    Meta()->LevelProgressionModel.TotalLevelsWon = 1;
    // The settings are opened afresh so that the new win count is taken into account, and the list
    // pointer is fetched again instead of reusing the one from the closed window.
    list = OpenSettings();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Swidget()->GetGameObject().ActiveSelf());
    // Exactly one report after two openings: the first, with the switcher inactive, added none.
    EXPECT_EQ(Journal("swidget:displayed", false).size(), 1u);

    // The config is changed in place while the switcher is visible. Showing it again must then
    // turn it off, and must not add a second report.
    Context().GetService<ConfigService>().GetConfigSingleton<SwidgetConfig>()->IsEnabled = false;
    list->Swidget()->Show(ScreenIds::GameMenuSettingsPopUp);
    EXPECT_FALSE(list->Swidget()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Journal("swidget:displayed", false).size(), 1u);
}

TEST_F(SwidgetViewBootTest, CardsFollowTheSwitchersOrderPopInOneAfterAnotherAndTheDisplayIsReported) {
    Launch();
    LockTableSort();
    Meta()->LevelProgressionModel.TotalLevelsWon = 4;
    Unlock(MiniGameType::LiquidSort, 0);  // unlocked by stars, never won
    Unlock(MiniGameType::ClosetSort, 3);
    StartColumnSort(5);
    // The helper's 60 ticks would run past the pop-in, so this test clicks the button itself and
    // stops as soon as the settings window is on top.
    HudSettingsButton()->InvokeClick();
    ASSERT_TRUE(TickUntil([this] { return dynamic_cast<GameMenuSettingsListView*>(Screens().TopWindow()) != nullptr; }));
    SwidgetView& swidget = *dynamic_cast<GameMenuSettingsListView*>(Screens().TopWindow())->Swidget();

    std::vector<MiniGameType> expected;
    // The expected order is taken from the data provider and narrowed to the two unlocked games.
    // The test therefore checks that the switcher keeps that order, without fixing which game
    // comes first.
    for (MiniGameType game : Context().GetService<LevelProgressionDataProvider>().GetOrderedGamesForSwidget(MiniGameType::ColumnSort))
        if (game == MiniGameType::LiquidSort || game == MiniGameType::ClosetSort) expected.push_back(game);
    std::vector<MiniGameType> shown;
    for (const MinigameConfig* config : swidget.OrderedGames()) shown.push_back(config->MiniGameType);
    EXPECT_EQ(shown, expected);
    ASSERT_EQ(shown.size(), 2u);

    // Popping in 0.06 s apart: the second card trails the first.
    Tick(3);
    SwidgetCardView* first = Card(swidget, 0);
    SwidgetCardView* second = Card(swidget, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_GT(first->GetGameObject().GetTransform().LocalScale().x, second->GetGameObject().GetTransform().LocalScale().x);
    Tick(60);
    EXPECT_FLOAT_EQ(second->GetGameObject().GetTransform().LocalScale().x, 1.0f);

    for (SwidgetCardView* card : {first, second}) {
        // Either game may be first, so the card's data index is used to find which one it shows.
        // Liquid sort at index 0 reads "Level 1" and has the new banner as it was never won;
        // closet sort at index 3 reads "Level 4" without one.
        const bool isLiquid = swidget.GetEntryAtIndex(card->DataIndex())->MiniGameType == MiniGameType::LiquidSort;
        SCOPED_TRACE(isLiquid ? "liquid sort" : "closet sort");
        EXPECT_EQ(card->LevelNumberText()->GetText(), isLiquid ? "Level 1" : "Level 4");
        EXPECT_EQ(card->NewBanner()->ActiveSelf(), isLiquid);
        EXPECT_EQ(card->GameNameText()->GetText(), isLiquid ? "Liquid Sort" : "Closet Sort");
    }
    EXPECT_FLOAT_EQ(swidget.GetRectTransform()->AnchoredPosition().y, swidget.OriginalY()) << "slid up to rest";
    // One display is written to two journals, and the shared event id ties the entries together.
    // Each must hold exactly one, with the same screen id.
    std::vector<nlohmann::json> displayed = Journal("swidget:displayed", false);
    ASSERT_EQ(displayed.size(), 1u);
    EXPECT_EQ(displayed[0]["fields"]["screen_id"], ScreenIds::GameMenuSettingsPopUp);
    std::vector<nlohmann::json> records = Journal("SwidgetDisplayed", true);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["event_id"], displayed[0]["fields"]["event_id"]);
    EXPECT_EQ(records[0]["record"]["screen_id"], ScreenIds::GameMenuSettingsPopUp);
}

TEST_F(SwidgetViewBootTest, ACardOpensTheStartPopUpOverAPreloadAndClosingItPreloadsTheMenuAgain) {
    SwidgetCardView* card = OpenWithLiquidSortCard();
    ASSERT_NE(card, nullptr);
    card->CardButton()->InvokeClick();
    // The popup must be open right after the click, before any tick, while the scene behind it may
    // take a while to load.
    ASSERT_TRUE(Screens().IsWindowOpen(ScreenIds::StartMinigamePopUp));
    ASSERT_TRUE(TickUntil([this] { return SceneLoaded(GameStateType::Game_LiquidSort); }));
    // The preload takes the menu's place: once the liquid-sort scene is in, the main scene must be
    // gone.
    EXPECT_FALSE(SceneLoaded(GameStateType::Main));

    std::vector<nlohmann::json> clicked = Journal("swidget:game_clicked", false);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0]["fields"]["game_id"], "LiquidSort");
    // The reported index is the card's position in the switcher, counted from zero.
    EXPECT_EQ(clicked[0]["fields"]["index"], 0);
    std::vector<nlohmann::json> records = Journal("SwidgetGameClicked", true);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["event_id"], clicked[0]["fields"]["event_id"]);
    EXPECT_EQ(records[0]["record"]["game_id"], "LiquidSort");
    EXPECT_EQ(records[0]["record"]["index"], 0);

    Tick(30);
    auto* start = dynamic_cast<StartMinigamePopUpView*>(Screens().TopWindow());
    ASSERT_NE(start, nullptr);
    start->CloseButton()->InvokeClick();
    // Waits for both halves of the swap, the menu loaded and the game's scene unloaded, since they
    // need not happen in the same tick.
    ASSERT_TRUE(TickUntil([this] { return SceneLoaded(GameStateType::Main) && !SceneLoaded(GameStateType::Game_LiquidSort); }));
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::StartMinigamePopUp));
    // Closing the popup goes back one step only: the settings stay open and the column-sort level
    // beneath them goes on.
    EXPECT_TRUE(Screens().IsWindowOpen(ScreenIds::GameMenuSettingsScreen));
    EXPECT_TRUE(LevelPlaying());
}

TEST_F(SwidgetViewBootTest, PlayWithoutLivesKeepsTheLevelAndOpensTheLivesPopUpsWithLivesTheChosenGameStarts) {
    SwidgetCardView* card = OpenWithLiquidSortCard();
    ASSERT_NE(card, nullptr);
    card->CardButton()->InvokeClick();
    Tick(60);
    auto* start = dynamic_cast<StartMinigamePopUpView*>(Screens().TopWindow());
    ASSERT_NE(start, nullptr);

    // Kept so that the player's lives can be put back for the second half of the test.
    const VTTimestamp stamp = Meta()->LivesModel.LifeCreationStartedTimestamp;
    // Lives follow from the time passed since this stamp, so setting it to the present leaves
    // none. The assertion below makes sure of that before play is pressed.
    Meta()->LivesModel.LifeCreationStartedTimestamp = VTTimestamp(Context().GetService<IDateService>().UtcNow());
    ASSERT_EQ(Context().GetService<LivesDataProvider>().GetCurrentLives(), 0);
    start->PlayButton()->Clicked.Emit(*start->PlayButton());
    // The lives center, or the first infinite-lives gift while it can be claimed.
    ASSERT_TRUE(TickUntil([this] {
        return Screens().IsWindowOpen(ScreenIds::LivesCenterPopUp) || Screens().IsWindowOpen(ScreenIds::LivesGiftPopUp);
    }));
    EXPECT_TRUE(LevelPlaying()) << "the level is kept";
    EXPECT_TRUE(Screens().IsWindowOpen(ScreenIds::StartMinigamePopUp));
    // Pressing play without lives must not begin the switch: the state is still column sort, and
    // the start popup waits under the lives popup.
    EXPECT_EQ(Find<GameStateService>().CurrentState(), GameStateType::Game_ColumnSort);
    // The lives popups closed unbought, whichever follows which.
    for (int i = 0; i < 4 && Screens().TopWindow() && Screens().TopWindow()->ScreenId() != ScreenIds::StartMinigamePopUp; ++i) {
        Screens().CloseTopWindow(WindowOptions{WindowAnimationType::None, std::nullopt});
        Tick(30);
    }

    // Restoring the stamp brings the lives back, so the same play button can now succeed.
    Meta()->LivesModel.LifeCreationStartedTimestamp = stamp;
    ASSERT_TRUE(Screens().IsWindowOpen(ScreenIds::StartMinigamePopUp));
    // The pointer is taken again from the top window, which also confirms that the start popup is
    // the one in front after the closings.
    start = dynamic_cast<StartMinigamePopUpView*>(Screens().TopWindow());
    ASSERT_NE(start, nullptr);
    start->PlayButton()->Clicked.Emit(*start->PlayButton());
    // The switch takes several ticks, so the state is awaited. Only then must both windows be gone
    // and the model name liquid sort as the game being played.
    ASSERT_TRUE(TickUntil([this] { return Find<GameStateService>().CurrentState() == GameStateType::Game_LiquidSort; }));
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::StartMinigamePopUp));
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::GameMenuSettingsScreen));
    ASSERT_TRUE(LevelPlaying());
    EXPECT_EQ(Meta()->LevelProgressionModel.CurrentlyPlayingMiniGameType, MiniGameType::LiquidSort);
}

}  // namespace
}  // namespace parlor
