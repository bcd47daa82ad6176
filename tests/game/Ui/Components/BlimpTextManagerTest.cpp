/*
 * Spawns short floating texts over UI elements and follows them frame by frame from request to
 * pool. A static call hands the request to the current manager, which sets up an instance in one
 * frame, places it in the next, then fades and drifts it for about a second before pooling it. The
 * tests count frames, so the step from set-up to placement matters throughout. They also check
 * clamping to the safe area, two texts at once, and requests that must be dropped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Ui/Components/BlimpTextInstance.h"
#include "Ui/Components/BlimpTextManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

// A 1080 x 1920 canvas on a device whose safe area leaves 100 px at the top and 50 at the bottom;
// the manager covers the canvas, so its local space runs from (-540, -960) to (540, 960) and the
// safe area from y -910 to 860. Text instances are 200 x 60.
class BlimpTextManagerTest : public test::EngineTest {
public:
    BlimpTextManagerTest() {
        // The device profile is global, so it is set before the canvas and manager are built and
        // put back in the destructor. Otherwise the insets would carry over into later tests.
        engine::DeviceProfile device = engine::DeviceProfile::Default();
        device.safeInsets.top = 100;
        device.safeInsets.bottom = 50;
        engine::DeviceProfile::SetCurrent(device);
        // The template stands in for the prefab that the manager creates by name. The instance
        // needs both the label, to write the text, and the group, to fade it.
        engine->Templates().Register("Blimp", [](engine::GameObject& root) {
            root.EnsureRectTransform()->SetSizeDelta({200, 60});
            auto* group = root.AddComponent<engine::CanvasGroup>();
            auto* label = root.AddComponent<engine::Text>();
            root.AddComponent<BlimpTextInstance>()->SetLabel(label, group);
        });
        canvas = engine->Scenes().ActiveScene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>()->SetScreenSize({1080, 1920});
        engine::GameObject* managerObject = canvas->CreateChild("Blimps");
        managerObject->EnsureRectTransform()->StretchToParent();
        manager = managerObject->AddComponent<BlimpTextManager>();
        manager->SetInstancePrefab("Blimp");
    }
    ~BlimpTextManagerTest() override { engine::DeviceProfile::SetCurrent(engine::DeviceProfile::Default()); }

    engine::RectTransform* Element(engine::Vector2 centre) {
        engine::RectTransform* rect = canvas->CreateChild("Element")->EnsureRectTransform();
        rect->SetAnchoredPosition(centre);
        rect->SetSizeDelta({40, 40});
        return rect;
    }
    // at() throws when no text is on screen, so callers first make sure that a handle exists.
    BlimpTextInstance* Shown(size_t index = 0) { return manager->Handles().at(index)->Instance.Get(); }
    engine::Vector2 Placed(size_t index = 0) { return Shown(index)->GetGameObject().EnsureRectTransform()->AnchoredPosition(); }
    float Alpha(size_t index = 0) { return Shown(index)->CanvasGroup()->Alpha(); }

    engine::GameObject* canvas = nullptr;
    BlimpTextManager* manager = nullptr;
};

TEST_F(BlimpTextManagerTest, AppearsOverTheElementsCentreInsideTheSafeArea) {
    struct Case {
        const char* where;
        engine::Vector2 centre, placed;  // the lower-left corner of the text
    };
    // The text is 200 x 60, so over (0, 100) its corner is at (-100, 70). Near an edge it keeps a
    // padding of 5: the right edge gives 540 - 5 - 200 = 335 and the left -540 + 5 = -535.
    // Vertically the safe area counts: 860 - 5 - 60 = 795 at the top and -910 + 5 = -905 at the
    // bottom.
    const Case cases[] = {
        {"in the middle", {0, 100}, {-100, 70}},
        {"at the right edge", {530, 0}, {335, -30}},
        {"at the left edge", {-530, 0}, {-535, -30}},
        {"at the top edge", {0, 850}, {-100, 795}},
        // The lower edge keeps the padding alone, as the other three do.
        {"at the bottom edge", {0, -950}, {-100, -905}},
    };
    for (const Case& c : cases) {
        BlimpTextManager::SpawnBlimpOnScreen(*Element(c.centre), "+5");
        Tick(2);  // set up, then placed
        ASSERT_EQ(manager->Handles().size(), 1u) << c.where;
        EXPECT_EQ(Shown()->BlimpText()->GetText(), "+5");
        EXPECT_FLOAT_EQ(Placed().x, c.placed.x) << c.where;
        // The drift starts in the frame of the placement, so y may already be a fraction of a
        // pixel off. x does not move and is compared more strictly.
        EXPECT_NEAR(Placed().y, c.placed.y, 0.1f) << c.where;
        // This outlasts the text's second on screen, so the next case starts with no handle and
        // finds its own text at index 0.
        Tick(65);
        EXPECT_TRUE(manager->Handles().empty()) << c.where;
    }
}

TEST_F(BlimpTextManagerTest, FadesInDriftsFadesOutAndGoesBackToThePool) {
    BlimpTextManager::SpawnBlimpOnScreen(*Element({0, 0}), "Nice!");
    Tick();
    BlimpTextInstance* shown = Shown();
    EXPECT_FLOAT_EQ(Alpha(), 0) << "invisible until placed";
    Tick();  // placed at y -30, and the drift has begun

    // Frame by frame from the placement, while the text is on screen.
    std::vector<float> alpha, y;
    // The limit of 100 ends the loop even if the text never goes away. The inner check is needed
    // because the tick may remove the last handle, and Alpha() would then have nothing to read.
    while (!manager->Handles().empty() && alpha.size() < 100) {
        Tick();
        if (manager->Handles().empty()) break;
        alpha.push_back(Alpha());
        y.push_back(Placed().y);
    }
    ASSERT_GE(alpha.size(), 58u);
    ASSERT_LE(alpha.size(), 61u) << "back in the pool on the frame after the sequence ends";
    // Index 0 is the first frame after the placement, so at 60 frames a second index 11 is 12
    // frames or 0.2 s, index 28 is just under 0.5 s, and index 44 is 0.75 s, in the middle of the
    // fade-out.
    EXPECT_NEAR(alpha[11], 1, 0.01f) << "fully visible after 0.2 s";
    EXPECT_NEAR(alpha[28], 1, 0.01f) << "still visible just before 0.5 s";
    EXPECT_LT(alpha[44], 0.9f) << "fading after 0.5 s";
    EXPECT_GT(alpha[44], 0.1f);
    EXPECT_NEAR(alpha.back(), 0, 0.01f) << "gone at 1 s";
    // The text began at y -30, so a move of -2 ends at -32.
    EXPECT_NEAR(y.back(), -32, 0.01f) << "drifted by the move vector";
    EXPECT_EQ(manager->PooledInstanceCount(), 1);
    EXPECT_FALSE(shown->GetGameObject().ActiveSelf());

    BlimpTextManager::SpawnBlimpOnScreen(*Element({0, 0}), "Again");
    Tick();
    EXPECT_EQ(Shown(), shown) << "the instance is reused";
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(BlimpTextManagerTest, TwoRequestsOfOneFrameShowTogetherEachOverItsElement) {
    BlimpTextManager::SpawnBlimpOnScreen(*Element({-200, 0}), "A");
    BlimpTextManager::SpawnBlimpOnScreen(*Element({200, 0}), "B");
    Tick(2);
    ASSERT_EQ(manager->Handles().size(), 2u);
    // Half the text's width of 200 is taken off each centre: -200 gives -300 and 200 gives 100.
    // Handles keep the order of the requests, and neither text may borrow the other's instance.
    EXPECT_FLOAT_EQ(Placed(0).x, -300);
    EXPECT_FLOAT_EQ(Placed(1).x, 100);
    EXPECT_NE(Shown(0), Shown(1));
}

TEST_F(BlimpTextManagerTest, EmptyTextsLostElementsAndMissingManagersAreDropped) {
    BlimpTextManager::SpawnBlimpOnScreen(*Element({0, 0}), "");
    // An empty text is refused within the call, so no frame has to pass before this check.
    EXPECT_TRUE(manager->Handles().empty());

    // The element dies in the frame the text is set up, before it could be placed.
    engine::RectTransform* element = Element({0, 0});
    BlimpTextManager::SpawnBlimpOnScreen(*element, "Gone");
    engine->Destroy(&element->GetGameObject());
    Tick(2);
    EXPECT_TRUE(manager->Handles().empty());
    // The instance was already taken for the request, so dropping the request must return it to
    // the pool and not lose it.
    EXPECT_EQ(manager->PooledInstanceCount(), 1);

    engine->Destroy(&manager->GetGameObject());
    // A frame passes so that the destruction is complete and the manager is no longer registered
    // as the current one.
    Tick();
    EXPECT_EQ(BlimpTextManager::Instance(), nullptr);
    BlimpTextManager::SpawnBlimpOnScreen(*Element({0, 0}), "Nobody");  // ignored
}

}  // namespace
}  // namespace parlor
