/*
 * Steps a tray hint through its blink cycle frame by frame and checks the alpha of its glows, the
 * flight of its text and its active state. Configure places the glows, and EnableHint starts or
 * stops the animation and switches the object on or off. The tests tick to the peaks and troughs
 * of the blink, so the frame counts add up from the moment the hint is enabled.
 */
#include <gtest/gtest.h>

#include "Game/Minigames/Common/TrayLastCellHintView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace parlor::test {
namespace {

class TrayLastCellHintViewTest : public EngineTest {
protected:
    // The hint's references and offsets are filled in by hand, and the root is left inactive so
    // that a test can see EnableHint switch it on.
    void SetUp() override {
        engine::GameObject* root = engine->Scenes().ActiveScene().CreateObject("Hint");
        hint = root->AddComponent<TrayLastCellHintView>();
        glow = root->CreateChild("Glow")->AddComponent<engine::SpriteRenderer>();
        glow1 = root->CreateChild("Glow1")->AddComponent<engine::SpriteRenderer>();
        text = root->CreateChild("Text")->AddComponent<engine::SpriteRenderer>();
        from = &root->CreateChild("From")->GetTransform();
        to = &root->CreateChild("To")->GetTransform();
        from->SetPosition({0, -1, 0});
        to->SetPosition({0, 0.5f, 0});
        hint->_glow = glow;
        hint->_glow1 = glow1;
        hint->_text = text;
        hint->_flyFromPoint = from;
        hint->_flyToPoint = to;
        hint->_offsetOx = 0.1f;
        hint->_offsetOy = -0.2f;
        root->SetActive(false);
    }
    TrayLastCellHintView* hint = nullptr;
    engine::SpriteRenderer* glow = nullptr;
    engine::SpriteRenderer* glow1 = nullptr;
    engine::SpriteRenderer* text = nullptr;
    engine::Transform* from = nullptr;
    engine::Transform* to = nullptr;
};

TEST_F(TrayLastCellHintViewTest, GlowsBlinkTwiceThenPauseAndTheTextFliesIn) {
    hint->Configure({3, 1, 0}, {2, 1, 0});
    // The offsets are added to the given positions: 3 + 0.1 = 3.1 for the x of the first glow and
    // 1 - 0.2 = 0.8 for the y of the second.
    EXPECT_NEAR(glow->GetTransform().Position().x, 3.1f, 1e-5);
    EXPECT_NEAR(glow1->GetTransform().Position().y, 0.8f, 1e-5);

    hint->EnableHint(true);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    // Up over 8 frames, down over 8, up, down: both glows together.
    Tick(8);
    EXPECT_NEAR(glow->GetColor().a, 1, 1e-4);
    EXPECT_NEAR(glow1->GetColor().a, 1, 1e-4);
    Tick(8);
    EXPECT_NEAR(glow->GetColor().a, 0, 1e-4);
    Tick(8);
    EXPECT_NEAR(glow->GetColor().a, 1, 1e-4);
    Tick(8);
    EXPECT_NEAR(glow->GetColor().a, 0, 1e-4);
    // The text has landed (0.3 s) and shows; the pause keeps the glows dark for 2 s, then again.
    EXPECT_NEAR(text->GetTransform().Position().y, 0.5f, 1e-4);
    EXPECT_NEAR(text->GetColor().a, 1, 1e-4);
    EXPECT_FALSE(hint->IsFlyingIn());
    // The two blinks take 32 frames and the pause 120, so the next rise begins at frame 152. This
    // tick reaches frame 132, still dark, and the next 28 reach frame 160, eight frames into the
    // new rise.
    Tick(100);
    EXPECT_NEAR(glow->GetColor().a, 0, 1e-4);
    Tick(28);
    EXPECT_GT(glow->GetColor().a, 0.5f);
    EXPECT_TRUE(hint->IsBlinking());
}

TEST_F(TrayLastCellHintViewTest, EnablingAgainRestartsNothingAndDisablingDarkensAtOnce) {
    hint->EnableHint(true);
    Tick(5);
    // Taken during the first rise. If the second EnableHint(true) began the blink anew, the alpha
    // one frame later would be below this value instead of above it.
    const float midway = glow->GetColor().a;
    ASSERT_GT(midway, 0.1f);
    hint->EnableHint(true);
    Tick(1);
    EXPECT_GT(glow->GetColor().a, midway);

    hint->EnableHint(false);
    // No tick comes between the call and these checks, so the alpha must be exactly zero at once.
    // The ticks further down show that no leftover tween brightens the glow again.
    EXPECT_EQ(glow->GetColor().a, 0);
    EXPECT_EQ(glow1->GetColor().a, 0);
    EXPECT_FALSE(hint->IsBlinking());
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    Tick(5);
    EXPECT_EQ(glow->GetColor().a, 0);
}

TEST_F(TrayLastCellHintViewTest, WithoutASecondGlowTheFirstBlinksAlone) {
    // The second glow is optional: Configure and EnableHint must both cope with a null here. Its
    // renderer still exists in the scene and keeps its alpha of 1, since the hint no longer refers
    // to it.
    hint->_glow1 = nullptr;
    hint->Configure({1, 1, 0}, {0, 0, 0});
    hint->EnableHint(true);
    Tick(8);
    EXPECT_NEAR(glow->GetColor().a, 1, 1e-4);
    EXPECT_EQ(glow1->GetColor().a, 1);  // untouched
}

}  // namespace
}  // namespace parlor::test
