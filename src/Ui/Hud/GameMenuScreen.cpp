/*
 * Builds the in-level HUD in code and then drives it. Build creates the object tree and gathers
 * its widgets in a Parts value, which SetParts stores as references that later calls look up and
 * skip when empty. ResolveServices fetches the booster data and applies the safe area, and
 * Configure turns the canvas on and fills the widgets for one level. Whether the level belongs to
 * a bundle is read from the bundle view, so that view is updated before the parts that depend on
 * it. Subscribe and Unsubscribe link the two menu buttons to the screen's own signals.
 */
#include "Ui/Hud/GameMenuScreen.h"

#include <algorithm>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Booster/BoosterDataProvider.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Components/BoosterConfirmationUiWidget.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Components/UiFlashViewWidget.h"
#include "Ui/Components/UiGradientsViewWidget.h"
#include "Ui/Hud/AttemptItemView.h"
#include "Ui/Hud/AttemptsView.h"
#include "Ui/Hud/CtcTimerWidget.h"
#include "Ui/Hud/LevelHeaderWidget.h"
#include "Ui/Hud/LevelObjectivesUiWidget.h"
#include "Ui/Hud/TutorialBundleLevelsProgressionSlotView.h"
#include "Ui/Hud/TutorialBundleLevelsProgressionSlotsPanelView.h"
#include "Ui/Hud/TutorialBundleLevelsProgressionView.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// Arrows away offers six boosters: past three, the row narrows and its buttons shrink to fit.
constexpr int MaxBoosterButtons = 6;
// Distance between button centres while the row fits. Four buttons keep it, since 1000 / 4 = 250
// is larger; five drop to 200 and six to about 167.
constexpr float BoosterButtonSpacing = 240;
constexpr float BoosterRowWidth = 1000;
constexpr float BoosterButtonSize = 200;
constexpr float BoosterButtonGap = 10;

// Anchors on opposite corners with no extra size make the rectangle follow its parent's size,
// whatever the screen.
engine::RectTransform* Stretched(engine::GameObject& object) {
    auto* rect = object.EnsureRectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// A rectangle hanging from the top edge: `y` is its top's distance below it (negative).
engine::GameObject* TopBox(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                           float anchorX = 0.5f) {
    // Both anchors share one x while the pivot stays centred, so position.x is the distance from
    // that anchor to the middle of the box. Back uses anchor 0, x 110 and width 170, so it spans
    // 25 to 195 from the left edge; Settings uses anchor 1, x -125 and width 200, which leaves the
    // same 25 on the right.
    engine::GameObject* object = parent.CreateChild(name);
    auto* rect = object->EnsureRectTransform();
    rect->SetAnchors({anchorX, 1}, {anchorX, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

// Raycasts are off because these images are decoration, and some of them span the screen: they
// must not catch taps meant for the buttons.
engine::Image* Fill(engine::GameObject& object, const char* sprite, engine::Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* HeaderLabel(engine::GameObject& parent, const char* name, engine::Color color) {
    auto* text = PopUpLayout::Box(parent, name, {0, 0}, {340, 100})->AddComponent<engine::Text>();
    text->SetFontSize(60);
    text->SetAlignment(engine::TextAlign::MiddleCenter);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return text;
}

// The three labels are built at the same spot, each registered with its difficulty and sprite.
// Configure later passes the level's difficulty to the header's Setup, so a new difficulty needs
// its own AddData entry here.
LevelHeaderWidget* BuildHeader(engine::GameObject& parent) {
    engine::GameObject* object = TopBox(parent, "LevelHeader", {0, -35}, {380, 110});
    auto* header = object->AddComponent<LevelHeaderWidget>();
    engine::Image* capsule = Fill(*object, "capsule", {0.33f, 0.25f, 0.5f, 1});
    // Sliced, so its round ends stay sharp at the header's width.
    capsule->SetType(engine::ImageMode::Sliced);
    header->SetImage(capsule);
    header->AddData({LevelDifficulty::Normal, HeaderLabel(*object, "Normal", {1, 1, 1, 1}), "capsule"});
    header->AddData({LevelDifficulty::Hard, HeaderLabel(*object, "Hard", {1, 0.7f, 0.3f, 1}), "capsule"});
    header->AddData({LevelDifficulty::SuperHard, HeaderLabel(*object, "SuperHard", {1, 0.4f, 0.4f, 1}), "capsule"});
    return header;
}

// Makes one row with a fixed number of slots, 70 units for each. Build calls it for three and for
// five slots, giving rows 210 and 350 wide, both within the 360 of the bundle box.
TutorialBundleLevelsProgressionSlotsPanelView* BuildSlotsPanel(engine::GameObject& parent, const char* name, int slots) {
    engine::GameObject* object = PopUpLayout::Box(parent, name, {0, 0}, {slots * 70.0f, 60});
    auto* panel = object->AddComponent<TutorialBundleLevelsProgressionSlotsPanelView>();
    std::vector<TutorialBundleLevelsProgressionSlotView*> views;
    for (int i = 0; i < slots; ++i) {
        // Centres the row on its parent: three slots sit at -70, 0 and 70, five at -140, -70, 0,
        // 70 and 140.
        engine::GameObject* slot = PopUpLayout::Box(*object, "Slot", {(i - (slots - 1) / 2.0f) * 70, 0}, {60, 60});
        auto* view = slot->AddComponent<TutorialBundleLevelsProgressionSlotView>();
        engine::GameObject* shadow = PopUpLayout::Box(*slot, "Shadow", {0, -4}, {52, 52});
        Fill(*shadow, "circle", {0, 0, 0, 0.35f});
        engine::GameObject* outline = PopUpLayout::Box(*slot, "Outline", {0, 0}, {52, 52});
        Fill(*outline, "ring", {1, 1, 1, 1});
        engine::GameObject* circle = PopUpLayout::Box(*slot, "Circle", {0, 0}, {44, 44});
        Fill(*circle, "circle", {0.25f, 0.2f, 0.35f, 1});
        // Smaller than the circle behind it, so a rim of (44 - 36) / 2 = 4 units stays visible
        // around a filled slot.
        engine::GameObject* fill = PopUpLayout::Box(*slot, "Fill", {0, 0}, {36, 36});
        Fill(*fill, "circle", {0.98f, 0.8f, 0.3f, 1});
        view->SetParts(shadow, outline, circle, fill);
        views.push_back(view);
    }
    panel->SetSlots(std::move(views));
    return panel;
}

// Makes three hearts at x -80, 0 and 80. The row's height on the screen comes from
// AttemptsView::NormalOy, so the layout and the view share one value.
AttemptsView* BuildAttempts(engine::GameObject& parent) {
    engine::GameObject* row = TopBox(parent, "Attempts", {0, AttemptsView::NormalOy}, {240, 70});
    auto* view = row->AddComponent<AttemptsView>();
    std::vector<AttemptItemView*> items;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* icon = PopUpLayout::Box(*row, "Attempt", {(i - 1) * 80.0f, -35}, {64, 64});
        auto* item = icon->AddComponent<AttemptItemView>();
        // A whole heart for an attempt still there; a lost one is covered by a grey heart.
        engine::GameObject* placeholder = PopUpLayout::Box(*icon, "Placeholder", {0, 0}, {64, 64});
        Fill(*placeholder, "heart", AttemptsView::AttemptLeftColor);
        engine::GameObject* used = PopUpLayout::Box(*icon, "Used", {0, 0}, {64, 64});
        Fill(*used, "heart", AttemptsView::AttemptUsedColor);
        // A heart starts as not lost, with its grey cover hidden.
        used->SetActive(false);
        item->SetParts(placeholder, used);
        items.push_back(item);
    }
    view->SetParts(row->GetComponent<engine::RectTransform>(), std::move(items));
    return view;
}

}  // namespace

// Clamps to the same range that RegisterTemplates loops over, so a key made here matches a
// registered template. A request for 9 buttons gives "Hud/GameMenuScreen.6", and a negative count
// gives the one ending in 0.
std::string GameMenuScreen::TemplateKey(int boosterButtons) {
    return "Hud/GameMenuScreen." + std::to_string(std::clamp(boosterButtons, 0, MaxBoosterButtons));
}

void GameMenuScreen::RegisterTemplates(engine::TemplateRegistry& templates) {
    // The countdown's template can also be registered from elsewhere, so it is added only when the
    // key is still free. The loop below has no such check and registers one HUD template for each
    // count from 0 to 6.
    if (!templates.Has(CtcTimerWidget::TemplateKey)) CtcTimerWidget::RegisterTemplate(templates);
    for (int buttons = 0; buttons <= MaxBoosterButtons; ++buttons)
        templates.Register(TemplateKey(buttons), [buttons](engine::GameObject& root) { Build(root, buttons); });
}

// Works on a bare root object. The view component is added early, but it receives its widgets only
// through the SetParts call at the end, so a new widget has to be put in `parts` before that.
void GameMenuScreen::Build(engine::GameObject& root, int boosterButtons) {
    root.EnsureRectTransform();
    root.AddComponent<engine::CanvasScaler>();
    UiScreenCommon& common = UiScreenCommon::AddTo(root);
    auto* view = root.AddComponent<GameMenuScreen>();
    Parts parts;
    parts.canvas = common.Canvas();

    // Gradients and flash cover the whole screen, insets included.
    engine::GameObject* gradientsObject = root.CreateChild("Gradients");
    Stretched(*gradientsObject);
    auto* gradients = gradientsObject->AddComponent<UiGradientsViewWidget>();
    engine::GameObject* topGradient = TopBox(*gradientsObject, "Top", {0, 0}, {0, 0}, 0.5f);
    // Replaces the single anchor point from TopBox with the whole top edge, so the width follows
    // the screen. The height is still 0 here; the rectangle goes to the gradients view, which
    // Configure sets up.
    topGradient->GetComponent<engine::RectTransform>()->SetAnchors({0, 1}, {1, 1});
    Fill(*topGradient, "white", {0.08f, 0.05f, 0.14f, 0.55f});
    engine::GameObject* bottomGradient = gradientsObject->CreateChild("Bottom");
    auto* bottomRect = bottomGradient->EnsureRectTransform();
    bottomRect->SetAnchors({0, 0}, {1, 0});
    bottomRect->SetPivot({0.5f, 0});
    Fill(*bottomGradient, "white", {0.08f, 0.05f, 0.14f, 0.55f});
    gradients->SetGradients(topGradient->GetComponent<engine::RectTransform>(), bottomRect);
    parts.gradientsView = gradients;

    engine::GameObject* flashObject = root.CreateChild("Flash");
    Stretched(*flashObject);
    Fill(*flashObject, "white", {1, 0.35f, 0.35f, 1});
    auto* flashGroup = flashObject->AddComponent<engine::CanvasGroup>();
    // Starts invisible through the group, not through the image colour, so the red tint stays
    // intact. Blocking is off because this object covers the whole screen and would otherwise
    // swallow taps.
    flashGroup->SetAlpha(0);
    flashGroup->SetBlocksRaycasts(false);
    auto* flash = flashObject->AddComponent<UiFlashViewWidget>();
    flash->SetFlash(flashGroup);
    parts.flashView = flash;

    // Everything else keeps inside the safe area.
    engine::GameObject* content = root.CreateChild("SafeArea");
    parts.safeArea = Stretched(*content);

    engine::GameObject* back = TopBox(*content, "Back", {110, -35}, {170, 110}, 0);
    parts.backButton = PopUpLayout::Button(*back, "Button", BackButtonId, "Back", {0, 0}, {0.45f, 0.35f, 0.65f, 1}, {170, 110});
    engine::GameObject* settings = TopBox(*content, "Settings", {-125, -35}, {200, 110}, 1);
    parts.settingsButton =
        PopUpLayout::Button(*settings, "Button", SettingsButtonId, "Menu", {0, 0}, {0.45f, 0.35f, 0.65f, 1}, {200, 110});
    parts.levelHeader = BuildHeader(*content);

    engine::GameObject* bundle = TopBox(*content, "TutorialBundle", {0, -165}, {360, 60});
    auto* bundleView = bundle->AddComponent<TutorialBundleLevelsProgressionView>();
    // The view gets both row lengths up front; the progression itself arrives in Configure.
    bundleView->SetPanels(BuildSlotsPanel(*bundle, "Panel3", 3), BuildSlotsPanel(*bundle, "Panel5", 5));
    parts.tutorialBundleLevelsProgressionView = bundleView;
    parts.attemptsView = BuildAttempts(*content);
    // Empty until the level's game hands it its goals.
    parts.levelObjectivesWidget = LevelObjectivesUiWidget::Build(*content->CreateChild("Objectives"));

    engine::GameObject* timerObject = TopBox(*content, "Timer", {0, -150}, {260, 90});
    parts.timerWidget = CtcTimerWidget::Build(*timerObject);
    timerObject->SetActive(false);  // until a timed level sets it up

    engine::GameObject* effects = content->CreateChild("BoosterEffects");
    Stretched(*effects);
    parts.boosterEffects = effects->AddComponent<BoosterUiEffectsWidget>();
    parts.boosterConfirmationPrefab = BoosterConfirmationUiWidget::TemplateKey;

    engine::GameObject* boosters = content->CreateChild("Boosters");
    auto* boostersRect = boosters->EnsureRectTransform();
    boostersRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    boostersRect->SetAnchoredPosition({0, 120});
    // The check for zero buttons avoids a division by zero; the loop below then does nothing.
    const float spacing = boosterButtons > 0 ? std::min(BoosterButtonSpacing, BoosterRowWidth / static_cast<float>(boosterButtons))
                                             : BoosterButtonSpacing;
    // Leaves the gap between neighbours once the spacing gets tight. Five buttons give (200 - 10)
    // / 200 = 0.95 and six about 0.78; with the full 240 the result exceeds 1 and is capped, so
    // buttons never grow.
    const float scale = std::min(1.0f, (spacing - BoosterButtonGap) / BoosterButtonSize);
    for (int i = 0; i < boosterButtons; ++i) {
        engine::GameObject* slot = boosters->CreateChild("BoosterButton");
        // Built in place from the button's own template, so the HUD's buttons are the HUD kit's.
        BoosterButtonWidget::Build(*slot);
        // Spreads the slots evenly around the middle: three buttons sit at -240, 0 and 240, six
        // run from about -417 to 417.
        slot->GetComponent<engine::RectTransform>()->SetAnchoredPosition({(i - (boosterButtons - 1) / 2.0f) * spacing, 0});
        if (scale < 1) slot->GetTransform().SetLocalScale({scale, scale, 1});
        // The order matters: Configure gives the booster at index i to the button at index i.
        parts.boosterButtons.push_back(slot->GetComponent<BoosterButtonWidget>());
    }
    view->SetParts(parts);
}

void GameMenuScreen::SetParts(const Parts& parts) {
    _settingsButton = parts.settingsButton;
    _backButton = parts.backButton;
    _levelHeader = parts.levelHeader;
    _canvas = parts.canvas;
    _safeArea = parts.safeArea;
    _bundleView = parts.tutorialBundleLevelsProgressionView;
    _attemptsView = parts.attemptsView;
    _levelLevelObjectivesWidget = parts.levelObjectivesWidget;
    _timerWidget = parts.timerWidget;
    // Drops the connection kept from an earlier call first, so none remains when the new parts
    // have no timer.
    _timerShown = {};
    if (parts.timerWidget)
        _timerShown = parts.timerWidget->ShownChanged().Connect([this](bool shown) {
            // The objectives widget is looked up when the signal fires, not when it is connected,
            // so a widget that is gone by then is skipped. This link is made here and is not
            // touched by Subscribe or Unsubscribe.
            if (LevelObjectivesUiWidget* objectives = _levelLevelObjectivesWidget.Get()) objectives->SetBelowTimer(shown);
        });
    _gradientsView = parts.gradientsView;
    _flashView = parts.flashView;
    _boosterConfirmationPrefab = parts.boosterConfirmationPrefab;
    _boosterEffects = parts.boosterEffects;
    // Emptied first so that a second call replaces the buttons instead of adding to them.
    _boosterButtons.clear();
    for (BoosterButtonWidget* button : parts.boosterButtons) _boosterButtons.emplace_back(button);
}

void GameMenuScreen::OnAwakeAdHoc() {
    // Nothing shows before the first Configure.
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

void GameMenuScreen::ResolveServices(ContextBase& context) {
    ScreenBase::ResolveServices(context);
    _boosterDataProvider = &context.GetService<BoosterDataProvider>();
    if (engine::RectTransform* safeArea = _safeArea.Get())
        if (auto* insets = context.TryGetService<SafeAreaService>()) {
            // Only the vertical insets are used. With x at 0 the content keeps the full width, and
            // without the service it stays stretched over the whole screen.
            safeArea->SetOffsetMin({0, insets->OffsetMin().y});
            safeArea->SetOffsetMax({0, insets->OffsetMax().y});
        }
    if (UiFlashViewWidget* flash = _flashView.Get()) flash->Setup();
    if (BoosterUiEffectsWidget* effects = _boosterEffects.Get()) effects->Setup();
}

// The answer is held by the bundle view alone, with no copy in this class. Without that view the
// level counts as not bundled.
bool GameMenuScreen::IsBundledLevel() const {
    const TutorialBundleLevelsProgressionView* bundle = _bundleView.Get();
    return bundle && bundle->IsShown();
}

// Fills the HUD for one level and can be called again for the next. Widgets absent from the parts
// are skipped, and boosters are left alone until ResolveServices has supplied their provider.
void GameMenuScreen::Configure(const GameMenuScreenData& data) {
    SetHudVisible(true);
    // The index counts from 0 and the header from 1, so index 0 is passed as level 1.
    if (LevelHeaderWidget* header = _levelHeader.Get()) header->Setup(data.LevelIndex + 1, data.LevelDifficulty);
    // Must come before the attempts, objectives and gradients below: each asks IsBundledLevel,
    // which reads this view, and would otherwise lay itself out for the previous level.
    if (TutorialBundleLevelsProgressionView* bundle = _bundleView.Get())
        bundle->SetProgression(data.TutorialBundleData.LevelsCompletedInBundle, data.TutorialBundleData.TotalLevelsInBundle,
                               data.TutorialBundleData.CurrentLevelIndex);
    if (AttemptsView* attempts = _attemptsView.Get()) {
        // Zero attempts hides the row, and Setup is then skipped. The row is switched on before
        // Setup runs.
        attempts->GetGameObject().SetActive(data.AttemptsCount >= 1);
        if (data.AttemptsCount >= 1) attempts->Setup(data.AttemptsCount, IsBundledLevel());
    }
    if (LevelObjectivesUiWidget* objectives = _levelLevelObjectivesWidget.Get()) {
        objectives->GetGameObject().SetActive(true);
        objectives->ApplyPosition(IsBundledLevel(), _canvas.Get());
    }
    if (UiGradientsViewWidget* gradients = _gradientsView.Get()) {
        gradients->GetGameObject().SetActive(data.HasGradients);
        if (data.HasGradients) gradients->Setup(IsBundledLevel());
    }
    if (_boosterDataProvider) {
        const std::vector<BoosterConfig*> boosters = _boosterDataProvider->GetBoostersForMinigame(data.MinigameType);
        // The two lists can differ in length, so the shorter one decides. With six boosters and
        // four buttons only the first four are set up; with fewer boosters than buttons the rest
        // keep their state.
        const std::size_t count = std::min(boosters.size(), _boosterButtons.size());
        for (std::size_t i = 0; i < count; ++i)
            if (BoosterButtonWidget* button = _boosterButtons[i].Get()) button->Setup(data.MinigameType, boosters[i]);
    }
    _gameMenuScreenData = data;
}

// Acts on the settings button, the one labelled "Menu"; the back button is not affected.
void GameMenuScreen::EnableHomeButton(bool enabled) {
    if (UiButton* button = _settingsButton.Get()) button->GetGameObject().SetActive(enabled);
}

// Switches only the canvas component. The objects below it stay active and keep their state while
// the HUD is hidden.
void GameMenuScreen::SetHudVisible(bool visible) {
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(visible);
}

void GameMenuScreen::AnimateLoseAttempt(int attemptsLeft) {
    if (AttemptsView* attempts = _attemptsView.Get()) attempts->LoseAttempt(attemptsLeft);
    if (UiFlashViewWidget* flash = _flashView.Get()) flash->AnimateFlash();
}

void GameMenuScreen::AnimateResetAttempts(int attemptsCount) {
    if (AttemptsView* attempts = _attemptsView.Get()) attempts->AnimateResetAttempts(attemptsCount);
}

// Adds up the fixed offsets first, then lets the gradients raise the result but never lower it: a
// sum of 300 with a gradient 400 high gives 400.
void GameMenuScreen::GetOffsets(float& top, float& bottom) const {
    bottom = BottomOffset;
    top = TopOffset;
    if (IsBundledLevel()) top += BundleTopOffset;
    if (_timerWidget) top += TimerTopOffset;
    const UiGradientsViewWidget* gradients = _gradientsView.Get();
    // Configure switches the gradients object off for levels without gradients, and their heights
    // are then ignored.
    if (gradients && gradients->GetGameObject().ActiveSelf()) {
        top = std::max(top, gradients->TopHeight());
        bottom = std::max(bottom, gradients->BottomHeight());
    }
}

void GameMenuScreen::Subscribe() {
    ScreenBase::Subscribe();
    // A listener id of 0 means not subscribed, so calling this twice does not make one tap emit
    // twice. Buttons are wired to the screen's own signals, so listeners need not know the
    // widgets.
    if (UiButton* button = _settingsButton.Get(); button && _settingsListener == 0)
        _settingsListener = button->Subscribe([this] { OnSettingsBtnClicked.Emit(); });
    if (UiButton* button = _backButton.Get(); button && _backListener == 0)
        _backListener = button->Subscribe([this] { OnBackBtnClicked.Emit(); });
}

void GameMenuScreen::Unsubscribe() {
    if (UiButton* button = _settingsButton.Get(); button && _settingsListener != 0) button->Unsubscribe(_settingsListener);
    if (UiButton* button = _backButton.Get(); button && _backListener != 0) button->Unsubscribe(_backListener);
    // Cleared even when a button no longer exists, so a later Subscribe can attach again.
    _settingsListener = _backListener = 0;
    ScreenBase::Unsubscribe();
}

}  // namespace parlor
