/*
 * Checks the coin counter's text against the inventory through three influences: amounts held
 * back, resource commands and the count-up animation. The fixture grants 500 coins and then builds
 * one counter, which the tests drive directly. Holding back changes what is shown while the
 * inventory keeps its amount.
 */
#include "Ui/Components/Inventory/CoinsWidgetView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ui/Components/UiButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor::coinswidgetviewtest {

using C = ResourceConfigConstants;

class CoinsWidgetViewTest : public test::MetaWidgetsTest {
protected:
    void SetUp() override {
        StartWidgets();
        // The coins are granted before the counter exists, so its first set-up already reads 500.
        ASSERT_TRUE(Grant({ResourceData(C::Coins, 500)}));
        counter = Make<CoinsWidgetView>(MetaWidgetTemplates::CoinsCounter, [](CoinsWidgetView& widget) { widget.Setup(); });
        ASSERT_NE(counter, nullptr);
    }
    std::string Shown() const { return counter->AmountText()->GetText(); }

    CoinsWidgetView* counter = nullptr;
};

TEST_F(CoinsWidgetViewTest, TheCounterShowsTheCoinsOwnedLessWhatIsHeldBack) {
    EXPECT_EQ(Shown(), "500");
    counter->ClaimCoinAmount(100);
    EXPECT_EQ(Shown(), "400");
    // The inventory now holds 520, and with 100 still held back the counter reads 420.
    ASSERT_TRUE(Grant({ResourceData(C::Coins, 20)}));
    EXPECT_EQ(Shown(), "420") << "a grant meanwhile shows, the hold-back stays";
    counter->RestoreCoinAmount(100);
    EXPECT_EQ(Shown(), "520");
    // Holding back 70 would leave 450 on show; the reset takes no amount and drops the whole
    // hold-back.
    counter->ClaimCoinAmount(70);
    counter->ResetClaimedCoinAmount();
    EXPECT_EQ(Shown(), "520");
    EXPECT_EQ(Amount(C::Coins), 520) << "the hold-back never touches the inventory";
}

TEST_F(CoinsWidgetViewTest, OnlyCommandsThatChangeTheCoinsRefreshTheCounter) {
    // The 7 is a marker that differs from the 500 owned, so a refresh by an unrelated grant would
    // be seen at once. The deduction then replaces it with the real 500 - 50.
    counter->SetCoinsNew(7);
    ASSERT_TRUE(Grant({ResourceData(C::MinigameLifeEndless30min, 1)}));
    ASSERT_TRUE(Grant({ResourceData(SerializableGuid(BoosterA), 2)}));
    ASSERT_TRUE(Grant({ResourceData(C::Stars, 3)}));
    EXPECT_EQ(Shown(), "7") << "lives, boosters and stars leave the counter alone";
    ASSERT_TRUE(Deduct({ResourceData(C::Coins, 50)}));
    EXPECT_EQ(Shown(), "450");
}

TEST_F(CoinsWidgetViewTest, CountingUpPlaysOneDepositSoundPerNewNumber) {
    counter->SetCoinsNew(400);
    engine::Tween count = counter->AnimateCounter(400, 500);
    std::vector<std::string> shown;
    // Notes each number once, when it first shows. The 90 frames leave room after the 70 that the
    // count takes.
    for (int frame = 0; frame < 90; ++frame) {
        Tick();
        if (shown.empty() || shown.back() != Shown()) shown.push_back(Shown());
    }
    EXPECT_FALSE(count.IsActive());
    EXPECT_EQ(shown.back(), "500");
    // The first number noted is the starting point of the comparison, so it has no sound of its
    // own.
    EXPECT_EQ(audio->deposits, static_cast<int>(shown.size()) - 1) << "one sound per number shown after the first";
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(std::stoi(shown[i]), std::stoi(shown[i - 1]));
    EXPECT_GT(audio->deposits, 50) << "70 frames for 100 numbers: most frames show a new one";

    engine::Tween again = counter->AnimateCounter(500, 500);
    // Compares with a total taken just before the frames run, as the first count has already added
    // its sounds.
    const int before = audio->deposits;
    Tick(80);
    EXPECT_EQ(audio->deposits, before) << "a count that stays on one number is silent";
}

TEST_F(CoinsWidgetViewTest, TheShopButtonAndItsPlusFollowClickableAndACounterWithoutThemIgnoresIt) {
    // The "+" is reached as the text below the button, so switching off the button's object hides
    // both.
    engine::GameObject& plus = counter->CoinsShopButton()->GetGameObject().GetComponentInChildren<engine::Text>(true)->GetGameObject();
    // The circle goes with its "+": alone it would read as a missing picture.
    const engine::GameObject& circle = counter->CoinsShopButton()->GetGameObject();
    counter->ConfigureClickable(false);
    EXPECT_FALSE(counter->CoinsShopButton()->Button()->Interactable());
    EXPECT_FALSE(plus.ActiveInHierarchy());
    EXPECT_FALSE(circle.ActiveInHierarchy());
    counter->ConfigureClickable(true);
    EXPECT_TRUE(counter->CoinsShopButton()->Button()->Interactable());
    EXPECT_TRUE(plus.ActiveInHierarchy());
    EXPECT_TRUE(circle.ActiveInHierarchy());

    // A counter may come without views: all four are null here, and both calls must pass without
    // touching a button.
    engine::GameObject* bare = canvas->CreateChild("BareCounter");
    auto* plain = bare->AddComponent<CoinsWidgetView>();
    plain->SetViews(nullptr, nullptr, nullptr, nullptr);
    plain->ConfigureClickable(false);
    plain->ConfigureClickable(true);
    EXPECT_EQ(plain->CoinsShopButton(), nullptr);
}

}  // namespace parlor::coinswidgetviewtest
