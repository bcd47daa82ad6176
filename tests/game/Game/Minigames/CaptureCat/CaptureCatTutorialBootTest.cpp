/*
 * Boots the whole game into capture cat's scene and checks what its tutorials let the player do
 * and see: the forced onboarding, the step gate on drags, and the pop-ups for special pieces. Each
 * test starts with Open, which goes through the real start command; some then call Draw, which
 * swaps in a small drawn level and sets up the board, camera and tutorial over it. Progress comes
 * from Deplete, BlockSelected or injected touches, and is read back from the onboarding, overlay,
 * hand and bubble. A block is known throughout by its index in the level's block list.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CtcBoardShot.h"
#include "CtcLevelFixture.h"
#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialHandController.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/SetupCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameInstaller.h"
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatGameTutorialWidget.h"
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatTutorialWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardCameraWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/PopUps/GameItemTutorialView.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/UIPositionHelper.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "support/BootSceneFixture.h"

namespace parlor::capturecat::test {

namespace {

// The hand target's x holds a block id, the other two parts stay 0. In a blocking step that same
// id is the one block the gate lets through, so the hand and the gate cannot disagree.
TutorialStep CtcTutorialDragStep(int target, bool blocking) {
    TutorialStep step;
    step.bubbleText = "Drag the block.";
    step.bubbleTarget = BubbleTarget::Top;
    step.enableHand = true;
    step.handTarget = {target, 0, 0};
    step.isBlocking = blocking;
    return step;
}

// Red cats at (3, 4) and (3, 3), a green one at (1, 4) and blue ones at (1, 3) and (1, 2); the
// blocks in the list blue, red, green, one each on the bottom row.
CaptureCatLevelData CtcTutorialThreeColourLevel() {
    CaptureCatLevelData level = DrawLevel({
        ".g.r.",
        ".b.r.",
        ".b...",
        ".....",
        ".....",
    });
    // The ids follow from this order: blue 0, red 1, green 2. Each capacity equals the number of
    // cats of that colour in the drawing, two blue, two red and one green.
    level.Blocks = {Block({{1, 0}}, B, 2), Block({{3, 0}}, R, 2), Block({{0, 0}}, G, 1)};
    // The first step blocks on red and the second only points at blue, so a test can tell the
    // steps apart by asking whether block 0 may be dragged.
    level.SetTutorialSteps(std::vector<TutorialStep>{CtcTutorialDragStep(1, true), CtcTutorialDragStep(0, false)});
    return level;
}

// An axis-locked block in a combined pair, and a cat box.
CaptureCatLevelData CtcTutorialLockBoxGroupLevel() {
    CaptureCatLevelData level = DrawLevel({
        " .....",
        " .r.b.",
        "R. ...",
        " ..b..",
        " .....",
    });
    // The drawing's capital letter puts the box at (0, 2). Its one red cat and the one drawn at
    // (2, 3) make up the red block's capacity of 2.
    level.CatBoxes[0].Cats = {{{0, 2}, CtcColor::Red, CtcCatState::Idle}};
    // The first two blocks stand side by side in columns 1 and 2 and share group 1, which makes
    // them a pair; only the red one is locked. The last block has no group.
    level.Blocks = {Locked(Block({{1, 0}, {1, 1}}, R, 2, 1), CtcOrientation::Vertical), Block({{2, 0}, {2, 1}}, B, 2, 1), Block({{5, 1}}, B, 1)};
    return level;
}

}  // namespace

// The booted game in capture cat's real scene, at a level of the shipped sequence; drawn levels
// then replace it, with the tutorial set up over them as the game does at a level's preparation.
class CtcTutorialBootTest : public parlor::test::BootSceneTest {
protected:
    // Brings the game from start-up to a level that can be played, with no window open. It returns
    // void because the ASSERT macros need that. The level index is set before the start command is
    // queried or run.
    void Open(int levelIndex) {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        SetLevelIndex(levelIndex);
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Find<CommandService>(), MiniGameType::CaptureCat);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
        Find<GameStateService>().ChangeState(GameStateType::Game_CaptureCat).Forget();
        // The state change is not awaited, so frames run until the scene's layout exists and shows
        // as many block widgets as the model has blocks.
        ASSERT_TRUE(TickUntil([this] { return Layout() && Level() && Layout()->GetActiveBlockWidgets().size() == Level()->Board->Blocks().size(); }));
        ASSERT_TRUE(SkipLevelGoals());
        ASSERT_TRUE(TickUntil([this] { return !Find<IUiManagerService>().IsAnyWindowOpened(); }));
        Tick(2);
    }
    void SetLevelIndex(int index) {
        Find<IModelContainerService>().GetContainer<GameMetaModelContainer>()->LevelProgressionModel.GetMinigameProgression(MiniGameType::CaptureCat)->CurrentLevelIndex =
            index;
    }
    // The level in place of the playing one; its tutorial at its first step, as the game starts it.
    void Draw(CaptureCatLevelData level, bool activateOnboarding) {
        // The old container is destroyed first, so the command sets up a fresh one. Anything taken
        // from Level() before this call belongs to the replaced level, while the scene's widgets
        // stay and are set up again.
        Find<IModelContainerService>().DestroyContainer<CaptureCatModelContainer>();
        SetupCaptureCatLevelCommandExtensions::ExecuteSetupCaptureCatLevelCommand(Find<CommandService>(),
                                                                                   std::make_shared<CaptureCatLevelData>(std::move(level)));
        ASSERT_NE(Level(), nullptr);
        Layout()->Setup(Level()->LevelData);
        InView<CtcBoardCameraWidget>()->Setup(Level()->LevelData, 132, 218);
        Anchor().Setup(Layout());
        // Comes after the layout and the anchor, since the tutorial is handed both of them along
        // with the new model.
        Tutorial().Setup(Layout(), Level().get(), &Anchor());
        // Has to come before the first step is shown, so that the onboarding is already in charge
        // when the step asks for its hand and overlay. It is only an attempt: at a level index
        // other than 0 no onboarding appears.
        if (activateOnboarding) Tutorial().TryActivateForcedOnboarding();
        Tutorial().DoTutorialStep();
    }
    // Null until the scene is loaded and has its root. Layout() passes that null on, which lets
    // Open poll it from the first frame.
    CaptureCatGameInstaller* Installer() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            if (auto* sceneRoot = scene->Find(GameStateScenes::RootName))
                if (auto* installer = sceneRoot->GetComponent<CaptureCatGameInstaller>()) return installer;
        return nullptr;
    }
    // The first T under the installer's view parent, or null when the installer, the parent or the
    // component is not there.
    template <class T>
    T* InView() {
        engine::GameObject* views = Installer() ? Installer()->_viewParent.Get() : nullptr;
        if (!views) return nullptr;
        auto found = views->GetComponentsInChildren<T>(true);
        return found.empty() ? nullptr : found.front();
    }
    std::shared_ptr<CaptureCatModelContainer> Level() { return Find<IModelContainerService>().GetContainer<CaptureCatModelContainer>(); }
    CtcBoardLayoutWidget* Layout() { return InView<CtcBoardLayoutWidget>(); }
    // This and the helpers below dereference what they find, so they may be called only once Open
    // has succeeded.
    CaptureCatGameTutorialWidget& Anchor() { return *InView<CaptureCatGameTutorialWidget>(); }
    CaptureCatTutorialWidget& Tutorial() { return *Installer()->_tutorialWidget.Get(); }
    TutorialView& View() { return *Tutorial().View(); }
    CameraManager& Cameras() { return Installer()->GetGameObject().GetComponent<ContextBase>()->GetService<CameraManager>(); }
    CtcBlockWidget& BlockWidget(int id) { return *Layout()->TryGetBlockWidgetById(id); }
    // The gate takes a position like a step's hand target, with the block id in x.
    bool MayDrag(int id) { return Tutorial().IsClickAllowed({id, 0, 0}); }
    // The block takes all it can, as its last capture does.
    void Deplete(int id) {
        // The model is emptied first and the widget then told to read it. The tests look at the
        // next phase straight after this call, with no frame in between, so the change of phase
        // must happen within it.
        auto model = BlockWidget(id).Model();
        model->DecrementCapacity(model->Capacity());
        BlockWidget(id).UpdateCapacityFromModel(false);
    }
    engine::HoleOverlay& Overlay() { return *View().Overlay()->GetGameObject().GetComponent<engine::HoleOverlay>(); }
    // The overlay's hole in cells of the drawn board: its height and width over one cell's.
    engine::Vector2 CutoutInCells() {
        // The cutout is given as fractions of the view. The camera's size is half the view's
        // height, so a hole 0.5 high under a camera of size 8 is 0.5 * 16 = 8 units, or 8 cells of
        // size 1. The width also needs the aspect ratio.
        const engine::Rect hole = View().Overlay()->CurrentCutoutRect();
        const float cell = Layout()->GetCellSize();
        return {hole.width * 2 * Cameras().CameraSize() * Cameras().CameraAspectRatio() / cell, hole.height * 2 * Cameras().CameraSize() / cell};
    }
    // Turns a world position into the canvas coordinates that anchored positions use, so that
    // hands and the tick can be compared with blocks and cats.
    engine::Vector2 UiPointOver(engine::Vector3 world) {
        return UIPositionHelper::WorldToUIPosition(world, *View().Canvas(), *Cameras().Camera(),
                                                   View().Canvas()->GetGameObject().GetComponent<engine::RectTransform>());
    }
    // Null while another window, or none, is on top, so it can be polled until the pop-up arrives.
    GameItemTutorialView* PopUp() {
        GameItemTutorialView* view = nullptr;
        return Find<IUiManagerService>().TryGetTopWindow(ScreenIds::GameItemTutorialPopUp, view) ? view : nullptr;
    }
    std::set<std::string> Viewed() { return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>()->TutorialModel.ViewedTutorialKeys; }
};

// Two runs in one boot. On the shipped level both phases use up every block and the whole tutorial
// closes; on the drawn level a third block remains, so the end of the onboarding leads on to the
// next step.
TEST_F(CtcTutorialBootTest, TheFirstLevelsOnboardingWalksTheTopColourThenTheNextAndGivesTheOverlayBack) {
    Open(0);
    CaptureCatTutorialWidget& tutorial = Tutorial();
    ASSERT_NE(tutorial.ForcedOnboarding(), nullptr) << "the shipped first level has steps and starts it";
    EXPECT_TRUE(tutorial.ForcedOnboarding()->IsActive());
    EXPECT_EQ(tutorial.ForcedOnboarding()->AllowedBlockIndex(), 1) << "its red block: the red top cat stands higher";
    SaveCtcBoardShot(*engine, "capture_cat_onboarding_level1", 540, 960);
    Deplete(1);
    EXPECT_EQ(tutorial.ForcedOnboarding()->AllowedBlockIndex(), 0) << "then the blue one";
    Deplete(0);
    EXPECT_FALSE(tutorial.ForcedOnboarding()->IsActive());
    EXPECT_FALSE(tutorial.IsTutorialActive()) << "no block left to drag: the steps left go, not over the win";

    // Noted between the two runs, while no onboarding is active, so that the end of the test can
    // check that the overlay gets exactly this look and touch setting back.
    const engine::Color ownLook = Overlay().GetColor();
    const bool ownTouch = Overlay().RaycastTarget();
    Draw(CtcTutorialThreeColourLevel(), true);
    CtcLevel1ForcedOnboarding& onboarding = *tutorial.ForcedOnboarding();
    ASSERT_TRUE(onboarding.IsActive());
    EXPECT_EQ(onboarding.AllowedBlockIndex(), -1) << "no phase before the tutorial has shown";
    // Block 1 is refused too, though it is the step's target: an active onboarding without a phase
    // allows nothing.
    for (int id = 0; id < 3; ++id) EXPECT_FALSE(MayDrag(id)) << "block " << id << " during the blocking step";

    Tick(3);
    // Colours are ordered by their highest cat, and a tie goes to the one further right. Red at
    // (3, 4) and green at (1, 4) tie on height, so red leads; blue's highest is at (1, 3). All
    // three are listed, though only two get a phase.
    EXPECT_EQ(onboarding.PhaseColors(), (std::vector<CtcColor>{R, G, B})) << "red and green share the top row; red is further right";
    ASSERT_EQ(onboarding.PhaseBlock(), &BlockWidget(1));
    EXPECT_EQ(onboarding.AllowedBlockIndex(), 1);
    EXPECT_TRUE(MayDrag(1));
    EXPECT_FALSE(MayDrag(0)) << "the step's own target is not the gate while the onboarding runs";
    EXPECT_FALSE(MayDrag(2));
    tutorial.BlockSelected();
    EXPECT_EQ(tutorial.CurrentStepIndex(), 0) << "drags do not finish steps during the onboarding";

    // The overlay dims all but the red block and its cats, a twentieth of a cell higher, and
    // lets every touch through to the board.
    EXPECT_TRUE(View().Overlay()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Overlay().RaycastTarget());
    EXPECT_NEAR(Overlay().GetColor().a, 241.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Overlay().GetColor().r, ownLook.r);
    // The red block at (3, 0) and its cats at (3, 3) and (3, 4) span one column and rows 0 to 4,
    // hence 1 wide and 5 high, plus the extra 0.05.
    EXPECT_NEAR(CutoutInCells().x, 1, 1e-3f);
    EXPECT_NEAR(CutoutInCells().y, 5.05f, 1e-3f);
    // Showing the step again in the middle of a phase must not take the overlay away from the
    // onboarding.
    tutorial.DoTutorialStep();
    EXPECT_TRUE(View().Overlay()->GetGameObject().ActiveSelf()) << "the steps' overlay requests are ignored";

    // The tick, 1.4 times its template's size, right above the overlay, 0.915 cell over the red top row.
    engine::GameObject* tick = onboarding.PhaseTick();
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->SiblingIndex(), View().Overlay()->GetGameObject().SiblingIndex() + 1);
    auto* tickRect = tick->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(tickRect->SizeDelta().x, 96 * 1.4f);
    // Guards the id used next: cat 1 has to be the red one in the top row, because the tick's
    // place is measured from it.
    ASSERT_EQ(Layout()->TryGetCatById(1)->Model()->Position, (Vector2Int{3, 4}));
    const engine::Vector3 topCat = Layout()->TryGetCatById(1)->GetTransform().Position();
    const engine::Vector2 tickAt = UiPointOver(topCat + engine::Vector3{0, 0.915f * Layout()->GetCellSize(), 0});
    EXPECT_NEAR(tickRect->AnchoredPosition().x, tickAt.x, 0.5f);
    EXPECT_NEAR(tickRect->AnchoredPosition().y, tickAt.y, 0.5f);
    const engine::Vector2 handAt = UiPointOver(BlockWidget(1).GetTransform().Position());
    EXPECT_NEAR(View().Hand()->AnchoredPosition().x, handAt.x, 0.5f) << "the step's hand on the phase block";
    SaveCtcBoardShot(*engine, "capture_cat_onboarding_phase1", 540, 960);

    // Red full: green's phase, without the tick or the extension, the hands on the green block.
    Deplete(1);
    EXPECT_EQ(onboarding.CurrentPhaseIndex(), 1);
    EXPECT_EQ(onboarding.AllowedBlockIndex(), 2);
    EXPECT_EQ(onboarding.PhaseTick(), nullptr);
    // Green's block at (0, 0) and its cat at (1, 4) are in different columns, so the hole spans
    // columns 0 to 1 and rows 0 to 4.
    EXPECT_NEAR(CutoutInCells().x, 2, 1e-3f);
    EXPECT_NEAR(CutoutInCells().y, 5, 1e-3f);
    const engine::Vector2 greenAt = UiPointOver(BlockWidget(2).GetTransform().Position());
    // The view has two hands. Phase one was checked on the plain one, this phase on the skeletal
    // one, and no frame has run since the phase changed.
    auto* skeletal = View().SkeletalHand()->GetGameObject().GetComponent<engine::RectTransform>();
    EXPECT_NEAR(skeletal->AnchoredPosition().x, greenAt.x, 0.5f);
    EXPECT_NEAR(skeletal->AnchoredPosition().y, greenAt.y, 0.5f);
    Tick();
    SaveCtcBoardShot(*engine, "capture_cat_onboarding_phase2", 540, 960);

    // Green full: two phases are all; the step ends and the overlay has its own look again.
    Deplete(2);
    EXPECT_FALSE(onboarding.IsActive());
    EXPECT_EQ(onboarding.AllowedBlockIndex(), -1);
    // The onboarding's end finishes one step only. In the shipped run above there was no block
    // left to drag, and the tutorial closed instead.
    EXPECT_EQ(tutorial.CurrentStepIndex(), 1);
    EXPECT_EQ(Overlay().RaycastTarget(), ownTouch);
    EXPECT_FLOAT_EQ(Overlay().GetColor().a, ownLook.a);
    EXPECT_TRUE(MayDrag(0)) << "the next step does not block";
}

// Played by a finger on the shipped first level: the red block dragged up onto its cats fills,
// leaves the board, and the hand points at the blue block for the second phase; before that it
// pointed at the red one.
TEST_F(CtcTutorialBootTest, TheFirstLevelsHandPointsAtEachPhasesBlockAsAFingerPlaysIt) {
    Open(0);
    // The touches below go through the current event system's input, so one is made if the boot
    // left none.
    if (!engine::EventSystem::Current()) engine->Scenes().DontDestroyOnLoadScene().CreateObject("Events")->AddComponent<engine::EventSystem>();
    Tick(3);
    CtcLevel1ForcedOnboarding& onboarding = *Tutorial().ForcedOnboarding();
    const engine::Camera& camera = *Cameras().Camera();
    // True when the hand is showing and the upright box around its four corners holds the block's
    // centre on screen. A missing or hidden hand counts as not pointing, so an old position cannot
    // pass the check.
    const auto handOver = [&](int id) {
        const engine::Vector2 at = camera.WorldToScreenPoint(BlockWidget(id).GetTransform().Position());
        const engine::RectTransform* hand = View().Hand();
        if (!hand || !hand->GetGameObject().ActiveInHierarchy()) return false;
        float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
        for (const engine::Vector2 corner : hand->GetWorldCorners()) {
            top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
            left = std::min(left, corner.x), right = std::max(right, corner.x);
        }
        return at.x >= left && at.x <= right && at.y >= top && at.y <= bottom;
    };
    ASSERT_EQ(onboarding.AllowedBlockIndex(), 1);
    EXPECT_TRUE(handOver(1)) << "phase 1: the red block";
    engine::Input& fingers = engine::EventSystem::Current()->GetInput();
    // Four separate drags of one cell each, from (3, 0) up to (3, 4). Each press is placed by the
    // grid and not by the widget, so it hits the block only if the drag before left it in that
    // cell.
    for (int y = 0; y < 4; ++y) {
        const engine::Vector2 from = camera.WorldToScreenPoint(Layout()->GetWorldPosition({3, y}));
        const engine::Vector2 to = camera.WorldToScreenPoint(Layout()->GetWorldPosition({3, y + 1}));
        fingers.InjectPointerDown(0, from);
        Tick();
        // Ten small moves with a frame after each, so the drag is handled bit by bit as under a
        // real finger.
        for (int i = 1; i <= 10; ++i) {
            fingers.InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / 10));
            Tick();
        }
        fingers.InjectPointerUp(0, to);
        Tick();
    }
    // From here on BlockWidget(1) must not be called, as it would dereference the null this waits
    // for.
    ASSERT_TRUE(TickUntil([this] { return Layout()->TryGetBlockWidgetById(1) == nullptr; })) << "the red block leaves the board";
    Tick(10);
    ASSERT_EQ(onboarding.CurrentPhaseIndex(), 1);
    ASSERT_EQ(onboarding.AllowedBlockIndex(), 0);
    EXPECT_TRUE(handOver(0)) << "phase 2: the blue block";
    SaveCtcBoardShot(*engine, "capture_cat_onboarding_played_phase2", 540, 960);
}

// The first level's bubble, hung from the top, sits under the board: off the HUD's header and
// its booster bar, and off the block the onboarding points at, inside the frame.
TEST_F(CtcTutorialBootTest, TheFirstLevelsBubbleCoversNeitherTheHudNorThePointedBlock) {
    Open(0);
    Tick(3);
    engine::GameObject* bubble = View().Bubble();
    ASSERT_TRUE(bubble && bubble->ActiveInHierarchy());
    float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
    for (const engine::Vector2 corner : bubble->GetComponent<engine::RectTransform>()->GetWorldCorners()) {
        // Screen y grows downwards, so the smallest y is the top edge and the largest the bottom
        // one.
        top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
        left = std::min(left, corner.x), right = std::max(right, corner.x);
    }
    const engine::Camera& camera = *Cameras().Camera();
    const engine::Vector2 screen = camera.ScreenSize();
    // The HUD's offsets are scaled by the screen's height over 1920; on a screen 960 high they
    // count half.
    const float scale = screen.y / 1920;
    EXPECT_GE(top, (GameMenuScreen::TopOffset + GameMenuScreen::TimerTopOffset) * scale) << "over the HUD's header and its clock";
    EXPECT_LE(bottom, screen.y - GameMenuScreen::BottomOffset * scale) << "over the HUD's booster bar";
    EXPECT_GE(left, 0);
    EXPECT_LE(right, screen.x);
    // World size times pixels per unit gives a cell in pixels; half of it reaches from the cell's
    // centre to its edges.
    const float halfCell = Layout()->GetCellSize() * camera.PixelsPerUnit() / 2;
    for (const Vector2Int cell : Level()->Board->GetBlockById(1)->Cells) {
        const engine::Vector2 at = camera.WorldToScreenPoint(Layout()->GetWorldPosition(cell));
        // Two boxes are apart when one lies wholly beyond the other on at least one side. Edges
        // that just touch count as apart.
        const bool apart = at.y + halfCell <= top || at.y - halfCell >= bottom || at.x + halfCell <= left || at.x - halfCell >= right;
        EXPECT_TRUE(apart) << "over the pointed block's cell " << cell.x << "," << cell.y;
    }
}

// Goes through four levels on one booted scene. The widget lives through all of them, so an
// onboarding object made by an earlier Draw is still there in the later ones.
TEST_F(CtcTutorialBootTest, OnlyTheSequencesFirstLevelStartsTheOnboardingWhichEndsEarlyWithoutSharedColoursOrAfterOnePhaseWithPhaseTwoOff) {
    Open(1);
    CaptureCatTutorialWidget& tutorial = Tutorial();
    Draw(CtcTutorialThreeColourLevel(), true);
    EXPECT_EQ(tutorial.ForcedOnboarding(), nullptr) << "a later level, whatever its steps";
    EXPECT_TRUE(MayDrag(1));
    EXPECT_FALSE(MayDrag(0)) << "the blocking step's target is the gate";

    // Changing the index is enough, without opening the game again: it is looked at when the
    // onboarding is asked for, inside Draw.
    SetLevelIndex(0);
    // Set before Draw and left off for the rest of the test.
    tutorial._enableForcedOnboardingPhase2 = false;
    Draw(CtcTutorialThreeColourLevel(), true);
    ASSERT_NE(tutorial.ForcedOnboarding(), nullptr);
    Tick(3);
    EXPECT_EQ(tutorial.ForcedOnboarding()->AllowedBlockIndex(), 1);
    Deplete(1);
    EXPECT_FALSE(tutorial.ForcedOnboarding()->IsActive()) << "phase 2 off: one colour only";
    EXPECT_EQ(tutorial.CurrentStepIndex(), 1);

    // The only cat is red and the only block blue. A phase needs a colour that has both, so none
    // can be made.
    CaptureCatLevelData apart = DrawLevel({".r.", "...", "..."});
    apart.Blocks = {Block({{0, 0}}, B, 1)};
    apart.SetTutorialSteps(std::vector<TutorialStep>{CtcTutorialDragStep(0, true), CtcTutorialDragStep(0, false)});
    // Has to exist before the frames in which the error is logged.
    engine::ConsoleCapture console;
    Draw(apart, true);
    // Still active here, because the phases are looked for only once the tutorial shows, a few
    // frames later. That is when it logs the error, ends itself and moves on a step.
    EXPECT_TRUE(tutorial.ForcedOnboarding()->IsActive());
    Tick(3);
    EXPECT_TRUE(console.Contains(CtcLevel1ForcedOnboarding::NoPhasesError));
    EXPECT_FALSE(tutorial.ForcedOnboarding()->IsActive());
    EXPECT_EQ(tutorial.CurrentStepIndex(), 1) << "the level goes on without it";

    // No steps: no onboarding and no gate.
    CaptureCatLevelData plain = CtcTutorialThreeColourLevel();
    plain.SetTutorialSteps(std::nullopt);
    Draw(plain, true);
    // Asks whether it is active, not whether it is null, since the object from the earlier levels
    // remains.
    EXPECT_FALSE(tutorial.ForcedOnboarding()->IsActive());
    for (int id = 0; id < 3; ++id) EXPECT_TRUE(MayDrag(id)) << "block " << id;
}

TEST_F(CtcTutorialBootTest, ABlockingStepGatesToItsBlockAnyDragEndsAPlainStepAndTheHandFindsOnlyBlocksOnTheBoard) {
    Open(1);
    CaptureCatTutorialWidget& tutorial = Tutorial();
    Draw(CtcTutorialThreeColourLevel(), false);
    EXPECT_FALSE(MayDrag(0));
    EXPECT_TRUE(MayDrag(1));
    // The call names no block. In a blocking step only the gate keeps drags to the target; in a
    // plain step any drag finishes it. Two calls therefore use up both steps.
    tutorial.BlockSelected();
    EXPECT_EQ(tutorial.CurrentStepIndex(), 1);
    for (int id = 0; id < 3; ++id) EXPECT_TRUE(MayDrag(id)) << "block " << id << " in the plain step";
    tutorial.BlockSelected();
    EXPECT_FALSE(tutorial.IsTutorialActive()) << "a drag of another block ended the plain step";

    // The hand target's x is a block id; past the list, or on a block gone from the board, no hand.
    struct Case {
        int x;
        bool found;
    };
    for (const Case& c : std::vector<Case>{{0, true}, {2, true}, {3, false}, {-1, false}, {1000, false}}) {
        TutorialHandParams hand;
        // A position no lookup would give, so the checks below show that a failed lookup resets it
        // to zero and does not leave it alone.
        hand.Position = {9, 9, 9};
        EXPECT_EQ(Anchor().TryGetHandPosition({c.x, 0, 0}, hand), c.found) << c.x;
        const engine::Vector3 expected = c.found ? BlockWidget(c.x).GetTransform().Position() : engine::Vector3{};
        EXPECT_FLOAT_EQ(hand.Position.x, expected.x) << c.x;
        EXPECT_FLOAT_EQ(hand.Position.y, expected.y) << c.x;
        EXPECT_FALSE(hand.EnableOverlay);
    }
    // Id 2 was found in the table above, so the removal alone accounts for the different answer.
    Layout()->TryRemoveBlock(Level()->Board->GetBlockById(2));
    TutorialHandParams gone;
    EXPECT_FALSE(Anchor().TryGetHandPosition({2, 0, 0}, gone));

    // The bubble half a cell under the bottom row's corner left of the middle of the tile map
    // (five floor columns and a wall each side: cell 2).
    TutorialBubbleParams bubble;
    ASSERT_TRUE(Anchor().TryGetBubblePosition({}, bubble));
    const engine::Vector3 corner = Layout()->GetWorldPositionNoCellShift({2, 0});
    EXPECT_FLOAT_EQ(bubble.Position.x, corner.x);
    EXPECT_FLOAT_EQ(bubble.Position.y, corner.y - 0.5f);
    EXPECT_FALSE(bubble.EnableOverlay);
}

TEST_F(CtcTutorialBootTest, AxisLockBoxAndGroupShowTheirPopUpsInThatOrderOncePerPlayer) {
    Open(1);
    CaptureCatTutorialWidget& tutorial = Tutorial();
    ASSERT_EQ(tutorial.Handlers().size(), 3u);
    // Without a level to look at, no handler may ask to be shown.
    for (const auto& handler : tutorial.Handlers()) EXPECT_FALSE(handler->ShouldShowTutorial(nullptr)) << handler->TutorialType();

    Draw(CtcTutorialThreeColourLevel(), false);
    EXPECT_TRUE(tutorial.TryActivateHandlerTutorial().IsCompleted()) << "nothing to explain on a plain board";

    Draw(CtcTutorialLockBoxGroupLevel(), false);
    // The task is kept, not awaited: it stays open across the three pop-ups, while the loop below
    // supplies the frames and the taps it waits for.
    engine::Task<void> run = tutorial.TryActivateHandlerTutorial();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(TickUntil([this] { return PopUp() != nullptr; })) << i;
        shown.push_back(PopUp()->_headerTop->GetText());
        Tick(90);
        if (i == 0) SaveCtcBoardShot(*engine, "capture_cat_popup_axis_block", 540, 960);
        engine::PointerEventData tap;
        PopUp()->_btn->Button()->OnPointerClick(tap);
        // Gives the tapped pop-up time to go, so that the next turn finds the following one and
        // not the same one again.
        Tick(30);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Arrow blocks", "Cat boxes", "Chained blocks"}));
    EXPECT_TRUE(run.IsCompleted());
    for (const char* key : {"BlockWithDirection", "CatBox", "CombinedBlock"}) EXPECT_EQ(Viewed().count(key), 1u) << key;

    // The board still has all three mechanics; the keys just stored are what keeps the pop-ups
    // away. The extra frame would let a late one show itself.
    EXPECT_TRUE(tutorial.TryActivateHandlerTutorial().IsCompleted());
    Tick();
    EXPECT_EQ(PopUp(), nullptr);
}

}  // namespace parlor::capturecat::test
