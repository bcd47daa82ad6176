/*
 * Drives the flying-coins label frame by frame on a hand-built object: it fades in, counts to the
 * amount, rises and pops, then fades out and is switched off.
 */
#include "Ui/Components/Inventory/FlyingCoinsView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor::flyingcoinsviewtest {

class FlyingCoinsViewTest : public test::MetaWidgetsTest {
protected:
    void SetUp() override {
        StartWidgets();
        engine::GameObject* object = canvas->CreateChild("FlyingCoins");
        object->EnsureRectTransform();
        label = object->CreateChild("Label")->AddComponent<engine::Text>();
        label->GetGameObject().EnsureRectTransform();
        view = object->AddComponent<FlyingCoinsView>();
        // The second view stays null, so this test covers the label alone.
        view->SetViews(label, nullptr);
    }
    engine::Text* label = nullptr;
    FlyingCoinsView* view = nullptr;
};

TEST_F(FlyingCoinsViewTest, TheLabelCountsUpRisesAndFadesOut) {
    view->SetCoinsCount(40);
    // Taken before the animation starts, because the rise is measured from this height.
    const float startY = label->GetTransform().LocalPosition().y;
    view->EnableText(true);
    Tick();
    EXPECT_TRUE(label->GetGameObject().ActiveSelf());
    EXPECT_LT(label->GetColor().a, 1.0f) << "fading in";
    Tick(100);
    EXPECT_EQ(label->GetText(), "+40");
    EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f);
    EXPECT_NEAR(label->GetTransform().LocalPosition().y, startY + FlyingCoinsView::RiseUnits, 0.01f);
    EXPECT_NEAR(label->GetTransform().LocalScale().x, 1.0f, 0.001f) << "popped and back";

    view->EnableText(false);
    // Two frames more than the fade length, so the fade is over and the label is off when checked.
    Tick(FlyingCoinsView::FadeInFrames + 2);
    EXPECT_FALSE(label->GetGameObject().ActiveSelf());
    // Sets the text directly: it is right at once, with no frame in between and the label hidden.
    view->SetCoinsText(7);
    EXPECT_EQ(label->GetText(), "+7");
}

}  // namespace parlor::flyingcoinsviewtest
