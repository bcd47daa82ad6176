/*
 * Drives popups inside the booted fixture game: a reference opens a popup, buttons are found by id
 * and clicked, and the close result is compared with the expected outcome. Progress comes from
 * ticks, so a test waits by ticking until a task completes or a popup reaches some state, within a
 * budget of frames. The base fixture holds the opening, pressing and waiting; the derived fixtures
 * add badge sprites, a shop result popup opened in advance, or a rewarded-ad button. The boot has
 * to come first in each fixture, because services, commands and configs are reached through the
 * running game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Modules/AdsReward/CreateAdRewardSlotCommand.h"
#include "Game/Modules/Inventory/HiddenResourceTrait.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/LevelProgression/SetSequenceIndexCommand.h"
#include "Game/Modules/Mastery/MasteryProgressionConfig.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/AdsService/AdsService.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/PrefabFactoryService/PrefabFactoryService.h"
#include "Ui/Components/Ads/RewardedAdButtonWidget.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/UiButton.h"
#include "Framework/Vantor/Views/IVTPopup.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/FixtureGameTest.h"
#include "support/FrameworkPopupProbe.h"
#include "support/FrameShot.h"
#include "support/TestPaths.h"

namespace parlor {
namespace {

using C = ResourceConfigConstants;

// The framework popups through the booted game's popup service, templates and catalogue.
class FrameworkPopupsBootTest : public test::FixtureGameTest {
protected:
    void SetUp() override { BootToMenu(); }
    // Opens through `open` and waits for the handle; fails the test when the open fails.
    template <class THandle>
    THandle Opened(engine::Task<THandle> open) {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The failure is recorded and the test goes on, so callers check the
        // handle themselves.
        EXPECT_TRUE(TickUntil([&] { return open.IsCompleted(); }));
        EXPECT_TRUE(open.IsCompletedSuccessfully());
        // An open that faulted or never finished gives null, so Result() is read only from a task
        // that succeeded.
        return open.IsCompletedSuccessfully() ? open.Result() : nullptr;
    }
    // TPopup must be the class really behind the handle, as the cast is dereferenced without a
    // check. The reference is good only while the popup is open.
    template <class TPopup, class THandle>
    static TPopup& PopupOf(const THandle& handle) {
        return *dynamic_cast<TPopup*>(handle->Popup());
    }
    // Returns the popup's own result, or nullopt when `frames` ticks pass without a close or the
    // wait does not complete successfully. That keeps "never closed" apart from "closed with a no"
    // for results that carry a yes or no.
    template <class TResult>
    std::optional<TResult> WaitClosed(IPopupHandle<TResult>& handle, int frames = 600) {
        engine::Task<TResult> closed = handle.WaitUntilClosedAsync();
        if (!TickUntil([&] { return closed.IsCompleted(); }, frames) || !closed.IsCompletedSuccessfully()) return std::nullopt;
        return closed.Result();
    }
    // Raises the click on the button itself, with no pointer input involved. A missing id fails
    // the test, but the ASSERT returns from this helper only, so the caller's next statements
    // still run.
    static void Press(engine::Component& popup, const std::string& id) {
        UiButton* button = test::FrameworkPopupProbe::ButtonWithId(popup.GetGameObject(), id);
        ASSERT_NE(button, nullptr) << id;
        button->InvokeClick();
    }
    // An unset reference reads as "(none)", so a comparison fails with a readable value instead of
    // dereferencing null.
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text.Get()->GetText() : "(none)"; }
};

TEST_F(FrameworkPopupsBootTest, EachReferenceOpensItsPopupUnderItsClassNameAndTwoOpensStackTheSecondAbove) {
    // `open` is a function and not a task because each row is opened twice, and each open needs a
    // task of its own.
    struct Case {
        std::function<engine::Task<std::shared_ptr<IPopupHandle<>>>()> open;
        const char* screenId;
    };
    // The references give handles of different types; this coroutine awaits any of them and
    // converts the result to the common base handle, so one table can hold them all. The task is
    // taken by value because it must live in the coroutine's frame: a reference to the LoadAndOpen
    // temporary would dangle after the first suspension.
    auto erase = [](auto task) -> engine::Task<std::shared_ptr<IPopupHandle<>>> { co_return co_await std::move(task); };
    // The three help references expect the same id, as it follows the popup's class and not the
    // reference it was opened through.
    const std::vector<Case> cases = {
        {[&] { return erase(PopupConstants::StartMinigamePopup.LoadAndOpen(MiniGameType::ColumnSort)); }, "StartMinigamePopup"},
        {[&] { return erase(PopupConstants::MasteryUpgradePopup.LoadAndOpen(MiniGameType::ColumnSort)); }, "MasteryUpgradePopup"},
        {[&] { return erase(PopupConstants::ShopResultPopup.LoadAndOpen()); }, "ShopResultPopup"},
        {[&] { return erase(PopupConstants::AdPlayingDebugPopup.LoadAndOpen(nullptr, nullptr)); }, "AdPlayingDebugPopup"},
        {[&] { return erase(PopupConstants::HelpPopupGeneric.LoadAndOpen()); }, "HelpPopup"},
        {[&] { return erase(PopupConstants::MasteryHelpPopup.LoadAndOpen()); }, "HelpPopup"},
        {[&] { return erase(PopupConstants::StarGalleryHelpPopup.LoadAndOpen()); }, "HelpPopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenId);
        // The first popup stays open while the second one opens. Only then do the two differ as
        // objects and have sorting orders that can be compared.
        std::shared_ptr<IPopupHandle<>> first = Opened(c.open());
        std::shared_ptr<IPopupHandle<>> second = Opened(c.open());
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->ScreenId(), c.screenId);
        EXPECT_NE(first->Popup(), second->Popup()) << "two popups";
        EXPECT_GT(dynamic_cast<IVTPopup*>(second->Popup())->SortingOrder(), dynamic_cast<IVTPopup*>(first->Popup())->SortingOrder());
        // Destroys both without going through a close, so no close result is awaited here. The
        // tick gives the engine a frame before the next case opens its pair.
        for (auto* popup : {first->Popup(), second->Popup()}) engine->Destroy(&popup->GetGameObject());
        Tick();
    }
}

// The failure has to arrive through the task: LoadAndOpen returns normally, and the task then
// completes as faulted. Opened() is no use here, since it records a test failure for exactly that
// outcome.
TEST_F(FrameworkPopupsBootTest, AReferenceWithoutATemplateFaultsItsOpen) {
    const HelpPopupReference missing(SerializableGuid("0123456789abcdef0123456789abcdef"));
    engine::Task<HelpPopupReference::Handle> open = missing.LoadAndOpen();
    ASSERT_TRUE(TickUntil([&] { return open.IsCompleted(); }));
    EXPECT_TRUE(open.IsFaulted());
}

TEST_F(FrameworkPopupsBootTest, AHelpPopupClosesFromItsButtonAndFromTheDimmedBackground) {
    // Each id gets a freshly opened popup, because the press of the previous round has closed and
    // destroyed the last one.
    for (const char* id : {"MasteryHelpPopup.Primary", "MasteryHelpPopup.Background"}) {
        SCOPED_TRACE(id);
        HelpPopupReference::Handle handle = Opened(PopupConstants::MasteryHelpPopup.LoadAndOpen());
        ASSERT_NE(handle, nullptr);
        // Only the button's round waits 30 ticks and takes the picture. The background's round
        // presses as soon as the handle is there, so the close is also tried without that wait.
        if (std::string(id).ends_with("Primary")) {
            Tick(30);  // opened
            test::FrameShot(*engine, "help_popup.png");
        }
        Press(*handle->Popup(), id);
        EXPECT_TRUE(WaitClosed(*handle).has_value());
        // The handle outlives its popup: it can still be asked after the close, and then answers
        // null.
        EXPECT_EQ(handle->Popup(), nullptr) << "destroyed after its close";
    }
}

// The shipped ladder (Bronze 1, Silver 10, Gold 25, ...) with a sprite of its own per badge.
class MasteryUpgradePopupBootTest : public FrameworkPopupsBootTest {
protected:
    // Each guid is used twice in SetUp, as the address registered in the catalogue and as the
    // reference on a ladder entry. The two must match for the badge to resolve, and one sprite per
    // rank lets a test tell which rank's badge is on screen.
    static constexpr const char* BronzeSprite = "b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0";
    static constexpr const char* SilverSprite = "51515151515151515151515151515151";
    static constexpr const char* GoldSprite = "60606060606060606060606060606060";
    void SetUp() override {
        // The boot goes first, since the asset service and the ladder changed below belong to the
        // running game.
        FrameworkPopupsBootTest::SetUp();
        engine::SpriteLibrary::SetCurrent(&sprites);
        // Starts from the shipped catalogue and adds the badges to it. This catalogue replaces the
        // service's own, so with the badges alone the other assets would no longer be found in it.
        catalog.LoadFromFile(std::filesystem::path(PARLOR_ASSETS_DIR) / engine::AssetCatalog::CatalogPath);
        const std::vector<std::pair<const char*, const char*>> badgeSprites = {
            {BronzeSprite, "Sprites/circle.png"}, {SilverSprite, "Sprites/ring.png"}, {GoldSprite, "Sprites/star.png"}};
        for (const auto& [guid, file] : badgeSprites) catalog.Register({guid, {}, engine::AssetKind::Sprite, file});
        Find<AssetReferenceService>().SetAssetCatalog(&catalog);
        MinigameConfig* column = ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetMinigameConfig(MiniGameType::ColumnSort);
        // The config is handed out as const; the cast lets the test edit the loaded ladder in
        // place, because the popup would not see changes made to a copy. This must be done before
        // a popup opens.
        auto& ladder = const_cast<MasteryProgressionConfig*>(column->MasteryConfig.Get())->Entries;
        // Guards the three indexed writes below. A fatal failure in SetUp also keeps the test body
        // from running.
        ASSERT_GE(ladder.size(), 3u);
        ladder[0].BadgeSprite = VTSpriteReference(SerializableGuid(BronzeSprite));
        ladder[1].BadgeSprite = VTSpriteReference(SerializableGuid(SilverSprite));
        ladder[2].BadgeSprite = VTSpriteReference(SerializableGuid(GoldSprite));
    }
    // The current library is a global pointer to a member of this fixture, so it is cleared before
    // that member is destroyed.
    void TearDown() override { engine::SpriteLibrary::SetCurrent(nullptr); }
    // `levelIndex` counts from zero: index 24 makes level 25 the next one, where Gold begins, and
    // index 0 is level 1, where Bronze begins. The command runs before the open so that the popup
    // finds the new level in place.
    MasteryUpgradePopupReference::Handle OpenAtLevel(int levelIndex) {
        SetSequenceIndexCommandExtensions::ExecuteSetSequenceIndexCommand(Commands(), MiniGameType::ColumnSort, levelIndex);
        return Opened(PopupConstants::MasteryUpgradePopup.LoadAndOpen(MiniGameType::ColumnSort));
    }

    // Members and not locals of SetUp, because their addresses are handed to the global sprite
    // pointer and to the asset service, which use them during the test.
    engine::SpriteLibrary sprites;
    engine::AssetCatalog catalog;
};

TEST_F(MasteryUpgradePopupBootTest, GoldNamesItsWinsAndShowsSilverUntilTheRevealSwapsInGoldAndTapsWaitForTheDelay) {
    // The 25th level is next: Gold is reached.
    MasteryUpgradePopupReference::Handle handle = OpenAtLevel(24);
    ASSERT_NE(handle, nullptr);
    MasteryUpgradePopup& popup = PopupOf<MasteryUpgradePopup>(handle);
    const MasteryUpgradePopup::Views& views = popup.GetViews();
    EXPECT_EQ(Text(views.RequiredLevelText), "Reach level 25");
    EXPECT_EQ(Text(views.UnlockText), "Gold Mastery Unlocked!");
    // Sprite() gives the name of the image file without its extension: Silver's entry was
    // registered with Sprites/ring.png, so it reads "ring", and Gold's reads "star".
    EXPECT_EQ(views.BadgeImage.Get()->Sprite(), "ring") << "the previous badge first";
    EXPECT_EQ(popup.NewBadgeSprite(), "star");
    EXPECT_FLOAT_EQ(views.TapToDismissGroup.Get()->Alpha(), 0);

    // Taps during the first second do nothing and are not remembered.
    Press(popup, MasteryUpgradePopup::DismissButtonId);
    // Puts the second press later but still within the delay, so an early tap and a late one are
    // both shown to be ignored.
    Tick(40);
    Press(popup, MasteryUpgradePopup::DismissButtonId);
    EXPECT_FALSE(popup.CanDismiss());
    // A remembered tap would take effect once the delay is over, which is why IsClosed() is
    // checked after this wait and not before it.
    ASSERT_TRUE(TickUntil([&] { return popup.CanDismiss(); }, 60));
    EXPECT_EQ(views.BadgeImage.Get()->Sprite(), "star") << "the reveal has swapped the badge";
    EXPECT_FALSE(popup.IsClosed());
    // Dismissing is allowed as soon as the delay ends, while the prompt that invites it is still
    // fading in.
    EXPECT_LT(views.TapToDismissGroup.Get()->Alpha(), 1);
    // At 60 frames a second the quarter-second fade takes 15 ticks: 8 ticks land inside it, and
    // the 10 that follow make 18, past its end.
    Tick(8);
    const float midFade = views.TapToDismissGroup.Get()->Alpha();
    EXPECT_GT(midFade, 0);
    EXPECT_LT(midFade, 1) << "the prompt fades in over a quarter second";
    Tick(10);
    EXPECT_FLOAT_EQ(views.TapToDismissGroup.Get()->Alpha(), 1);
    test::FrameShot(*engine, "mastery_upgrade_popup.png");
    Press(popup, MasteryUpgradePopup::DismissButtonId);
    EXPECT_TRUE(WaitClosed(*handle).has_value());
}

// The lowest rank has no badge before it, so there is no previous sprite to start from and nothing
// to swap.
TEST_F(MasteryUpgradePopupBootTest, TheFirstBadgeShowsItsOwnSpriteFromTheStart) {
    MasteryUpgradePopupReference::Handle handle = OpenAtLevel(0);
    ASSERT_NE(handle, nullptr);
    MasteryUpgradePopup& popup = PopupOf<MasteryUpgradePopup>(handle);
    EXPECT_EQ(popup.GetViews().BadgeImage.Get()->Sprite(), "circle");
    EXPECT_EQ(Text(popup.GetViews().UnlockText), "Bronze Mastery Unlocked!");
    EXPECT_EQ(Text(popup.GetViews().RequiredLevelText), "Reach level 1");
    // Runs on for a while, so that a reveal which changed the sprite later would be noticed.
    Tick(60);
    EXPECT_EQ(popup.GetViews().BadgeImage.Get()->Sprite(), "circle");
}

// Stands in for the shop: opens the result popup and reports the purchase's outcome to it.
class ShopResultPopupBootTest : public FrameworkPopupsBootTest {
protected:
    // The popup is opened here and left waiting, so each test begins with no outcome reported.
    void SetUp() override {
        FrameworkPopupsBootTest::SetUp();
        handle = Opened(PopupConstants::ShopResultPopup.LoadAndOpen());
        ASSERT_NE(handle, nullptr);
        // A raw pointer into the open popup. It must not be used once WasSuccessOnOk() has closed
        // it, and neither must the helpers that read through it.
        popup = &PopupOf<ShopResultPopup>(handle);
    }
    // Collects the names of the active result objects in the order of their entries. A list with
    // one name therefore shows that the other states are hidden, and an empty list that no state
    // is showing.
    std::vector<std::string> ShownStates() {
        std::vector<std::string> shown;
        for (const auto& entry : popup->GetViews().ResultIcons)
            if (entry.ResultObject.Get()->ActiveSelf()) shown.push_back(entry.ResultObject.Get()->Name());
        return shown;
    }
    bool OkShown() { return popup->GetViews().OkButton.Get()->GetGameObject().ActiveSelf(); }
    // Describes each cell as "id xAmount", with the id from the data given to the cell and the
    // amount from the text it displays. A comparison thus covers both the reward passed on and the
    // number the player reads.
    std::vector<std::string> Cells() {
        std::vector<std::string> cells;
        for (auto* cell : popup->GetViews().RewardContainer.Get()->GetComponentsInChildren<ResourceDataWidget>(true))
            cells.push_back(cell->Params()->ResourceData.ResourceId().ToString() + " x" + cell->AmountText()->GetText());
        return cells;
    }
    // Presses OK, waits for the close and gives the popup's answer. This ends the popup, so it is
    // the last step of a test. A close that never comes also returns false, but it records a
    // failure first, so a test expecting false cannot pass through a timeout.
    bool WasSuccessOnOk() {
        Press(*popup, ShopResultPopup::OkButtonId);
        std::optional<ShopResultPopupResult> result = WaitClosed(*handle);
        EXPECT_TRUE(result.has_value());
        return result && result->WasSuccess;
    }

    ShopResultPopupReference::Handle handle;
    ShopResultPopup* popup = nullptr;
};

TEST_F(ShopResultPopupBootTest, ProcessingComesFirstThenSuccessShowsTheRewardsWithoutHiddenOnesScrolledLeft) {
    EXPECT_EQ(ShownStates(), std::vector<std::string>{"Processing"});
    EXPECT_EQ(Text(popup->GetViews().InfoText), "Processing...");
    EXPECT_FALSE(OkShown());
    // Stars made a hidden resource for this run.
    auto* stars = ServiceLocator::Global().Get<ConfigService>().GetConfig<ResourceConfig>(C::Stars.Value());
    ASSERT_NE(stars, nullptr);
    // Added before PurchaseSuccess, which is the first moment this popup is given any rewards to
    // filter.
    stars->Traits.push_back(ResourceTraitEntry(std::make_shared<HiddenResourceTrait>()));
    ShopProductConfig product;
    // Coins appear twice with the hidden Stars between them. The expected cells are 500 and then
    // 20: the hidden entry leaves no cell, the two amounts are not merged into 520, and their
    // order is kept.
    product.Rewards = ResourceCollection({ResourceData(C::Coins, 500), ResourceData(C::Stars, 1), ResourceData(C::Coins, 20)});
    popup->PurchaseSuccess(product);
    EXPECT_EQ(ShownStates(), std::vector<std::string>{"Success"});
    EXPECT_EQ(Text(popup->GetViews().InfoText), "Purchase successful!");
    EXPECT_TRUE(OkShown());
    // The cells may be built over several ticks, so their number is awaited: three rewards less
    // the hidden one makes two.
    ASSERT_TRUE(TickUntil([&] { return Cells().size() == 2; }));
    Tick(30);  // opened, the cells in place
    EXPECT_EQ(Cells(), (std::vector<std::string>{C::Coins.ToString() + " x500", C::Coins.ToString() + " x20"}));
    // A horizontal position of 0 is the left end, where the first reward is visible.
    EXPECT_FLOAT_EQ(popup->GetViews().RewardScrollView.Get()->NormalizedPosition().x, 0);
    test::FrameShot(*engine, "shop_result_popup.png");
    // Whatever is shown later, the purchase went through.
    popup->PurchaseFailed("late");
    EXPECT_TRUE(WasSuccessOnOk());
}

TEST_F(ShopResultPopupBootTest, AFailureShowsItsReasonOnALineOfItsOwnAndNoBreakWithoutOne) {
    popup->PurchaseFailed("Card declined");
    EXPECT_EQ(ShownStates(), std::vector<std::string>{"Failure"});
    EXPECT_EQ(Text(popup->GetViews().InfoText), "Purchase failed\nCard declined");
    // An empty reason has to drop the line break as well as the text, or the message would end in
    // a blank line. The popup takes one report after another without being reopened.
    popup->PurchaseFailed("");
    EXPECT_EQ(Text(popup->GetViews().InfoText), "Purchase failed");
    popup->PurchaseDeferred();
    EXPECT_EQ(ShownStates(), std::vector<std::string>{"Deferred"});
    // Deferred was the last report and a failure came before it; neither counts as a success.
    EXPECT_FALSE(WasSuccessOnOk());
}

TEST_F(ShopResultPopupBootTest, AStateWithoutAnEntryHidesEveryObjectAndOkBeforeAnyOutcomeAnswersNoSuccess) {
    // Gives the popup a visible state and a text first, so that the later failure has something to
    // hide and something to leave alone.
    popup->PurchaseDeferred();
    // A copy of the views: removing the entry has no effect on the popup until SetViews puts the
    // copy back.
    ShopResultPopup::Views views = popup->GetViews();
    std::erase_if(views.ResultIcons, [](const auto& entry) { return entry.Type == ShopResultPopup::ResultIcon::Failure; });
    popup->SetViews(views);
    popup->PurchaseFailed("gone");
    // The Deferred object must be hidden too, although no object takes its place.
    EXPECT_TRUE(ShownStates().empty());
    EXPECT_EQ(Text(popup->GetViews().InfoText), "Your purchase is pending.") << "left as it was";
    EXPECT_TRUE(OkShown());
    EXPECT_FALSE(WasSuccessOnOk());
}

class AdPlayingDebugPopupBootTest : public FrameworkPopupsBootTest {
protected:
    AdsService& Ads() { return Find<AdsService>(); }

    // A rewarded-ad button over a pending TestOrCheat slot of 40 coins, counting its grants.
    struct AdButton {
        RewardedAdButtonWidget* widget = nullptr;
        int granted = 0;
        std::string impression;
        engine::Connection connection;
    };
    // Fills a caller's object instead of returning one, because the grant callback keeps a
    // reference to `made`; it must stay where it is for as long as grants can arrive. Returning
    // void also allows the ASSERTs.
    void MakeAdButton(AdButton& made) {
        const ResourceCollection coins({ResourceData(C::Coins, 40)});
        // The slot is created before the button, whose setup refers to it by the same id.
        CreateAdRewardSlotCommandExtensions::ExecuteCreateAdRewardSlotCommand(Commands(), AdRewardSlotId::TestOrCheat, coins);
        engine::Task<RewardedAdButtonWidget*> task = Find<PrefabFactoryService>().InstantiateSetupAsync<RewardedAdButtonWidget>(
            Prefab<RewardedAdButtonWidget>{MetaWidgetTemplates::RewardedAdButton}, engine::Vector3{}, &test::FrameworkPopupProbe::PopupLayer(*root),
            [](RewardedAdButtonWidget& button) { button.Setup(AdRewardSlotId::TestOrCheat, std::nullopt); });
        ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        made.widget = task.Result();
        // Keeps the impression id along with the count, since the id tells a simulated ad's grant
        // from one that came through the ad stack.
        made.connection = made.widget->RewardGranted().Connect([&made](const GrantAdRewardSlotCommand::Result& result, const CommandContext&) {
            ++made.granted;
            made.impression = result.Params.ImpressionId;
        });
    }
};

TEST_F(AdPlayingDebugPopupBootTest, ANoughtSecondAdGrantsAtOnceAndCancelOrARealAdAnswersNoEvenWhenTheBarLaterFills) {
    struct Case {
        const char* name;
        float seconds;
        const char* press;  // none: let it run
        bool grant;
        int realAds;
    };
    // The rows with a press use half a second. At 60 frames a second the 25 ticks before the press
    // are about 0.42 s, so the bar has begun to fill but has not ended the ad by itself.
    const std::vector<Case> cases = {
        {"zero seconds", 0, nullptr, true, 0},
        {"one second to the end", 1, nullptr, true, 0},
        {"cancel", 0.5f, AdPlayingDebugPopup::CancelButtonId, false, 0},
        {"real ad", 0.5f, AdPlayingDebugPopup::ShowRealAdButtonId, false, 1},
    };
    // With no ad ready the real-ad button would be disabled, and the last row needs to press it.
    Ads().SetRewardedAdReady(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int realAds = 0;
        // The open is kept as a task and not awaited yet, because the simulated length has to be
        // changed while the popup is still opening. The test finds the popup through the probe,
        // replaces its views, and only then waits for the handle.
        engine::Task<AdPlayingDebugPopupReference::Handle> open =
            PopupConstants::AdPlayingDebugPopup.LoadAndOpen([&realAds] { ++realAds; }, &Ads());
        ASSERT_TRUE(TickUntil([&] { return test::FrameworkPopupProbe::Open<AdPlayingDebugPopup>(*root) && test::FrameworkPopupProbe::Open<AdPlayingDebugPopup>(*root)->IsInitialized(); }));
        AdPlayingDebugPopup& popup = *test::FrameworkPopupProbe::Open<AdPlayingDebugPopup>(*root);
        AdPlayingDebugPopup::Views views = popup.GetViews();
        views.SimulateAdTime = c.seconds;
        popup.SetViews(views);
        AdPlayingDebugPopupReference::Handle handle = Opened(std::move(open));
        ASSERT_NE(handle, nullptr);
        // `views` is a copy, but its references lead to the popup's own label, button and bar, so
        // it also serves for reading them.
        EXPECT_FALSE(views.AdUnavailableLabel.Get()->GetGameObject().ActiveSelf()) << "a real ad is ready";
        EXPECT_TRUE(views.ShowRealAdButton.Get()->Button()->IsInteractable());
        if (c.press) {
            Tick(25);  // past the opening, into the ad
            EXPECT_GT(views.ProgressFill.Get()->FillAmount(), 0);
            Press(popup, c.press);
        }
        // The zero-second row gets a much shorter budget than the others, so an ad that still ran
        // for a second or more would not pass as an immediate grant.
        std::optional<AdPlayingDebugPopupResult> result = WaitClosed(*handle, c.seconds == 0 ? 45 : 150);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->GrantRewards, c.grant);
        EXPECT_EQ(realAds, c.realAds);
        // With the 25 ticks before the press, these 60 go well beyond the half second the bar
        // needs. The result is read again from the handle, which outlives the popup, and must
        // still be the one given at the press.
        Tick(60);
        EXPECT_EQ(handle->PopupResult().GrantRewards, c.grant) << "the end of the bar changes nothing";
    }
}

TEST_F(AdPlayingDebugPopupBootTest, WithoutAnAdsServiceTheLabelSaysWhyAndTheRealAdButtonIsDisabled) {
    struct Case {
        const char* name;
        bool service;
        std::string label;
    };
    const std::vector<Case> cases = {{"no service", false, "Real ad unavailable: Ad service unavailable"},
                                     {"no ad ready", true, std::string("Real ad unavailable: ") + AdsService::NoAdReadyReason}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No callback for a real ad is passed, as its button is expected to be disabled and is not
        // pressed here. Cancel has to work with or without a service.
        AdPlayingDebugPopupReference::Handle handle = Opened(PopupConstants::AdPlayingDebugPopup.LoadAndOpen(nullptr, c.service ? &Ads() : nullptr));
        ASSERT_NE(handle, nullptr);
        AdPlayingDebugPopup& popup = PopupOf<AdPlayingDebugPopup>(handle);
        engine::Text* label = popup.GetViews().AdUnavailableLabel.Get();
        EXPECT_TRUE(label->GetGameObject().ActiveSelf());
        EXPECT_EQ(label->GetText(), c.label);
        EXPECT_FALSE(popup.GetViews().ShowRealAdButton.Get()->Button()->IsInteractable());
        if (!c.service) {
            Tick(30);  // opened
            test::FrameShot(*engine, "ad_playing_debug_popup.png");
        }
        Press(popup, AdPlayingDebugPopup::CancelButtonId);
        EXPECT_TRUE(WaitClosed(*handle).has_value());
    }
}

TEST_F(AdPlayingDebugPopupBootTest, TheAdsStandInPlaysItsSimulatedVideoInThePopupAndTheButtonGrantsTheSlotWhenItEnds) {
    Ads().SetRewardedAdReady(true);
    // With this switch on, the button's click opens the debug popup instead of going to the ad
    // stack, which is why the count of real ads stays at 0.
    Ads().SetUsesDebugAdPopup(true);
    AdButton button;
    MakeAdButton(button);
    ASSERT_NE(button.widget, nullptr);
    ASSERT_TRUE(button.widget->CanShowAd());
    button.widget->GetViews().AdClaimButton.Get()->InvokeClick();
    ASSERT_TRUE(TickUntil([&] { return test::FrameworkPopupProbe::Open<AdPlayingDebugPopup>(*root) != nullptr; }));
    EXPECT_EQ(Ads().RewardedAdsShown(), 0) << "no real ad";
    // The simulated length is left as the template has it, so the wait is generous.
    ASSERT_TRUE(TickUntil([&] { return button.granted == 1; }, 600));
    EXPECT_EQ(button.impression, RewardedAdButtonWidget::FakeImpressionId);
    EXPECT_EQ(test::FrameworkPopupProbe::Open<AdPlayingDebugPopup>(*root), nullptr);
}

// No ad scripted: the button's show goes through the ad stack to the stand-in SDK, whose
// full-screen ad counts down, offers its close button and ends rewarded.
TEST_F(AdPlayingDebugPopupBootTest, TheRewardedButtonPlaysTheStandInAdThroughTheAdStackAndGrantsAfterItsClose) {
    Ads().SetUsesDebugAdPopup(false);
    ASSERT_NE(Ads().AdStack(), nullptr) << "the boot began the consent flow with ads enabled";
    EXPECT_FALSE(Ads().IsAdAvailable()) << "no fill before the warm-fill level";
    // Starting level 6 is what brings a fill: no ad is available before it, and one has to arrive
    // within 120 ticks after it.
    Ads().NotifyLevelStarted(6);
    ASSERT_TRUE(TickUntil([&] { return Ads().IsAdAvailable(); }, 120));
    AdButton button;
    MakeAdButton(button);
    ASSERT_NE(button.widget, nullptr);
    ASSERT_TRUE(button.widget->CanShowAd());
    button.widget->GetViews().AdClaimButton.Get()->InvokeClick();
    ASSERT_TRUE(TickUntil([&] { return test::FrameworkPopupProbe::Open<StandInAdPopup>(*root) != nullptr; }));
    // The button opened this popup, so the test holds no handle and reaches it through the probe.
    // The reference is good until the ad closes.
    StandInAdPopup& ad = *test::FrameworkPopupProbe::Open<StandInAdPopup>(*root);
    Tick(40);  // opened, counting down
    // A search limited to position 0 asks whether the text begins with the prefix: it gives 0 if
    // so and npos otherwise. The seconds that follow depend on timing and are left out.
    EXPECT_EQ(Text(ad.GetViews().Countdown).rfind("Ends in ", 0), 0u) << Text(ad.GetViews().Countdown);
    EXPECT_FALSE(ad.GetViews().CloseButton.Get()->GetGameObject().ActiveSelf());
    test::FrameShot(*engine, "stand_in_ad.png");
    ASSERT_TRUE(TickUntil([&] { return ad.GetViews().CloseButton.Get()->GetGameObject().ActiveSelf(); }, 400));
    EXPECT_EQ(button.granted, 0) << "the reward waits for the close";
    EXPECT_EQ(Text(ad.GetViews().Countdown), "Reward earned");
    test::FrameShot(*engine, "stand_in_ad_close.png");
    Press(ad, StandInAdPopup::CloseButtonId);
    ASSERT_TRUE(TickUntil([&] { return button.granted == 1; }, 60));
    // The id is not a constant the test could name, so only its length is compared.
    EXPECT_EQ(button.impression.size(), 36u) << button.impression;
    EXPECT_EQ(Ads().RewardedAdsShown(), 1);
    // The grant and the removal of the popup are awaited separately, since the popup may still be
    // there when the reward arrives.
    EXPECT_TRUE(TickUntil([&] { return test::FrameworkPopupProbe::Open<StandInAdPopup>(*root) == nullptr; }, 120));
}

}  // namespace
}  // namespace parlor
