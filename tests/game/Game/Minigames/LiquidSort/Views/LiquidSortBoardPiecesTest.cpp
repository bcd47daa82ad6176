/*
 * Builds the pieces around the liquid-sort board from the game's templates and checks their
 * geometry, timing and fallbacks without starting a level. Make() instantiates a widget through
 * the prefab factory, applies the test's setup and ticks three frames before handing it over. The
 * fixture's camera has an aspect of 0.5, which the expected camera and backdrop numbers rely on.
 * Animations advance by ticks, so the frames spent in Make() count towards later timing. The last
 * two tests cover the pop-up content and texts and the tutorial widget's instantiation helper.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleTemplates.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortGameTutorialWidget.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortCameraGameWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameBackgroundWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortPlatformWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortStarsWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortWidgetTemplates.h"
#include "Services/PrefabFactoryService/PrefabFactoryService.h"
#include "Ui/Components/PlayOnPopUpContentWidget.h"
#include "Ui/Components/PlayOnPopUpContentWidgetExtensions.h"
#include "Ui/LosePopUpConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortBoardText.h"
#include "support/MetaSaveFixture.h"
#include "support/RecordingFeedback.h"

namespace parlor::liquidsort {
namespace {

// Rows, the board camera, the backdrop and the stars from the game's templates, on a virtual clock.
class LiquidSortBoardPiecesTest : public parlor::test::MetaSaveTest {
public:
    // The services are added before SetUp boots, so the boot already finds them.
    LiquidSortBoardPiecesTest() {
        AddService<PrefabFactoryService>();
        AddService<parlor::test::RecordingHaptics>();
    }
    // Templates are registered after the boot and before a test's first Make(), which looks them
    // up by key.
    void SetUp() override {
        Boot();
        BottleTemplates::Register(engine->Templates());
        LiquidSortWidgetTemplates::Register(engine->Templates());
        camera = engine->Scenes().ActiveScene().CreateObject("Camera")->AddComponent<engine::Camera>();
        // 600 by 1200 gives the aspect of 0.5: an orthographic size of 10 then shows 10 units up
        // and down from the centre and 5 to either side.
        camera->SetScreenSize({600, 1200});
    }

    // The reference points at a widget owned by the scene, so the caller must not delete it.
    // `setup` configures the widget as part of the instantiation, and `parent` makes it move along
    // with another object.
    template <class T, class Setup>
    T& Make(const char* key, engine::Vector3 at, Setup setup, engine::GameObject* parent = nullptr) {
        // The task has to finish within the three frames ticked next, as its result is
        // dereferenced at the end.
        engine::Task<T*> made = Service<IPrefabFactoryService>().InstantiateSetupAsync<T>(Prefab<T>{key}, at, parent, setup);
        Tick(3);
        EXPECT_TRUE(made.IsCompleted() && made.Result()) << key;
        return *made.Result();
    }

    engine::Camera* camera = nullptr;
};

TEST_F(LiquidSortBoardPiecesTest, ARowCentresItsBottlesAndTheyLiftFromWhereverItMovesThem) {
    auto& single = Make<LiquidSortPlatformWidget>(LiquidSortWidgetTemplates::Platform, {3, 1, 0},
                                                  [](LiquidSortPlatformWidget& row) { row.Setup(1, 0.6f, 2.5f); });
    EXPECT_NEAR(single.GetPositionForItem(0).x, 3, 1e-5f) << "one bottle on the row's centre";
    // The distance between bottle centres is the width plus the gap, 3.1. Slot i of n lies at (i -
    // (n - 1) / 2) * 3.1 from the row's centre, so four bottles stand at -4.65, -1.55, 1.55 and
    // 4.65.
    const float spacing = 0.6f, pitch = 2.5f + spacing;
    auto& row = Make<LiquidSortPlatformWidget>(LiquidSortWidgetTemplates::Platform, {0, -1, 0},
                                               [spacing](LiquidSortPlatformWidget& r) { r.Setup(4, spacing, 2.5f); });
    const std::vector<float> expected{-1.5f * pitch, -0.5f * pitch, 0.5f * pitch, 1.5f * pitch};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(row.GetPositionForItem(i).x, expected[static_cast<size_t>(i)], 1e-5f) << i;
        EXPECT_NEAR(row.GetPositionForItem(i).y, -1, 1e-5f);
    }

    // Three bottles, then a fourth joins: the three slide to their new places.
    std::vector<LiquidSortBottleWidget*> bottles;
    // Back to three slots, at -3.1, 0 and 3.1, so that there is room to watch a fourth being
    // added.
    row.Setup(3, spacing, 2.5f);
    for (int i = 0; i < 3; ++i) {
        // The bottle is a child of the row, so moving the row carries it along.
        auto& bottle = Make<LiquidSortBottleWidget>(LiquidSortWidgetTemplates::Bottle, row.GetPositionForItem(i),
                                                    [i](LiquidSortBottleWidget& b) { b.Setup(i, test::Bottle("ab..")); }, &row.GetGameObject());
        row.AddBottleToPlatform(bottle);
        bottles.push_back(&bottle);
        EXPECT_NEAR(bottle.OriginalPosition().x, row.GetPositionForItem(i).x, 1e-4f) << "made at rest in its place";
    }
    // The slots are recomputed first, because the animation takes the bottles to the places the
    // row now gives: the first goes from -3.1 to -4.65, the second from 0 to -1.55 and the third
    // from 3.1 to 1.55.
    row.Setup(4, spacing, 2.5f);
    row.AnimateForAdditionalBottle();
    Tick(20);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(bottles[static_cast<size_t>(i)]->GetTransform().Position().x, expected[static_cast<size_t>(i)], 1e-4f) << i;
        EXPECT_NEAR(bottles[static_cast<size_t>(i)]->OriginalPosition().x, expected[static_cast<size_t>(i)], 1e-4f) << "its resting place";
    }
    // Moving the row must also update the resting place of its bottles. With the old one kept,
    // selecting would lift from y = -1 and deselecting would drop the bottle back there.
    row.AnimateToNewPosition({0, 2, 0});
    Tick(20);
    BottleController& controller = *bottles[0]->Controller();
    EXPECT_NEAR(controller.OriginalPosition().y, 2, 1e-4f);
    bottles[0]->SelectBottle(true);
    Tick(15);
    EXPECT_NEAR(controller.GetTransform().Position().y, 2 + controller.selectionLiftAmount, 1e-4f);
    bottles[0]->SelectBottle(false);
    Tick(15);
    EXPECT_NEAR(controller.GetTransform().Position().y, 2, 1e-4f) << "back to the new place";
}

// An orthographic size is half the visible height, so size = width / (2 * aspect). At an aspect of
// 0.5 the divisor is 1 and the size equals the width, which keeps the expected values easy to
// read.
TEST_F(LiquidSortBoardPiecesTest, TheCameraShowsTheWidthAskedNeverLessThanItsMinimumAndDoesNotTweenToItsOwnSize) {
    auto& fit = Make<LiquidSortCameraGameWidget>(LiquidSortWidgetTemplates::Camera, {}, [this](LiquidSortCameraGameWidget& w) {
        w.fallbackCamera = camera;
        w._cameraConfig = {7, 0.8f, -1};
        w.Setup(12);
    });
    EXPECT_FLOAT_EQ(fit.CameraAspectRatio(), 0.5f);
    EXPECT_FLOAT_EQ(fit.CameraSize(), 12.0f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12.0f);
    struct Case {
        float minWidth, offset, minSize, width, size;
    };
    // The width is first raised to minimum plus offset: 3 becomes 7 + 0.8 = 7.8, while 12 stays. A
    // positive minimum size is then a floor, so 20 wins over 12 and 5 does not; -1 and 0 set no
    // floor.
    for (const Case& c : {Case{7, 0.8f, -1, 12, 12}, Case{7, 0.8f, -1, 3, 7.8f}, Case{7, 0.8f, 0, 3, 7.8f}, Case{7, 0.8f, 20, 12, 20},
                          Case{7, 0.8f, 5, 12, 12}, Case{4, 0, -1, 4, 4}}) {
        fit._cameraConfig = {c.minWidth, c.offset, c.minSize};
        EXPECT_NEAR(fit.CalculateCameraSizeForWidth(c.width), c.size, 1e-4f) << c.minWidth << "+" << c.offset << " min " << c.minSize
                                                                              << " for " << c.width;
    }
    // The loop left its last case's configuration behind. The first values are restored so the
    // animation checks start from the set-up's state.
    fit._cameraConfig = {7, 0.8f, -1};
    fit.AnimateCameraTo(12);
    EXPECT_FALSE(fit.IsAnimating()) << "already that size";
    fit.AnimateCameraTo(16);
    EXPECT_TRUE(fit.IsAnimating());
    // The reported size stays at the old value while the tween runs, so a caller asking in the
    // middle does not get an intermediate size. 13 frames in all are enough to finish it.
    Tick(5);
    EXPECT_FLOAT_EQ(fit.CameraSize(), 12.0f) << "until the tween ends";
    Tick(8);
    EXPECT_FLOAT_EQ(fit.CameraSize(), 16.0f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 16.0f);
}

TEST_F(LiquidSortBoardPiecesTest, TheBackdropFollowsTheDifficultyFallingBackToTheFirst) {
    // Set before the backdrop is made, because Setup places the bands at the camera's edges: 10
    // above and 10 below the centre.
    camera->SetOrthographicSize(10);
    auto& backdrop = Make<LiquidSortGameBackgroundWidget>(LiquidSortWidgetTemplates::Background, {}, [this](LiquidSortGameBackgroundWidget& b) {
        b._camera = camera;
        // Moved to another depth on purpose, so the depth check further down shows that Setup
        // brings it back to the first band's.
        b._top1->GetTransform().SetPosition({0, 0, 3});
        b.Setup(LevelDifficulty::Hard);
    });
    ASSERT_EQ(backdrop._backgrounds.size(), 3u);
    EXPECT_EQ(camera->BackgroundColor().r, backdrop._backgrounds[1]._cameraColor.r);
    EXPECT_NEAR(backdrop._top->GetTransform().Position().y, 10, 1e-4f);
    EXPECT_NEAR(backdrop._bottom->GetTransform().Position().y, -10, 1e-4f);
    // Size times aspect, 5, is half the visible width; the background's own factor scales the band
    // from there.
    EXPECT_NEAR(backdrop._top->Size().x, 10 * 0.5f * backdrop._backgrounds[1]._topHorizontalFactor, 1e-4f);
    EXPECT_EQ(backdrop._top1->GetTransform().Position().z, backdrop._top->GetTransform().Position().z) << "the second band shares the first's depth";
    const BoardBackground& hard = backdrop._backgrounds[1];
    // This corner is the top right one, at (5, 10), pulled inwards by the inset on both axes.
    const engine::Vector3 corner = backdrop._cornerDetails[1].Renderer->GetTransform().Position();
    EXPECT_NEAR(corner.x, 5 - hard._cornerInset, 1e-4f);
    EXPECT_NEAR(corner.y, 10 - hard._cornerInset, 1e-4f);
    EXPECT_EQ(backdrop._cornerDetails[1].Renderer->Sprite(), hard._cornerSprite);

    // Leaves just the first background. The `hard` reference pointed at an erased element and must
    // not be used from here on.
    backdrop._backgrounds.erase(backdrop._backgrounds.begin() + 1, backdrop._backgrounds.end());
    const BoardBackground* chosen = backdrop.ApplyBackgroundForDifficulty(LevelDifficulty::SuperHard);
    ASSERT_EQ(chosen, &backdrop._backgrounds[0]) << "no backdrop of its own: the first";
    EXPECT_EQ(camera->BackgroundColor().r, backdrop._backgrounds[0]._cameraColor.r);
    // With no background to fall back on the result is null, so callers have to check it.
    backdrop._backgrounds.clear();
    EXPECT_EQ(backdrop.ApplyBackgroundForDifficulty(LevelDifficulty::Normal), nullptr);
}

// The set-up takes a height reach of 8 and a width reach of 4, in that order. Ten stars are made
// up front, but a star stays inactive until its cycle starts, so the position check skips the
// inactive ones.
TEST_F(LiquidSortBoardPiecesTest, FiveStarsStartTogetherThenOneJoinsEvery120FramesUpToTen) {
    auto& stars = Make<LiquidSortStarsWidget>(LiquidSortWidgetTemplates::Stars, {}, [](LiquidSortStarsWidget& s) { s.Setup(8, 4); });
    ASSERT_EQ(stars.ParticleInstances().size(), 10u);
    EXPECT_EQ(stars.StartedCycles(), 5);
    EXPECT_EQ(stars.VisibleCount(), 5);
    for (const auto& star : stars.ParticleInstances()) {
        if (!star->GetGameObject().ActiveSelf()) continue;
        const engine::Vector3 p = star->GetTransform().LocalPosition();
        EXPECT_LE(std::abs(p.x), 4.0f);
        EXPECT_LE(std::abs(p.y), 8.0f);
    }
    Tick(114);  // 117 frames since the set-up
    EXPECT_EQ(stars.StartedCycles(), 5);
    // Frame 123 since the set-up, past the sixth star's start at 120.
    Tick(6);
    EXPECT_EQ(stars.StartedCycles(), 6);
    EXPECT_EQ(stars.VisibleCount(), 6);
    // Frame 603. Stars have joined at 240, 360, 480 and 600, which brings the six to ten.
    Tick(120 * 4);
    EXPECT_EQ(stars.StartedCycles(), 10);
    Tick(600);
    EXPECT_EQ(stars.StartedCycles(), 10) << "no more than the pool";

    // Both counts are set before Setup, which reads them when it starts the first stars. Eight
    // asked for at the start are cut to the total of three.
    auto& few = Make<LiquidSortStarsWidget>(LiquidSortWidgetTemplates::Stars, {}, [](LiquidSortStarsWidget& s) {
        s.initialCount = 8;
        s.count = 3;
        s.Setup(1, 1);
    });
    EXPECT_EQ(few.StartedCycles(), 3) << "only count cycles";
}

TEST_F(LiquidSortBoardPiecesTest, ThePlayOnContentAndTheLoseTextsExistForTheLoseAndPlayOnPopUps) {
    // The content gets no parent, and its parameters must still be stored, as they are what the
    // widget was set up with.
    engine::Task<PlayOnPopUpContentWidget*> content = PlayOnPopUpContentWidgetExtensions::InstantiateSetupAsync(
        {LiquidSortWidgetTemplates::PlayOnContent}, Service<IPrefabFactoryService>(), {}, nullptr);
    Tick(3);
    ASSERT_TRUE(content.IsCompleted() && content.Result());
    EXPECT_NE(content.Result()->Params(), nullptr);
    EXPECT_NE(content.Result()->GetGameObject().Find("Bottle"), nullptr);

    LosePopUpConfig texts;
    // Two entries for the same game: the lookup takes the first in list order, and a game without
    // an entry gets the general text.
    texts._texts = {{{}, MiniGameType::LiquidSort, "Out of Pours!"}, {{}, MiniGameType::LiquidSort, "second"}};
    EXPECT_EQ(texts.GetTextForMiniGame(MiniGameType::LiquidSort), "Out of Pours!") << "the first entry of the game";
    EXPECT_EQ(texts.GetTextForMiniGame(MiniGameType::ColumnSort), "Game Over!") << "a game without its own text";
    EXPECT_EQ(texts.LevelQuitText(), "Level Quit!");
}

// The tutorial's placement piece made through its companion: set up with what it was given, the
// board held as a reference.
TEST_F(LiquidSortBoardPiecesTest, TheGameTutorialCompanionInstantiatesTheWidgetSetUpWithItsArguments) {
    auto& templates = engine->Templates();
    // A bare template holding nothing but the widget, under a key of its own, keeps the test
    // independent of the game's tutorial template.
    templates.Register("Test/GameTutorial", [](engine::GameObject& root) { root.AddComponent<LiquidSortGameTutorialWidget>(); });
    auto& factory = Service<IPrefabFactoryService>();
    auto* board = engine->Scenes().ActiveScene().CreateObject("Board")->AddComponent<LiquidSortGameWidget>();
    // The widget's parameters keep this object's address and not a copy, so it has to outlive
    // their use.
    const LiquidSortLayoutConfig layoutConfig;
    PlatformLayoutConfig layout;

    engine::Task<LiquidSortGameTutorialWidget*> gameTutorial =
        LiquidSortGameTutorialWidget::InstantiateSetupAsync({"Test/GameTutorial"}, factory, {1, 2, 0}, nullptr, &layoutConfig, layout, board);
    Tick(3);

    // The parameters are checked along with the result, since the lines below dereference both.
    ASSERT_TRUE(gameTutorial.IsCompleted() && gameTutorial.Result() && gameTutorial.Result()->Params());
    EXPECT_NEAR(gameTutorial.Result()->GetTransform().Position().y, 2, 1e-5f) << "at the world position given";
    EXPECT_EQ(gameTutorial.Result()->Params()->LayoutConfig, &layoutConfig);
    EXPECT_EQ(gameTutorial.Result()->Params()->GameViewWidget.Get(), board);
}

}  // namespace
}  // namespace parlor::liquidsort
