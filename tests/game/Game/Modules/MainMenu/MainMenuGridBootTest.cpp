#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Modules/LevelProgression/MinigameCollectionConfig.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Game/Modules/Lives/RefillLivesCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/MainMenu/MultiGameplayCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreenPresenter.h"
#include "Game/Modules/MainMenu/MultiGameplayRowCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayScrollView.h"
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"
#include "Schemas/GeneratedCode/MinigameSelected.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/BlimpHandle.h"
#include "Ui/Components/BlimpTextManager.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/PopUps/Framework/StartMinigamePopup.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/FixtureGameTest.h"
#include "support/FrameworkPopupProbe.h"
#include "support/PlayScriptSaves.h"

namespace parlor {
namespace {

using Entry = MultiGameplayScrollView::Entry;

// The booted game's main menu and its grid. A test that needs its own presenter reopens the menu
// with one it keeps.
class MainMenuGridBootTest : public test::FixtureGameTest {
protected:
    void Boot(const char* save = nullptr) {
        if (save) test::InstallPlayScriptSave(save, data.Root());
        Build();
        test::FixtureMiniGame::Register(*engine);
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
    }
    MultiGameplayMainMenuScreen* Menu() {
        MultiGameplayMainMenuScreen* menu = nullptr;
        Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
        return menu && menu->IsShown() ? menu : nullptr;
    }
    MultiGameplayScrollView& Grid() { return *Menu()->ScrollView(); }
    std::string TopWindowId() {
        UiScreen* top = Find<IUiManagerService>().TopWindow();
        return top ? std::string(top->ScreenId()) + (top->IsShown() ? " (shown)" : " (not shown)") : std::string("nothing");
    }
    LevelProgressionDataProvider& Progression() { return ServiceLocator::Global().Get<LevelProgressionDataProvider>(); }
    LevelProgressionModel& Model() { return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>()->LevelProgressionModel; }
    // The menu closed and opened again with a presenter the test keeps.
    std::shared_ptr<MultiGameplayMainMenuScreenPresenter> Reopen() {
        auto& screens = Find<IUiManagerService>();
        screens.CloseAllWindows();
        Tick(30);
        auto presenter = std::make_shared<MultiGameplayMainMenuScreenPresenter>(Context());
        screens.OpenScreen(ScreenIds::MainMenu, presenter);
        EXPECT_TRUE(TickUntil([this] { return Menu() != nullptr; }));
        Tick(10);
        return presenter;
    }
    MultiGameplayCellView* Card(MiniGameType game) {
        UiButton* button = GameCard(game);
        return button ? button->GetGameObject().GetComponentInParent<MultiGameplayCellView>() : nullptr;
    }
    std::string LastBlimp() {
        BlimpTextManager* blimps = BlimpTextManager::Instance();
        return blimps && !blimps->Handles().empty() ? blimps->Handles().back()->LocalizedString : std::string();
    }
    static PlaceHolderMinigameConfig Placeholder(std::string name) {
        PlaceHolderMinigameConfig placeholder;
        placeholder.Name = std::move(name);
        return placeholder;
    }
    bool IsPlaying() { return Model().CurrentlyPlayingSequenceEntry.has_value(); }
};

// Nine games in two columns make five rows; placeholders follow the last game, a second one
// opening a sixth row whose other card stays hidden.
TEST_F(MainMenuGridBootTest, EveryGameIsACardInTwoColumnsThenThePlaceholders) {
    Boot();
    MinigameCollectionConfig& collection = *Progression().GetMinigameCollectionConfig();
    ASSERT_EQ(Progression().GetMinigameConfigs().size(), 9u);
    struct Case {
        int placeholders;
        int rows;
    };
    for (const Case c : {Case{0, 5}, Case{1, 5}, Case{2, 6}}) {
        SCOPED_TRACE(c.placeholders);
        collection.PlaceHolderMinigames.clear();
        for (int i = 0; i < c.placeholders; ++i) collection.PlaceHolderMinigames.push_back(Placeholder("Soon " + std::to_string(i)));
        Reopen();
        engine::RecyclingScrollList& list = *Grid().GetViews().gridScrollList.Get();
        EXPECT_EQ(Grid().GetNumberOfCells(list), c.rows);
        const Entry last = Grid().GetMinigameEntry(4, 0);
        ASSERT_NE(last.Game, nullptr);
        EXPECT_EQ(last.Game->MiniGameType, MiniGameType::TripleMatch);
        EXPECT_EQ(Grid().GetMinigameEntry(4, 1).Placeholder != nullptr, c.placeholders >= 1);
        EXPECT_EQ(Grid().GetMinigameEntry(5, 0).Placeholder != nullptr, c.placeholders >= 2);
        EXPECT_FALSE(Grid().GetMinigameEntry(5, 1).HasViewInfo());
        // The last row on screen: its cards follow the entries.
        list.SetScrollPosition(list.MaxScrollPosition());
        Tick(2);
        auto* row = Grid().RowView(c.rows - 1) ? Grid().RowView(c.rows - 1)->GetComponent<MultiGameplayRowCellView>() : nullptr;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Slots()[1]->GetGameObject().ActiveSelf(), c.placeholders == 1) << "a placeholder, or a hidden card";
        if (c.placeholders >= 1) {
            EXPECT_FALSE(row->Slots()[c.placeholders == 1 ? 1 : 0]->GetParts().starUnlockTextContainer->ActiveSelf())
                << "a placeholder unlocks at nothing";
        }
    }
    EXPECT_EQ(MultiGameplayScrollView::RowCount(10, 0), 0);
}

// From the save of a player with five column-sort wins: column sort and closet sort unlocked,
// tile sort being unlocked, the extended column sort locked.
TEST_F(MainMenuGridBootTest, CardsShowTheirGamesProgression) {
    Boot("closet_sort_unlocked.json");
    struct Case {
        MiniGameType game;
        LevelSequenceState state;
        bool lock, disabledSprite, progress, levelNumber;
        const char* text;  // the unlock amount, the star progress or the level
    };
    for (const Case& c : {Case{MiniGameType::ColumnSort, LevelSequenceState::Unlocked, false, false, false, true, "Level 6"},
                          Case{MiniGameType::ClosetSort, LevelSequenceState::Unlocked, false, false, false, true, "Level 1"},
                          Case{MiniGameType::TileSort, LevelSequenceState::Unlocking, false, false, true, false, "5/12"},
                          Case{MiniGameType::ColumnSortExt, LevelSequenceState::Locked, true, true, false, false, "Unlocks at 20"}}) {
        SCOPED_TRACE(MiniGameTypeName(c.game));
        MultiGameplayCellView* card = Card(c.game);
        ASSERT_NE(card, nullptr);
        const auto& parts = card->GetParts();
        EXPECT_EQ(card->CurrentState(), c.state);
        EXPECT_EQ(parts.lockOverlay->ActiveSelf(), c.lock);
        EXPECT_EQ(card->ShowsDisabledSprite(), c.disabledSprite);
        EXPECT_EQ(parts.progressBar->ActiveSelf(), c.progress);
        EXPECT_EQ(parts.levelNumberContainer->ActiveSelf(), c.levelNumber);
        EXPECT_EQ(parts.starUnlockTextContainer->ActiveSelf(), c.state == LevelSequenceState::Locked);
        const engine::Text* shown = c.progress ? parts.progressBarSliderText
                                    : c.levelNumber ? parts.levelNumberText
                                                    : parts.starUnlockText;
        EXPECT_EQ(shown->GetText(), c.text);
        if (c.state != LevelSequenceState::Unlocked) {
            EXPECT_FALSE(parts.dailyGoalsIndicator->ActiveSelf()) << "the daily-goal marker is for unlocked games only";
        }
    }
    // Tile sort's bar runs over its own span: from closet sort's 5 stars to its 12.
    EXPECT_FLOAT_EQ(Card(MiniGameType::TileSort)->GetParts().progressBarSlider->MaxValue(), 7);
    EXPECT_FLOAT_EQ(Card(MiniGameType::TileSort)->GetParts().progressBarSlider->Value(), 0);

    // Most played: the highest level past the fifth, the first of equal ones.
    EXPECT_TRUE(Grid().GetMinigameEntry(0, 1).IsMostPlayed) << "column sort stands at level 6";
    Model().GetMinigameProgression(MiniGameType::TableSort)->CurrentLevelIndex = 5;
    Grid().Refresh();
    EXPECT_TRUE(Grid().GetMinigameEntry(0, 0).IsMostPlayed);
    EXPECT_FALSE(Grid().GetMinigameEntry(0, 1).IsMostPlayed);
    EXPECT_TRUE(Card(MiniGameType::TableSort)->GetParts().mostPlayedBanner->ActiveSelf());
    Model().GetMinigameProgression(MiniGameType::TableSort)->CurrentLevelIndex = 4;
    Model().GetMinigameProgression(MiniGameType::ColumnSort)->CurrentLevelIndex = 4;
    Grid().Refresh();
    EXPECT_FALSE(Grid().GetMinigameEntry(0, 0).IsMostPlayed || Grid().GetMinigameEntry(0, 1).IsMostPlayed) << "none past the fifth level";
}

// Unlocked, a game whose board is not drawn yet says it is coming instead of "NEW" and its first
// level, and a tap says so too. Once its board is drawn its card offers its level like any other.
TEST_F(MainMenuGridBootTest, AnUnlockedGameWithoutItsSceneSaysItIsComingUntilItPlays) {
    Boot("liquid_sort_unlocked.json");
    ASSERT_EQ(Progression().GetMinigameState(MiniGameType::ColumnSortExt), LevelSequenceState::Unlocked);
    Find<PlayableMiniGamesService>().Add(MiniGameType::ColumnSortExt, "Extended column sort", false);
    Reopen();
    struct Case {
        MiniGameType game;
        const char* line;
        bool newBanner;
    };
    for (const Case& c : {Case{MiniGameType::ColumnSortExt, MultiGameplayScrollView::GameComingSoonLine, false},
                          Case{MiniGameType::LiquidSort, "Level 1", true}}) {
        MultiGameplayCellView* card = Card(c.game);
        ASSERT_NE(card, nullptr) << MiniGameTypeName(c.game);
        EXPECT_EQ(card->GetParts().levelNumberText->GetText(), c.line) << MiniGameTypeName(c.game);
        EXPECT_EQ(card->GetParts().newBanner->ActiveSelf(), c.newBanner) << MiniGameTypeName(c.game);
    }
    GameCard(MiniGameType::ColumnSortExt)->InvokeClick();
    EXPECT_EQ(LastBlimp(), MultiGameplayScrollView::GameComingSoonText);
    Tick(10);
    EXPECT_FALSE(Find<IUiManagerService>().IsWindowOpen(ScreenIds::StartMinigamePopUp));
    EXPECT_FALSE(IsPlaying());

    Find<PlayableMiniGamesService>().Add(MiniGameType::ColumnSortExt, "Extended column sort");
    Reopen();
    EXPECT_EQ(Card(MiniGameType::ColumnSortExt)->GetParts().levelNumberText->GetText(), "Level 1");
    EXPECT_TRUE(Card(MiniGameType::ColumnSortExt)->GetParts().newBanner->ActiveSelf());
}

TEST_F(MainMenuGridBootTest, ATapOnACardThatCannotStartFloatsAHintAndASecondTapDuringAStartIsIgnored) {
    Boot("closet_sort_unlocked.json");
    Progression().GetMinigameCollectionConfig()->PlaceHolderMinigames.push_back(Placeholder("Soon"));
    Reopen();
    struct Case {
        MiniGameType game;
        const char* text;
    };
    for (const Case& c : {Case{MiniGameType::ColumnSortExt, MultiGameplayScrollView::LockedGameText},
                          Case{MiniGameType::TileSort, MultiGameplayScrollView::UnlockingGameText}}) {
        GameCard(c.game)->InvokeClick();
        EXPECT_EQ(LastBlimp(), c.text) << MiniGameTypeName(c.game);
        EXPECT_FALSE(Grid().IsSelectionLocked());
    }
    // The placeholder is the last card: the grid scrolled to its end.
    engine::RecyclingScrollList& list = *Grid().GetViews().gridScrollList.Get();
    list.SetScrollPosition(list.MaxScrollPosition());
    Tick(2);
    auto* lastRow = Grid().RowView(4)->GetComponent<MultiGameplayRowCellView>();
    MultiGameplayCellView& placeholder = *lastRow->Slots()[1];
    Grid().OnMinigameClicked(4, 1, placeholder);
    EXPECT_EQ(LastBlimp(), MultiGameplayScrollView::ComingSoonText);
    list.SetScrollPosition(0);
    Tick(2);

    // The shipped start screen and the older one the config can still choose.
    struct Screen {
        const char* name;
        bool framework;
    };
    engine::GameObject& boot = Menu()->GetGameObject();
    const auto frameworkOpen = [&] { return test::FrameworkPopupProbe::Open<StartMinigamePopup>(boot) != nullptr; };
    for (const Screen& screen : {Screen{"framework start popup", true}, Screen{"older start popup", false}}) {
        SCOPED_TRACE(screen.name);
        Find<ConfigService>().GetConfigSingleton<StartGameConfig>()->UseNewStartScreen = screen.framework;
        const auto isOpen = [&] { return screen.framework ? frameworkOpen() : PopUp(ScreenIds::StartMinigamePopUp) != nullptr; };
        const std::size_t selectedBefore = Records("MinigameSelected").size();
        UiButton* column = GameCard(MiniGameType::ColumnSort);
        UiButton* closet = GameCard(MiniGameType::ClosetSort);
        ASSERT_TRUE(column && closet);
        column->InvokeClick();
        closet->InvokeClick();
        ASSERT_TRUE(TickUntil(isOpen));
        column->InvokeClick();
        Tick(10);
        const std::vector<nlohmann::json> selected = Records("MinigameSelected");
        ASSERT_EQ(selected.size(), selectedBefore + 1) << "the taps while the first start popup opens are ignored";
        EXPECT_EQ(selected.back().value("gameplay", ""), "column_sort");
        EXPECT_EQ(selected.back().value("available_count", 0), 3) << "table, column and closet sort";
        EXPECT_EQ(selected.back().value("session_games_played_count", -1), 0);
        EXPECT_TRUE(IsState(GameStateType::Main));
        EXPECT_FALSE(screen.framework && PopUp(ScreenIds::StartMinigamePopUp)) << "not the older popup as well";

        // Closing the popup lets the cards take taps again.
        if (screen.framework) {
            Tick(60);  // opened
            UiButton* close = test::FrameworkPopupProbe::ButtonWithId(test::FrameworkPopupProbe::PopupLayer(boot), StartMinigamePopup::CloseButtonId);
            ASSERT_NE(close, nullptr);
            close->InvokeClick();
        } else {
            ASSERT_TRUE(Click(ScreenIds::StartMinigamePopUp, false));
        }
        ASSERT_TRUE(TickUntil([&] { return !isOpen() && Menu() && !Grid().IsSelectionLocked(); }));
        EXPECT_FALSE(IsPlaying());
    }
}

TEST_F(MainMenuGridBootTest, AnAvailableCountOfNoneIsLeftOut) {
    MinigameSelected none(0, MiniGameType::ColumnSortExt, std::nullopt);
    const nlohmann::json json = nlohmann::json::parse(none.ToJson());
    EXPECT_FALSE(json.contains("available_count"));
    EXPECT_EQ(json.value("gameplay", ""), "column_sort");
}

// The presenter: gained stars handed over once, play without lives, a second play, a second set-up.
TEST_F(MainMenuGridBootTest, ThePresenterCollectsGainedStarsOnceAndStartsOnePlay) {
    Boot("closet_sort_unlocked.json");
    Model().UncollectedMainMenuStars = 3;
    GrantCoins(1);  // a command chain ends, as the win's would: the menu's next check reads the save anew
    auto first = Reopen();
    EXPECT_EQ(first->CollectedStars(), 3);
    EXPECT_EQ(Menu()->MenuConfig().RewardsDelta, 3);
    auto second = Reopen();
    EXPECT_EQ(second->CollectedStars(), 0) << "the same stars are handed over once";
    EXPECT_EQ(Menu()->MenuConfig().RewardsDelta, 0);

    // A second set-up keeps one listener on each event.
    CommandService& commands = Commands();
    const std::size_t listeners = commands.CommandExecuted.ListenerCount();
    Menu()->Configure(MainMenuAnimationData{}, {1080, 1920});
    Menu()->Configure(MainMenuAnimationData{}, {1080, 1920});
    EXPECT_EQ(commands.CommandExecuted.ListenerCount(), listeners);
    EXPECT_EQ(Grid().PlayGameClicked.ListenerCount(), 1u);

    // Without lives the play opens the lives centre and the menu keeps taking taps.
    while (Lives() > 0) ConsumeMinigameLifeCommandExtensions::ExecuteConsumeMinigameLifeCommand(commands);
    Menu()->MinigameType = MiniGameType::ColumnSort;
    Menu()->OnPlayBtnClicked.Emit();
    std::shared_ptr<const StartMinigameCommand::Status> status;
    StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::ColumnSort).CanExecute(status, true);
    // The first time it is the one-time gift of lives.
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LivesCenterPopUp) || PopUp(ScreenIds::LivesGiftPopUp); }));
    EXPECT_TRUE(status->AreLivesMissing);
    EXPECT_FALSE(second->IsUiInputBlocked());
    EXPECT_FALSE(IsPlaying());
    Find<IUiManagerService>().CloseAllWindows();
    Tick(30);

    // With lives: the first play starts the level and blocks the menu; a second does nothing.
    GrantCoins(10000);
    RefillLivesCommandExtensions::ExecuteRefillLivesCommand(commands);
    const int lives = Lives();
    ASSERT_GT(lives, 0);
    auto fourth = Reopen();
    engine::Ref<MultiGameplayMainMenuScreen> view(Menu());
    view->MinigameType = MiniGameType::ColumnSort;
    view->OnPlayBtnClicked.Emit();
    ASSERT_NE(view.Get(), nullptr);
    view->OnPlayBtnClicked.Emit();
    EXPECT_TRUE(fourth->IsUiInputBlocked());
    EXPECT_EQ(Lives(), lives - 1) << "one start";
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Game_ColumnSort); }));
}

// A new player: the unlocked cards are highlighted with the hand moving over them; a tap on one
// starts its game without the start popup. A player with a win never sees the hint.
TEST_F(MainMenuGridBootTest, TheFirstGameHintHighlightsTheCardsThatCanStart) {
    Boot();
    TutorialView* hint = Menu()->HintView();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    ASSERT_EQ(Menu()->HighlightedCards().size(), 2u) << "table sort and column sort";
    EXPECT_EQ(Menu()->HighlightedCards()[1].Get(), Card(MiniGameType::ColumnSort));
    EXPECT_TRUE(hint->Bubble()->ActiveSelf()) << "more than one card";
    EXPECT_EQ(hint->BubbleText()->GetText(), MultiGameplayMainMenuScreen::ChooseGameText);
    EXPECT_FALSE(Card(MiniGameType::ColumnSort)->GetParts().levelNumberContainer->ActiveSelf());
    ASSERT_EQ(hint->Overlay()->CutoutCount(), 2u);
    // Each cut-out is 4 % wider and 7 % taller than its card.
    const engine::Rect cutout = hint->Overlay()->CutoutRect(1);
    const auto corners = Card(MiniGameType::ColumnSort)->TweenContainer()->GetWorldCorners();
    const auto screen = hint->Overlay()->GetGameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
    const float screenWidth = std::abs(screen[2].x - screen[0].x), screenHeight = std::abs(screen[2].y - screen[0].y);
    EXPECT_NEAR(cutout.width, 1.04f * std::abs(corners[2].x - corners[0].x) / screenWidth, 0.002f);
    EXPECT_NEAR(cutout.height, 1.07f * std::abs(corners[2].y - corners[0].y) / screenHeight, 0.002f);
    // The hand rests about 1.19 s on each card in turn.
    const engine::Vector3 onFirst = hint->Hand()->Position();
    Tick(static_cast<int>(MultiGameplayMainMenuScreen::HandSecondsPerCard * 60) + 2);
    const engine::Vector3 onSecond = hint->Hand()->Position();
    EXPECT_NEAR(onSecond.x, Card(MiniGameType::ColumnSort)->TweenContainer()->Position().x, 1.0f);
    EXPECT_GT(onSecond.x, onFirst.x);

    GameCard(MiniGameType::ColumnSort)->InvokeClick();
    ASSERT_TRUE(TickUntil([this] { return !IsState(GameStateType::Main); }));
    EXPECT_FALSE(Find<IUiManagerService>().IsWindowOpen(ScreenIds::StartMinigamePopUp));
    EXPECT_EQ(Records("MinigameSelected").size(), 1u);
    ASSERT_TRUE(SkipLevelGoals());
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Game_ColumnSort) && Installer(); }));
}

TEST_F(MainMenuGridBootTest, APlayerWithAWinSeesNoHint) {
    Boot("table_sort_nine_won.json");
    EXPECT_FALSE(Menu()->HintView()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Menu()->HighlightedCards().empty());
    EXPECT_TRUE(Card(MiniGameType::ColumnSort)->GetParts().levelNumberContainer->ActiveSelf());
}

// A start whose state change fails ends the level again and gives the menu its taps back.
TEST_F(MainMenuGridBootTest, AStartWhoseStateChangeFailsEndsTheLevelAndUnblocksTheMenu) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    // A column-sort scene that cannot be built, in place of the one the boot preloaded.
    Find<GameStateService>().UnloadPreloadedState(GameStateType::Game_ColumnSort).Forget();
    Tick(10);
    engine->Scenes().Registry().Register(GameStateScenes::AddressOf(GameStateType::Game_ColumnSort),
                                         [](engine::Scene&) { throw std::runtime_error("no column-sort scene"); });
    auto presenter = Reopen();
    GameCard(MiniGameType::ColumnSort)->InvokeClick();
    ASSERT_TRUE(TickUntil([&] { return Records("MinigameSelected").size() == 1 && !Find<GameStateService>().IsTransitioning(); }));
    ASSERT_TRUE(TickUntil([&] { return !Find<GameStateService>().IsTransitioning() && !IsPlaying(); }))
        << "the level started for the failed change is ended again";
    // The player is on the menu again, which takes taps.
    ASSERT_TRUE(TickUntil([&] { return Menu() != nullptr; })) << "the menu is back after a change that failed; on top: " << TopWindowId();
    EXPECT_FALSE(Grid().IsSelectionLocked());
    // The menu entered again has a presenter of its own; the one kept went with its scene, and a
    // tap on the new menu is taken.
    ASSERT_TRUE(TickUntil([&] { return !Find<GameStateService>().IsTransitioning(); }));
    Tick(10);
    GameCard(MiniGameType::ColumnSort)->InvokeClick();
    EXPECT_TRUE(TickUntil([&] { return Records("MinigameSelected").size() == 2; })) << "the second tap is taken";
}

// The same through the framework start popup: its preload fails, its play still starts the level,
// and the failed change ends that level again and leaves the grid taking taps.
TEST_F(MainMenuGridBootTest, AFrameworkPopupStartWhoseStateChangeFailsEndsTheLevel) {
    Boot("table_sort_nine_won.json");
    Find<ConfigService>().GetConfigSingleton<StartGameConfig>()->UseNewStartScreen = true;
    Find<GameStateService>().UnloadPreloadedState(GameStateType::Game_ColumnSort).Forget();
    Tick(10);
    engine->Scenes().Registry().Register(GameStateScenes::AddressOf(GameStateType::Game_ColumnSort),
                                         [](engine::Scene&) { throw std::runtime_error("no column-sort scene"); });
    const int lives = Lives();
    ASSERT_TRUE(PlayFromCard(MiniGameType::ColumnSort));
    ASSERT_TRUE(TickUntil([&] { return Lives() != lives; })) << "the level started";
    ASSERT_TRUE(TickUntil([&] { return !Find<GameStateService>().IsTransitioning() && !IsPlaying(); }))
        << "the level started for the failed change is ended again";
    EXPECT_TRUE(TickUntil([&] { return test::FrameworkPopupProbe::Open<StartMinigamePopup>(*root) == nullptr; })) << "closed by the start";
    // The player is on the menu again, which takes taps.
    ASSERT_TRUE(TickUntil([&] { return Menu() != nullptr; })) << "the menu is back after a change that failed; on top: " << TopWindowId();
    EXPECT_FALSE(Grid().IsSelectionLocked());
}

// With the new start screen a card opens the framework start popup, whose play starts the level;
// its close gives the grid its taps back.
TEST_F(MainMenuGridBootTest, WithTheNewStartScreenACardOpensTheFrameworkStartPopup) {
    Boot("table_sort_nine_won.json");
    Find<ConfigService>().GetConfigSingleton<StartGameConfig>()->UseNewStartScreen = true;
    engine::GameObject& boot = Menu()->GetGameObject();
    GameCard(MiniGameType::ColumnSort)->InvokeClick();
    StartMinigamePopup* popup = nullptr;
    ASSERT_TRUE(TickUntil([&] { return (popup = test::FrameworkPopupProbe::Open<StartMinigamePopup>(boot)) != nullptr; }));
    EXPECT_EQ(PopUp(ScreenIds::StartMinigamePopUp), nullptr) << "not the older popup";
    EXPECT_TRUE(Grid().IsSelectionLocked());
    Tick(60);
    auto* play = popup->GetViews().PlayButton.Get();
    ASSERT_NE(play, nullptr);
    play->Clicked.Emit(*play);
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Game_ColumnSort) && !Find<GameStateService>().IsTransitioning(); }));
    EXPECT_TRUE(IsPlaying());
}

// The next game's bar, when the live config shows it: the game being unlocked, or none left.
TEST_F(MainMenuGridBootTest, TheTopBarNamesTheGameBeingUnlocked) {
    Boot();
    Find<ConfigService>().GetConfigSingleton<StartGameConfig>()->ShowMainMenuProgressBar = true;
    Reopen();
    const auto& views = Grid().GetViews();
    EXPECT_TRUE(views.nextGameSliderContainer->ActiveSelf());
    EXPECT_EQ(views.nextGameSliderHint->GetText(), std::string(MultiGameplayScrollView::UnlockingPrefix) + "Closet Sort");
    EXPECT_EQ(views.nextGameSliderText->GetText(), "0/5");
    Model().UnlockingMiniGame = std::nullopt;
    Model().BeyondContentStarCount = 7;
    Grid().Refresh();
    EXPECT_EQ(views.nextGameSliderHint->GetText(), MultiGameplayScrollView::AllUnlockedText);
    EXPECT_EQ(views.nextGameSliderText->GetText(), "7");
    Find<ConfigService>().GetConfigSingleton<StartGameConfig>()->ShowMainMenuProgressBar = false;
    Grid().Refresh();
    EXPECT_FALSE(views.nextGameSliderContainer->ActiveSelf());
}

}  // namespace
}  // namespace parlor
