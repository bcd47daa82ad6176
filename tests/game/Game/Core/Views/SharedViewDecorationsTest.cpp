/*
 * Checks small view helpers one by one on objects in a booted scene: sorting orders, particle
 * colours, sizes fitted to items or to a camera, and waiting for animations. Most tests build a
 * view by hand, give it its renderers or emitters, call it once and compare the result with
 * figures worked out in the test. The background and snow tests also register a camera or its
 * manager in the global ServiceLocator before InitAbstract, and unregister it at the end because
 * the locator outlives the scene. The last test runs coroutines frame by frame with Tick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Views/BackgroundDecorationsWidget.h"
#include "Game/Core/Views/LayeredView.h"
#include "Game/Core/Views/ParticleSystemExtensions.h"
#include "Game/Core/Views/ParticlesView.h"
#include "Game/Core/Views/PlatformCoverView.h"
#include "Game/Core/Views/ShowAnimationTracker.h"
#include "Game/Core/Views/SnowflakesWidget.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"
#include "support/GlobalContextFixture.h"

namespace parlor {
namespace {

// Gives each layer index its own base, 207 for index 2, so that an expected order shows both the
// index and the offset added to it.
class TwoStepView : public LayeredView {
public:
    int GetLayerOrder(int index) override { return 100 * index + 7; }
};

class SharedViewDecorationsTest : public test::FrameworkServicesTest {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override { engine.reset(); }

    engine::Scene& Scene() { return engine->Scenes().ActiveScene(); }
    engine::SpriteRenderer* Sprite(engine::GameObject& parent, const char* name) {
        return parent.CreateChild(name)->AddComponent<engine::SpriteRenderer>();
    }
};

TEST_F(SharedViewDecorationsTest, ALayeredViewOrdersItsRenderersFromTheLayersBase) {
    engine::GameObject* root = Scene().CreateObject("View");
    auto* view = root->AddComponent<TwoStepView>();
    view->ConfigureLayerOrder(3);  // no layers: nothing to do
    EXPECT_EQ(view->GetCurrentSortingLayer(), 0) << "no sorting group reads as 0";
    // Without a SortingGroup on the object this has nothing to set, and the order still reads 0.
    view->SetSortingGroupSortingLayers(40);
    EXPECT_EQ(view->GetCurrentSortingLayer(), 0);

    engine::SpriteRenderer* back = Sprite(*root, "Back");
    engine::SpriteRenderer* front = Sprite(*root, "Front");
    // Each entry's number is an offset from the layer's base: with base 207, -2 gives 205 and 5
    // gives 212.
    view->LayersData() = {{back, -2}, {front, 5}};
    view->ConfigureLayerOrder(2);
    EXPECT_EQ(back->OrderInLayer(), 205);
    EXPECT_EQ(front->OrderInLayer(), 212);
    // Unlike ConfigureLayerOrder, this ignores the offsets and puts every renderer on the given
    // layer plus one: 30 gives 31 for both.
    view->SetLayer(30);
    EXPECT_EQ(back->OrderInLayer(), 31);
    EXPECT_EQ(front->OrderInLayer(), 31);

    engine::GameObject* grouped = Scene().CreateObject("Grouped");
    auto* groupedView = grouped->AddComponent<TwoStepView>();
    // The group is added after the view, so the view must not settle at its own creation whether
    // there is one.
    auto* group = grouped->AddComponent<engine::SortingGroup>();
    groupedView->SetSortingGroupSortingLayers(40);
    EXPECT_EQ(group->SortingOrder(), 40);
    EXPECT_EQ(groupedView->GetCurrentSortingLayer(), 40);
}

TEST_F(SharedViewDecorationsTest, ParticlesTakeTheirColoursAndLayerOrders) {
    // Colours are dealt out by index and start over when they run out: with two colours, system 2
    // takes 2 % 2 = 0, red again.
    struct Case {
        std::vector<engine::Color> colors;
        std::vector<engine::Color> expected;
    };
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white = engine::Color::White();
    const Case cases[] = {
        {{}, {white, white, white}},
        {{red}, {red, red, red}},
        {{red, blue}, {red, blue, red}},
    };
    for (const Case& c : cases) {
        engine::GameObject* root = Scene().CreateObject("Particles");
        auto* view = root->AddComponent<ParticlesView>();
        for (int i = 0; i < 3; ++i) {
            auto* system = root->CreateChild("System")->AddComponent<engine::ParticleEmitter>();
            // A half-transparent grey that no case expects, so the empty list's white proves that
            // Init wrote a colour and did not just leave the old one.
            system->Config().startColor = {0.5f, 0.5f, 0.5f, 0.5f};
            view->ParticleSystems().push_back(system);
        }
        view->Init(c.colors, 12);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(view->ParticleSystems()[i]->Config().startColor, c.expected[i]) << i;
        // Orders are multiples of the one given to Init, counted from one: index 0 gives 12 × 1
        // and index 2 gives 12 × 3 = 36.
        EXPECT_EQ(view->GetLayerOrder(0), 12);
        EXPECT_EQ(view->GetLayerOrder(2), 36);

        view->StopParticles(true);
        // Stopping with `true` also switches the emitter's object off, so playing has to switch it
        // on again before it can emit.
        EXPECT_FALSE(view->ParticleSystems()[0]->GetGameObject().ActiveSelf());
        view->PlayParticles(true);
        EXPECT_TRUE(view->ParticleSystems()[0]->GetGameObject().ActiveSelf());
        EXPECT_TRUE(view->ParticleSystems()[0]->IsEmitting());
    }
}

TEST_F(SharedViewDecorationsTest, TextureSheetSlotsTakeTheSpritesOfTheirIndex) {
    auto* system = Scene().CreateObject("Sparks")->AddComponent<engine::ParticleEmitter>();
    system->Config().sheetSprites = {"a", "b"};
    // The system has two slots and gets three sprites: the slots are overwritten in order, none is
    // added, and "coin" is left out.
    ParticleSystemExtensions::AssignTextureSheetAnimationSprites(*system, {"star", "heart", "coin"});
    EXPECT_EQ(system->Config().sheetSprites, (std::vector<std::string>{"star", "heart"}));
}

TEST_F(SharedViewDecorationsTest, APlatformCoverIsAsWideAsTheTilesItsItemsNeed) {
    struct Case {
        int count;
        float width;
    };
    // ceil((336 × n − 120) / 459) tiles of 459 px, plus 60 px per overlap and 120 px of edges.
    const Case cases[] = {{1, (0 + 120 + 459) / 336.0f}, {2, (60 + 120 + 459 * 2) / 336.0f}, {4, (180 + 120 + 459 * 3) / 336.0f}};
    engine::GameObject* root = Scene().CreateObject("Platform");
    auto* cover = root->AddComponent<PlatformCoverView>();
    cover->spriteRenderer = root->AddComponent<engine::SpriteRenderer>();
    // The height is set to something other than a default so that the checks can show it survives
    // each change of width.
    cover->spriteRenderer->SetSize({1, 0.4f});
    for (const Case& c : cases) {
        // One item needs ceil(216 / 459) = 1 tile, two need ceil(552 / 459) = 2 and four need
        // ceil(1224 / 459) = 3. The overlaps follow the items, not the tiles: four items add 3 ×
        // 60 = 180 px. Dividing by 336 turns pixels into world units.
        cover->ConfigureForItems(c.count);
        EXPECT_NEAR(cover->spriteRenderer->Size().x, c.width, 1e-4f) << c.count;
        EXPECT_FLOAT_EQ(cover->spriteRenderer->Size().y, 0.4f);
    }
    // Ties the one-item formula to a plain number: 579 / 336 is about 1.723.
    EXPECT_NEAR((0 + 120 + 459) / 336.0f, 1.723f, 1e-3f);
    cover->SetSortingOrder(9);
    EXPECT_EQ(cover->spriteRenderer->OrderInLayer(), 9);
}

TEST_F(SharedViewDecorationsTest, BackgroundDecorationsHugTheStaticCamerasEdges) {
    auto* camera = Scene().CreateObject("Static")->AddComponent<engine::Camera>();
    // The orthographic size is half the view's height, so the edges lie at y = 8 and y = -8.
    camera->SetOrthographicSize(8);
    camera->SetScreenSize({1080, 1920});
    ServiceLocator::Global().Register<engine::Camera>(*camera);
    engine::GameObject* root = Scene().CreateObject("Decorations");
    auto* widget = root->AddComponent<BackgroundDecorationsWidget>();
    widget->top = Sprite(*root, "Top");
    widget->top1 = Sprite(*root, "Top1");
    widget->bottom = Sprite(*root, "Bottom");
    // Off-centre positions show that x and y are replaced while z is kept. Top1 is given no
    // position of its own and ends up with Top's z of 2.
    widget->top->GetTransform().SetPosition({3, 3, 2});
    widget->bottom->GetTransform().SetPosition({3, 3, 4});
    widget->InitAbstract(Context());
    engine::Task<void> prepared = widget->Prepare();
    // Prepare finishes without waiting for a frame, so the placement can be checked straight away.
    EXPECT_TRUE(prepared.IsCompletedSuccessfully());

    // 16 units of height at 1080 : 1920 make a width of 9, so Top1's 0.8 share is 7.2.
    const float w = 2 * 8 * (1080.0f / 1920.0f);
    EXPECT_EQ(widget->top->GetTransform().Position(), (engine::Vector3{0, 8, 2}));
    EXPECT_EQ(widget->top1->GetTransform().Position(), (engine::Vector3{0, 8, 2}));
    EXPECT_EQ(widget->bottom->GetTransform().Position(), (engine::Vector3{0, -8, 4}));
    EXPECT_NEAR(widget->top->Size().x, w, 1e-4f);
    EXPECT_NEAR(widget->top->Size().y, 4, 1e-4f);
    EXPECT_NEAR(widget->top1->Size().x, 0.8f * w, 1e-4f);
    EXPECT_NEAR(widget->top1->Size().y, 5.6f, 1e-4f);
    EXPECT_NEAR(widget->bottom->Size().y, 4, 1e-4f);
    // The locator was given a reference to a camera that TearDown destroys with the engine; left
    // registered, it would reach into the next test.
    ServiceLocator::Global().Unregister<engine::Camera>();
}

TEST_F(SharedViewDecorationsTest, SnowCoversTheCamerasWholeViewFromItsCentre) {
    auto* camera = Scene().CreateObject("Board")->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({1.5f, -2, -10});
    camera->SetScreenSize({1000, 2000});
    auto cameraManager = std::make_shared<CameraManager>(*camera, 3.0f, 0.0f, 6.5f);
    // Prepare comes before the snow is shown because the snow takes its extent from the manager's
    // camera size. The test reads that size back instead of fixing a number.
    cameraManager->Prepare(3);
    ServiceLocator::Global().Register<CameraManager>(cameraManager);

    engine::GameObject* root = Scene().CreateObject("Snow");
    auto* snow = root->AddComponent<SnowflakesWidget>();
    snow->particles = root->CreateChild("Flakes")->AddComponent<engine::ParticleEmitter>();
    snow->InitAbstract(Context());
    EXPECT_EQ(snow->particles->Config().shape, engine::ParticleEmitter::Shape::BoxEdge);
    snow->Show();
    const float size = cameraManager->CameraSize();
    // The 1000 × 2000 screen makes the view half as wide as it is high. Each side gets 0.5 on top,
    // so the flakes start slightly outside the view.
    EXPECT_NEAR(snow->particles->Config().shapeScale.x, 2 * size * 0.5f + 0.5f, 1e-4f);
    EXPECT_NEAR(snow->particles->Config().shapeScale.y, 2 * size + 0.5f, 1e-4f);
    // The snow follows the camera in x and y but stays at z = 0, not at the camera's -10.
    EXPECT_EQ(root->GetTransform().Position(), (engine::Vector3{1.5f, -2, 0}));
    EXPECT_TRUE(snow->particles->IsEmitting());
    snow->Hide();
    EXPECT_FALSE(snow->particles->IsEmitting());
    EXPECT_FALSE(snow->particles->GetGameObject().ActiveSelf());
    ServiceLocator::Global().Unregister<CameraManager>();
}

TEST_F(SharedViewDecorationsTest, TheTrackerWaitsForTheSlowestAnimationFailedOnesIncluded) {
    ShowAnimationTracker tracker;
    EXPECT_TRUE(tracker.Wait().IsCompleted()) << "nothing tracked yet";

    // Captures nothing on purpose of lifetime: a coroutine keeps copies of its parameters, but a
    // lambda's captures stay in the lambda object.
    auto after = [](int frames, bool fail) -> engine::Task<void> {
        co_await engine::DelayFrames(frames);
        if (fail) throw std::runtime_error("animation broke");
    };
    // The failing animation ends first, so a wait that stopped at the first end or passed the
    // error on would show up below.
    tracker.Track({after(2, false), after(1, true), after(5, false)});
    engine::Task<void> wait = tracker.Wait();
    // After 3 frames the 2-frame and the failed animation are done and the 5-frame one is not.
    // Three more make 6, past the slowest, and the wait then ends as a success.
    Tick(3);
    EXPECT_FALSE(wait.IsCompleted());
    Tick(3);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace parlor
