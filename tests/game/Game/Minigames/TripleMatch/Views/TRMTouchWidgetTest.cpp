#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/ILevelModel.h"
#include "Game/Minigames/TripleMatch/Views/TRMPhysicsItemCaster.h"
#include "Game/Minigames/TripleMatch/Views/ITRMItemCollector.h"
#include "Game/Minigames/TripleMatch/Views/ITRMTouchTutorial.h"
#include "Game/Minigames/TripleMatch/Views/TRMSfxWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTouchWidget.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/DateService/DateService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "TRMTrayHarness.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/AudioServicesFixture.h"

namespace parlor::triplematch::test {
namespace {

// A layer number is a bit position in the touch mask: layer 3 gives 1u << 3 = 8, which leaves out
// the walls on layer 0.
constexpr int ItemLayer = 3;
constexpr int WallLayer = 0;

class Collector final : public ITRMItemCollector {
public:
    std::vector<HarnessItem*> collected;
    // It only records the item, which stays in the scene and in the physics world, so the same
    // ball can be pressed again.
    void TryCollectItem(ITRMFieldItem& item) override { collected.push_back(dynamic_cast<HarnessItem*>(&item)); }
};

class StepTutorial final : public ITRMTouchTutorial {
public:
    int allowedKind = -1;  // -1: every kind
    int finished = 0;
    // Only the x of the cell is compared, and it is matched against the kind's number, so 1 lets B
    // through and stops A.
    bool IsClickAllowed(const Vector3Int& cell) const override { return allowedKind < 0 || cell.x == allowedKind; }
    void FinishStep() override { ++finished; }
};

class Windows final : public IUiManagerService {
public:
    bool open = false;
    // Must agree with the 1080 by 1920 window that Screen assumes in the fixture.
    engine::Vector2 ScreenSize() const override { return {1080, 1920}; }
    bool IsAnyWindowOpened() const override { return open; }
    void RegisterWindowPrefab(std::string_view, std::string_view) override {}
    void UnregisterWindow(std::string_view) override {}
    void OpenScreen(const std::string&, std::shared_ptr<ScreenPresenterBase<void>>, const ViewType&, WindowCallbacks) override {}
    void CloseTopWindow(std::optional<WindowOptions>, WindowCallbacks) override {}
    void CloseWindow(UiScreen&) override {}
    void CloseAllWindows() override {}
    bool IsWindowOpen(std::string_view) const override { return open; }
    UiScreen* TopWindow() const override { return nullptr; }
    int TopSortingOrder() const override { return 0; }
};

struct Level : ILevelModel {
    bool IsLevelSolved() const override { return false; }
    bool IsLevelFailed() const override { return false; }
    bool CanPlay() const override { return true; }
};

class SceneContext : public ContextBase {};

class TRMTouchWidgetTest : public parlor::test::AudioServicesTest {
protected:
    // The locator entries are registered before the widgets are initialised and set up, and the
    // sound widget is ready before the touch widget receives it.
    void SetUp() override {
        AddService<CrashlyticsService>();
        AddService<AnalyticsService>();
        AddService<CommandService>();
        AddService<DateService>();
        haptics = &AddService<parlor::test::RecordingHaptics>();
        BootServices();
        engine::Scene& scene = engine->Scenes().ActiveScene();
        events = scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
        cameraManager = std::make_shared<CameraManager>(*camera, 7.0f, 0.8f, -1.0f);
        field = std::make_shared<TRMFieldCamera>();
        // Stepping back along its own view direction keeps the world origin on the camera's axis,
        // so the origin shows at the window's centre, 540, 960.
        field->position = field->Forward() * -20.0f;
        ServiceLocator::Global()
            .Register<CameraManager>(cameraManager)
            .Register<TRMFieldCamera>(field)
            .Register<ITRMItemCaster>(std::static_pointer_cast<ITRMItemCaster>(caster))
            .Register<ITRMTouchTutorial>(tutorial)
            .Register<IUiManagerService>(windows);
        sfx = scene.CreateObject("Sfx")->AddComponent<TRMSfxWidget>();
        sfx->UseDefaultClips();
        sfx->InitAbstract(Context());
        sfx->Setup();
        touch = scene.CreateObject("Touch")->AddComponent<TRMTouchWidget>();
        touch->InitAbstract(Context());
        touch->Setup(&collector, sfx, level);
        touch->selectableLayerMask = 1u << ItemLayer;
        touch->Activate();
        Tick();
    }
    // Makes an item from its letter, 'A' being kind 0. The physics sphere and the selection shape
    // share one radius, so that the cast and the distance check agree on where the item ends.
    HarnessItem& Item(char kind, engine::Vector3 at, float radius = 0.3f) {
        auto* item = engine->Scenes().ActiveScene().CreateObject(std::string("Item") + kind)->AddComponent<HarnessItem>();
        item->GetTransform().SetPosition(at);
        item->model = std::make_shared<GameItemModel>(static_cast<TRMGameItemType>(kind - 'A'), at);
        item->selectionRadius = radius;
        engine::PhysicsBodyDesc desc;
        desc.pose.position = at;
        // A kinematic body is not moved by gravity, so the item stays at `at` through every Step.
        desc.kinematic = true;
        const engine::PhysicsBodyId body = world->CreateBody(desc);
        world->AddShape(body, engine::PhysicsShape::Sphere(radius), ItemLayer);
        // Ties the body to its object, so that a hit on the body can be traced back to the item.
        caster->Track(body, item->GetGameObject());
        return *item;
    }
    // Where the field camera shows a world point, in window pixels.
    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 view = field->ToView(world);
        // The orthographic size is half the view's height. At a size of 5 this gives 1920 / 10 =
        // 192 pixels per unit, so a point 1.5 to the right shows at x = 540 + 288 = 828. The y is
        // subtracted because window pixels count downwards.
        const float ppu = 1920.0f / (2 * field->orthographicSize);
        return {540 + view.x * ppu, 960 - view.y * ppu};
    }
    void Down(engine::Vector3 at) {
        world->Step();  // the casts see the bodies as the last step left them
        events->GetInput().InjectPointerDown(0, Screen(at));
        Tick();
    }
    void Move(engine::Vector3 at) {
        events->GetInput().InjectPointerMove(0, Screen(at));
        Tick();
    }
    void Up() {
        // The release carries position zero, not the last touched point, so a collect after it
        // shows that the highlight decides what is taken.
        events->GetInput().InjectPointerUp(0, {});
        Tick();
    }
    size_t Sounds() { return PlayedKeys().size(); }

    parlor::test::RecordingHaptics* haptics = nullptr;
    engine::EventSystem* events = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<CameraManager> cameraManager;
    std::shared_ptr<TRMFieldCamera> field;
    // Declared before the caster, whose initialiser dereferences it. Members are destroyed in
    // reverse order, so the world also outlives the fixture's hold on the caster.
    std::unique_ptr<engine::PhysicsWorld> world = engine::PhysicsWorld::Create();
    std::shared_ptr<TRMPhysicsItemCaster> caster = std::make_shared<TRMPhysicsItemCaster>(*world);
    std::shared_ptr<StepTutorial> tutorial = std::make_shared<StepTutorial>();
    std::shared_ptr<Windows> windows = std::make_shared<Windows>();
    Collector collector;
    // Shared so that a test can drop the level while the touch widget is still active.
    std::shared_ptr<Level> level = std::make_shared<Level>();
    TRMSfxWidget* sfx = nullptr;
    TRMTouchWidget* touch = nullptr;
};

TEST_F(TRMTouchWidgetTest, ARayHitSelectsSlidingOntoAnotherMovesTheHighlightAndAReleaseCollectsIt) {
    HarnessItem& a = Item('A', {0, 0, 0});
    HarnessItem& b = Item('B', {1.5f, 0, 0});
    // A wall between the camera and A, on a layer the touch does not test.
    engine::PhysicsBodyDesc wall;
    wall.mass = 0;
    // Two units in front of the origin on the camera's side, so a ray towards A passes through the
    // wall first.
    wall.pose.position = field->Forward() * -2.0f;
    world->AddShape(world->CreateBody(wall), engine::PhysicsShape::Box({3, 3, 0.1f}), WallLayer);
    Down({0, 0, 0});
    EXPECT_TRUE(a.selected);
    EXPECT_EQ(touch->CurrentItem(), &a);
    EXPECT_EQ(haptics->played, std::vector<HapticEffect>{HapticEffect::TRM_GameItemSelected});
    EXPECT_EQ(PlayedKeys().size(), 1u);
    // rfind with position 0 matches only at the start, which makes this a prefix check that
    // accepts any select variant.
    EXPECT_EQ(PlayedKeys()[0].rfind("triple_match_select_", 0), 0u);
    Move({0.1f, 0, 0});
    EXPECT_EQ(a.selections, 1) << "the same item stays highlighted, not selected again";
    // B stands 1.5 away, which is 1.2 beyond A's surface, so the highlight moves because B is hit.
    Move({1.5f, 0, 0});
    EXPECT_FALSE(a.selected);
    EXPECT_TRUE(b.selected);
    Up();
    EXPECT_FALSE(b.selected);
    EXPECT_EQ(collector.collected, std::vector<HarnessItem*>{&b});
    EXPECT_EQ(tutorial->finished, 1);
    EXPECT_EQ(touch->CurrentItem(), nullptr);
    Up();
    EXPECT_EQ(collector.collected.size(), 1u) << "a release without a highlight does nothing";
}

// A retry or the next level replaces the level's container while the board is still up: the old
// level gone, the touch takes nothing (and reads nothing of it) until it is set up again.
TEST_F(TRMTouchWidgetTest, ALevelThatIsGoneBlocksInputUntilTheNextLevelIsSetUp) {
    HarnessItem& a = Item('A', {0, 0, 0});
    // Releases the fixture's pointer. The touch widget must notice that the level has expired and
    // not keep it alive.
    level.reset();
    Down({0, 0, 0});
    Up();
    EXPECT_FALSE(a.selected);
    EXPECT_TRUE(collector.collected.empty());
    level = std::make_shared<Level>();
    // Setup alone brings the input back, with no second Activate.
    touch->Setup(&collector, sfx, level);
    Tick();
    Down({0, 0, 0});
    Up();
    EXPECT_EQ(collector.collected, std::vector<HarnessItem*>{&a});
}

TEST_F(TRMTouchWidgetTest, AClickPressedAndReleasedBetweenTwoFramesCollectsTheItemUnderIt) {
    HarnessItem& a = Item('A', {0, 0, 0});
    Item('B', {1.5f, 0, 0});
    // This test injects its events directly and bypasses Down, so it has to step the world itself
    // before the cast.
    world->Step();
    // A mouse in a window: both events arrive before the frame that reads them.
    events->GetInput().InjectPointerDown(0, Screen({0, 0, 0}));
    events->GetInput().InjectPointerUp(0, Screen({0, 0, 0}));
    Tick();
    EXPECT_EQ(collector.collected, std::vector<HarnessItem*>{&a});
    EXPECT_FALSE(a.selected);
    EXPECT_EQ(tutorial->finished, 1);
    EXPECT_EQ(touch->CurrentItem(), nullptr);
    // Further frames without new events must not replay the click.
    Tick(2);
    EXPECT_EQ(collector.collected.size(), 1u) << "the click is taken once";
}

TEST_F(TRMTouchWidgetTest, SlidingIntoSpaceKeepsTheHighlightWithinHalfAUnitOfTheShapeAndDropsItBeyond) {
    HarnessItem& a = Item('A', {0, 0, 0}, 0.3f);
    Down({0, 0, 0});
    ASSERT_TRUE(a.selected);
    // On the plane facing the camera through the item, along the camera's right axis.
    const engine::Vector3 right = field->Right();
    // The closest point of the shape is right * 0.3, and the distance is measured from there, not
    // from the centre: 0.75 - 0.3 = 0.45, under the limit of 0.5.
    Move(right * 0.75f);  // 0.45 from the shape: kept
    EXPECT_TRUE(a.selected);
    EXPECT_EQ(touch->CurrentItem(), &a);
    Move(right * 0.85f);  // 0.55 from it: dropped
    EXPECT_FALSE(a.selected);
    EXPECT_EQ(touch->CurrentItem(), nullptr);
    Move(right * 0.1f);  // back over it: a new selection
    EXPECT_TRUE(a.selected);
    Move(right * 0.85f);
    // The highlight was dropped before the release, so nothing is collected and the tutorial step
    // does not finish.
    Up();
    EXPECT_TRUE(collector.collected.empty());
    EXPECT_EQ(tutorial->finished, 0);
}

TEST_F(TRMTouchWidgetTest, ASphereCatchesANearMissAndAForbiddenKindStaysSilent) {
    HarnessItem& a = Item('A', {0, 0, 0}, 0.2f);
    Down(field->Right() * 0.45f);  // 0.25 beside a ball of 0.2: the ray misses, the sphere of 0.3 touches
    EXPECT_TRUE(a.selected);
    Up();
    ASSERT_EQ(collector.collected.size(), 1u);
    // The ball is still there after the first collect, so the miss comes from the distance alone:
    // 0.6 - 0.2 = 0.4, more than the sphere's 0.3.
    Down(field->Right() * 0.6f);  // 0.4 beside: nothing
    EXPECT_EQ(touch->CurrentItem(), nullptr);
    Up();

    tutorial->allowedKind = 1;  // the step wants B
    // The earlier, allowed press already made a sound and a cue, so the counts are compared with
    // this moment and not with zero.
    const size_t sounds = Sounds();
    const size_t cues = haptics->played.size();
    Down({0, 0, 0});
    EXPECT_FALSE(a.selected);
    EXPECT_EQ(touch->CurrentItem(), nullptr);
    EXPECT_EQ(Sounds(), sounds);
    EXPECT_EQ(haptics->played.size(), cues);
    Up();
    EXPECT_EQ(collector.collected.size(), 1u);
}

TEST_F(TRMTouchWidgetTest, AWindowOpeningDropsTheHighlightWithoutACollect) {
    HarnessItem& a = Item('A', {0, 0, 0});
    Down({0, 0, 0});
    ASSERT_TRUE(a.selected);
    windows->open = true;
    // No pointer event comes with this frame: the widget has to look at the window state by
    // itself.
    Tick();
    EXPECT_FALSE(a.selected);
    EXPECT_EQ(touch->CurrentItem(), nullptr);
    // Closed again before the release, so the missing collect is due to the dropped highlight and
    // not to a window still blocking input.
    windows->open = false;
    Up();
    EXPECT_TRUE(collector.collected.empty());
    EXPECT_EQ(tutorial->finished, 0);
}

}  // namespace
}  // namespace parlor::triplematch::test
