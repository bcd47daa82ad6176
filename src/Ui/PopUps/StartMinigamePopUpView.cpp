/*
 * Builds the start popup of a mini-game, fills it with the level, picture and mastery badge, and
 * passes its button taps on as signals. The template creates the parts and stores Refs to them;
 * ResolveServices fetches two optional data providers; Configure then writes the values. Subscribe
 * links the buttons to CloseBtnClicked and PlayBtnClicked, and Unsubscribe undoes that. For a
 * player who has not played any game, Show also puts a tutorial overlay over the play button, and
 * a tap there raises the same play signal.
 */
#include "Ui/PopUps/StartMinigamePopUpView.h"

#include "Contexts/ContextBase.h"
#include "Game/Core/Tutorial/TutorialButtonCutout.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Game/Modules/Mastery/MasteryProgressionEntry.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// Accepts null, so callers can pass what an empty Ref returns.
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void StartMinigamePopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        engine::TemplateRegistry& parts = root.GetEngine().Templates();
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<StartMinigamePopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 1200});
        view->_gameImage = PopUpLayout::Picture(panel, "GameImage", "rounded_rect", {0, 300}, {520, 360}, {0.55f, 0.75f, 0.95f, 1});
        view->_masteryBadgeImage = PopUpLayout::Picture(panel, "MasteryBadge", "star", {220, 440}, {150, 150}, {1, 0.8f, 0.25f, 1});
        // Hidden until Configure finds a badge to show; the life warning below starts hidden in
        // the same way.
        view->_masteryBadgeImage->GetGameObject().SetActive(false);
        view->_levelTitleText = PopUpLayout::Label(panel, "LevelTitle", 88, 20);
        view->_levelTitleText->SetBold(true);
        engine::Text* warning = PopUpLayout::Label(panel, "LoseLife", 44, -110);
        warning->SetText("Starting this game costs a life.");
        view->_loseLifeText = &warning->GetGameObject();
        view->_loseLifeText->SetActive(false);

        // The play button comes from another template, which must be registered by the time this
        // popup is instantiated, though not when this one is registered.
        engine::GameObject* play = parts.Instantiate(LevelWinTemplates::PlayLevelButton, &panel);
        if (auto* rect = play->GetComponent<engine::RectTransform>()) {
            // Anchored to the panel's centre, so the position is an offset from there: 300 down in
            // a panel reaching 600 each way.
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition({0, -300});
        }
        view->_playBtn = play->GetComponent<PlayMinigameLevelButtonWidget>();
        const std::string id = ScreenIds::StartMinigamePopUp;
        // Centred at {360, 510} with sides of 120, the button reaches 420 and 570, leaving 30 to
        // the panel's right and top edges at 450 and 600.
        view->_closeBtn = PopUpLayout::Button(panel, "Close", id + ".Secondary", "X", {360, 510}, PopUpLayout::Decline, {120, 120});

        // First-play guidance: only the overlay with its cut-out and the plain hand.
        view->_tutorialView = TutorialButtonCutout::Instantiate(root);
    });
}

// Either provider may be null afterwards. Configure and Show must run later than this to make use
// of them.
void StartMinigamePopUpView::ResolveServices(ContextBase& context) {
    UiScreen::ResolveServices(context);
    _levelProgressionDataProvider = context.TryGetService<LevelProgressionDataProvider>();
    _masteryDataProvider = context.TryGetService<MasteryDataProvider>();
}

// Runs again while the popup is open when the level sequence jumps, so each step has to replace
// what the previous call set.
void StartMinigamePopUpView::Configure(int levelIndex, const VTSpriteReference& gameSprite, bool showLoseLife,
                                       MiniGameType miniGameType) {
    // Level indexes start at 0 but titles at 1: index 4 reads "Level 5".
    if (engine::Text* title = _levelTitleText.Get()) title->SetText("Level " + std::to_string(levelIndex + 1));
    AssetReferencesExtensions::LoadIntoImageWhenSet(gameSprite, _gameImage.Get());
    SetActive(_loseLifeText.Get(), showLoseLife);
    if (PlayMinigameLevelButtonWidget* play = _playBtn.Get()) play->Setup(miniGameType);
    UpdateMasteryBadge(miniGameType);
}

void StartMinigamePopUpView::UpdateMasteryBadge(MiniGameType miniGameType) {
    engine::Image* image = _masteryBadgeImage.Get();
    if (!image) return;
    std::int32_t badgeIndex = -1;
    const MasteryProgressionEntry* badge =
        _masteryDataProvider ? _masteryDataProvider->GetCurrentlyUnlockedBadge(miniGameType, badgeIndex) : nullptr;
    // Visible only for a badge whose index is not 0. No provider or no badge hides the image, and
    // index 0 hides it as well, while index 2 shows it. The SetActive call also clears a badge
    // left by an earlier Configure.
    image->GetGameObject().SetActive(badge && badgeIndex != 0);
    if (badge) AssetReferencesExtensions::LoadIntoImageWhenSet(badge->BadgeSprite, image);
}

void StartMinigamePopUpView::Subscribe() {
    // Clears earlier links first, so subscribing twice does not raise each signal twice per tap.
    Unsubscribe();
    if (UiButton* close = _closeBtn.Get()) _closeListener = close->Subscribe([this] { CloseBtnClicked.Emit(); });
    if (PlayMinigameLevelButtonWidget* play = _playBtn.Get())
        _playClicked = play->Clicked.Connect([this](PlayMinigameLevelButtonWidget&) { PlayBtnClicked.Emit(); });
}

void StartMinigamePopUpView::Unsubscribe() {
    // A listener id of 0 means nothing is subscribed, which makes this callable before Subscribe
    // or twice in a row. The id is reset even when the button is already gone.
    if (UiButton* close = _closeBtn.Get(); close && _closeListener != 0) close->Unsubscribe(_closeListener);
    _closeListener = 0;
    _playClicked = {};
    UiScreen::Unsubscribe();
}

void StartMinigamePopUpView::Show(std::optional<WindowOptions> options, WindowCallbacks callbacks) {
    UiScreen::Show(std::move(options), std::move(callbacks));
    // Checked on each show, so the guidance returns until a game has been played. Without the
    // provider it stays away.
    if (_levelProgressionDataProvider && _levelProgressionDataProvider->HasNotPlayedAnyGame() && _tutorialView)
        ShowFirstPlayTutorial();
}

void StartMinigamePopUpView::ShowFirstPlayTutorial() {
    TutorialView* tutorial = _tutorialView.Get();
    PlayMinigameLevelButtonWidget* play = _playBtn.Get();
    auto* playRect = play ? play->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    // The cut-out is placed from the play button's rectangle, so without it no overlay is shown
    // and the popup works as usual.
    if (!tutorial || !playRect) return;
    // The callback is handed to the tutorial and may run after this view is gone, hence a Ref in
    // place of a bare pointer.
    engine::Ref<StartMinigamePopUpView> self(this);
    // Emits the signal directly instead of going through the button, so this tap does not depend
    // on Subscribe having linked it.
    TutorialButtonCutout::Show(*tutorial, *playRect, CutoutScale, [self] {
        if (self) self->PlayBtnClicked.Emit();
    });
}

}  // namespace parlor
