/*
 * Runs the in-level HUD inside the booted game: booster buttons, back button, goals bar,
 * confirmation bubble, header rows and margins. A test picks a level index, starts the mini-game
 * through the command service, changes the game state and ticks until the HUD is shown. From there
 * it acts through the HUD's buttons or its presenter and checks the board, the inventory, the open
 * windows or rendered frames. Tests that play several levels end each one and return to the main
 * menu before the next. The last test needs no boot and covers the presenter's lock count alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/ILevelObjectiveModel.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameInstaller.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortRodsManager.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortBoardView.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/UseInventoryBoosterCommand.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Components/BoosterConfirmationUiWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Hud/AttemptItemView.h"
#include "Ui/Hud/AttemptsView.h"
#include "Ui/Hud/CtcTimerWidget.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/Hud/LevelHeaderWidget.h"
#include "Ui/Hud/LevelObjectivesUiWidget.h"
#include "Ui/Hud/ObjectiveItemView.h"
#include "Ui/Hud/TutorialBundleLevelsProgressionSlotView.h"
#include "Ui/Hud/TutorialBundleLevelsProgressionSlotsPanelView.h"
#include "Ui/Hud/TutorialBundleLevelsProgressionView.h"
#include "Ui/PopUps/AreYouSurePopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/text/TextService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/BuildDrawList.h"
#include "support/BootSceneFixture.h"
#include "support/FrameShot.h"
#include "support/ScreenRect.h"
#include "support/TestPaths.h"

namespace parlor {
namespace {

using columnsort::ColumnSortGameInstaller;
using columnsort::ColumnSortRodsManager;

// The booted game with a mini-game's real scene and its HUD, started at a chosen level.
class GameMenuScreenBootTest : public test::BootSceneTest {
protected:
    // Writes the level index first, because the start command takes the level from the stored
    // progression. Indices count from 0 while the header counts from 1, so 5 shows as "Level 6". A
    // game other than ColumnSort is sent to the closet sort scene, so this helper serves just
    // those two.
    void StartAt(MiniGameType game, int levelIndex) {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
        meta->LevelProgressionModel.GetMinigameProgression(game)->CurrentLevelIndex = levelIndex;
        StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Find<CommandService>(), game);
        // The state change runs as a task that is not awaited; the ticking in TickUntil below
        // carries it forward until the HUD shows.
        Find<GameStateService>().ChangeState(game == MiniGameType::ColumnSort ? GameStateType::Game_ColumnSort
                                                                               : GameStateType::Game_ClosetSort)
            .Forget();
        ASSERT_TRUE(TickUntil([this] { return Hud() && Hud()->IsShown(); }));
    }
    // Looked up afresh on each call, since scenes come and go with the game state. Null means that
    // no loaded scene holds a HUD, which the waits use both for entering a level and for leaving
    // one.
    GameMenuScreen* Hud() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            if (auto* root = scene->Find(GameStateScenes::RootName))
                if (auto* hud = root->GetComponentInChildren<GameMenuScreen>(true)) return hud;
        return nullptr;
    }
    GameMenuScreenPresenter& Presenter() { return ServiceLocatorExtensions::GetService<GameMenuScreenPresenter>(*Hud()); }
    // The installer sits two levels above the HUD in the scene's hierarchy, so moving the HUD
    // under another parent breaks this lookup. It needs a loaded HUD, as do the presenter and rods
    // helpers.
    ColumnSortGameInstaller* ColumnSort() { return Hud()->GetGameObject().Parent()->Parent()->GetComponent<ColumnSortGameInstaller>(); }
    ColumnSortRodsManager& Rods() { return ServiceLocatorExtensions::GetService<ColumnSortRodsManager>(*Hud()); }
    // The checks go from the outside in, each guarding the next: the manager may not exist yet,
    // the launch may still be running, and the board view may be there before its rods are.
    bool Launched() {
        auto* manager = ColumnSort()->Manager();
        return manager && !manager->IsLaunchingGame() && Rods().BoardView() && Rods().BoardView()->RodsCount() > 0;
    }
    BoosterButtonWidget& Button(std::size_t index) { return *Hud()->BoosterButtons().at(index); }
    std::string HeaderText() { return Hud()->LevelHeader()->ShownLabel()->GetText(); }
    IUiManagerService& Screens() { return Find<IUiManagerService>(); }
    int Owned(const SerializableGuid& resource) { return Context().GetService<InventoryDataProvider>().GetResourceAmount(resource); }
    // The first move the board allows.
    void MoveOnce() {
        // A reference to the live model, so the search sees the board as it stands. Pairs are
        // tried in ascending order, which makes the chosen move the same for the same board.
        columnsort::ColumnSortLevelModel& board = *ColumnSort()->Manager()->BoardModel();
        for (int a = 0; a < static_cast<int>(board.Rods().size()); ++a)
            for (int b = 0; b < static_cast<int>(board.Rods().size()); ++b)
                if (board.CanMoveFromTo(a, b)) {
                    // A move is two clicks, first the source rod and then the target. The 90 ticks
                    // let it finish before the caller looks at the board or clicks again.
                    Rods().OnRodClicked(a);
                    Rods().OnRodClicked(b);
                    Tick(90);
                    return;
                }
        FAIL() << "no move";
    }

    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
    static engine::Vector2 Centre(const engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    engine::Bitmap Shot(const std::string& fileName) { return test::FrameShot(*engine, fileName); }

    std::shared_ptr<GameMetaModelContainer> meta;
};

TEST_F(GameMenuScreenBootTest, ColumnSortsBoostersRunFromTheirButtonsFreeFirstThenFromTheInventoryElseRefused) {
    StartAt(MiniGameType::ColumnSort, 5);
    ASSERT_TRUE(TickUntil([this] { return Launched(); }));
    EXPECT_EQ(HeaderText(), "Level 6");
    ASSERT_EQ(Hud()->BoosterButtons().size(), 2u);
    BoosterButtonWidget& undo = Button(0);
    BoosterButtonWidget& extra = Button(1);
    EXPECT_EQ(undo.Booster()->ResourceConfig.Uuid(), ResourceConfigConstants::Booster_Undo);
    EXPECT_EQ(extra.Booster()->ResourceConfig.Uuid(), ResourceConfigConstants::Booster_ExtraSpace);
    EXPECT_EQ(undo.ShownPanel(), BoosterButtonWidget::Panel::Free);

    columnsort::ColumnSortLevelModel& board = *ColumnSort()->Manager()->BoardModel();
    // A copy to compare with, while board is a reference that follows the game. Taken before the
    // first move, it is what a successful undo has to restore.
    const columnsort::ColumnSortLevelModel start = board;
    MoveOnce();
    undo.Button()->InvokeClick();
    Tick(90);
    EXPECT_TRUE(board == start) << "the free undo took the move back";
    // The free use is spent and the inventory holds no undo, so the button moves from Free to
    // PriceTag.
    EXPECT_EQ(undo.ShownPanel(), BoosterButtonWidget::Panel::PriceTag);

    // None left: refused with its reason, and the buy popup offers a pack.
    MoveOnce();
    // Fetches the command without running it, so that CanExecute can be asked for its verdict and
    // the status behind it while the board stays untouched.
    auto& use = UseInventoryBoosterCommandExtensions::GetUseInventoryBoosterCommand(
        Find<CommandService>(), MiniGameType::ColumnSort, ResourceConfigConstants::Booster_Undo, nullptr);
    std::shared_ptr<const UseInventoryBoosterCommand::Status> status;
    EXPECT_FALSE(use.CanExecute(status, true));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->HasToBuyBooster);
    EXPECT_FALSE(status->ReasonMessage.empty());
    undo.Button()->InvokeClick();
    ASSERT_TRUE(TickUntil([this] { return Screens().IsWindowOpen(ScreenIds::BuyBoosterPopUp); }));
    // The click led to the shop and not to an undo: the second move is still on the board, and it
    // is the one taken back further down, once an undo is owned.
    EXPECT_FALSE(board == start);
    Tick(30);
    // Closed without an animation. The ticks afterwards give the button's buy flow time to see
    // that the popup has gone and to finish.
    Screens().CloseTopWindow(WindowOptions{WindowAnimationType::None, std::nullopt});
    Tick(30);
    ASSERT_FALSE(Screens().IsWindowOpen(ScreenIds::BuyBoosterPopUp));
    EXPECT_FALSE(undo.IsBuyFlowRunning()) << "closed unbought, the flow ended";

    // One in the inventory: it is used.
    AddResourcesCommandExtensions::ExecuteAddResourcesCommand(
        Find<CommandService>(), ResourceCollection({ResourceData(ResourceConfigConstants::Booster_Undo, 1)}),
        ResourceChanged::Source::Cheat, std::nullopt);
    // The panel follows the inventory at once, with no tick between the grant and this check.
    EXPECT_EQ(undo.ShownPanel(), BoosterButtonWidget::Panel::Count);
    undo.Button()->InvokeClick();
    Tick(90);
    EXPECT_TRUE(board == start);
    // The granted undo was paid for from the inventory: one owned, one used, none left.
    EXPECT_EQ(Owned(ResourceConfigConstants::Booster_Undo), 0);

    // The extra rod is a rod the player can tap.
    const int rods = Rods().BoardView()->RodsCount();
    extra.Button()->InvokeClick();
    Tick(90);
    ASSERT_EQ(Rods().BoardView()->RodsCount(), rods + 1);
    // Sub ids count rods from 0, so the new rod's id equals the old count: with 6 rods before, the
    // added one is "6". Finding that id shows that the rod can be addressed as a tap target and is
    // more than a picture.
    bool tappable = false;
    for (auto* id : Rods().BoardView()->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>())
        tappable |= id->Id().Id == "Rod" && id->RuntimeSubId() == std::to_string(rods);
    EXPECT_TRUE(tappable);
}

TEST_F(GameMenuScreenBootTest, DuringABlockingTutorialStepTheBackButtonOpensNothingAndRaisesNoEvent) {
    StartAt(MiniGameType::ColumnSort, 0);  // the first level opens on a blocking tutorial step
    ASSERT_TRUE(TickUntil([this] { return Launched(); }));
    EXPECT_EQ(HeaderText(), "Level 1");
    // One counter serves both events, so zero at the end rules out an opened event as well as a
    // closed one.
    int events = 0;
    engine::Connection opened = Presenter().OnPopUpOpened().Connect([&] { ++events; });
    engine::Connection closed = Presenter().OnPopUpClosed().Connect([&] { ++events; });
    // Confirms the premise: if clicks were allowed here, the silence checked below would say
    // nothing about the tutorial block.
    ASSERT_FALSE(ColumnSort()->Manager()->IsUiClickAllowed());
    Hud()->BackButton()->InvokeClick();
    Tick(30);
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::AreYouSurePopUp));
    EXPECT_EQ(events, 0);
}

TEST_F(GameMenuScreenBootTest, TheBackButtonAsksBetweenPopUpEventsAndAConfirmationLeadsHome) {
    StartAt(MiniGameType::ColumnSort, 5);
    // Being launched is not enough, since a click on the back button opens nothing while the
    // manager disallows UI clicks.
    ASSERT_TRUE(TickUntil([this] { return Launched() && ColumnSort()->Manager()->IsUiClickAllowed(); }));
    std::vector<std::string> events;
    engine::Connection opened = Presenter().OnPopUpOpened().Connect([&] { events.push_back("opened"); });
    engine::Connection closed = Presenter().OnPopUpClosed().Connect([&] { events.push_back("closed"); });
    Hud()->BackButton()->InvokeClick();
    // The window and its event are there straight after the click, before any tick.
    ASSERT_TRUE(Screens().IsWindowOpen(ScreenIds::AreYouSurePopUp));
    EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
    Tick(30);
    // The cast gives null for a window of another type, so this also checks that the question is
    // the window on top.
    auto* question = dynamic_cast<AreYouSurePopUpView*>(Screens().TopWindow());
    ASSERT_NE(question, nullptr);
    question->CloseButton()->InvokeClick();  // keep playing: only the question closes
    Tick(30);
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::AreYouSurePopUp));
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_EQ(Find<GameStateService>().CurrentState(), GameStateType::Game_ColumnSort);

    // The same question again, answered the other way. The view is fetched anew because the first
    // one was closed.
    Hud()->BackButton()->InvokeClick();
    Tick(30);
    question = dynamic_cast<AreYouSurePopUpView*>(Screens().TopWindow());
    ASSERT_NE(question, nullptr);
    question->ActionButton()->InvokeClick();
    ASSERT_TRUE(TickUntil([this] { return Find<GameStateService>().CurrentState() == GameStateType::Main; }));
    // Going home has to end the level as well as change the scene, or the progression would still
    // name a level in play.
    EXPECT_FALSE(meta->LevelProgressionModel.CurrentlyPlayingSequenceEntry.has_value()) << "the level was ended";
}

TEST_F(GameMenuScreenBootTest, TheRealHudsGoalsBarShowsTheGoalsItIsHandedAndDrawsThem) {
    // A stand-alone goal whose amount the test can change. The bar is handed pointers, so the
    // goals must stay alive for as long as the bar may read them.
    struct Goal : ILevelObjectiveModel {
        explicit Goal(int left) : left(left) {}
        int AmountLeft() const override { return left; }
        int left;
    };
    StartAt(MiniGameType::ColumnSort, 5);
    ASSERT_TRUE(TickUntil([this] { return Launched(); }));
    LevelObjectivesUiWidget* bar = Presenter().LevelObjectivesWidget();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, Hud()->LevelObjectivesWidget());
    EXPECT_TRUE(bar->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(bar->Parent()->AnchoredPosition().y, LevelObjectivesUiWidget::NormalOy);
    EXPECT_TRUE(bar->Items().empty()) << "column sort has no goals";

    Goal seven(7), three(3);
    // Set before the cells exist: cells made later must still take the offset and sort at the HUD
    // canvas's order plus 20.
    Presenter().SetDeltaForObjectives(20);
    bar->Setup({{&seven, "circle"}, {&three, "star"}});
    // The cells are made asynchronously, so Items is complete only once this task is. The null
    // check covers the time when there is no task.
    ASSERT_TRUE(TickUntil([bar] { return bar->ItemsReady() && bar->ItemsReady()->IsCompleted(); }, 30));
    Tick(2);
    ASSERT_EQ(bar->Items().size(), 2u);
    const int hudOrder = Hud()->HudCanvas()->SortingOrder();
    for (const auto& cell : bar->Items()) EXPECT_EQ(cell->SortingOrder(), hudOrder + 20);
    // Goes through the real draw list to show that the counts reach the screen, and in the order
    // they were handed over. Whole strings are compared, so the header's "Level 6" cannot match.
    engine::DrawList list;
    engine::BuildDrawList(*engine, list, 1080, 1920);
    std::vector<std::string> drawn;
    for (const engine::DrawItem& item : list.Items())
        if (item.text == "7" || item.text == "3") drawn.push_back(item.text);
    EXPECT_EQ(drawn, (std::vector<std::string>{"7", "3"}));

    // Changing the model alone is not the signal; UpdateObjective finds the cell by the goal's
    // address and shows its new amount.
    three.left = 2;
    bar->UpdateObjective(&three, false);
    EXPECT_EQ(bar->Items()[1]->CountText(), "2");
}

TEST_F(GameMenuScreenBootTest, ClosetSortShowsTheHudWithoutBoosterButtons) {
    // StartAt waits only for the HUD, which is all this test reads. The column sort helpers do not
    // apply in this scene.
    StartAt(MiniGameType::ClosetSort, 0);
    EXPECT_EQ(HeaderText(), "Level 1");
    EXPECT_TRUE(Hud()->BoosterButtons().empty());
    EXPECT_NE(Hud()->BackButton(), nullptr);
}

TEST_F(GameMenuScreenBootTest, ConfirmationBubblesDoNotPileUpAndAnEndedLevelResetsTheLock) {
    StartAt(MiniGameType::ColumnSort, 5);
    ASSERT_TRUE(TickUntil([this] { return Launched(); }));
    GameMenuScreenPresenter& hud = Presenter();
    const BoosterConfig& undo = *Button(0).Booster();
    const engine::Vector2 buttonCentre = Centre(*Button(0).Button()->GetRectTransform());
    // The middle of the HUD serves as a point that the dimming covers, to set against the lifted
    // button.
    const engine::Vector2 boardPoint = Centre(*Hud()->GetGameObject().GetComponent<engine::RectTransform>());
    // Taken before any bubble opens, as the reference for both brightness checks.
    const engine::Bitmap before = Shot("parlor_hud.png");
    hud.BoosterConfirmationStarted(undo).Forget();
    // A Ref turns false when its object is destroyed, so the first bubble can still be asked about
    // after the second has replaced it; a plain pointer would dangle.
    engine::Ref<BoosterConfirmationUiWidget> first(hud.ConfirmationBubble());
    ASSERT_TRUE(first);
    Tick(20);
    hud.BoosterConfirmationStarted(undo).Forget();
    engine::Ref<BoosterConfirmationUiWidget> second(hud.ConfirmationBubble());
    Tick(20);
    EXPECT_FALSE(first) << "the first bubble went";
    EXPECT_TRUE(second);

    // The bubble over the dimmed HUD, its booster button lifted above the dimming.
    const engine::Bitmap bubbled = Shot("parlor_hud_booster_bubble.png");
    // Adds the three colour channels, giving 0 to 765. The picture has half the size of the
    // coordinates, so the point (540, 960) is read at pixel (270, 480).
    auto brightness = [](const engine::Bitmap& shot, engine::Vector2 at) {
        const engine::Rgba8 p = shot.Pixel(static_cast<int>(at.x / 2), static_cast<int>(at.y / 2));
        return p.r + p.g + p.b;
    };
    // Dimmed means less than half the earlier sum, while the button may differ by at most 12 out
    // of 765.
    EXPECT_LT(brightness(bubbled, boardPoint), brightness(before, boardPoint) * 0.5) << "dimmed";
    EXPECT_NEAR(brightness(bubbled, buttonCentre), brightness(before, buttonCentre), 12) << "not dimmed";
    // Each start takes a lock, and replacing the first bubble does not give its lock back, so two
    // starts count 2 although one bubble is open.
    EXPECT_EQ(hud.BoosterLockCount(), 2);
    EXPECT_TRUE(Button(0).IsBlockedByGameView);

    EndMinigameCommandExtensions::ExecuteEndMinigameCommand(Find<CommandService>());
    EXPECT_EQ(hud.BoosterLockCount(), 0) << "even with a bubble open";
    EXPECT_FALSE(Button(0).IsBlockedByGameView);
}

// Each booster button loads its own booster's picture from the booster's resource, and the
// confirmation bubble shows the picture of the button it was opened for, not a plain disc.
TEST_F(GameMenuScreenBootTest, BoosterButtonsShowTheirBoostersPicturesAndTheBubbleTheSameOne) {
    // The library the catalogue's pictures load into, as a host's would be.
    engine::SpriteLibrary sprites;
    // Installed before the game starts, so that the pictures loaded during the boot go into this
    // library.
    engine::SpriteLibrary::SetCurrent(&sprites);
    // Declared after the library and therefore destroyed before it: the global pointer is cleared
    // while the library still exists, even when an assertion leaves the test early.
    struct Release {
        ~Release() { engine::SpriteLibrary::SetCurrent(nullptr); }
    } release;
    StartAt(MiniGameType::ColumnSort, 5);
    ASSERT_TRUE(TickUntil([this] { return Launched(); }));
    BoosterButtonWidget& undo = Button(0);
    BoosterButtonWidget& extra = Button(1);
    // The icons load asynchronously and the two may arrive in either order, so both are awaited
    // together.
    ASSERT_TRUE(TickUntil([&] { return undo.IconSprite() == "booster_undo" && extra.IconSprite() == "booster_extra_space"; }))
        << undo.IconSprite() << " / " << extra.IconSprite();
    EXPECT_EQ(sprites.Get("booster_undo").image.Width(), 192) << "the shipped picture, not a stand-in";

    GameMenuScreenPresenter& hud = Presenter();
    // Opened for the second booster, so a bubble that simply took the first button's picture would
    // fail below.
    hud.BoosterConfirmationStarted(*extra.Booster()).Forget();
    Tick(20);
    ASSERT_NE(hud.ConfirmationBubble(), nullptr);
    EXPECT_EQ(hud.ConfirmationBubble()->Params()->Icon, "booster_extra_space");
    EndMinigameCommandExtensions::ExecuteEndMinigameCommand(Find<CommandService>());
}

TEST_F(GameMenuScreenBootTest, ConfigureFollowsTheLevelAndTheMarginsFollowWhatIsShown) {
    StartAt(MiniGameType::ColumnSort, 5);
    // A HUD of three buttons beside the scene's, set up by hand.
    engine::GameObject* object = engine->Templates().Instantiate(GameMenuScreen::TemplateKey(3), &Hud()->GetGameObject());
    auto* view = object->GetComponent<GameMenuScreen>();
    // This view is instantiated by hand, so it is given the context of the scene's HUD before
    // Configure is called.
    view->ResolveServices(*Hud()->Context());
    GameMenuScreenData data;
    data.MinigameType = MiniGameType::ColumnSort;
    // An index of 6 shows as "Level 7" in each case below, whatever the difficulty.
    data.LevelIndex = 6;

    struct Case {
        const char* name;
        LevelDifficulty difficulty;
        int bundle;
        int attempts;
        bool bundleShown;
        float top;
        const char* label;
    };
    const Case cases[] = {
        {"normal, no bundle, no attempts", LevelDifficulty::Normal, 0, 0, false, 240, "Normal"},
        {"hard in a bundle of 3 with one attempt", LevelDifficulty::Hard, 3, 1, true, 346, "Hard"},
        {"a bundle of 5", LevelDifficulty::SuperHard, 5, 3, true, 346, "SuperHard"},
        {"a bundle of 4 is none; an unknown difficulty takes the first look", static_cast<LevelDifficulty>(7), 4, 2, false,
         240, "Normal"},
    };
    // One view goes through all the cases, so each Configure must also undo what the case before
    // it left shown, such as the bundle row of the third case in the fourth.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.LevelDifficulty = c.difficulty;
        data.TutorialBundleData = TutorialLevelBundleData{0, c.bundle, 0};
        data.AttemptsCount = c.attempts;
        view->Configure(data);
        engine::Text* label = view->LevelHeader()->ShownLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), "Level 7");
        // The object's name tells which of the header's labels is in use; the text alone is the
        // same for each difficulty.
        EXPECT_EQ(label->GetGameObject().Name(), c.label);
        EXPECT_EQ(view->IsBundledLevel(), c.bundleShown);
        EXPECT_EQ(view->Attempts()->GetGameObject().ActiveSelf(), c.attempts >= 1);
        float top = 0, bottom = 0;
        view->GetOffsets(top, bottom);
        // Only the bundle row changes the top margin, from 240 to 346. Attempts do not: the last
        // case has two of them and stays at 240. The bottom margin is 218 throughout.
        EXPECT_FLOAT_EQ(top, c.top);
        EXPECT_FLOAT_EQ(bottom, 218);
    }
    ASSERT_EQ(view->BoosterButtons().size(), 3u);
    EXPECT_NE(view->BoosterButtons()[1]->Booster(), nullptr);
    // Column sort has two boosters, so slots 0 and 1 are filled and the third button keeps a null
    // booster.
    EXPECT_EQ(view->BoosterButtons()[2]->Booster(), nullptr) << "two boosters leave the third button alone";
}

// Arrows away opens on a shipped tutorial bundle of three levels and counts three attempts: the
// HUD shows the bundle's progress with the level being played enlarged, the attempts row under
// it, and past the bundle the attempts row alone at its own height.
TEST_F(GameMenuScreenBootTest, ArrowsAwaysOpeningBundleShowsItsProgressAndTheAttemptsRowBelowIt) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
    struct Case {
        int level;
        std::vector<bool> filled;  // empty: no bundle row
        int enlarged;
        float attemptsY;
    };
    // Levels 0 to 2 form the bundle, with one more slot filled at each level and the current one
    // enlarged. Level 3 lies past it: no slots are expected, and -1 matches no slot index.
    const Case cases[] = {
        {0, {true, false, false}, 0, AttemptsView::TutorialOy},
        {1, {true, true, false}, 1, AttemptsView::TutorialOy},
        {2, {true, true, true}, 2, AttemptsView::TutorialOy},
        {3, {}, -1, AttemptsView::NormalOy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level index " + std::to_string(c.level));
        // Started by hand because StartAt knows only the column sort and closet sort states.
        meta->LevelProgressionModel.GetMinigameProgression(MiniGameType::ArrowsAway)->CurrentLevelIndex = c.level;
        StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Find<CommandService>(), MiniGameType::ArrowsAway);
        Find<GameStateService>().ChangeState(GameStateType::Game_ArrowsAway).Forget();
        ASSERT_TRUE(TickUntil([this] { return Hud() && Hud()->IsShown(); }));
        Tick(10);
        GameMenuScreen& hud = *Hud();
        EXPECT_EQ(HeaderText(), "Level " + std::to_string(c.level + 1));

        EXPECT_EQ(hud.IsBundledLevel(), !c.filled.empty());
        std::vector<bool> filled;
        for (auto* panel : hud.BundleView()->GetGameObject().GetComponentsInChildren<TutorialBundleLevelsProgressionSlotsPanelView>())
            for (const auto& slot : panel->Slots()) {
                // The slots of all panels are joined into one list. After the push, its size less
                // one is this slot's index across the panels: the third slot pushed has index 2.
                filled.push_back(slot->IsOn());
                EXPECT_EQ(slot->IsHighlighted(), static_cast<int>(filled.size()) - 1 == c.enlarged);
            }
        EXPECT_EQ(filled, c.filled);

        AttemptsView& attempts = *hud.Attempts();
        ASSERT_TRUE(attempts.GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(attempts.Attempts().size(), 3u);
        EXPECT_FLOAT_EQ(attempts.GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y, c.attemptsY);
        if (c.level == 0) {
            // The goals popup lies over the HUD at this point, so it is dismissed and awaited
            // before the picture is taken.
            ASSERT_TRUE(SkipLevelGoals());
            ASSERT_TRUE(TickUntil([this] { return !Screens().IsWindowOpen(ScreenIds::LevelGoalsPopUp); }));
            Shot("hud_arrows_away_bundle.png");
        }

        EndMinigameCommandExtensions::ExecuteEndMinigameCommand(Find<CommandService>());
        Find<GameStateService>().ChangeState(GameStateType::Main).Forget();
        // Waiting until the HUD is gone matters for the next round: its wait for a shown HUD could
        // otherwise be met by the one from this level.
        ASSERT_TRUE(TickUntil([this] { return !Hud() && Screens().IsWindowOpen(ScreenIds::MainMenu); }));
    }
}

// The game's assets with an arrows-away sequence of the fixture walls: a bundle of three (two
// timed walls, then the untimed one), a timed wall and the untimed one after it.
std::filesystem::path GameMenuScreenTimedArrowsAssets(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    constexpr const char* Wall = "a7a00000-0000-4000-8000-000000000101";
    constexpr const char* TimedWall = "a7a00000-0000-4000-8000-000000000102";
    const fs::path game = folder / "game";
    // The tests change a copy, so the assets that other tests read stay as they are. The level
    // files may already be among the copied ones, hence the overwriting below.
    fs::copy(PARLOR_ASSETS_DIR, game, fs::copy_options::recursive);
    const fs::path levels = game / "StreamingAssets/Configs/ArrowsAway";
    fs::create_directories(levels);
    for (const char* uuid : {Wall, TimedWall}) {
        const std::string file = std::string("ArrowsAway_") + uuid + ".json";
        fs::copy_file(fs::path(PARLOR_TEST_FIXTURES) / "Levels/ArrowsAway" / file, levels / file, fs::copy_options::overwrite_existing);
    }
    std::string entries;
    // Each pair is a wall and its skip_reward flag. The first three, flagged true, are the bundle;
    // indices 3 and 4 come after it. Together they give each mix of bundled or not and timed or
    // not.
    const std::pair<const char*, bool> sequence[] = {{TimedWall, true}, {TimedWall, true}, {Wall, false}, {TimedWall, false}, {Wall, false}};
    for (const auto& [uuid, skipReward] : sequence)
        entries += std::string(entries.empty() ? "" : ",") + R"({"difficulty": "normal", "mini_game_type": "arrows_away", "skip_reward": )" +
                   (skipReward ? "true" : "false") + R"(, "uuid": ")" + uuid + R"("})";
    // Replaces the copied sequence. The stream is a temporary, so it is flushed and closed at the
    // end of this statement, before the game reads the folder.
    std::ofstream(game / "StreamingAssets/Configs/Sequences/ARALevelsSequence.json")
        << R"({"sequence_name": "ARALevelsSequence", "loop_from_level": 1, "levels": [)" << entries << "]}";
    return game;
}

// The header band of arrows away's HUD on a phone, a tall notched phone and the reference
// screen, timed or not, in the opening bundle or past it: the back and settings buttons, the
// level badge, the bundle's progress, the attempts' hearts and the clock each stand inside the
// screen and above the board's margin, none over another, and every heart inside its row.
TEST_F(GameMenuScreenBootTest, ArrowsAwaysHeaderRowsNeverCoverEachOtherTimedOrNotOnEveryScreen) {
    const std::filesystem::path game = GameMenuScreenTimedArrowsAssets(assets.Root());
    struct Level {
        int index;
        bool bundled, timed;
    };
    // Index 1 is left out, being a timed level inside the bundle just as index 0 is.
    const Level levels[] = {{0, true, true}, {2, true, false}, {3, false, true}, {4, false, false}};
    struct Device {
        const char* profile;
        std::vector<std::pair<int, int>> windows;
    };
    // The notched phone first: a relaunch starts as a new process, on the default profile.
    const Device devices[] = {{"phone-notch", {{1170, 2532}}}, {"desktop", {{540, 960}, {1080, 1920}}}};
    bool first = true;
    for (const Device& device : devices) {
        SCOPED_TRACE(device.profile);
        if (first) {
            // Set before Build so that the game boots with the notch's insets.
            engine::DeviceProfile::SetCurrent(*engine::DeviceProfile::Find(device.profile));
            Build(game);
        } else {
            Relaunch(game);
        }
        first = false;
        ASSERT_LT(RunToMainMenu(), 5.0);
        meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
        for (const Level& level : levels) {
            SCOPED_TRACE("level index " + std::to_string(level.index));
            meta->LevelProgressionModel.GetMinigameProgression(MiniGameType::ArrowsAway)->CurrentLevelIndex = level.index;
            // Each start takes a life that leaving does not give back.
            AddResourcesCommandExtensions::ExecuteAddResourcesCommand(Find<CommandService>(),
                                                                      ResourceCollection{ResourceData(ResourceConfigConstants::MinigameLife, 1)},
                                                                      ResourceChanged::Source::Cheat, std::optional<std::string>());
            StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Find<CommandService>(), MiniGameType::ArrowsAway);
            Find<GameStateService>().ChangeState(GameStateType::Game_ArrowsAway).Forget();
            ASSERT_TRUE(TickUntil([this] { return Hud() && Hud()->IsShown(); }));
            GameMenuScreen& hud = *Hud();
            ASSERT_NE(hud.TimerWidget(), nullptr);
            // The game sets its clock up once its board is in.
            ASSERT_TRUE(TickUntil([&] { return hud.TimerWidget()->IsShown() == level.timed; }, 120));
            Tick(30);
            EXPECT_EQ(hud.TimerWidget()->IsShown(), level.timed);
            EXPECT_EQ(hud.IsBundledLevel(), level.bundled);
            ASSERT_TRUE(hud.Attempts()->GetGameObject().ActiveInHierarchy());

            struct Part {
                const char* name;
                const engine::GameObject* object;
            };
            // Parts present on each level come first; the bundle row and the clock join only where
            // the level shows them, since a hidden part has no place to check. The names are there
            // for the failure messages.
            std::vector<Part> parts = {{"back button", &hud.BackButton()->GetGameObject()},
                                       {"level badge", &hud.LevelHeader()->GetGameObject()},
                                       {"attempts row", &hud.Attempts()->GetGameObject()}};
            if (const engine::GameObject* settings = hud.GetGameObject().Find("SafeArea/Settings")) parts.push_back({"settings button", settings});
            if (level.bundled) parts.push_back({"bundle progress", &hud.BundleView()->GetGameObject()});
            if (level.timed) parts.push_back({"clock", &hud.TimerWidget()->GetGameObject()});
            for (const auto& [width, height] : device.windows) {
                SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
                engine::DrawList list;
                // Building the list lays the HUD out for this window size. The list itself is not
                // read, but the rects and offsets below must be taken after it.
                engine::BuildDrawList(*engine, list, width, height);
                const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
                float top = 0, bottom = 0;
                hud.GetOffsets(top, bottom);
                // The board keeps free the margin below the safe area's top edge.
                const engine::Rect safe = ::parlor::test::ScreenRectOf(hud.GetGameObject().Find("SafeArea"));
                // Offsets are in units of a 1080-wide screen and are scaled to the window: a
                // margin of 346 is 173 pixels at a width of 540. It counts from the safe area's
                // top edge, so a notch pushes the board down too.
                const float boardTop = safe.y + top * static_cast<float>(width) / 1080;
                for (std::size_t i = 0; i < parts.size(); ++i) {
                    const engine::Rect rect = ::parlor::test::ScreenRectOf(parts[i].object);
                    EXPECT_GT(rect.width * rect.height, 0) << parts[i].name;
                    EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max())) << parts[i].name << " inside the screen";
                    // Y grows downwards, so the lower edge of the part must not pass the board's
                    // top. Half a pixel is allowed for rounding.
                    EXPECT_LE(rect.Max().y, boardTop + 0.5f) << parts[i].name << " above the board's margin";
                    // Starting at i + 1 compares each pair once. With all six parts shown that
                    // makes 15 pairs.
                    for (std::size_t j = i + 1; j < parts.size(); ++j) {
                        const engine::Rect overlap = rect.Intersect(::parlor::test::ScreenRectOf(parts[j].object));
                        // Measured by area, so parts that merely touch along an edge pass.
                        EXPECT_LE(overlap.width * overlap.height, 0.0f) << parts[i].name << " covers the " << parts[j].name;
                    }
                }
                // The hearts are checked against their own row and not against the other parts:
                // the row is already known to be clear of those.
                const engine::Rect row = ::parlor::test::ScreenRectOf(&hud.Attempts()->GetGameObject());
                for (const auto& heart : hud.Attempts()->Attempts()) {
                    const engine::Rect icon = ::parlor::test::ScreenRectOf(&heart->GetGameObject());
                    EXPECT_TRUE(row.Contains(icon.Min()) && row.Contains(icon.Max())) << "a heart outside its row";
                }
            }
            EndMinigameCommandExtensions::ExecuteEndMinigameCommand(Find<CommandService>());
            Find<GameStateService>().ChangeState(GameStateType::Main).Forget();
            // Back at the menu with the HUD gone, so the next level cannot be measured on this
            // one's HUD.
            ASSERT_TRUE(TickUntil([this] { return !Hud() && Screens().IsWindowOpen(ScreenIds::MainMenu); }));
        }
    }
}

// The facade without its screen: the lock's count and what releases it.
TEST(GameMenuScreenPresenterLockTest, TakesAndReleasesBalanceAndNeverGoBelowZero) {
    GameMenuScreenPresenter hud;
    const struct {
        bool take;
        int count;
    } steps[] = {{true, 1}, {true, 2}, {false, 1}, {false, 0}, {false, 0}, {true, 1}};
    // Two takes need two releases before the boosters are free. The fifth step releases at zero
    // and stays there; the sixth shows that nothing was carried below it, as a count of -1 would
    // have come back to 0 and not 1.
    for (const auto& step : steps) {
        hud.LockBoostersUsage(step.take);
        EXPECT_EQ(hud.BoosterLockCount(), step.count);
        EXPECT_EQ(hud.IsBoosterUsageLocked(), step.count > 0);
    }
}

}  // namespace
}  // namespace parlor
