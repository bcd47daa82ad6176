/*
 * Builds the object trees for the profile and game mastery widgets in code and registers a builder
 * for each under its template id. A builder follows one pattern: size the root, add the widget
 * component, create pictures and labels around the root's centre, then hand them to the widget
 * through SetViews. Sections, the mastery track and the stats row refer to their cells by template
 * id, so those ids have to be registered too. The size constants are shared between cells and
 * their containers, and changing one shifts both.
 */
#include "Ui/Components/MasteryProfileTemplates.h"

#include <memory>

#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/GameMastery/GameMasteriesSectionWidget.h"
#include "Ui/Components/GameMastery/GameMasteryCellWidget.h"
#include "Ui/Components/GameMastery/GameMasteryProgressWidget.h"
#include "Ui/Components/GameMastery/MasteryBadgeCountCellWidget.h"
#include "Ui/Components/GameMastery/MasteryBadgeWidget.h"
#include "Ui/Components/GameMastery/MasteryBadgesSectionWidget.h"
#include "Ui/Components/MetaWidgetParts.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayerProfile/ActivePlayerProfileWidget.h"
#include "Ui/Components/PlayerProfile/AvatarCellWidget.h"
#include "Ui/Components/PlayerProfile/EditProfileButtonWidget.h"
#include "Ui/Components/PlayerProfile/StarJourneyWidget.h"
#include "Ui/Components/PlayerProfile/StatCellWidget.h"
#include "Ui/Components/PlayerProfile/TopGameWidget.h"
#include "Ui/Components/PlayerProfile/YourStatsWidget.h"
#include "Ui/Components/RedDot/RedDotWidget.h"
#include "Ui/Components/SliderWidget.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace parlor {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The profile's game and badge rows: nine of them fill its 900-high columns.
constexpr float MasteryRowHeight = 86;
// Nine rows and eight gaps take 9 * 86 + 8 * 12 = 870 of the 900; a tenth row would need 968.
constexpr float MasteryRowSpacing = 12;

// The mastery track shows the start and the four badges of the shipped ladder at once, its
// labels whole.
constexpr float MasteryTrackWidth = 900;
// The start cell and the four badges fill the track exactly: (900 - 175) / 4 = 181.25 each, and
// 175 + 4 * 181.25 = 900.
constexpr float MasteryStartWidth = 175;
constexpr float MasteryBadgeWidth = (MasteryTrackWidth - MasteryStartWidth) / 4;

// The position is the dot's centre, measured from the parent's centre. The box is 56 square, so a
// dot placed near a corner hangs over the edge.
RedDotWidget& CornerRedDot(GameObject& parent, Vector2 position) {
    return MetaWidgetTemplates::BuildRedDot(*MetaWidgetParts::Box(parent, "RedDot", position, {56, 56}));
}

void BuildGameMasteryCell(GameObject& root) {
    // Low enough that all nine games fit the profile's column.
    MetaWidgetParts::Sized(root, {600, MasteryRowHeight});
    // The widget is added first but gets its views last, once the parts it points to exist.
    auto* cell = root.AddComponent<GameMasteryCellWidget>();
    MetaWidgetParts::Panel(root, "Panel", "rounded_rect", {0, 0}, {600, MasteryRowHeight}, MetaWidgetParts::Cream);
    engine::Image* game = MetaWidgetParts::Picture(root, "GameIcon", "white", {-235, 0}, {74, 74}, Color::White());
    // The label spans -150 to 150 and the icons begin 198 from the centre, so text within its box
    // cannot reach them.
    engine::Text* level = MetaWidgetParts::Label(root, "Level", "", 40, {0, 0}, {300, 60}, MetaWidgetParts::Ink);
    engine::Image* badge = MetaWidgetParts::Picture(root, "BadgeIcon", "star", {235, 0}, {74, 74}, Color::White());
    // Centred at (285, 30), the dot reaches x 313 and y 58, which is 13 past the right edge and 15
    // past the top of the 600 by 86 cell.
    cell->SetViews(game, badge, level, &CornerRedDot(root, {285, 30}));
}

// The narrow partner of the game cell: it shares the row height, so rows in the two profile
// columns line up.
void BuildMasteryBadgeCountCell(GameObject& root) {
    MetaWidgetParts::Sized(root, {180, MasteryRowHeight});
    auto* cell = root.AddComponent<MasteryBadgeCountCellWidget>();
    MetaWidgetParts::Panel(root, "Panel", "rounded_rect", {0, 0}, {180, MasteryRowHeight}, MetaWidgetParts::Cream);
    engine::Image* badge = MetaWidgetParts::Picture(root, "BadgeIcon", "star", {-45, 0}, {70, 70}, Color::White());
    engine::Text* count = MetaWidgetParts::Label(root, "Count", "", 36, {40, 0}, {96, 52}, MetaWidgetParts::Ink);
    count->SetBold(true);
    cell->SetViews(badge, count, &CornerRedDot(root, {75, 30}));
}

// The column fills its section and stacks the cells from the top centre. Both game and badge
// sections use it, so a change here moves both.
GameObject* Column(GameObject& root, const char* name, float spacing) {
    GameObject* container = root.CreateChild(name);
    container->EnsureRectTransform()->StretchToParent();
    auto* layout = container->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    // With size control and expansion off, cells keep the size their own template gave them, and
    // spare height stays empty at the bottom.
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(engine::TextAlign::UpperCenter);
    return container;
}

// The parts are stacked in tight bands around the centre: badge from 122 down to 22, label from 22
// to -18, bubble from -19 to -63 and bar from -65 to -95. Making one taller means moving its
// neighbours.
void BuildMasteryBadge(GameObject& root) {
    MetaWidgetParts::Sized(root, {MasteryBadgeWidth, 260});
    auto* widget = root.AddComponent<MasteryBadgeWidget>();
    MasteryBadgeWidget::Views views;
    // The bubble rides above the bar, under the rank's label.
    views.BadgeImage = MetaWidgetParts::Picture(root, "Badge", "star", {0, 72}, {100, 100}, Color::White());
    // The label is 10 narrower than the badge cell and the bar 20 narrower, so neighbouring cells
    // on the track do not run into each other.
    views.BadgeAmountText = MetaWidgetParts::Label(root, "BadgeLevel", "", 36, {0, 2}, {MasteryBadgeWidth - 10, 40}, MetaWidgetParts::Ink);
    GameObject* bar = MetaWidgetParts::Box(root, "Bar", {0, -80}, {MasteryBadgeWidth - 20, 30});
    MetaWidgetParts::Panel(*bar, "Track", "capsule", {0, 0}, {MasteryBadgeWidth - 20, 30}, MetaWidgetParts::Bar);
    // The fill has no size of its own; with its anchors on the bar's corners it takes its extent
    // from the bar.
    GameObject* fill = MetaWidgetParts::Box(*bar, "Fill", {0, 0}, {0, 0});
    engine::RectTransform* fillRect = fill->EnsureRectTransform();
    fillRect->SetAnchors({0, 0}, {1, 1});
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetSprite("capsule");
    fillImage->SetType(engine::ImageMode::Sliced);
    fillImage->SetColor(MetaWidgetParts::Green);
    fillImage->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    // The bar only displays progress: the slider takes no input, and the fill does not catch
    // touches meant for the scrolling track.
    slider->SetInteractable(false);
    auto* sliderWidget = bar->AddComponent<SliderWidget>();
    sliderWidget->SetSlider(slider);
    views.ProgressSlider = sliderWidget;
    GameObject* bubble = MetaWidgetParts::Box(*bar, "Bubble", {0, 39}, {80, 44});
    engine::RectTransform* bubbleRect = bubble->EnsureRectTransform();
    // Anchored to the middle of the bar's left end, so the bubble's x counts from where the
    // progress starts.
    bubbleRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    MetaWidgetParts::Panel(*bubble, "Back", "capsule", {0, 0}, {80, 44}, MetaWidgetParts::Ink);
    views.ProgressText = MetaWidgetParts::Label(*bubble, "Progress", "", 30, {0, 0}, {80, 44}, MetaWidgetParts::Cream);
    views.ProgressBubble = bubbleRect;
    views.BubbleMinDistanceFromLeft = 30;
    views.BubbleMinDistanceFromRight = 30;
    widget->SetViews(std::move(views));
}

// The parts are added back to front: disc, icon, selection ring, dark cover for a locked avatar,
// and the check on top.
void BuildAvatarCell(GameObject& root) {
    MetaWidgetParts::Sized(root, {180, 180});
    auto* cell = root.AddComponent<AvatarCellWidget>();
    AvatarCellWidget::Views views;
    auto* back = root.AddComponent<engine::Image>();
    back->SetSprite("circle");
    back->SetColor(MetaWidgetParts::Cream);
    auto* button = root.AddComponent<engine::Button>();
    // The disc on the root is the button's target graphic, so it has to be created before the
    // button is wired up.
    button->SetTargetGraphic(back);
    auto* uiButton = root.AddComponent<UiButton>();
    uiButton->SetButton(button);
    root.AddComponent<AutomatedInteractionId>(MetaWidgetTemplates::AvatarCellButtonId);
    views.Button = uiButton;
    views.Icon = MetaWidgetParts::Picture(root, "Icon", "white", {0, 0}, {140, 140}, Color::White());
    // Ring, cover and check are handed over as whole objects, not images, so the cell can switch
    // each one on or off.
    views.SelectionRing = &MetaWidgetParts::Picture(root, "SelectionRing", "ring", {0, 0}, {180, 180}, MetaWidgetParts::Green)->GetGameObject();
    views.LockedOverlay = &MetaWidgetParts::Picture(root, "Locked", "circle", {0, 0}, {180, 180}, {0, 0, 0, 0.55f})->GetGameObject();
    // Centred at (60, -60) and 50 wide, the check sits in the lower right and stays inside the 180
    // square.
    views.SavedCheck = &MetaWidgetParts::Picture(root, "SavedCheck", "circle", {60, -60}, {50, 50}, MetaWidgetParts::Green)->GetGameObject();
    cell->SetViews(std::move(views));
}

void BuildTopGame(GameObject& root) {
    MetaWidgetParts::Sized(root, {420, 200});
    auto* widget = root.AddComponent<TopGameWidget>();
    MetaWidgetParts::Panel(root, "Panel", "rounded_rect", {0, 0}, {420, 200}, MetaWidgetParts::Cream);
    // The logo ends at x -55 and the badge starts at 115; the level label between them runs from
    // -50 to 110, which leaves 5 on each side.
    engine::Image* logo = MetaWidgetParts::Picture(root, "GameLogo", "white", {-130, 0}, {150, 150}, Color::White());
    // Between the logo and the badge, clear of both.
    engine::Text* level = MetaWidgetParts::Label(root, "Level", "", 44, {30, 0}, {160, 60}, MetaWidgetParts::Ink);
    engine::Image* badge = MetaWidgetParts::Picture(root, "MasteryBadge", "star", {160, 0}, {90, 90}, Color::White());
    widget->SetViews(logo, level, badge);
}

// A plain picture with a fixed label: it carries no widget component, so nothing updates it after
// it is built. Its height of 260 matches the badge cells beside it.
void BuildMasteryBadgeStart(GameObject& root) {
    MetaWidgetParts::Sized(root, {MasteryStartWidth, 260});
    MetaWidgetParts::Picture(root, "Badge", "circle", {0, 50}, {130, 130}, MetaWidgetParts::Cream);
    MetaWidgetParts::Picture(root, "Star", "star", {0, 50}, {90, 90}, Color::White());
    MetaWidgetParts::Label(root, "Start", "Start", 36, {0, -50}, {170, 44}, MetaWidgetParts::Ink);
}

// The badges after the start cell sit one badge template wide apart.
void BuildGameMasteryProgress(GameObject& root) {
    MetaWidgetParts::Sized(root, {MasteryTrackWidth, 280});
    auto* widget = root.AddComponent<GameMasteryProgressWidget>();
    // The viewport covers the whole track and carries background, mask, scroll and list; the
    // badges go into its Content child and are clipped at its edges.
    GameObject* viewport = MetaWidgetParts::Box(root, "Viewport", {0, 0}, {MasteryTrackWidth, 280});
    auto* back = viewport->AddComponent<engine::Image>();
    back->SetSprite("rounded_rect");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor({1, 1, 1, 0.35f});
    viewport->AddComponent<engine::RectMask>();
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    // Clamped movement stops at the ends. Four badges fit exactly; a fifth would make the content
    // 1081.25 wide and leave 181.25 to scroll.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    GameObject* content = viewport->CreateChild("Content");
    content->EnsureRectTransform();
    scroll->SetContent(content->EnsureRectTransform());
    auto* list = viewport->AddComponent<engine::RecyclingScrollList>();
    list->SetDirection(engine::RecyclingScrollList::Direction::Horizontal);
    GameMasteryProgressWidget::Views views;
    views.ProgressScroller = list;
    views.BadgeStartPrefab = {MetaWidgetTemplates::MasteryBadgeStart};
    views.BadgeProgressPrefab = {MetaWidgetTemplates::MasteryBadge};
    // This has to equal the root width set in BuildMasteryBadge, or the positions worked out from
    // it would drift away from the cells.
    views.BadgeProgressBarSize = MasteryBadgeWidth;
    widget->SetViews(std::move(views));
}

// The name runs from x -200 to 140 and the icon starts at 143, so widening the label would put it
// under the icon.
void BuildEditProfileButton(GameObject& root) {
    MetaWidgetParts::Sized(root, {440, 110});
    auto* widget = root.AddComponent<EditProfileButtonWidget>();
    UiButton* uiButton = MetaWidgetParts::CapsuleButton(root, MetaWidgetParts::Cream, MetaWidgetTemplates::EditProfileButtonId);
    engine::Text* name = MetaWidgetParts::Label(root, "Name", "", 36, {-30, 0}, {340, 70}, MetaWidgetParts::Ink);
    name->SetBold(true);
    MetaWidgetParts::Picture(root, "Edit", "gear", {175, 0}, {64, 64}, MetaWidgetParts::Ink);
    widget->SetViews(uiButton, name);
}

// The icon ends at x -70 and the texts span -62 to 122 in a cell that ends at 150. The value's box
// stops at y -10 and the label's starts at -16, so the two lines stay apart.
void BuildStatCell(GameObject& root) {
    MetaWidgetParts::Sized(root, {300, 130});
    auto* cell = root.AddComponent<StatCellWidget>();
    MetaWidgetParts::Panel(root, "Panel", "rounded_rect", {0, 0}, {300, 130}, MetaWidgetParts::Cream);
    engine::Image* icon = MetaWidgetParts::Picture(root, "Icon", "white", {-105, 0}, {70, 70}, Color::White());
    // Right of the icon and clear of the cell's rounded end: a long label shrinks rather than
    // touching the edge.
    engine::Text* value = MetaWidgetParts::Label(root, "Value", "", 48, {30, 18}, {184, 56}, MetaWidgetParts::Ink);
    value->SetBold(true);
    engine::Text* label = MetaWidgetParts::Label(root, "Label", "", 26, {30, -34}, {184, 36}, MetaWidgetParts::Ink);
    cell->SetViews(icon, label, value);
}

// Room for three stat cells: 3 * 300 plus two gaps of 20 is 940 of the 960.
void BuildYourStats(GameObject& root) {
    MetaWidgetParts::Sized(root, {960, 140});
    auto* widget = root.AddComponent<YourStatsWidget>();
    GameObject* cells = root.CreateChild("Cells");
    cells->EnsureRectTransform()->StretchToParent();
    auto* layout = cells->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    // Cells keep their template size and sit centred as a group; they are not stretched to fill
    // the row.
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(engine::TextAlign::MiddleCenter);
    // Pictures in their own colours: a white glyph would vanish on the cream cell.
    widget->SetViews({{MetaWidgetTemplates::StatCell}, cells, "icon_star", "tab_games", "goal_win_any_game"});
}

}  // namespace

// Larger builders are named functions and short ones are written in place; both run when a
// template is built, not here.
void MasteryProfileTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(MetaWidgetTemplates::GameMasteryCell, BuildGameMasteryCell);
    templates.Register(MetaWidgetTemplates::MasteryBadgeCountCell, BuildMasteryBadgeCountCell);
    templates.Register(MetaWidgetTemplates::MasteryBadge, BuildMasteryBadge);
    templates.Register(MetaWidgetTemplates::GameMasteriesSection, [](GameObject& root) {
        // The section is 620 wide for cells of 600, which leaves 10 on each side; the badge
        // section does the same with 200 for 180.
        MetaWidgetParts::Sized(root, {620, 900});
        auto* section = root.AddComponent<GameMasteriesSectionWidget>();
        section->SetViews({MetaWidgetTemplates::GameMasteryCell}, Column(root, "Cells", MasteryRowSpacing));
    });
    templates.Register(MetaWidgetTemplates::MasteryBadgesSection, [](GameObject& root) {
        MetaWidgetParts::Sized(root, {200, 900});
        auto* section = root.AddComponent<MasteryBadgesSectionWidget>();
        section->SetViews({MetaWidgetTemplates::MasteryBadgeCountCell}, Column(root, "Cells", MasteryRowSpacing));
    });
    templates.Register(MetaWidgetTemplates::AvatarCell, BuildAvatarCell);
    templates.Register(MetaWidgetTemplates::TopGame, BuildTopGame);
    templates.Register(MetaWidgetTemplates::ActivePlayerProfile, [](GameObject& root) {
        MetaWidgetParts::Sized(root, {220, 220});
        auto* widget = root.AddComponent<ActivePlayerProfileWidget>();
        MetaWidgetParts::Picture(root, "Frame", "circle", {0, 0}, {220, 220}, MetaWidgetParts::Cream);
        // The avatar is 180 on a 220 frame, so a rim of 20 shows all round. The heart is what
        // shows until the widget sets another picture.
        widget->SetViews(MetaWidgetParts::Picture(root, "Avatar", "heart", {0, 0}, {180, 180}, Color::White()));
    });
    templates.Register(MetaWidgetTemplates::StarJourney, [](GameObject& root) {
        MetaWidgetParts::Sized(root, {320, 110});
        auto* widget = root.AddComponent<StarJourneyWidget>();
        MetaWidgetParts::Panel(root, "Bar", "capsule", {0, 0}, {320, 96}, MetaWidgetParts::Bar);
        MetaWidgetParts::Picture(root, "Star", "star", {-118, 0}, {96, 96}, Color::White());
        // Starts as "0", so the bar is not blank before the widget writes a count.
        engine::Text* count = MetaWidgetParts::Label(root, "Count", "0", 52, {20, 0}, {200, 80}, MetaWidgetParts::Cream);
        count->SetBold(true);
        widget->SetViews(count);
    });
    templates.Register(MetaWidgetTemplates::MasteryBadgeStart, BuildMasteryBadgeStart);
    templates.Register(MetaWidgetTemplates::GameMasteryProgress, BuildGameMasteryProgress);
    templates.Register(MetaWidgetTemplates::EditProfileButton, BuildEditProfileButton);
    templates.Register(MetaWidgetTemplates::StatCell, BuildStatCell);
    templates.Register(MetaWidgetTemplates::YourStats, BuildYourStats);
}

}  // namespace parlor
