/*
 * Builds the main menu's object trees in code: three tab pages, the bottom bar and the step
 * tutorial. Register stores the page builders under GUID keys, and the bar's tabs carry the same
 * GUIDs, so pages are made from the registry and not by the bar itself. The shop and goals
 * builders lay out their objects first, collect them in a local Views struct and hand it to the
 * page's widget at the end. Nested templates come from the root engine's registry. Positions are
 * fixed numbers that depend on each other, so moving or resizing one box can make it overlap its
 * neighbour.
 */
#include "Game/Modules/MainMenu/Tabs/MainMenuTabTemplates.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Core/Tutorial/Steps/TutorialStepCollection.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarComingSoonButtonWidget.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarDailyGoalsButtonWidget.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarHomeButtonWidget.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarShopButtonWidget.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarStarGalleryButtonWidget.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarWidget.h"
#include "Game/Modules/MainMenu/Tabs/DailyGoalsMainMenuWidget.h"
#include "Game/Modules/MainMenu/Tabs/MainMenuTutorialWidget.h"
#include "Game/Modules/MainMenu/Tabs/ShopPageLayoutWidget.h"
#include "Game/Modules/MainMenu/Tabs/StarGalleryMainMenuTabWidget.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/DailyGoals/DailyGoalsWidgetTemplates.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/ReferenceFrameFitter.h"
#include "Ui/Components/StarGallery/StarGalleryContentTemplates.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

using engine::Color;
using engine::GameObject;

constexpr Color PageBack{0.2f, 0.22f, 0.33f, 1};
constexpr Color TabBack{0.3f, 0.33f, 0.5f, 1};
constexpr Color TabSelected{0.95f, 0.75f, 0.3f, 1};
// The bar's width depends on this: five tabs of 200 and four gaps of 14 take 1056 of its 1080
// units.
constexpr engine::Vector2 TabSize{200, 170};

// The page's background on `root`; its title on `content`, the root itself unless given.
GameObject& PageRoot(GameObject& root, const char* title, float titleY = -70, GameObject* content = nullptr) {
    engine::RectTransform* rect = root.EnsureRectTransform();
    rect->StretchToParent();
    auto* back = root.AddComponent<engine::Image>();
    back->SetColor(PageBack);
    GameObject* heading = PopUpLayout::Box(content ? *content : root, "Title", {0, titleY}, {900, 100});
    // Anchored to the parent's top centre, so titleY counts down from the top edge: -70 with a
    // height of 100 covers -20 to -120.
    heading->GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    engine::Text* text = heading->AddComponent<engine::Text>();
    text->SetText(title);
    text->SetFontSize(64);
    text->SetBold(true);
    text->SetAlignment(engine::TextAlign::MiddleCenter);
    text->SetColor({1, 1, 1, 1});
    text->SetRaycastTarget(false);
    return root;
}

// Places a box by its centre, measured down from the parent's top edge. A box at y -800 with
// height 980 covers -310 to -1290.
GameObject* TopBox(GameObject& parent, const char* name, float y, engine::Vector2 size) {
    GameObject* box = PopUpLayout::Box(parent, name, {0, y}, size);
    box->GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    return box;
}

// The box is 900 by 70 whatever the font size, so at y -160 the label covers -125 to -195. It
// takes no taps, leaving them to whatever lies behind it.
engine::Text* TopLabel(GameObject& parent, const char* name, float fontSize, float y, const char* text) {
    engine::Text* label = TopBox(parent, name, y, {900, 70})->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAlign::MiddleCenter);
    label->SetColor({1, 1, 1, 1});
    label->SetRaycastTarget(false);
    return label;
}

void BuildShopPage(GameObject& root) {
    // The counters along the top are the reward fly-in's, so coins land on the one shown.
    // The title under the counters' line.
    // Two rows of cards fill the reference frame down to the tab bar; a shorter canvas shrinks
    // the page's content so the lower row's buy buttons stay above the bar.
    GameObject& content = ReferenceFrameFitter::AddFrame(root, "Content");
    // The background goes on the root so it still covers the whole page when the frame shrinks;
    // only the title goes into the frame. At -250 the title ends at -300, just above the cards,
    // which begin at -310.
    PageRoot(root, "Shop", -250, &content);
    auto* page = root.AddComponent<ShopPageLayoutWidget>();
    ShopPageLayoutWidget::Views views;
    GameObject* cards = TopBox(content, "Cards", -800, {1000, 980});
    auto* grid = cards->AddComponent<engine::GridLayoutGroup>();
    // Three cells of 320 with two gaps of 8 make 976 of the box's 1000 units, and two rows of 470
    // with one gap of 20 make 960 of its 980. A third row would run past the box.
    grid->SetCellSize({320, 470});
    grid->SetSpacing({8, 20});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    grid->SetChildAlignment(engine::TextAlign::UpperCenter);
    views.ContentContainer = cards;
    // When no object comes back, both reward views stay empty and the page is still built; its
    // widget checks them before each use.
    if (GameObject* rewards = root.GetEngine().Templates().Instantiate(MetaWidgetTemplates::RewardSequence, &content)) {
        views.RewardSequence = rewards->GetComponent<RewardSequenceWidget>();
        views.CoinsWidget = rewards->GetComponentInChildren<CoinsWidgetView>(true);
    }
    page->SetViews(std::move(views));
}

// Stacks the page from the top: title, time left, unique goal, then the list. The message for when
// no event runs shares the list's area, which works because the two are not meant to show
// together.
void BuildDailyGoalsPage(GameObject& root) {
    PageRoot(root, "Daily Goals");
    auto* page = root.AddComponent<DailyGoalsMainMenuWidget>();
    DailyGoalsMainMenuWidget::Views views;
    // Entries are handed over as template keys, because the page's widget spawns them itself when
    // the goals refresh.
    views.EntryPrefab = Prefab<DailyGoalsEntryWidget>{DailyGoalsWidgetTemplates::Entry};
    views.UniqueEntryPrefab = Prefab<DailyGoalsEntryWidget>{DailyGoalsWidgetTemplates::UniqueGoalEntry};
    views.RefreshTimerText = TopLabel(root, "RefreshTimer", 44, -160, "");
    GameObject* unique = TopBox(root, "UniqueEntry", -390, {600, 240});
    // The scale enlarges the 600 by 240 box to 780 by 312, so around -390 it covers -234 to -546.
    // The list below starts at -550, which leaves only 4 units between them.
    unique->GetTransform().SetLocalScale({1.3f, 1.3f, 1});
    views.UniqueEntryContainer = unique;
    GameObject* entries = TopBox(root, "Entries", -900, {900, 700});
    auto* grid = entries->AddComponent<engine::GridLayoutGroup>();
    // Two columns of 380 and a gap of 40 take 800 of the 900 units. Two rows take 560 of the 700,
    // while a third would need 860.
    grid->SetCellSize({380, 260});
    grid->SetSpacing({40, 40});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 2);
    grid->SetChildAlignment(engine::TextAlign::UpperCenter);
    views.EntriesContainer = entries;
    engine::Text* notRunning = TopLabel(root, "EventNotRunning", 48, -600, MainMenuTabTemplates::EventNotRunningText);
    // Hidden from the start, so the message does not lie over the list before the widget has
    // decided which of them to show.
    notRunning->GetGameObject().SetActive(false);
    views.EventNotRunningText = notRunning;
    page->SetViews(std::move(views));
}

void BuildStarGalleryPage(GameObject& root) {
    PageRoot(root, "Star Gallery");
    auto* page = root.AddComponent<StarGalleryMainMenuTabWidget>();
    // Scaled to 0.9, the gallery reaches 0.45 of its height above its centre, so this offset keeps
    // its top edge at -160 for any height. With a height of 1000 the centre is at -610 and the
    // scaled half is 450, which gives -160 again.
    GameObject* holder = TopBox(root, "Gallery", -160 - StarGalleryContentTemplates::Height * 0.45f,
                                {StarGalleryContentTemplates::Width, StarGalleryContentTemplates::Height});
    holder->GetTransform().SetLocalScale({0.9f, 0.9f, 1});
    root.GetEngine().Templates().Instantiate(StarGalleryContentTemplates::Content, holder);
    UiButton* help = PopUpLayout::Button(root, "Help", StarGalleryMainMenuTabWidget::HelpButtonId, "?", {0, 0}, TabBack, {100, 100});
    auto* helpRect = help->GetGameObject().GetComponent<engine::RectTransform>();
    // The anchor moves to the top right corner before the position is set, as the offset is
    // measured from the anchor. The {0, 0} passed to Button is only a placeholder that this
    // replaces.
    helpRect->SetAnchors({1, 1}, {1, 1});
    // Beside the title, left of the menu's settings gear, which stays over the pages.
    helpRect->SetAnchoredPosition({-200, -70});
    page->SetHelpButton(help);
}

// A tab's picture above its label, where the goals tab shows its lock.
engine::Image* TabIcon(GameObject& tab, const char* sprite, engine::Vector2 position = {0, 30}) {
    return PopUpLayout::Picture(tab, "Icon", sprite, position, {70, 70}, {1, 1, 1, 1});
}

// Builds what all tabs have in common; TButton only chooses the widget placed on the finished
// object. It has to accept BottomBarButtonWidget::Views in SetViews.
template <class TButton>
TButton& Tab(GameObject& bar, const char* name, const char* label, BottomBarTabs tab) {
    GameObject* object = PopUpLayout::Box(bar, name, {0, 0}, TabSize);
    auto* back = object->AddComponent<engine::Image>();
    back->SetSprite("rounded_rect");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor(TabBack);
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    auto* uiButton = object->AddComponent<UiButton>();
    uiButton->SetButton(button);
    // Every tab has the same automation id, so the tab's name as sub id is what tells them apart.
    object->AddComponent<AutomatedInteractionId>(BottomBarButtonWidget::ButtonId)->SetRuntimeSubId(BottomBarTabName(tab));
    GameObject* mark = PopUpLayout::Box(*object, "SelectedMark", {0, -70}, {160, 14});
    auto* markImage = mark->AddComponent<engine::Image>();
    markImage->SetColor(TabSelected);
    markImage->SetRaycastTarget(false);
    // The mark starts hidden on each tab and is passed to the widget in its views, so no tab looks
    // selected until the mark is switched on.
    mark->SetActive(false);
    engine::Text* text = PopUpLayout::Label(*object, "Label", 30, -30, TabSize.x - 10);
    text->SetText(label);
    text->SetColor({1, 1, 1, 1});
    text->SetRaycastTarget(false);
    auto* widget = object->AddComponent<TButton>();
    BottomBarButtonWidget::Views views;
    views.Button = uiButton;
    views.SelectedMark = mark;
    views.Tab = tab;
    widget->SetViews(std::move(views));
    return *widget;
}

// Gives a tab its page as a GUID, with the container the page goes under. Only tabs whose widget
// type has PageViews can use it; the home and coming-soon tabs are built without this call.
template <class TButton>
void PageOf(TButton& button, GameObject& contentContainer, const char* page) {
    typename TButton::PageViews views;
    views.ContentContainer = &contentContainer;
    views.ContentPrefabReference = SerializableGuid(page);
    button.SetPageViews(std::move(views));
}

// A note over the bar for a few seconds; it takes no taps, so the menu stays in use meanwhile.
nlohmann::json DailyGoalsIntroSteps() {
    using nlohmann::json;
    // The keys and $type names are plain strings that TutorialStepCollection reads, so the
    // compiler does not catch a misspelt one.
    const json bubble{{"$type", "InfoBoxTutorialStep"},
                      {"_stepName", "intro.bubble"},
                      {"_infoText", MainMenuTabTemplates::DailyGoalsIntroText},
                      {"_bubblePositionFromCenter", {{"x", 0}, {"y", -560}}},
                      {"_boxArrowDirection", 2}};
    const json wait{{"$type", "WaitTutorialStep"}, {"_stepName", "intro.wait"}, {"_waitTimeSeconds", 3.5}};
    // json::array is spelled out so that the outer list stays an array with its single step;
    // compilers may differ on whether braces around one json value mean an array or a copy.
    return json{{"Steps", json::array({json{{"$type", "MultiTutorialStep"}, {"_stepName", "intro"}, {"Steps", json::array({bubble, wait})}}})}};
}

}  // namespace

// Has to run before any of these pages is instantiated, since the tabs know them only by key. The
// builders run later, on the root object of each new page.
void MainMenuTabTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(ShopPage, BuildShopPage);
    templates.Register(DailyGoalsPage, BuildDailyGoalsPage);
    templates.Register(StarGalleryPage, BuildStarGalleryPage);
}

BottomBarWidget& MainMenuTabTemplates::BuildBottomBar(GameObject& parent, GameObject& contentContainer, float height) {
    // With the anchor at the parent's bottom centre, a centre at half the height puts the bar's
    // lower edge on the parent's: a height of 200 gives a centre of 100 and covers 0 to 200.
    GameObject* bar = PopUpLayout::Box(parent, "BottomBar", {0, height / 2}, {1080, height});
    bar->GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0}, {0.5f, 0});
    auto* back = bar->AddComponent<engine::Image>();
    back->SetColor({0.12f, 0.13f, 0.2f, 1});
    auto* row = bar->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(14);
    // The row only positions the tabs; controlling or expanding them would override the TabSize
    // that their marks, icons and labels are placed for.
    row->SetChildControlSize(false, false);
    row->SetChildForceExpand(false, false);
    row->SetChildAlignment(engine::TextAlign::MiddleCenter);
    auto* widget = bar->AddComponent<BottomBarWidget>();
    auto& shop = Tab<BottomBarShopButtonWidget>(*bar, "Shop", "Shop", BottomBarTabs::Shop);
    PageOf(shop, contentContainer, ShopPage);
    TabIcon(shop.GetGameObject(), "tab_shop");
    auto& home = Tab<BottomBarHomeButtonWidget>(*bar, "Main", "Games", BottomBarTabs::Main);
    TabIcon(home.GetGameObject(), "tab_games");
    auto& goals = Tab<BottomBarDailyGoalsButtonWidget>(*bar, "DailyGoals", "Goals", BottomBarTabs::DailyGoals);
    PageOf(goals, contentContainer, DailyGoalsPage);
    // The button receives this picture together with two sprite names, so it can change the icon
    // later. It starts as the lock.
    engine::Image* goalsIcon = PopUpLayout::Picture(goals.GetGameObject(), "Icon", "lock", {0, 30}, {70, 70}, {1, 1, 1, 1});
    goals.SetTabImageViews({goalsIcon, "lock", "check"});
    auto& gallery = Tab<BottomBarStarGalleryButtonWidget>(*bar, "StarGallery", "Gallery", BottomBarTabs::StarGallery);
    PageOf(gallery, contentContainer, StarGalleryPage);
    // The gallery's picture shares its row with the stars collected so far.
    TabIcon(gallery.GetGameObject(), "tab_gallery", {-45, 30});
    engine::Text* stars = PopUpLayout::Label(gallery.GetGameObject(), "StarCount", 40, 30, 100);
    // Label takes only a vertical position, so the sideways shift is set here. The icon covers -80
    // to -10 and this 100-wide label -10 to 90, so they meet without overlapping inside the
    // 200-wide tab.
    stars->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({40, 30});
    stars->SetColor(TabSelected);
    stars->SetRaycastTarget(false);
    gallery.SetStarCounter(stars);
    auto& soon = Tab<BottomBarComingSoonButtonWidget>(*bar, "ComingSoon", "Soon", BottomBarTabs::ComingSoon);
    TabIcon(soon.GetGameObject(), "tab_soon");
    // The same order in which the tabs were made on the row. A new tab has to be added here too,
    // and a sixth would need 1270 units, more than the bar has.
    widget->SetTabs({&shop, &home, &goals, &gallery, &soon});
    return *widget;
}

MainMenuTutorialWidget& MainMenuTabTemplates::BuildTutorial(GameObject& root, GameObject& viewParent) {
    auto* widget = root.AddComponent<MainMenuTutorialWidget>();
    auto collection = std::make_shared<TutorialStepCollection>();
    collection->ReadJson(DailyGoalsIntroSteps());
    widget->SetDailyGoalsIntroCollection(std::move(collection));
    engine::TemplateRegistry& registry = root.GetEngine().Templates();
    // The key may already be registered, for example by an earlier call with the same registry, so
    // it is registered only when absent.
    if (!registry.Has(TutorialView::TemplateKey)) TutorialView::RegisterTemplate(registry);
    if (GameObject* view = registry.Instantiate(TutorialView::TemplateKey, &viewParent)) {
        view->SetName("MenuTutorialView");
        // Drawn with the menu rather than above every pop-up: a pop-up opened while the note
        // shows covers it like the rest of the menu.
        if (engine::Canvas* canvas = view->GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(false);
        // This is what lets taps through to the menu while the note shows. It covers the graphics
        // present now, not ones added to the view later.
        for (engine::Graphic* graphic : view->GetComponentsInChildren<engine::Graphic>(true)) graphic->SetRaycastTarget(false);
        widget->_view = view->GetComponent<TutorialView>();
        // Switched off once the widget holds the view, so nothing shows until a tutorial starts.
        view->SetActive(false);
    }
    return *widget;
}

}  // namespace parlor
