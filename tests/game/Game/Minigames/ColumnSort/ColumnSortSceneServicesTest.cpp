/*
 * Checks what surrounds the column sort board: the figures reported to analytics at level start,
 * the levels for which tutorial pop-ups are meant, and the sizing of background and frame. The
 * report reads a board model, the pop-up handlers look at level data, and the backdrop managers
 * work out sizes from cameras. The frame test registers a prepared CameraManager in the global
 * ServiceLocator before it initialises the frame manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortBackgroundManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortFrameManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortLevelDataAnalytics.h"
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortTutorialPopUpHandlers.h"
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortTutorialPopUpItemConfig.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortFrameView.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "support/GlobalContextFixture.h"
#include "support/RodNotation.h"

namespace parlor::columnsort {
namespace {

using test::RodNotation;

TEST(ColumnSortLevelDataAnalyticsTest, StartParametersCountTheBoardAndNameItsObstacles) {
    ColumnSortLevelModel plain(RodNotation::Rods({"rrb", "bbr"}));
    ColumnSortLevelDataAnalytics plainReport(plain);
    auto params = plainReport.AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Start);
    ASSERT_TRUE(params.has_value());
    // The whole map is compared, so a board without boxes, veils or empty rods must leave those
    // entries out and not send zeros.
    EXPECT_EQ(*params, (AnalyticsParameters{{"columnSortTotalRods", std::int64_t{2}},
                                            {"columnSortUniqueColors", std::string("Red:3,Blue:3")},
                                            {"columnSortTotalDonuts", std::int64_t{6}},
                                            {"columnSortTotalEmptySpaces", std::int64_t{0}}}));

    // The hidden blue on rod 0 counts as a box and also as a piece, which gives Blue:3 with the
    // two under the veil. The frozen rod counts as an empty rod, and its four slots as empty
    // spaces.
    ColumnSortLevelModel obstacles(RodNotation::Rods({"rrB.", "Cr:bb..", "....", "F:...."}));
    ColumnSortLevelDataAnalytics report(obstacles);
    EXPECT_EQ(report.BoxesCount(), 1);
    EXPECT_EQ(report.VeilsCount(), 1);
    EXPECT_EQ(report.EmptyRodsCount(), 2);
    EXPECT_EQ(report.EmptySpacesCount(), 1 + 2 + 4 + 4);
    EXPECT_EQ(report.UniqueColorsAndAmount(), "Red:2,Blue:3");
    auto start = report.AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Start);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(std::get<std::string>(start->at("obstaclesPresent")), "ColumnSortVeil,ColumnSortBox");
    // std::get throws when another type is stored, so the 64-bit type of the value is checked too.
    EXPECT_EQ(std::get<std::int64_t>(start->at("columnSortTotalEmptyRods")), 2);
    EXPECT_EQ(std::get<std::int64_t>(start->at("columnSortBoxCount")), 1);
    EXPECT_EQ(std::get<std::int64_t>(start->at("columnSortVeilCount")), 1);
}

// A minimal concrete tutorial manager: the handlers need one to be constructed, but the test asks
// for no bubble or hand position.
class NoPlacementTutorial : public TutorialViewManagerBase {
public:
    parlor::MiniGameType MiniGameType() const override { return MiniGameType::ColumnSort; }

protected:
    bool TryGetBubblePosition(BubbleTarget, engine::Vector3&) override { return false; }
    bool TryGetHandPosition(const Vector3Int&, engine::Vector3&, TutorialHighlightBounds&) override { return false; }
};

TEST(ColumnSortTutorialPopUpTest, TheVeilAndBoxExplanationsAreForLevelsThatShowThem) {
    // Declared first so that it is destroyed last: the handlers are built on a manager that lives
    // in this engine's scene.
    engine::Engine engine;
    auto* manager = engine.Scenes().ActiveScene().CreateObject("Tutorial")->AddComponent<NoPlacementTutorial>();
    ColumnSortVeilTutorialPopUpHandler veil(*manager);
    ColumnSortHiddenBoxTutorialPopUpHandler box(*manager);
    EXPECT_EQ(veil.TutorialType(), "Veil");
    EXPECT_EQ(box.TutorialType(), "HiddenBoxPopUp");
    EXPECT_EQ(ColumnSortTutorialPopUpItemConfig(ColumnSortGameItemTutorial::HiddenBoxPopUp).TutorialType(), "HiddenBoxPopUp");

    struct Case {
        std::vector<std::string_view> rods;
        bool veil, box;
    };
    const Case cases[] = {
        {{"rrb.", "bbr."}, false, false},
        {{"rrb.", "Cb:bbr."}, true, false},
        {{"rRb.", "Cb:bBr."}, true, true},
        {{"rrb.", "Cb:bBr."}, true, false},  // the only box is under the veil
        {{"rRb.", "bbr."}, false, true},
    };
    for (const Case& c : cases) {
        ColumnSortLevelData level;
        for (std::string_view rod : c.rods) level.Rods.push_back(RodNotation::Rod(rod));
        EXPECT_EQ(veil.IsForLevel(&level), c.veil) << c.rods[1];
        EXPECT_EQ(box.IsForLevel(&level), c.box) << c.rods[1];
    }
    // A null level is an accepted argument and is answered with false.
    EXPECT_FALSE(veil.IsForLevel(nullptr));
}

class ColumnSortBackdropTest : public test::FrameworkServicesTest {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override { engine.reset(); }
};

TEST_F(ColumnSortBackdropTest, TheBackgroundCoversTheStaticViewAndTheFrameFollowsTheBoardCamera) {
    engine::Scene& scene = engine->Scenes().ActiveScene();
    auto* staticCamera = scene.CreateObject("Static")->AddComponent<engine::Camera>();
    // This is half the view height, so the view is 20 high and 20 × 1080 ÷ 1920 = 11.25 wide.
    staticCamera->SetOrthographicSize(10);
    staticCamera->SetScreenSize({1080, 1920});
    auto* sprite = scene.CreateObject("Background")->AddComponent<engine::SpriteRenderer>();
    sprite->SetSize({4, 4});
    ColumnSortBackgroundManager background(sprite, staticCamera);
    background.Prepare();
    // The width asks for a scale of 11.25 ÷ 4 = 2.8125 and the height for 5. The larger one is
    // needed, as the smaller would leave part of the view's height uncovered.
    EXPECT_FLOAT_EQ(sprite->GetTransform().LocalScale().x, 5);  // max(20 × 0.5625 ÷ 4, 20 ÷ 4)
    // Half the scaled sprite is 2 × 5 = 10, so the sprite's centre must come out at height 0.
    EXPECT_NEAR(sprite->GetTransform().Position().y - 2 * 5, -10, 1e-4f) << "the bottom edge at the view's bottom";

    auto* boardCamera = scene.CreateObject("Board")->AddComponent<engine::Camera>();
    boardCamera->SetScreenSize({1080, 1920});
    auto cameraManager = std::make_shared<CameraManager>(*boardCamera, 3.0f, 0.0f, 6.5f);
    cameraManager->Prepare(5);
    ServiceLocator::Global().Register<CameraManager>(cameraManager);
    engine::GameObject* frameObject = scene.CreateObject("Frame");
    auto* frame = frameObject->AddComponent<ColumnSortFrameView>();
    frame->background = frameObject->CreateChild("Back")->AddComponent<engine::SpriteRenderer>();
    frame->overlay = frameObject->CreateChild("Overlay")->AddComponent<engine::SpriteRenderer>();
    ColumnSortFrameManager frames(frame, staticCamera);
    frames.Init(Context());
    frames.Prepare();
    // The static camera has size 10 and the board camera its own, so the board's width, less 0.2,
    // is scaled by the ratio of the two. The expected heights are not scaled.
    const float width = 10 * (cameraManager->CameraWidth() - 0.2f) / cameraManager->CameraSize();
    EXPECT_NEAR(frame->background->Size().x, width, 1e-4f);
    EXPECT_NEAR(frame->background->Size().y, cameraManager->CameraHeight(), 1e-4f);
    // The overlay is 0.2 narrower and 0.4 lower than the background, with both margins taken off
    // after the scaling.
    EXPECT_NEAR(frame->overlay->Size().x, width - 0.2f, 1e-4f);
    EXPECT_NEAR(frame->overlay->Size().y, cameraManager->CameraHeight() - 0.4f, 1e-4f);
    // The manager was built on a camera that goes away with the engine in TearDown, so it must not
    // stay in the global locator.
    ServiceLocator::Global().Unregister<CameraManager>();
}

}  // namespace
}  // namespace parlor::columnsort
