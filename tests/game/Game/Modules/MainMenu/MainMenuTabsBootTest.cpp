/*
 * Drives the main menu's bottom bar and the pages behind its tabs in a booted game: which tabs are
 * offered, when a switch is allowed and reported, how long a page lives, and what the shop,
 * daily-goals and introduction parts show. Taps go through the real buttons, found by automation
 * id, and results are read from the widgets, the screen signals, the analytics records and the
 * saved model. Several tests edit the live config or model, after which the menu or page has to be
 * reopened or refreshed to take the change in. Pages load over some frames, so the number of ticks
 * after a tap is part of a test's meaning: none catches a page still loading, and enough lets it
 * appear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Tutorial/ITutorialWidget.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEWinLevelGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsEventModelContainer.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarButtonWidget.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarComingSoonButtonWidget.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarWidget.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreenPresenter.h"
#include "Game/Modules/MainMenu/Tabs/DailyGoalsMainMenuWidget.h"
#include "Game/Modules/MainMenu/Tabs/MainMenuTabTemplates.h"
#include "Game/Modules/MainMenu/Tabs/MainMenuTutorialWidget.h"
#include "Game/Modules/MainMenu/Tabs/ShopPageLayoutWidget.h"
#include "Game/Modules/MainMenu/Tabs/StarGalleryMainMenuTabWidget.h"
#include "Game/Modules/Shop/GameShopService.h"
#include "Game/Modules/Shop/ShopPageLayoutConfig.h"
#include "Game/Modules/Shop/ShopPageSectionConfig.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/AnalyticsService/ScreenTouchSignals.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/PersonalEventsService/PersonalEventsService.h"
#include "Services/TimerService/ITimerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Components/BlimpHandle.h"
#include "Ui/Components/BlimpTextManager.h"
#include "engine/ui/RectTransform.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidget.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/Shop/ShopProductWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/StartMinigamePopup.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderSystem.h"
#include "support/AnalyticsJournal.h"
#include "support/FixtureGameTest.h"
#include "support/FrameworkPopupProbe.h"
#include "support/PlayScriptSaves.h"

namespace parlor {
namespace {

using Tabs = std::vector<BottomBarTabs>;

// Counts the tutorial lock as a page takes and gives it back.
class CountingTutorialWidget final : public ITutorialWidget {
public:
    ContextBase* Context() const override { return nullptr; }
    TutorialView* View() const override { return nullptr; }
    void DoTutorialStep() override {}
    engine::Task<void> TryActivateHandlerTutorial() override { return engine::Task<void>::CompletedTask(); }
    bool GetDataForTutorial(const std::string&, TutorialPopUpItemConfigScriptable::Ptr&) const override { return false; }
    bool IsUiClickAllowed() const override { return true; }
    void OnPassedTutorial(TutorialHandlerBaseExt&) override {}
    // Counts calls without locking anything. A page behaves when the two counters are equal once
    // it is gone.
    void AcquireTutorialLock() override { ++acquired; }
    void ReleaseTutorialLock() override { ++released; }
    int acquired = 0;
    int released = 0;
};

// The booted game's main menu with its bottom bar, from the save of a player with nine
// table-sort wins, who takes part in a daily-goals event.
class MainMenuTabsBootTest : public test::FixtureGameTest {
protected:
    // The save goes in before Build, as the boot reads it. The gallery flag is set after the boot,
    // on the running game's own config, and takes effect through Reopen. The signals are connected
    // last, so the recorded ids do not include those of the boot or of that reopening.
    void Boot(bool galleryTab = false) {
        test::InstallPlayScriptSave("table_sort_nine_won.json", data.Root());
        Build();
        test::FixtureMiniGame::Register(*engine);
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        if (galleryTab) {
            Find<ConfigService>().GetConfigSingleton<StartGameConfig>()->ShowStarGalleryMainMenuTab = true;
            Reopen();
        }
        shown = ScreenTouchSignals::Shown().Connect([this](const std::string& id) {
            if (IsTabScreenId(id)) shownIds.push_back(id);
        });
        hidden = ScreenTouchSignals::Hidden().Connect([this](const std::string& id) {
            if (IsTabScreenId(id)) hiddenIds.push_back(id);
        });
    }
    // The tabs' ids, not the screens' own.
    static bool IsTabScreenId(const std::string& id) {
        for (BottomBarTabs tab : {BottomBarTabs::Main, BottomBarTabs::Shop, BottomBarTabs::DailyGoals, BottomBarTabs::StarGallery,
                                  BottomBarTabs::ComingSoon})
            if (id == BottomBarWidget::GetTabScreenId(tab)) return true;
        return false;
    }
    // Null while another window is on top or the menu is not shown, which makes it usable as a
    // wait condition.
    MultiGameplayMainMenuScreen* Menu() {
        MultiGameplayMainMenuScreen* menu = nullptr;
        Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
        return menu && menu->IsShown() ? menu : nullptr;
    }
    // Dereferences the menu without a check, so it may be called only while the menu is the shown
    // top window.
    BottomBarWidget& Bar() { return *Menu()->BottomBar(); }
    // Builds a new menu from the current config and model. The old one gets thirty frames to close
    // before the new presenter opens, and pointers into the old menu must not be used afterwards.
    // The check inside is an EXPECT because gtest's ASSERT macros need a function returning void.
    std::shared_ptr<MultiGameplayMainMenuScreenPresenter> Reopen() {
        auto& screens = Find<IUiManagerService>();
        screens.CloseAllWindows();
        Tick(30);
        auto presenter = std::make_shared<MultiGameplayMainMenuScreenPresenter>(Context());
        screens.OpenScreen(ScreenIds::MainMenu, presenter);
        EXPECT_TRUE(TickUntil([this] { return Menu() != nullptr; }));
        Tick(10);
        return presenter;
    }
    // A tap on the tab's button as the button's own click delivers it.
    void Tap(BottomBarTabs tab) {
        // The tab buttons share one id and differ by the runtime sub-id, which holds the tab's
        // name. Inactive buttons are searched too, and finding none fails the test instead of
        // passing over the tap silently.
        for (auto* id : Menu()->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>(true))
            if (id->Id().Id == BottomBarButtonWidget::ButtonId && id->RuntimeSubId() == BottomBarTabName(tab)) {
                id->GetGameObject().GetComponent<UiButton>()->Button()->Click();
                return;
            }
        ADD_FAILURE() << "no button for the tab " << BottomBarTabName(tab);
    }
    Tabs TabsOnBar() {
        Tabs tabs;
        for (BottomBarButtonWidget* button : Bar().Tabs()) tabs.push_back(button->Tab());
        return tabs;
    }
    // Text of the newest floating note, or an empty string when there is no manager or no note.
    std::string LastBlimp() {
        BlimpTextManager* blimps = BlimpTextManager::Instance();
        return blimps && !blimps->Handles().empty() ? blimps->Handles().back()->LocalizedString : std::string();
    }
    template <class TPage>
    TPage* Page() {
        // A page just left can still hang in the hierarchy with its destruction requested. Such a
        // page is skipped, so null means that no living page of this type exists.
        for (TPage* page : Menu()->GetGameObject().GetComponentsInChildren<TPage>(true))
            if (!page->GetGameObject().IsDestroyRequested()) return page;
        return nullptr;
    }
    // The twenty frames let the page load and fill. The result is null when the tap was refused,
    // as it is for a player out of the event.
    DailyGoalsMainMenuWidget* OpenGoals() {
        Tap(BottomBarTabs::DailyGoals);
        Tick(20);
        return Page<DailyGoalsMainMenuWidget>();
    }
    bool IsParticipating() {
        // The provider demands somewhere to put the event data; here the answer alone matters.
        std::optional<PersonalEventData> eventData;
        return Context().GetService<DGEDataProvider>().IsParticipating(eventData);
    }
    // Every entry shown, in order.
    std::vector<DailyGoalsEntryWidget*> ShownEntries(DailyGoalsMainMenuWidget& page) {
        std::vector<DailyGoalsEntryWidget*> shownEntries;
        for (DailyGoalsEntryWidget* entry : page.Entries())
            if (entry->GetGameObject().ActiveSelf()) shownEntries.push_back(entry);
        return shownEntries;
    }
    // A reference into the live model: what a test adds or erases here is what the next refresh of
    // the page sees.
    std::vector<DGEActiveGoalData>& GoalStates() {
        return Find<IModelContainerService>().GetContainer<DailyGoalsEventModelContainer>()->GoalsModel.GoalStates;
    }
    // The player leaves every personal event, as if the events had ended.
    void EndTheEvent() {
        // Takes away the participation but leaves the goal states, which live in another
        // container.
        Find<IModelContainerService>().GetContainer<GameMetaModelContainer>()->PersonalEventsModel.ParticipatingEvents.clear();
        ASSERT_FALSE(IsParticipating());
    }
    // Drops the first goal that is not the unique one, so the unique slot stays filled and the
    // list gets shorter by one. It returns straight after the erase, which invalidates the
    // iterator.
    void RemoveAListedGoal() {
        DGEDataProvider& provider = Context().GetService<DGEDataProvider>();
        std::vector<DGEActiveGoalData>& goals = GoalStates();
        for (auto it = goals.begin(); it != goals.end(); ++it)
            if (provider.GetGoalConfig(*it).BucketType != DGEBucketType::Unique) {
                goals.erase(it);
                return;
            }
    }

    // Tab ids in the order the signals raised them. A test clears them before the action it wants
    // to observe.
    std::vector<std::string> shownIds, hiddenIds;
    // Held by the fixture, whose lists the connected handlers write to.
    engine::Connection shown, hidden;
};

// With the gallery tab off, the gallery and coming-soon buttons leave the bar and are hidden.
TEST_F(MainMenuTabsBootTest, TheGalleryFlagDecidesWhichTabsStayOnTheBar) {
    Boot();
    struct Case {
        bool gallery;
        Tabs tabs;
    };
    for (const Case& c : {Case{false, {BottomBarTabs::Shop, BottomBarTabs::Main, BottomBarTabs::DailyGoals}},
                          Case{true,
                               {BottomBarTabs::Shop, BottomBarTabs::Main, BottomBarTabs::DailyGoals, BottomBarTabs::StarGallery,
                                BottomBarTabs::ComingSoon}}}) {
        SCOPED_TRACE(c.gallery);
        Find<ConfigService>().GetConfigSingleton<StartGameConfig>()->ShowStarGalleryMainMenuTab = c.gallery;
        // The bar picks its tabs when the menu is made, so a changed flag needs a new menu.
        Reopen();
        EXPECT_EQ(TabsOnBar(), c.tabs);
        for (BottomBarTabs tab : {BottomBarTabs::StarGallery, BottomBarTabs::ComingSoon}) {
            // A button taken off the bar still exists as an inactive object, so the search
            // includes inactive ones and reads their own active flag.
            bool active = false;
            for (auto* button : Menu()->GetGameObject().GetComponentsInChildren<BottomBarButtonWidget>(true))
                if (button->Tab() == tab) active = button->GetGameObject().ActiveSelf();
            EXPECT_EQ(active, c.gallery) << BottomBarTabName(tab);
        }
        EXPECT_EQ(Bar().CurrentTab(), BottomBarTabs::Main);
    }
}

// The bar's set-up goes to Main once, quietly; then each switch is reported and tracked, and a
// tap on the current tab does nothing at all.
TEST_F(MainMenuTabsBootTest, SwitchesAreReportedAndTheCurrentTabIgnoresItsButton) {
    Boot();
    // The boot's own set-up has already been recorded, so the reopening is judged by the
    // difference: exactly one more.
    const std::size_t before = Records("MainMenuInteracted").size();
    Reopen();
    std::vector<nlohmann::json> records = Records("MainMenuInteracted");
    ASSERT_EQ(records.size(), before + 1);
    EXPECT_EQ(records.back().value("to_tab", ""), "Main");
    // The first selection comes from no tab, and the field is then left out rather than written
    // empty.
    EXPECT_FALSE(records.back().contains("from_tab"));
    EXPECT_EQ(records.back().value("interaction", ""), "SwitchedTab");
    EXPECT_TRUE(shownIds.empty() && hiddenIds.empty()) << "the set-up raises no screen signal";

    // Each step starts from the tab the previous one ended on, so their order matters.
    struct Step {
        BottomBarTabs tap;
        BottomBarTabs current;
        std::vector<std::string> shown, hidden;
        const char* fromTab;  // null: no record
    };
    // Main raises no tab signal of its own. Main to Shop shows the shop and hides nothing, Shop to
    // DailyGoals does both, and DailyGoals to Main hides the goals and shows nothing. The two taps
    // on the current tab expect empty lists and no record.
    for (const Step& s : {Step{BottomBarTabs::Main, BottomBarTabs::Main, {}, {}, nullptr},
                          Step{BottomBarTabs::Shop, BottomBarTabs::Shop, {"MainMenuShop"}, {}, "Main"},
                          Step{BottomBarTabs::Shop, BottomBarTabs::Shop, {}, {}, nullptr},
                          Step{BottomBarTabs::DailyGoals, BottomBarTabs::DailyGoals, {"MainMenuDailyGoals"}, {"MainMenuShop"}, "Shop"},
                          Step{BottomBarTabs::Main, BottomBarTabs::Main, {}, {"MainMenuDailyGoals"}, "DailyGoals"}}) {
        SCOPED_TRACE(BottomBarTabName(s.tap));
        shownIds.clear();
        hiddenIds.clear();
        // Counted before the tap, so the tap is held to one new record, or to none when fromTab is
        // null.
        const std::size_t count = Records("MainMenuInteracted").size();
        Tap(s.tap);
        Tick(5);
        EXPECT_EQ(Bar().CurrentTab(), s.current);
        EXPECT_EQ(shownIds, s.shown);
        EXPECT_EQ(hiddenIds, s.hidden);
        records = Records("MainMenuInteracted");
        ASSERT_EQ(records.size(), count + (s.fromTab ? 1 : 0));
        if (s.fromTab) {
            EXPECT_EQ(records.back().value("from_tab", ""), s.fromTab);
            EXPECT_EQ(records.back().value("to_tab", ""), BottomBarTabName(s.tap));
        }
    }
}

// Blocked input, a daily-goals event the player is out of and the coming-soon tab keep the tab.
TEST_F(MainMenuTabsBootTest, TabsThatCannotOpenKeepTheCurrentTab) {
    Boot(true);
    // The bar asks this function on a tap; an answer of true stands for a level start in progress.
    Bar().SetInputBlockedQuery([] { return true; });
    Tap(BottomBarTabs::Shop);
    EXPECT_EQ(Bar().CurrentTab(), BottomBarTabs::Main) << "a level start under way";
    // An empty function lifts the block, so the refusals that follow have causes of their own.
    Bar().SetInputBlockedQuery({});

    // Each note floats from above the bar, clear of the tabs' labels (window pixels, y down).
    const auto noteClearsTheBar = [this] {
        BlimpTextManager* blimps = BlimpTextManager::Instance();
        engine::RectTransform* note = blimps && !blimps->Handles().empty() ? blimps->Handles().back()->ReferenceTransform.Get() : nullptr;
        // No note counts as a failure, so the check cannot pass merely because nothing was shown.
        if (!note) return false;
        // With y growing downwards, the smallest corner y is the bar's top edge. If that is 1800,
        // a note centred at 1700 is clear of the bar and one at 1850 is not.
        const auto barTop = std::ranges::min(Bar().GetGameObject().EnsureRectTransform()->GetWorldCorners(),
                                             {}, [](const engine::Vector2& c) { return c.y; }).y;
        return note->TransformPoint(engine::Vector3(note->GetRect().Center())).y < barTop;
    };
    Tap(BottomBarTabs::ComingSoon);
    EXPECT_EQ(LastBlimp(), BottomBarComingSoonButtonWidget::ComingSoonText);
    EXPECT_TRUE(noteClearsTheBar());
    EXPECT_EQ(Bar().CurrentTab(), BottomBarTabs::Main);

    // Done after the coming-soon check, so the second note can come only from the goals tab
    // refusing a player who is out of the event.
    EndTheEvent();
    Tap(BottomBarTabs::DailyGoals);
    EXPECT_EQ(LastBlimp(), "Available Soon!");
    EXPECT_TRUE(noteClearsTheBar());
    EXPECT_EQ(Bar().CurrentTab(), BottomBarTabs::Main);
}

// A page exists only while its tab is current; one left while it loaded is never made.
TEST_F(MainMenuTabsBootTest, APageLivesOnlyWhileItsTabIsCurrent) {
    Boot(true);
    // No frame passes between the two taps, so the shop is left while its template is still
    // loading. The load must notice this when it finishes and make nothing.
    Tap(BottomBarTabs::Shop);
    Tap(BottomBarTabs::Main);
    Tick(30);
    EXPECT_EQ(Page<ShopPageLayoutWidget>(), nullptr) << "left before its template loaded";
    // Shop is selected twice before its first load can finish. If both loads completed, two pages
    // would appear, so the count below includes inactive ones and must be exactly 1.
    Tap(BottomBarTabs::Shop);
    Tap(BottomBarTabs::Main);
    Tap(BottomBarTabs::Shop);
    Tick(30);
    EXPECT_EQ(Menu()->GetGameObject().GetComponentsInChildren<ShopPageLayoutWidget>(true).size(), 1u)
        << "a reselection while loading makes one page";

    // The round starts on Shop and ends there, so its page has to vanish at the first step and be
    // made anew at the last. Thirty frames cover both the loading of the new page and the removal
    // of the old one.
    for (BottomBarTabs tab : {BottomBarTabs::DailyGoals, BottomBarTabs::StarGallery, BottomBarTabs::Shop}) {
        SCOPED_TRACE(BottomBarTabName(tab));
        Tap(tab);
        Tick(30);
        EXPECT_EQ(Page<ShopPageLayoutWidget>() != nullptr, tab == BottomBarTabs::Shop);
        EXPECT_EQ(Page<DailyGoalsMainMenuWidget>() != nullptr, tab == BottomBarTabs::DailyGoals);
        EXPECT_EQ(Page<StarGalleryMainMenuTabWidget>() != nullptr, tab == BottomBarTabs::StarGallery);
    }
    // The menu's coins counter opens the shop tab too.
    Tap(BottomBarTabs::Main);
    Menu()->CoinsWidget()->CoinsShopButton()->Button()->Click();
    // Asked without a tick in between: the current tab changes within the click, while the page
    // itself may follow later.
    EXPECT_EQ(Bar().CurrentTab(), BottomBarTabs::Shop);
}

// The shop page shows every product of the layout once, in order, with a counter that opens
// nothing; a product listed twice is reported and still shows once.
TEST_F(MainMenuTabsBootTest, TheShopPageListsTheLayoutsProductsOnceInOrder) {
    Boot();
    auto& configs = Find<ConfigService>();
    ShopPageLayoutConfig& layout = *configs.GetConfigSingleton<ShopPageLayoutConfig>();
    std::vector<std::string> expected;
    // Collected before the duplicate is added below, so both cases are measured against the same
    // list.
    for (const ShopProductConfig* product : layout.GetAllProducts(&configs)) expected.push_back(product->SkuId);
    ASSERT_GE(expected.size(), 2u);
    // A reference to the live section, so the product appended below becomes part of the layout
    // that the next page reads.
    ShopPageSectionConfig& first = *layout.Sections.front().Get(&configs);
    struct Case {
        bool listedTwice;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.listedTwice);
        // The repeat goes to the end of the section: products A and B become A, B, A, and the page
        // must still show A, B.
        if (c.listedTwice) first.Products.push_back(first.Products.front());
        // Created before the tap, so it catches what is logged while the page is built. Each case
        // has its own capture, and the first must stay free of the message.
        engine::ConsoleCapture console;
        Tap(BottomBarTabs::Shop);
        Tick(30);
        ShopPageLayoutWidget* page = Page<ShopPageLayoutWidget>();
        ASSERT_NE(page, nullptr);
        std::vector<std::string> skus;
        // A card's product is read from the sub-id of its buy button, which ties the order of the
        // cards to what each would actually buy.
        for (ShopProductWidget* card : page->ProductViews())
            for (auto* id : card->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>(true))
                if (id->Id().Id == MetaWidgetTemplates::ShopBuyButtonId) skus.push_back(id->RuntimeSubId());
        EXPECT_EQ(skus, expected);
        EXPECT_EQ(console.Contains("more than once"), c.listedTwice);
        // This coins counter already sits on the shop page, so its button has nowhere to lead and
        // must not react.
        EXPECT_FALSE(page->GetViews().CoinsWidget->CoinsShopButton()->Button()->Interactable());
        // Going back to Main ends this page; the second case would otherwise not build a new one
        // from the changed layout.
        Tap(BottomBarTabs::Main);
        Tick(5);
    }
}

// A product bought while the page shows fills the reward fly-in with its rewards; nothing flies
// before the shop says the animation may start.
TEST_F(MainMenuTabsBootTest, ABoughtProductsRewardsFlyOnlyWhenTheShopSaysSo) {
    Boot();
    Tap(BottomBarTabs::Shop);
    Tick(30);
    ShopPageLayoutWidget* page = Page<ShopPageLayoutWidget>();
    ASSERT_NE(page, nullptr);
    RewardSequenceWidget& rewards = *page->GetViews().RewardSequence.Get();
    auto& configs = Find<ConfigService>();
    const ShopProductConfig& product = *configs.GetConfigSingleton<ShopPageLayoutConfig>()->GetAllProducts(&configs).front();
    GameShopService& shop = Find<GameShopService>();
    // Raises the shop's signal directly, without a purchase. The rewards are checked with no tick
    // in between, so the page must take them over inside the handler.
    shop.ProductPurchased().Emit(product);
    ASSERT_NE(rewards.Params(), nullptr);
    ASSERT_EQ(rewards.Params()->Rewards.Count(), product.Rewards.Count());
    EXPECT_EQ(rewards.Params()->Rewards[0].Amount, product.Rewards[0].Amount);
    // Thirty idle frames show that the fly-in really waits for the second signal and is not just
    // slow to start.
    Tick(30);
    EXPECT_EQ(rewards.CoinEmissionCount(), 0) << "no fly-in yet";
    // The same product as before: this signal releases the rewards that the first one laid ready.
    shop.RewardAnimationReady().Emit(product);
    Tick(30);
    EXPECT_GT(rewards.CoinEmissionCount(), 0);
}

// The unique goal has its slot, the others follow in order with sub-ids; a shorter refresh only
// hides entries; a one-game goal opens its start popup.
TEST_F(MainMenuTabsBootTest, TheGoalsPageListsTheGoalsAndOpensAOneGameGoalsStartPopup) {
    Boot();
    ASSERT_TRUE(IsParticipating());
    DailyGoalsMainMenuWidget* page = OpenGoals();
    ASSERT_NE(page, nullptr);
    DGEDataProvider& provider = Context().GetService<DGEDataProvider>();
    std::vector<DGEActiveGoalData> sorted = provider.GetSortedGoals();
    // One unique goal and at least two others are needed, otherwise neither the order nor the
    // shorter list below would prove anything.
    ASSERT_GE(sorted.size(), 3u);
    ASSERT_EQ(provider.GetGoalConfig(sorted.front()).BucketType, DGEBucketType::Unique);
    ASSERT_NE(page->UniqueEntry(), nullptr);
    EXPECT_TRUE(page->UniqueEntry()->GetGameObject().ActiveSelf());
    EXPECT_EQ(page->UniqueEntry()->Config()->Id(), sorted.front().Config.Id());
    std::vector<DailyGoalsEntryWidget*> entries = ShownEntries(*page);
    // The first sorted goal sits in its own slot, so the list starts at the second: entry 0 shows
    // sorted[1] and has the sub-id "0", entry 1 shows sorted[2], and so on.
    ASSERT_EQ(entries.size(), sorted.size() - 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->Config()->Id(), sorted[i + 1].Config.Id());
        EXPECT_EQ(entries[i]->GetViews().AutomationId->RuntimeSubId(), std::to_string(i));
    }
    EXPECT_FALSE(page->GetViews().RefreshTimerText->GetText().empty());
    EXPECT_FALSE(page->GetViews().EventNotRunningText->GetGameObject().ActiveSelf());

    for (DailyGoalsEntryWidget* entry : entries) {
        // The cast gives null for goals that are not about winning levels. A win goal open to any
        // mini game names no single game either, so neither kind may open the popup.
        const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(entry->Config()->Goal.get());
        const bool opens = win && !win->AnyMinigame;
        SCOPED_TRACE(entry->GetViews().AutomationId->RuntimeSubId());
        page->EntryClicked(*entry);
        Tick(30);
        StartMinigamePopup* popup = test::FrameworkPopupProbe::Open<StartMinigamePopup>(Menu()->GetGameObject());
        EXPECT_EQ(popup != nullptr, opens);
        if (popup) {
            EXPECT_EQ(popup->Params()->MiniGameType, win->MinigameType);
            // The popup is closed and given sixty frames to go, so the probe for the next entry
            // cannot find this one.
            popup->GetViews().CloseButton->Button()->Click();
            Tick(60);
        }
    }

    // Entries are kept for reuse. With 4 made and one goal removed, the refresh must leave 4
    // entries of which 3 are shown.
    const std::size_t made = page->Entries().size();
    RemoveAListedGoal();
    page->RefreshGoals();
    Tick(10);
    EXPECT_EQ(page->Entries().size(), made) << "surplus entries stay, hidden";
    EXPECT_EQ(ShownEntries(*page).size(), made - 1);
}

// Every showing of the goals page during a run reports the goals in the page's order; without a
// run it reports nothing.
TEST_F(MainMenuTabsBootTest, ShowingTheGoalsPageReportsTheRunsGoalStatesEachTime) {
    Boot();
    ASSERT_TRUE(IsParticipating());
    ASSERT_NE(OpenGoals(), nullptr);
    DGEDataProvider& provider = Context().GetService<DGEDataProvider>();
    const std::vector<DGEActiveGoalData> sorted = provider.GetSortedGoals();
    std::vector<nlohmann::json> records = Records("DailyGoalsScreenOpened");
    // Exactly one record from one opening: filling the page must not report it a second time.
    ASSERT_EQ(records.size(), 1u);
    const nlohmann::json& record = records[0];
    // Compared in size before the loop, which reads the record by the index of the sorted goals.
    ASSERT_EQ(record["goal_states"].size(), sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const DGEGoalConfig& config = provider.GetGoalConfig(sorted[i]);
        EXPECT_EQ(record["goal_states"][i]["goal_config_id"], config.Id().ToString('D'));
        EXPECT_EQ(record["goal_states"][i]["target_count"], provider.GetGoalTarget(config));
        EXPECT_EQ(record["goal_states"][i]["state"], sorted[i].IsComplete() ? "Complete" : "Incomplete");
    }
    EXPECT_EQ(record["total_count"], sorted.size());
    // Checked as a sum, so the test does not depend on how many goals the save has completed.
    EXPECT_EQ(record["complete_count"].get<std::size_t>() + record["incomplete_count"].get<std::size_t>(), sorted.size());

    // Returning to the tab makes a new page, and this second showing must be reported again
    // although no goal has changed.
    Tap(BottomBarTabs::Main);
    Tick(5);
    OpenGoals();
    EXPECT_EQ(Records("DailyGoalsScreenOpened").size(), 2u);

    // Once out of the event, the player's tap on the goals tab is refused, so OpenGoals shows no
    // page and the count stays at 2.
    EndTheEvent();
    Tap(BottomBarTabs::Main);
    Tick(5);
    OpenGoals();
    EXPECT_EQ(Records("DailyGoalsScreenOpened").size(), 2u) << "no run, no record";
}

// The countdown is started once; at the event's end it reads "0s" and the page shows the
// not-running message.
TEST_F(MainMenuTabsBootTest, TheCountdownRunsOnceAndTheEventsEndShowsTheNotRunningMessage) {
    Boot();
    DailyGoalsMainMenuWidget* page = OpenGoals();
    ASSERT_NE(page, nullptr);
    ITimerService& timers = Context().GetService<ITimerService>();
    // The handle's identity is kept: a restarted timer would come back under the same id with
    // another handle.
    const auto running = timers.GetTimerHandle(DailyGoalsMainMenuWidget::TimerId);
    ASSERT_NE(running, nullptr);
    page->Refresh();
    page->RefreshTimer();
    EXPECT_EQ(timers.GetTimerHandle(DailyGoalsMainMenuWidget::TimerId), running) << "a running countdown is not restarted";

    // The participation has to end before the timer does, because the refresh at the countdown's
    // end asks whether the player is still in the event.
    EndTheEvent();
    // Ends the countdown at once instead of ticking through its remaining time.
    timers.CompleteTimerImmediately(DailyGoalsMainMenuWidget::TimerId);
    Tick(10);
    ASSERT_FALSE(IsParticipating()) << "the save's goals stay, so no new event starts";
    EXPECT_EQ(page->GetViews().RefreshTimerText->GetText(), "0s");
    EXPECT_TRUE(page->GetViews().EventNotRunningText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ShownEntries(*page).empty());
    EXPECT_FALSE(page->UniqueEntry()->GetGameObject().ActiveSelf());
}

// An event without a unique goal leaves the slot empty and lists every goal; the tutorial lock
// is given back by every refresh, a superseded one and one cut short by the page's end included.
TEST_F(MainMenuTabsBootTest, AnEventWithoutAUniqueGoalListsAllItsGoalsAndTheLockIsAlwaysReleased) {
    Boot();
    DailyGoalsMainMenuWidget* page = OpenGoals();
    ASSERT_NE(page, nullptr);
    // The page gets a pointer to this local. The test leaves the goals tab and ticks before it
    // returns, so the page ends while the lock still exists.
    CountingTutorialWidget lock;
    // Set after the page's first refresh, which is therefore not counted below.
    page->SetTutorialWidget(&lock);
    DGEDataProvider& provider = Context().GetService<DGEDataProvider>();
    // The provider hands out the config as const, but the test needs the very object the page will
    // read, so it changes the bucket in place.
    DGEGoalConfig& unique = const_cast<DGEGoalConfig&>(provider.GetGoalConfig(provider.GetSortedGoals().front()));
    unique.BucketType = DGEBucketType::General;
    engine::ConsoleCapture console;
    page->RefreshGoals();
    Tick(10);
    EXPECT_FALSE(page->UniqueEntry()->GetGameObject().ActiveSelf());
    // The former unique goal is now listed like the others, so the list is as long as the sorted
    // goals, without the usual minus one.
    EXPECT_EQ(ShownEntries(*page).size(), provider.GetSortedGoals().size());
    EXPECT_TRUE(console.Contains(DailyGoalsMainMenuWidget::NoUniqueGoalMessage));
    // A missing unique goal is reported on the console but does not count as a failed refresh.
    EXPECT_EQ(page->FailedRefreshes(), 0);
    // Put back so that the refreshes below work with a unique goal again.
    unique.BucketType = DGEBucketType::Unique;

    // Called twice without a tick between, so the second refresh overtakes the first while it may
    // still be running; both must give the lock back.
    page->RefreshGoals();
    page->RefreshGoals();
    Tick(10);
    GoalStates().push_back(GoalStates().back());
    page->RefreshGoals();  // makes one more entry: still loading below
    Tap(BottomBarTabs::Main);
    Tick(10);
    // One refresh without a unique goal, two in a row and one cut short by leaving the page make 1
    // + 2 + 1 = 4. Each takes the lock once, and each must return it.
    EXPECT_EQ(lock.acquired, 4);
    EXPECT_EQ(lock.released, lock.acquired);
}

// The daily-goals introduction shows once, and only to a player in the event.
TEST_F(MainMenuTabsBootTest, TheDailyGoalsIntroductionShowsOnceWhileInTheEvent) {
    Boot();
    // Fetches the container on every call, so it reads the current save and can serve as a wait
    // condition.
    auto viewed = [this] {
        auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
        return meta->TutorialModel.ViewedTutorialKeys.count(MainMenuTutorialWidget::DailyGoalsIntroType) > 0;
    };
    auto started = [this] {
        int count = 0;
        // Work queued for the main thread and then the analytics buffer are pushed out first; the
        // journal read below would otherwise lack the latest events.
        MainThreadHelper::Instance().Update();
        Find<AnalyticsService>().Flush();
        for (const nlohmann::json& event : ::parlor::test::JournalEvents(data.Root(), "TutorialStarted"))
            count += event["record"].value("tutorial_type", "") == MainMenuTutorialWidget::DailyGoalsIntroType;
        return count;
    };
    // The test taps nothing: the introduction must start and finish by itself once the menu is
    // open.
    EXPECT_TRUE(TickUntil([&] { return viewed(); }, 400));
    EXPECT_EQ(started(), 1);
    Reopen();
    Tick(60);
    EXPECT_EQ(started(), 1) << "never again once completed";

    auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
    // The viewed mark is erased again, so being out of the event is the one reason left for the
    // introduction to stay away.
    meta->TutorialModel.ViewedTutorialKeys.erase(MainMenuTutorialWidget::DailyGoalsIntroType);
    EndTheEvent();
    Reopen();
    Tick(60);
    ASSERT_FALSE(IsParticipating());
    EXPECT_EQ(started(), 1) << "a player out of the event never sees it";
}

// The introduction's note belongs to the menu: a pop-up opened while it shows is drawn over it.
TEST_F(MainMenuTabsBootTest, APopUpOpenedDuringTheDailyGoalsIntroductionIsDrawnOverIt) {
    Boot();
    TutorialView* view = Menu()->MenuTutorial()->View();
    ASSERT_NE(view, nullptr);
    engine::GameObject* bubble = view->Bubble();
    // The view and its bubble exist before the note is shown, so the test waits for the bubble to
    // become active.
    ASSERT_TRUE(TickUntil([&] { return bubble->ActiveInHierarchy(); }, 120));
    for (auto* id : Menu()->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>(true))
        if (id->Id().Id == MultiGameplayMainMenuScreen::SettingsButtonId) id->GetGameObject().GetComponent<UiButton>()->Button()->Click();
    ASSERT_TRUE(TickUntil([this] { return Find<IUiManagerService>().IsWindowOpen(ScreenIds::MainMenuSettingsPopUp); }, 30));
    // Kept to a few frames, because the note disappears by itself and has to be still visible for
    // the comparison.
    Tick(5);
    UiScreen* popUp = Find<IUiManagerService>().TopWindow();
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(bubble->ActiveInHierarchy()) << "still in its few seconds";

    // Back to front: the note's text comes before every picture of the pop-up.
    struct Order final : engine::UiRenderSystem::Visitor {
        // Graphics are visited in drawing order, so a place in this list tells what lies over
        // what: a later entry covers an earlier one.
        void OnGraphic(engine::Graphic& graphic, const engine::UiRenderSystem::GraphicState&) override { drawn.push_back(&graphic); }
        std::vector<engine::Graphic*> drawn;
    } order;
    engine::UiRenderSystem::Walk(*engine, order);
    const auto note = std::find(order.drawn.begin(), order.drawn.end(), view->BubbleText());
    // Finds the pop-up's backmost graphic. If the note comes before that one, it comes before all
    // the others of the pop-up too.
    const auto firstOfPopUp = std::find_if(order.drawn.begin(), order.drawn.end(), [&](engine::Graphic* graphic) {
        return graphic->GetGameObject().IsChildOf(popUp->GetGameObject());
    });
    // Both must be found first: a missing graphic would yield the end position, and the distances
    // would then compare nothing real.
    ASSERT_NE(note, order.drawn.end());
    ASSERT_NE(firstOfPopUp, order.drawn.end());
    EXPECT_LT(std::distance(order.drawn.begin(), note), std::distance(order.drawn.begin(), firstOfPopUp));
}

}  // namespace
}  // namespace parlor
