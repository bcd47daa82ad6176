/*
 * Drives two rows of the HUD built from the real template: the icons of lost attempts and the
 * slots of the tutorial bundle. Both are judged by what the player would see, through active flags
 * and the x scale of the scene objects, with frames ticked by hand where an animation runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Ui/Hud/AttemptItemView.h"
#include "Ui/Hud/AttemptsView.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/TutorialBundleLevelsProgressionSlotView.h"
#include "Ui/Hud/TutorialBundleLevelsProgressionSlotsPanelView.h"
#include "Ui/Hud/TutorialBundleLevelsProgressionView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

// The attempts row and the tutorial-bundle row as the HUD template builds them.
class HudRowsTest : public test::EngineTest {
protected:
    void SetUp() override {
        GameMenuScreen::RegisterTemplates(engine->Templates());
        engine::GameObject* root = engine->Scenes().ActiveScene().CreateObject("Canvas");
        hud = engine->Templates().Instantiate(GameMenuScreen::TemplateKey(0), root)->GetComponent<GameMenuScreen>();
    }
    float Scale(const engine::GameObject& object) const { return object.GetTransform().LocalScale().x; }

    GameMenuScreen* hud = nullptr;
};

TEST_F(HudRowsTest, ALostAttemptPopsInOnceFromTheFirstIcon) {
    AttemptsView& attempts = *hud->Attempts();
    attempts.Setup(3, false);
    ASSERT_EQ(attempts.Attempts().size(), 3u);
    AttemptItemView& first = *attempts.Attempts()[0];
    // The argument is what remains, not an index: with 3 attempts, 2 left lights icon 0 and 0 left
    // lights icon 2.
    attempts.LoseAttempt(2);  // two left: the first icon
    ASSERT_TRUE(first.Item()->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(*first.Item()), 0.0f);
    float peak = 0;
    // The peak is gathered over 12 frames because the overshoot to 1.2 lies between frames and no
    // single one is sure to hit it. The repeated call at frame 5 lands in the middle of the pop.
    for (int frame = 0; frame < 12; ++frame) {
        Tick();
        peak = std::max(peak, Scale(*first.Item()));
        if (frame == 5) attempts.LoseAttempt(2);  // not restarted while it pops
    }
    EXPECT_NEAR(peak, 1.2f, 0.02f);
    // By 24 frames in all the overshoot has settled back to full size.
    Tick(12);
    EXPECT_FLOAT_EQ(Scale(*first.Item()), 1.0f);
    EXPECT_FALSE(attempts.Attempts()[1]->Item()->ActiveSelf());

    attempts.LoseAttempt(0);
    EXPECT_TRUE(attempts.Attempts()[2]->Item()->ActiveSelf()) << "none left: the last icon";
    attempts.AnimateResetAttempts(3);
    for (const auto& attempt : attempts.Attempts()) EXPECT_FALSE(attempt->Item()->ActiveSelf());
}

TEST_F(HudRowsTest, TheBundleRowFillsUpToTheLevelPlayedAndEnlargesIt) {
    TutorialBundleLevelsProgressionView& bundle = *hud->BundleView();
    bundle.SetProgression(0, 3, 0);
    ASSERT_TRUE(bundle.IsShown());
    auto* panel = bundle.GetGameObject().Find("Panel3")->GetComponent<TutorialBundleLevelsProgressionSlotsPanelView>();
    ASSERT_EQ(panel->Slots().size(), 3u);
    EXPECT_TRUE(panel->Slots()[0]->IsOn());
    EXPECT_FLOAT_EQ(Scale(*panel->Slots()[0]->GetGameObject().Find("Circle")), TutorialBundleLevelsProgressionSlotView::HighlightedScale);
    EXPECT_FALSE(panel->Slots()[1]->IsOn());
    EXPECT_FLOAT_EQ(Scale(*panel->Slots()[1]->GetGameObject().Find("Circle")), 1.0f);

    // Five levels use another panel, so the three-slot one must switch off. With level index 2
    // played, slots 0, 1 and 2 are on and 3 and 4 are off.
    bundle.SetProgression(2, 5, 2);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    auto* five = bundle.GetGameObject().Find("Panel5")->GetComponent<TutorialBundleLevelsProgressionSlotsPanelView>();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(five->Slots()[static_cast<std::size_t>(i)]->IsOn(), i <= 2) << i;

    // A bundle of 4 levels hides the whole row, even though the calls before it left the row
    // showing.
    bundle.SetProgression(1, 4, 1);
    EXPECT_FALSE(bundle.IsShown());
}

}  // namespace
}  // namespace parlor
