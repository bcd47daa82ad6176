#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/ColumnSort/ColumnSortColorVariantApplier.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameInstaller.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortRodsManager.h"
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortTutorialViewManager.h"
#include "Game/Modules/Booster/UseInventoryBoosterCommand.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortBoardView.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderSystem.h"
#include "engine/world/Camera.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/GameItemTutorialView.h"
#include "Ui/PopUps/LevelFlowPopUpView.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "support/BootSceneFixture.h"
#include "support/RodNotation.h"

namespace parlor::columnsort {
namespace {

// The booted game with column sort's real scene, started at a chosen level of its sequence.
class ColumnSortBootTest : public test::BootSceneTest {
protected:
    ColumnSortGameInstaller* Installer() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            if (auto* root = scene->Find(GameStateScenes::RootName))
                if (auto* installer = root->GetComponent<ColumnSortGameInstaller>()) return installer;
        return nullptr;
    }
    // The level at `levelIndex` starts past its goal, with `board` in place of its level data when
    // one is given.
    void StartAt(int levelIndex, int attemptsBefore = 0, std::shared_ptr<ColumnSortLevelData> board = nullptr) {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        if (engine::Camera* boot = engine::Camera::Main(*engine)) boot->SetScreenSize(window);
        auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
        meta->LevelProgressionModel.GetMinigameProgression(MiniGameType::ColumnSort)->CurrentLevelIndex = levelIndex;
        meta->LevelProgressionModel.GetMinigameProgression(MiniGameType::ColumnSort)->AttemptCount = attemptsBefore;
        StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Find<CommandService>(), MiniGameType::ColumnSort);
        if (board) meta->LevelProgressionModel.CurrentlyPlayingSequenceEntry->LevelData = std::move(board);
        Find<GameStateService>().ChangeState(GameStateType::Game_ColumnSort).Forget();
        ASSERT_TRUE(TickUntil([this] { return Installer() && Installer()->Manager() && Installer()->Manager()->BoardModel(); }));
        ASSERT_TRUE(SkipLevelGoals());
    }
    // The one-time explanation's button, by the id play scripts tap; null while none is open.
    UiButton* ExplanationButton() {
        GameItemTutorialView* view = nullptr;
        if (!Find<IUiManagerService>().TryGetTopWindow(ScreenIds::GameItemTutorialPopUp, view) || !view) return nullptr;
        for (auto* id : view->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>())
            if (id->Id().Id == LevelFlowPopUpView::PrimaryButtonId(ScreenIds::GameItemTutorialPopUp))
                return id->GetGameObject().GetComponent<UiButton>();
        return nullptr;
    }
    // Waits for each explanation the level shows, lets its button wake (a second) and taps it.
    void CloseExplanations() {
        ASSERT_TRUE(TickUntil([this] { return ExplanationButton() != nullptr; }));
        while (ExplanationButton()) {
            Tick(150);
            ExplanationButton()->InvokeClick();
            TickUntil([this] { return ExplanationButton() != nullptr || Launched(); });
        }
    }
    // Waits for the level-flow pop-up and taps its second button; false when it never opens.
    bool Decline(const char* screenId) {
        auto& screens = Find<IUiManagerService>();
        if (!TickUntil([&] { return screens.IsWindowOpen(screenId); })) return false;
        Tick(30);
        UiScreen* view = nullptr;
        if (!screens.TryGetTopWindow(screenId, view) || !view) return false;
        for (auto* id : view->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>())
            if (id->Id().Id == LevelFlowPopUpView::SecondaryButtonId(screenId)) {
                id->GetGameObject().GetComponent<UiButton>()->InvokeClick();
                return true;
            }
        return false;
    }
    bool Launched() {
        ColumnSortGameManager* manager = Installer()->Manager();
        return !manager->IsLaunchingGame() && Rods().BoardView() && Rods().BoardView()->RodsCount() > 0;
    }
    ColumnSortRodsManager& Rods() { return ServiceLocatorExtensions::GetService<ColumnSortRodsManager>(*Installer()); }
    ColumnSortTutorialViewManager& Tutorial() {
        return dynamic_cast<ColumnSortTutorialViewManager&>(ServiceLocatorExtensions::GetService<TutorialViewManagerBase>(*Installer()));
    }
    // The window's size, as the boot scene's camera last drew it.
    engine::Vector2 window{1080, 1920};

    std::vector<std::string> ShownMarks() {
        std::vector<std::string> marks;
        for (auto& image : Tutorial().Marks())
            if (image && image->GetGameObject().ActiveInHierarchy()) marks.push_back(image->Sprite());
        return marks;
    }
};

TEST_F(ColumnSortBootTest, TheSecondLevelMarksWhereTheLiftedRunMayGoUntilItIsPutBack) {
    StartAt(1);
    ASSERT_TRUE(TickUntil([this] { return Launched(); }));
    ColumnSortLevelModel& board = *Installer()->Manager()->BoardModel();
    ASSERT_EQ(board.Rods().size(), 5u);
    Rods().OnRodClicked(2);
    ASSERT_TRUE(Rods().HasSelectedRod());
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i)
        if (i != 2) expected.push_back(board.CanMoveFromTo(2, i) ? "check" : "cross");
    EXPECT_EQ(ShownMarks(), expected);
    EXPECT_NE(std::find(expected.begin(), expected.end(), "check"), expected.end());
    Rods().OnRodClicked(2);
    EXPECT_FALSE(Rods().HasSelectedRod());
    EXPECT_TRUE(ShownMarks().empty());
    EXPECT_EQ(Tutorial().Marks().size(), 4u) << "the marks are made once and reused";
}

TEST_F(ColumnSortBootTest, TheFirstVeiledLevelExplainsVeilsBeforeItStarts) {
    StartAt(10);  // the first level with a veiled rod
    ASSERT_TRUE(TickUntil([this] { return Find<IUiManagerService>().IsWindowOpen(ScreenIds::GameItemTutorialPopUp); }));
    EXPECT_TRUE(Installer()->Manager()->IsLaunchingGame()) << "the level waits for the explanation";
}

// The box explanation shows its header once, in one bold line, and its button answers to the
// pop-up's "<screen id>.Primary" like the level flow's pop-ups; the button lets the level start.
TEST_F(ColumnSortBootTest, TheBoxExplanationDrawsItsHeaderOnceAndItsButtonHasThePopUpsPrimaryId) {
    StartAt(6);  // the first level with boxes
    auto& screens = Find<IUiManagerService>();
    ASSERT_TRUE(TickUntil([&] { return screens.IsWindowOpen(ScreenIds::GameItemTutorialPopUp); }));
    GameItemTutorialView* view = nullptr;
    ASSERT_TRUE(screens.TryGetTopWindow(ScreenIds::GameItemTutorialPopUp, view));
    int headers = 0;
    for (auto* text : view->GetGameObject().GetComponentsInChildren<engine::Text>())
        headers += text->GetGameObject().ActiveInHierarchy() && text->GetText() == "Hidden boxes";
    EXPECT_EQ(headers, 1);
    ASSERT_NE(ExplanationButton(), nullptr);
    CloseExplanations();
    EXPECT_TRUE(TickUntil([this] { return Launched(); }));
}

// A frozen rod lies under ice that covers the rod and the platform below it; the others do not.
TEST_F(ColumnSortBootTest, TheFirstFrozenLevelDrawsItsFrozenRodsUnderIce) {
    StartAt(15);  // the first level with frozen rods, veiled rods besides
    CloseExplanations();
    ASSERT_TRUE(TickUntil([this] { return Launched(); }));
    const ColumnSortLevelModel& board = *Installer()->Manager()->BoardModel();
    int frozen = 0;
    for (int i = 0; i < static_cast<int>(board.Rods().size()); ++i) {
        SCOPED_TRACE(testing::Message() << "rod " << i);
        RodView* rod = Rods().BoardView()->GetRodView(i);
        ASSERT_NE(rod, nullptr);
        const bool isFrozen = board.Rods()[static_cast<std::size_t>(i)].Type() == RodType::Frozen;
        frozen += isFrozen;
        EXPECT_EQ(rod->IsIceShown(), isFrozen);
        if (!isFrozen) continue;
        const engine::SpriteRenderer& ice = *rod->iceSprite;
        const float bottom = ice.GetTransform().LocalPosition().y - ice.Size().y / 2;
        const float top = ice.GetTransform().LocalPosition().y + ice.Size().y / 2;
        EXPECT_LT(bottom, 0.0f) << "over the platform below the base";
        EXPECT_GT(top, rod->RodHeight()) << "over the whole rod";
        EXPECT_GT(ice.OrderInLayer(), rod->rodSprite->OrderInLayer());
        EXPECT_GE(ice.Size().x, rod->baseSprite->Size().x);
    }
    EXPECT_GT(frozen, 0);
}

// A board already decided when it is set up gets its verdict at once, as after a move: no tap
// could bring one. Here a hand-made board is lost from the start.
TEST_F(ColumnSortBootTest, ABoardLostAtItsSetUpIsJudgedAtOnce) {
    auto lost = std::make_shared<ColumnSortLevelData>(Guid::Parse("0dd0dd0d-0000-4000-8000-000000000002"));
    lost->Rods = {test::RodNotation::Rod("rbrb"), test::RodNotation::Rod("brbr")};
    ASSERT_TRUE(ColumnSortLevelModel::CreateForLevel(*lost, true).IsLevelFailed());
    StartAt(5, 0, lost);
    ASSERT_TRUE(TickUntil([this] { return Launched(); }));
    // The loss offers the continue; declined twice, the level is lost and the lose pop-up leads home.
    for (const char* screen : {ScreenIds::PlayOnPopUp, ScreenIds::PlayOnAreYouSurePopUp, ScreenIds::LevelLosePopUp})
        ASSERT_TRUE(Decline(screen)) << screen;
    EXPECT_TRUE(TickUntil([this] { return Find<GameStateService>().CurrentState() == GameStateType::Main; }));
}

TEST_F(ColumnSortBootTest, TheUndoAndExtraRodBoostersActOnTheBoardOfTheRunningLevel) {
    StartAt(5);  // boosters unlock after the fifth level; the sixth has neither boxes nor veils
    ASSERT_TRUE(TickUntil([this] { return Launched(); }));
    ColumnSortLevelModel& board = *Installer()->Manager()->BoardModel();
    const ColumnSortLevelModel before = board;
    int from = -1, to = -1;
    for (int a = 0; a < static_cast<int>(board.Rods().size()) && from < 0; ++a)
        for (int b = 0; b < static_cast<int>(board.Rods().size()); ++b)
            if (board.CanMoveFromTo(a, b)) {
                from = a;
                to = b;
                break;
            }
    ASSERT_GE(from, 0);
    Rods().OnRodClicked(from);
    Rods().OnRodClicked(to);
    ASSERT_FALSE(board == before);
    Tick(120);

    auto& commands = Find<CommandService>();
    auto use = [&](const SerializableGuid& stock) {
        UseInventoryBoosterCommandExtensions::ExecuteUseInventoryBoosterCommand(commands, MiniGameType::ColumnSort, stock,
                                                                                std::shared_ptr<BoosterAdditionalDataBase>());
        Tick(90);
    };
    use(ResourceConfigConstants::Booster_Undo);
    EXPECT_TRUE(board == before) << "the move was taken back";
    const int rods = Rods().BoardView()->RodsCount();
    use(ResourceConfigConstants::Booster_ExtraSpace);
    EXPECT_EQ(board.ExtraRodsCount(), 1);
    EXPECT_EQ(Rods().BoardView()->RodsCount(), rods + 1);
}

TEST_F(ColumnSortBootTest, ARetryFromTheThirdLevelOnPlaysAColourVariantAndRecordsIt) {
    StartAt(3, 1);  // the shipped variant: column sort, from level 3, on retries only
    ASSERT_TRUE(TickUntil([this] { return Launched(); }));
    const ColumnSortGameManager& manager = *Installer()->Manager();
    const ColumnSortLevelData& level = *manager.LevelData();
    auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
    const SeedColorVariantModel& record = meta->SeedColorVariantModel;
    EXPECT_EQ(Guid(record.LastVariantLevelId), level.LevelGuid());
    EXPECT_EQ(record.LastVariantAttemptNumber, 2);
    EXPECT_FALSE(record.LastVariantMapPairs.empty());
    // The recoloured board keeps the set-up's colours and shape.
    const ColumnSortLevelModel setUp = ColumnSortLevelModel::CreateForLevel(level, true);
    ColumnSortLevelModel& board = *Installer()->Manager()->BoardModel();
    EXPECT_EQ(ColumnSortColorVariantApplier::GetDistinctColors(board), ColumnSortColorVariantApplier::GetDistinctColors(setUp));
    ASSERT_EQ(board.Rods().size(), setUp.Rods().size());
    for (size_t i = 0; i < board.Rods().size(); ++i) EXPECT_EQ(board.Rods()[i].Count(), setUp.Rods()[i].Count()) << i;
}

TEST_F(ColumnSortBootTest, TheFirstStepsHandPointsAtItsRodInAWindowOfAnySize) {
    window = {540, 960};
    StartAt(0);
    ASSERT_TRUE(TickUntil([this] { return Launched(); }));
    Tick(60);
    // What the next drawn frame does to the canvases: nothing may move then.
    engine::UiRenderSystem::UpdateCanvases(*engine, window);
    TutorialView* view = Tutorial()._view.Get();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Hand(), nullptr);
    ASSERT_TRUE(view->Hand()->GetGameObject().ActiveInHierarchy());
    auto corners = view->Hand()->GetWorldCorners();
    engine::Vector2 handCentre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    RodView& rod = *Rods().BoardView()->GetRodView(0);
    engine::Camera& camera = *Installer()->_cameraGameField;
    engine::Vector2 expected = camera.WorldToScreenPoint(rod.TutorialHandPosition());
    EXPECT_NEAR(handCentre.x, expected.x, 60) << "window pixels";
    EXPECT_NEAR(handCentre.y, expected.y, 60);
    // Its bubble stands wholly inside the window.
    ASSERT_TRUE(view->Bubble()->ActiveInHierarchy());
    for (engine::Vector2 corner : view->Bubble()->GetComponent<engine::RectTransform>()->GetWorldCorners()) {
        EXPECT_GE(corner.x, 0);
        EXPECT_LE(corner.x, window.x);
        EXPECT_GE(corner.y, 0);
        EXPECT_LE(corner.y, window.y);
    }
}

}  // namespace
}  // namespace parlor::columnsort
