/*
 * Boots the game and checks that it registers what the tutorial needs: the camera config's type in
 * the config service and a template for the tutorial view. The view is created through the
 * template registry, as opposed to being assembled by the test, so registration and the wiring of
 * its parts are covered together.
 */
#include <gtest/gtest.h>

#include "Framework/Vantor/Configs/ConfigTypeRegistry.h"
#include "Game/Core/Camera/GameCameraConfig.h"
#include "Game/Core/Tutorial/TutorialHandController.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Services/ConfigService/ConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "support/BootSceneFixture.h"

namespace parlor::tutorialframeboottest {

class TutorialFrameBootTest : public test::BootSceneTest {};

TEST_F(TutorialFrameBootTest, TheRunningGameReadsBoardCameraTuningsAndBuildsTheTutorialView) {
    Build();
    Tick();
    EXPECT_NE(Find<ConfigService>().Types().Find(typeid(GameCameraConfig)), nullptr);

    ASSERT_TRUE(engine->Templates().Has(TutorialView::TemplateKey));
    engine::GameObject* object = engine->Templates().Instantiate(TutorialView::TemplateKey, root);
    auto* view = object->GetComponent<TutorialView>();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->Overlay(), nullptr);
    EXPECT_NE(view->OverlayBubble(), nullptr);
    EXPECT_NE(view->Hand(), nullptr);
    // Asserted, unlike its neighbours, because the next line goes through the pointer to reach the
    // graphic.
    ASSERT_NE(view->SkeletalHand(), nullptr);
    EXPECT_NE(view->SkeletalHand()->graphic.Get(), nullptr);
    EXPECT_NE(view->Bubble(), nullptr);
    EXPECT_NE(view->BubbleText(), nullptr);
    EXPECT_NE(view->Container(), nullptr);
    EXPECT_FALSE(view->Overlay()->GetGameObject().ActiveSelf()) << "hidden until a step asks for it";
}

}  // namespace parlor::tutorialframeboottest
