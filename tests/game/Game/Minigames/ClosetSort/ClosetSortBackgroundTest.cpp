/*
 * Checks how a backdrop of seven sprites is sized and placed from the camera's size and the shape
 * of the screen. For each case a camera manager is prepared and put in the global locator, the
 * background manager lays out a fresh view, and the sprites are compared with numbers worked out
 * from the case alone. The camera manager comes first because the expected layout follows from the
 * size it settles on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortBackgroundManager.h"
#include "Game/Minigames/ClosetSort/Views/BackgroundsView.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortViewTemplates.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "support/GlobalContextFixture.h"

namespace parlor::closetsort {
namespace {

class ClosetSortBackgroundTest : public test::GlobalContextTest {
protected:
    // A failed ASSERT returns from the test at once and skips the Unregister at the end of the
    // loop, so this keeps the camera manager from staying in the global locator for later tests.
    // After a normal pass it runs with nothing left to remove.
    void TearDown() override { ServiceLocator::Global().Unregister<CameraManager>(); }
};

TEST_F(ClosetSortBackgroundTest, TheBackdropIsFittedToTheCameraAndBandsTheViewDoesNotReachHaveNoHeight) {
    struct Case {
        const char* name;
        engine::Vector2 screen;
        float minSize;
        float size;  // the camera's size it leads to
    };
    const Case cases[] = {
        {"a phone upright", {1080, 1920}, 8, 8},
        {"a wide window, the camera at its smallest", {1920, 1080}, 6, 6},
    };
    closetsort::ClosetSortViewTemplates::Register(engine->Templates());
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene& scene = engine->Scenes().ActiveScene();
        auto* camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->SetScreenSize(c.screen);
        auto cameraManager = std::make_shared<CameraManager>(*camera, 5, 0, c.minSize);
        ServiceLocator::Global().Register<CameraManager>(cameraManager);
        cameraManager->Prepare(8.3f);
        // All seven expected pieces are computed from c.size, so a wrong camera size stops the
        // test here instead of showing up as many layout errors.
        ASSERT_FLOAT_EQ(cameraManager->CameraSize(), c.size);
        auto* view = engine->Templates().Instantiate(ClosetSortViewTemplates::Backgrounds)->GetComponent<BackgroundsView>();

        ClosetSortBackgroundManager manager(view);
        manager.Init(Context());
        manager.Prepare();

        const float s = c.size;
        // Visible width in world units, the full height 2 * s times the screen's aspect: 16 * 1080
        // / 1920 = 9 upright, 12 * 1920 / 1080 = 21.33 wide.
        const float w = 2 * s * c.screen.x / c.screen.y;
        struct Piece {
            engine::SpriteRenderer* sprite;
            engine::Vector2 size;
            engine::Vector2 at;
        };
        // The side pieces stand 0.2 outside the visible edge, at -4.7 and 4.7 for a width of 9.
        // The outer bands are clamped: at size 8 they are 1 and 0.2 high, at size 6 both
        // differences are negative and become 0.
        const Piece pieces[] = {
            {view->Left.Get(), {1, 13.8f}, {-0.2f - w / 2, -0.5f}},
            {view->Right.Get(), {1, 13.8f}, {w / 2 + 0.2f, -0.5f}},
            {view->AboveTop.Get(), {w, std::max(0.0f, s - 7)}, {0, s}},
            {view->Top.Get(), {w, 1}, {0, 7}},
            {view->Bottom.Get(), {w, 1}, {0, -7.8f}},
            {view->BelowBottom.Get(), {w, std::max(0.0f, s - 7.8f)}, {0, -s}},
            {view->Shadow.Get(), {w, 12.8f}, {0, -0.4f}},
        };
        for (const Piece& p : pieces) {
            SCOPED_TRACE(p.sprite->GetGameObject().Name());
            EXPECT_NEAR(p.sprite->Size().x, p.size.x, 1e-4f);
            EXPECT_NEAR(p.sprite->Size().y, p.size.y, 1e-4f);
            EXPECT_NEAR(p.sprite->GetTransform().LocalPosition().x, p.at.x, 1e-4f);
            EXPECT_NEAR(p.sprite->GetTransform().LocalPosition().y, p.at.y, 1e-4f);
        }
        ServiceLocator::Global().Unregister<CameraManager>();
    }
}

}  // namespace
}  // namespace parlor::closetsort
