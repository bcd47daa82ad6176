/*
 * Builds the grid's row object in code: a row component with two cards, each a tree of pictures,
 * labels and badges. BuildRow is registered as the template and calls BuildCard for each slot.
 * BuildCard gathers the pieces in a Parts struct and hands it to the cell view, which from then on
 * decides what is visible. Most sizes and positions derive from the constants at the top, so cards
 * and row have to be changed together.
 */
#include "Game/Modules/MainMenu/MultiGameplayGridTemplates.h"

#include <string>
#include <vector>

#include "Game/Modules/MainMenu/MultiGameplayCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayRowCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayScrollView.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// Two cards fit the 1020 row with 10 to spare at each outer edge and 20 between them: centred at
// -255 and 255, they span -500 to -10 and 10 to 500.
constexpr engine::Vector2 CardSize{490, 510};
constexpr float RowWidth = 1020;
// Shared by the bar's box, its slider and the star at its left end, which sits at minus half of
// it, -210.
constexpr float ProgressBarWidth = 420;

engine::Text* CardLabel(engine::GameObject& parent, const char* name, float size, float y, engine::Color color) {
    engine::Text* text = PopUpLayout::Label(parent, name, size, y, CardSize.x - 30);
    text->SetColor(color);
    // The label takes no raycasts, so a tap on it is left to the button's background.
    text->SetRaycastTarget(false);
    return text;
}

// A null text gives a plain coloured shape, as the selection glow uses. The badge starts hidden
// and waits for the cell view to show it.
engine::GameObject* Badge(engine::GameObject& parent, const char* name, const char* text, engine::Vector2 position,
                          engine::Vector2 size, engine::Color color) {
    engine::GameObject* badge = PopUpLayout::Box(parent, name, position, size);
    auto* back = badge->AddComponent<engine::Image>();
    back->SetSprite("rounded_rect");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor(color);
    back->SetRaycastTarget(false);
    if (text) {
        engine::Text* label = CardLabel(*badge, "Text", 26, 0, {1, 1, 1, 1});
        // CardLabel makes labels for the card's width, 460, so the text box is cut down to the
        // badge's own size.
        label->GetGameObject().GetComponent<engine::RectTransform>()->SetSizeDelta(size);
        label->SetText(text);
    }
    badge->SetActive(false);
    return badge;
}

}  // namespace

void MultiGameplayGridTemplates::Register(engine::TemplateRegistry& templates) { templates.Register(Row, BuildRow); }

void MultiGameplayGridTemplates::BuildCard(engine::GameObject& card) {
    auto* view = card.AddComponent<MultiGameplayCellView>();
    MultiGameplayCellView::Parts parts;
    // All the visible parts hang under this container instead of the card itself. Animations can
    // then move and scale the container while the card keeps its place in the row.
    engine::GameObject* container = PopUpLayout::Box(card, "TweenContainer", {0, 0}, CardSize);
    parts.tweenContainer = container->GetComponent<engine::RectTransform>();
    auto* back = container->AddComponent<engine::Image>();
    back->SetSprite("rounded_rect");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor({0.97f, 0.95f, 0.9f, 1});
    auto* button = container->AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    auto* uiButton = container->AddComponent<UiButton>();
    uiButton->SetButton(button);
    // Has to sit on the same object as the UiButton, because RefreshCellView looks for it there to
    // set the game's sub-id.
    container->AddComponent<AutomatedInteractionId>(MultiGameplayCellView::CardButtonId);
    parts.tileBgButton = uiButton;

    // The plain "white" picture stands in until a refresh loads the game's own sprite.
    parts.gameImage = PopUpLayout::Picture(*container, "GameImage", "white", {0, 60}, {300, 300}, {1, 1, 1, 1});
    parts.gameNameText = CardLabel(*container, "Name", 40, -140, {0.25f, 0.2f, 0.35f, 1});
    // Lies exactly on the normal name in a greyer colour; SetCurrentState shows one of the two and
    // hides the other.
    parts.gameNameDisabledText = CardLabel(*container, "NameDisabled", 40, -140, {0.55f, 0.53f, 0.58f, 1});
    parts.lockOverlay = PopUpLayout::Box(*container, "LockOverlay", {0, 60}, {300, 300});
    {
        auto* shade = parts.lockOverlay->AddComponent<engine::Image>();
        shade->SetSprite("rounded_rect");
        shade->SetType(engine::ImageMode::Sliced);
        shade->SetColor({0.1f, 0.1f, 0.15f, 0.55f});
        shade->SetRaycastTarget(false);
        PopUpLayout::Picture(*parts.lockOverlay, "Lock", "lock", {0, 0}, {120, 120}, {1, 1, 1, 1});
    }
    // The unlock line, the progress bar and the level number share the spot at y -200. They don't
    // collide because each belongs to a different state: locked, unlocking and unlocked.
    parts.starUnlockTextContainer = PopUpLayout::Box(*container, "StarUnlock", {0, -200}, {440, 60});
    parts.starUnlockText = CardLabel(*parts.starUnlockTextContainer, "Text", 34, 0, {0.45f, 0.35f, 0.15f, 1});
    parts.progressBar = PopUpLayout::Box(*container, "ProgressBar", {0, -200}, {ProgressBarWidth, 60});
    parts.progressBarSlider =
        PopUpLayout::ProgressBar(*parts.progressBar, "Slider", {0, 0}, {ProgressBarWidth, 44}, {0.95f, 0.75f, 0.2f, 1}).bar;
    parts.progressBarSliderText = CardLabel(*parts.progressBar, "Text", 30, 0, {0.25f, 0.2f, 0.35f, 1});
    // Over the bar's left end, where the flying stars land.
    engine::Image* barStar =
        PopUpLayout::Picture(*parts.progressBar, "ProgressBarStar", "icon_star", {-ProgressBarWidth / 2, 0}, {64, 64}, {1, 1, 1, 1});
    barStar->SetRaycastTarget(false);
    parts.progressBarStar = barStar->GetGameObject().GetComponent<engine::RectTransform>();
    parts.levelNumberContainer = PopUpLayout::Box(*container, "LevelNumber", {0, -200}, {300, 60});
    parts.levelNumberText = CardLabel(*parts.levelNumberContainer, "Text", 36, 0, {0.3f, 0.55f, 0.3f, 1});
    parts.unlockedParticles = PopUpLayout::Box(*container, "UnlockedParticles", {0, 60}, {10, 10});
    // 20 larger than the card each way, 510 by 530, so a rim of 10 shows around it.
    parts.initialSelectGlow = Badge(*container, "InitialSelectGlow", nullptr, {0, 0}, {CardSize.x + 20, CardSize.y + 20},
                                    {1, 0.9f, 0.4f, 0.35f});
    parts.newBanner = Badge(*container, "NewBanner", "NEW", {160, 220}, {130, 50}, {0.9f, 0.3f, 0.3f, 1});
    parts.mostPlayedBanner = Badge(*container, "MostPlayedBanner", "FAVOURITE", {-120, 220}, {220, 50}, {0.35f, 0.45f, 0.8f, 1});
    parts.dailyGoalsIndicator = Badge(*container, "DailyGoalsIndicator", "!", {200, 160}, {56, 56}, {0.95f, 0.55f, 0.15f, 1});
    parts.masteryBadgeImage = PopUpLayout::Picture(*container, "MasteryBadge", "white", {-190, 160}, {70, 70}, {1, 1, 1, 1});
    // Made with Picture and not Badge, so it has to be hidden here; a refresh shows it once the
    // entry has a mastery badge.
    parts.masteryBadgeImage->GetGameObject().SetActive(false);
    // Done last because SetParts copies the struct, so a part filled in afterwards would not reach
    // the view. It also records the container's 490 by 510 as the size to return to.
    view->SetParts(parts);
}

void MultiGameplayGridTemplates::BuildRow(engine::GameObject& root) {
    auto* rect = root.EnsureRectTransform();
    rect->SetSizeDelta({RowWidth, MultiGameplayScrollView::DefaultCellHeight});
    auto* row = root.AddComponent<MultiGameplayRowCellView>();
    std::vector<MultiGameplayCellView*> slots;
    for (int slot = 0; slot < 2; ++slot) {
        const std::string name = "Card" + std::to_string(slot);
        // A quarter of the row's width to either side of the centre: slot 0 at -255, slot 1 at
        // 255.
        engine::GameObject* card =
            PopUpLayout::Box(root, name.c_str(), {(slot == 0 ? -1.0f : 1.0f) * RowWidth / 4, 0}, CardSize);
        BuildCard(*card);
        // Added from left to right, so a card's index in the list matches its number in the name
        // "Card0" or "Card1".
        slots.push_back(card->GetComponent<MultiGameplayCellView>());
    }
    row->SetSlots(std::move(slots));
}

}  // namespace parlor
