/*
 * Boots the game with its real triple-match scene and checks how the field of items behaves:
 * spawning, physics, the fan, highlighting, and templates that are missing or doubled. A test
 * calls Boot, then StartLevel, then SkipLevelGoals, because items are released only after the goal
 * closes. From there it drives frames with Tick, WaitShown or Settle, and reads the outcome from
 * the item widgets, the physics world, the captured console or a rendered picture. Two tests use
 * the generated 45-item pile, the other two the fixture level of 15 items.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Game/Core/Boosters/GameObjectLayers.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Views/ViewManagerBase.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Managers/TRMCameraManager.h"
#include "Game/Minigames/TripleMatch/Managers/TRMGameViewManager.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldTemplates.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemSelectionWidget.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Console.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer2D.h"
#include "game/Game/Minigames/TripleMatch/TRMFieldBootFixture.h"

namespace parlor::triplematch {
namespace {

using test::TRMFieldBootTest;

// A mask with the one bit of the selection layer set, so a raycast that uses it meets tap areas
// and passes bodies on other layers.
constexpr std::uint32_t SelectionMask = 1u << TRMGameFieldItemWidget::SelectionPhysicsLayer;

// Copies the positions by value in the order of the item list. The copy outlives the scene it was
// taken from, and comparing two copies also compares the order in which the items were spawned.
std::vector<engine::Vector3> Positions(TRMGameFieldItemsWidget& items) {
    std::vector<engine::Vector3> positions;
    for (TRMGameFieldItemWidget* item : items.GameItems()) positions.push_back(item->GetTransform().Position());
    return positions;
}

// Follows one pile from the hidden set-up through its release to rest, then checks walls, floor,
// picture, tap rays and analytics on the settled heap. At the end it launches the level again and
// expects the same heap.
TEST_F(TRMFieldBootTest, TheLevelStartBuildsTheSceneWhosePileAppearsAtTheFirstStepAndSettlesTheSameWayEveryRun) {
    Boot(PileLevel());
    StartLevel();
    TRMGameInstaller* installer = Installer();
    ASSERT_NE(installer, nullptr);
    const auto& services = installer->Services();
    // Stops the test here if the count is off, since the lines below index the list directly. The
    // order matters too: view manager, cameras, game manager.
    ASSERT_EQ(services.size(), 3u);
    EXPECT_NE(dynamic_cast<TRMGameViewManager*>(services[0]), nullptr);
    EXPECT_EQ(dynamic_cast<TRMCameraManager*>(services[1]), installer->Cameras());
    EXPECT_EQ(dynamic_cast<TRMGameManager*>(services[2]), installer->Manager());
    EXPECT_FALSE(installer->Manager()->UseOldTutorial());
    EXPECT_EQ(SceneService<TRMConfig>(), Find<ConfigService>().GetConfigSingleton<TRMConfig>());
    EXPECT_EQ(SceneService<engine::Camera>(), installer->_cameraStatic.Get());
    EXPECT_EQ(SceneService<ViewManagerBase>(), services[0]);
    EXPECT_EQ(SceneService<CameraManager>()->Camera(), installer->_cameraDynamic.Get());
    EXPECT_EQ(SceneService<CameraManager>()->HighlightCamera(), installer->_cameraHighlightDynamic.Get());
    EXPECT_EQ(SceneService<GameManagerBase>(), installer->Manager());
    EXPECT_EQ(SceneService<ITutorialWidget>(), installer->_tutorialWidget.Get());
    EXPECT_NE(SceneService<engine::PhysicsSimulation>(), nullptr);

    // Prepared under the goal: all 45 spawned, kinematic, hidden and not tappable.
    TRMGameFieldItemsWidget& items = *Items();
    ASSERT_EQ(items.GameItems().size(), 45u);
    for (TRMGameFieldItemWidget* item : items.GameItems()) {
        EXPECT_TRUE(item->IsKinematic());
        EXPECT_FALSE(item->RenderersEnabled());
        EXPECT_FALSE(item->SelectionWidget()->IsSelectable());
    }
    ASSERT_TRUE(SkipLevelGoals());
    // Frame by frame: an item is never seen or hit in the frame that released it, only from the
    // first physics step after.
    bool released = false, shown = false;
    // Physics step count noted in the frame where the release is first seen. The item may become
    // visible only at a higher count.
    std::uint64_t releaseStep = 0;
    for (int frame = 0; frame < 120 && !shown; ++frame) {
        Tick();
        TRMGameFieldItemWidget& first = *items.GameItems().front();
        // The ray falls through the centre of the field, where the level puts two items: numbers
        // 12 and 37 both fall in cell 12, which gives x = -0.4 + 0.2 * 2 = 0 and z = -0.8 + 0.4 *
        // 2 = 0.
        const bool visible = first.RenderersEnabled(), hit = World().Raycast({0, 5, 0}, {0, -1, 0}, 20, SelectionMask).has_value();
        if (!released && !first.IsKinematic()) {
            released = true;
            releaseStep = World().StepCount();
            EXPECT_FALSE(visible);
            EXPECT_FALSE(hit);
        } else if (released && visible) {
            shown = true;
            EXPECT_GT(World().StepCount(), releaseStep);
        }
    }
    ASSERT_TRUE(shown);
    Settle();

    // The settled pile: items drawn over the ground, none outlined.
    const engine::Bitmap pile = Shot("pile");
    EXPECT_EQ(OutlinePixels(pile), 0);

    const TRMConfig& config = *SceneService<TRMConfig>();
    // The pair comes depth first. Depth is measured along z and width along x, so swapping the two
    // names would look for the walls at the wrong distances.
    const auto [depth, width] = config.GenerateSpawnRect();
    // Walls on the +z, +x, -z and -x sides of their anchor; a floor that covers the view.
    TRMGameFieldWallsWidget& walls = *Walls();
    const engine::Vector3 c = walls.wallsContainer.Get()->GetTransform().Position();
    const engine::Vector3 sides[4] = {{0, 0, depth / 2}, {width / 2, 0, 0}, {0, 0, -depth / 2}, {-width / 2, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 at = walls.walls[static_cast<std::size_t>(i)].Get()->GetTransform().Position();
        EXPECT_NEAR((at - (c + sides[i])).Length(), 0, 1e-5f) << i;
    }
    const engine::Camera& field = *Installer()->_cameraDynamic.Get();
    const float s = walls.floor.Get()->GetTransform().LocalScale().x;
    EXPECT_EQ(walls.floor.Get()->GetTransform().LocalScale(), (engine::Vector3{s, s, 1}));
    // The tilt about the x axis foreshortens the floor's depth by its cosine, while the view is
    // twice the orthographic size high. With a size of 5 and a tilt of 60 degrees, for example,
    // the floor would need a scale of at least 20.
    EXPECT_GE(s * std::cos(config.CameraRotationOx() * 3.14159265f / 180), 2 * field.OrthographicSize() - 1e-4f) << "as deep as the view";
    // 0.5625 is 9 / 16, the width over height of the 540 × 960 picture. The width is not
    // foreshortened, so no cosine enters here.
    EXPECT_GE(s, 2 * field.OrthographicSize() * 0.5625f) << "as wide as the view";
    const std::vector<engine::Vector3> firstRun = Positions(items);
    for (const engine::Vector3& p : firstRun) {
        EXPECT_LT(std::abs(p.x), width / 2);
        EXPECT_LT(std::abs(p.z), depth / 2);
        EXPECT_GT(p.y, 0.0f);
        EXPECT_LT(p.y, 0.5f);
    }

    // A ray straight down meets the item whose tap area reaches highest first; off, it is passed.
    TRMGameFieldItemWidget* top = nullptr;
    // Starts below the heights a settled pile has, so the first item replaces it and top does not
    // stay null.
    float topY = -1;
    for (TRMGameFieldItemWidget* item : items.GameItems()) {
        // Top of the tap area: the item's height plus 1.15 times its model size. An item at 0.2
        // with size 0.1 reaches 0.315, so a larger item can win over one whose centre lies higher.
        const float y = item->GetTransform().Position().y + item->Model3D().size * 1.15f;
        if (y > topY) topY = y, top = item;
    }
    // The top item shows where the field camera projects it, over the ground of the corner.
    const TRMFieldCamera& projection = *SceneService<TRMFieldCamera>();
    EXPECT_FLOAT_EQ(projection.tilt, config.CameraRotationOx());
    // The world position goes through the tilt projection first and then through the camera to a
    // pixel. The pixel is looked up in the picture taken earlier, which still fits because no
    // frame has been ticked since.
    const engine::Vector2 at = Installer()->_cameraDynamic.Get()->WorldToScreenPoint(projection.Picture(top->GetTransform().Position()));
    const auto itemPixel = pile.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_NE(itemPixel, pile.Pixel(3, 3));
    EXPECT_GT(itemPixel.r + itemPixel.g + itemPixel.b, 0);
    // Starting 3 above the item puts the ray's origin over the whole heap, whose centres lie below
    // 0.5.
    const engine::Vector3 above = top->GetTransform().Position() + engine::Vector3{0, 3, 0};
    auto hit = World().Raycast(above, {0, -1, 0}, 10, SelectionMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, top->Body());
    // No tick follows before the next ray, so switching the selection off has to reach the physics
    // world at once.
    top->EnableSelection(false);
    hit = World().Raycast(above, {0, -1, 0}, 10, SelectionMask);
    EXPECT_TRUE(!hit || hit->body != top->Body());

    // The level report: nothing at the start, the pile and the open objective on a loss.
    TRMGameManager& manager = *installer->Manager();
    EXPECT_TRUE(manager.CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Start)->empty());
    // std::get throws if the value has another type, so these lines also fix the types: text for
    // the lose condition, 64-bit integers for the counts. Nothing was collected, so all 45 items
    // and the 3 of the objective are still open.
    const auto lose = manager.CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Lose);
    EXPECT_EQ(std::get<std::string>(lose->at("lose_condition")), "tray");
    EXPECT_EQ(std::get<std::int64_t>(lose->at("item_left")), 45);
    EXPECT_EQ(std::get<std::int64_t>(lose->at("target_left")), 3);
    EXPECT_EQ(std::get<std::int64_t>(manager.CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Win)->at("time_left")), 0);

    // A second launch of the same level heaps the same pile.
    Boot(PileLevel());
    StartLevel();
    ASSERT_TRUE(SkipLevelGoals());
    Settle();
    // Compared exactly, without a tolerance: the simulation has to repeat bit for bit. Items() is
    // looked up again because the reference taken before the relaunch belongs to the earlier
    // scene.
    EXPECT_EQ(Positions(*Items()), firstRun);
}

// Sends one item to the tray and back twice. The first return measures the flight alone; the
// second is still under way when the fan starts, which shows that the fan pushes only the items
// that physics moves. A second fan is then cancelled midway.
TEST_F(TRMFieldBootTest, TheFanPushesTheDynamicItemsAndGivesTheHeapBackAtTheLatestWhenItsWaitEnds) {
    Boot(PileLevel());
    StartLevel();
    ASSERT_TRUE(SkipLevelGoals());
    Settle();
    TRMGameFieldItemsWidget& items = *Items();
    const engine::Vector3 up{0, 1, 0};
    EXPECT_EQ(items.FanDirection(items.FanOrigin()), up) << "an item at the origin goes along the axis";

    // Into the tray: kinematic, no collisions, no selection, no shadows, off the field's list.
    TRMGameFieldItemWidget& held = *items.GameItems().back();
    engine::GameObject* tray = Installer()->GetGameObject().CreateChild("Tray");
    // The reference held names the widget and not its slot in the list, so it stays usable after
    // the removal. The steps are shared because the item goes to the tray a second time before the
    // fan.
    const auto toTray = [&] {
        held.PrepareForTray(*tray);
        items.RemoveGameFieldItem(held);
        EXPECT_TRUE(held.IsKinematic());
        EXPECT_FALSE(held.CollidersEnabled());
        EXPECT_FALSE(held.SelectionWidget()->IsSelectable());
        EXPECT_FALSE(held.CastsShadows());
    };
    toTray();

    // Back from the tray: a flight of 0.7 to 1 s, bent sideways, untappable, then a drop at 2.
    const engine::Vector3 from = held.GetTransform().Position();
    items.AddSingleToGameField(held);
    EXPECT_EQ(items.GameItems().back(), &held);
    int frames = 0;
    float bulge = 0;
    // The bound of 70 frames ends the loop even if the item never lands; the upper limit checked
    // below then fails.
    while (held.IsKinematic() && frames < 70) {
        EXPECT_FALSE(held.SelectionWidget()->IsSelectable());
        Tick();
        ++frames;
        bulge = std::max(bulge, std::abs(held.GetTransform().Position().x - from.x));
    }
    // At 60 frames a second 0.7 s is 42 frames and 1 s is 60; one more frame is allowed for the
    // landing to be noticed.
    EXPECT_GE(frames, 42);
    EXPECT_LE(frames, 61);
    EXPECT_GT(bulge, 0.5f) << "the arc bends 1.5 to a side";
    EXPECT_TRUE(held.CollidersEnabled());
    EXPECT_TRUE(held.SelectionWidget()->IsSelectable());
    EXPECT_TRUE(held.CastsShadows());
    // Read in the very frame that released the item. A further tick would let gravity or a contact
    // change the drop speed of 2.
    EXPECT_NEAR((World().LinearVelocity(held.Body()) - engine::Vector3{0, -2, 0}).Length(), 0, 1e-4f);
    // Two seconds for the dropped item to land before it is taken off the field again.
    Tick(120);

    // The fan while an item flies back: without its random part the push is exactly 8 along the
    // fan direction, over the item's mass, the flying item gets none; a heap that never counts as settled
    // gives the fan 1 + 4 s.
    toTray();
    items.AddSingleToGameField(held);
    items._fanRandomness = 0;
    items._fanSettleVelocityThreshold = 0;
    std::vector<engine::Vector3> before;
    // The items may still be moving a little, so their velocities are kept and subtracted later,
    // leaving the push alone. Both loops walk the same unchanged list, which is what lets a
    // running index pair them up.
    for (TRMGameFieldItemWidget* item : items.GameItems()) before.push_back(World().LinearVelocity(item->Body()));
    const double started = engine->GetTime().TimeSinceStart();
    // The push, the raised speed limits and the lock on selection are checked without a tick in
    // between, so they must happen before the call returns to wait.
    auto fan = items.ApplyShuffleAsync({});
    std::size_t index = 0;
    for (TRMGameFieldItemWidget* item : items.GameItems()) {
        EXPECT_FALSE(item->SelectionWidget()->IsSelectable());
        EXPECT_EQ(World().MaxLinearSpeed(item->Body()), 15.0f);
        EXPECT_EQ(World().MaxAngularSpeed(item->Body()), 20.0f);
        const engine::Vector3 v = World().LinearVelocity(item->Body()) - before[index++];
        // The change in speed is 8 divided by the mass: an item of mass 2 gains 4. The item in
        // flight is kinematic and must gain nothing.
        const engine::Vector3 expected = item == &held ? engine::Vector3{} : items.FanDirection(item->GetTransform().Position()) * (8 / item->_mass);
        EXPECT_NEAR((v - expected).Length(), 0, 1e-4f);
    }
    Tick(20);
    const engine::Bitmap flying = Shot("fan");
    EXPECT_EQ(OutlinePixels(flying), 0);
    // The fan should take 5 s, which is 300 frames; 400 leaves room so that a late end is reported
    // by the time check below.
    ASSERT_TRUE(TickUntil([&] { return fan.IsCompleted(); }, 400));
    // Completion is noticed only between frames, hence a tolerance of two and a half frames.
    EXPECT_NEAR(engine->GetTime().TimeSinceStart() - started, 5.0, 2.5 / 60);
    for (TRMGameFieldItemWidget* item : items.GameItems()) {
        EXPECT_TRUE(item->SelectionWidget()->IsSelectable());
        // The limits of normal play, 2 and 3, are back in place of the fan's 15 and 20.
        EXPECT_EQ(World().MaxLinearSpeed(item->Body()), 2.0f);
        EXPECT_EQ(World().MaxAngularSpeed(item->Body()), 3.0f);
    }

    // A cancelled fan stops where it is: fan limits, no selection.
    engine::CancellationTokenSource cancel;
    // The settle threshold is still 0, so this fan could not end by itself within the 10 frames
    // before the cancel. Its completion within 5 frames therefore comes from the token.
    auto cancelled = items.ApplyShuffleAsync(cancel.Token());
    Tick(10);
    cancel.Cancel();
    ASSERT_TRUE(TickUntil([&] { return cancelled.IsCompleted(); }, 5));
    for (TRMGameFieldItemWidget* item : items.GameItems()) {
        EXPECT_FALSE(item->SelectionWidget()->IsSelectable());
        EXPECT_EQ(World().MaxLinearSpeed(item->Body()), 15.0f);
    }
}

// Uses the fixture level, where three of the 15 items are of a kind without a template, then
// highlights one kind and switches the tutorial's camera set-up off, on and off again.
TEST_F(TRMFieldBootTest, AKindWithoutTemplateIsSkippedAndAHighlightedKindIsOutlinedOnItsLayer) {
    // Opened before the boot so that lines written while the level loads and spawns are captured.
    engine::ConsoleCapture console;
    Boot("");
    StartLevel();
    ASSERT_TRUE(SkipLevelGoals());
    WaitShown();
    // Item326 has no template: three lines, three items skipped, the model keeps them.
    TRMGameFieldItemsWidget& items = *Items();
    std::size_t missing = 0;
    // The whole line must match, and each match adds one, so this counts a report per skipped item
    // and not per kind.
    for (const auto& line : console.Lines()) missing += line.text == "[TRMGameFieldItemsWidget] Missing prefab for Item326";
    EXPECT_EQ(missing, 3u);
    EXPECT_EQ(items.GameItems().size(), 12u);
    EXPECT_EQ(SceneService<TRMModelContainer>()->Items.size(), 15u);

    const std::vector<TRMGameFieldItemWidget*> highlighted = items.HighlightByType(TRMGameItemType::Item1);
    EXPECT_EQ(highlighted.size(), 6u);
    for (TRMGameFieldItemWidget* item : items.GameItems()) {
        const bool lit = item->ItemType() == TRMGameItemType::Item1;
        EXPECT_EQ(item->GameObjectLayer(), lit ? GameObjectLayers::GameHighlighted : GameObjectLayers::Default);
        EXPECT_EQ(item->IsOutlined(), lit);
        // Only the bit with value 2 is compared; other bits of the mask may hold anything.
        EXPECT_EQ(item->Renderer()->RenderingLayerMask() & 2u, lit ? 2u : 0u);
    }
    EXPECT_GT(OutlinePixels(Shot("highlight")), 200) << "the kind's items are outlined";

    // The tutorial's layered drawing: a first "off" and a repeat change nothing.
    TRMCameraManager& cameras = *Installer()->Cameras();
    engine::Camera* highlight = cameras.HighlightCamera();
    engine::Camera* tutorial = Installer()->_tutorialWidget.Get()->GetGameObject().GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(tutorial, nullptr);
    cameras.ConfigureAsTutorial(false);
    EXPECT_FALSE(highlight->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cameras.RenderStack().empty());
    engine::Canvas& game = *cameras.GameCanvas();
    const engine::Canvas& tutorialCanvas = *Installer()->_tutorialWidget.Get()->GetGameObject().GetComponent<engine::Canvas>();
    EXPECT_EQ(game.GetRenderMode(), engine::CanvasRenderMode::ScreenSpaceOverlay);
    cameras.ConfigureAsTutorial(true);
    // The repeat must not stack the cameras a second time: the list below holds exactly two, the
    // highlight camera before the tutorial's.
    cameras.ConfigureAsTutorial(true);
    EXPECT_TRUE(highlight->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tutorial->GetGameObject().ActiveSelf());
    EXPECT_EQ(cameras.RenderStack(), (std::vector<engine::Camera*>{highlight, tutorial}));
    // The game's canvas is drawn through the tutorial's camera, a plane behind the tutorial's.
    EXPECT_EQ(game.GetRenderMode(), engine::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(game.WorldCamera(), tutorial);
    EXPECT_FLOAT_EQ(game.PlaneDistance(), tutorialCanvas.PlaneDistance() + 1);
    cameras.ConfigureAsTutorial(false);
    EXPECT_FALSE(highlight->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tutorial->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cameras.RenderStack().empty());
    EXPECT_EQ(game.GetRenderMode(), engine::CanvasRenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(game.DrawingCamera(), nullptr);
}

// Leaves two entries pointing to one template, so Item1 has two and Item2 none, and checks that
// the level still starts with what can be shown.
TEST_F(TRMFieldBootTest, ASecondTemplateOfAKindIsReportedAndTheFirstOneStillSpawnsItsItems) {
    engine::ConsoleCapture console;
    // Item2's entry names Item1's template: two loaded templates show Item1.
    Boot("", [](const std::filesystem::path& game) {
        const std::filesystem::path file = game / "Configs/TripleMatch/TRMConfig.json";
        // The temporary stream is closed at the end of this statement, before the same file is
        // opened for writing and thereby emptied.
        nlohmann::json config = nlohmann::json::parse(std::ifstream(file));
        // Entries count from 0, so index 1 is the one for Item2.
        config["GameItems"][1]["PrefabRef"] = TRMFieldTemplates::ItemAddress(TRMGameItemType::Item1);
        // The temporary stream writes out and closes here, so the file is complete before Boot
        // builds the game from it.
        std::ofstream(file) << config.dump(2);
    });
    StartLevel();
    ASSERT_TRUE(SkipLevelGoals());
    WaitShown();
    EXPECT_TRUE(console.Contains("[TRMGameFieldItemsWidget] Two item templates of Item1"));
    EXPECT_TRUE(console.Contains("[TRMGameFieldItemsWidget] Missing prefab for Item2"));
    std::size_t first = 0, third = 0;
    for (TRMGameFieldItemWidget* item : Items()->GameItems()) {
        first += item->ItemType() == TRMGameItemType::Item1;
        // Kinds also count from 0: the value 2 is Item3.
        third += item->ItemType() == static_cast<TRMGameItemType>(2);
        EXPECT_TRUE(item->RenderersEnabled()) << "the level went on to show its heap";
    }
    EXPECT_EQ(first, 6u);
    EXPECT_EQ(third, 3u);
    // Of the 15 items, three of Item2 and three of Item326 are skipped, which leaves 6 + 3 = 9.
    EXPECT_EQ(Items()->GameItems().size(), 9u);
}

}  // namespace
}  // namespace parlor::triplematch
