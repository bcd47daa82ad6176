#include "Ui/PopUps/StartMinigamePopUpView.h"

#include <algorithm>

#include "Contexts/ContextBase.h"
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
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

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
        view->_masteryBadgeImage->GetGameObject().SetActive(false);
        view->_levelTitleText = PopUpLayout::Label(panel, "LevelTitle", 88, 20);
        view->_levelTitleText->SetBold(true);
        engine::Text* warning = PopUpLayout::Label(panel, "LoseLife", 44, -110);
        warning->SetText("Starting this game costs a life.");
        view->_loseLifeText = &warning->GetGameObject();
        view->_loseLifeText->SetActive(false);

        engine::GameObject* play = parts.Instantiate(LevelWinTemplates::PlayLevelButton, &panel);
        if (auto* rect = play->GetComponent<engine::RectTransform>()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition({0, -300});
        }
        view->_playBtn = play->GetComponent<PlayMinigameLevelButtonWidget>();
        const std::string id = ScreenIds::StartMinigamePopUp;
        view->_closeBtn = PopUpLayout::Button(panel, "Close", id + ".Secondary", "X", {360, 510}, PopUpLayout::Decline, {120, 120});

        // First-play guidance: only the overlay with its cut-out and the plain hand.
        engine::GameObject* tutorial = parts.Instantiate(TutorialView::TemplateKey, &root);
        auto* tutorialView = tutorial->GetComponent<TutorialView>();
        for (engine::GameObject* part : {tutorialView->Bubble(), tutorialView->simpleMessage.Get(), tutorialView->TapToContinueText()})
            SetActive(part, false);
        if (TutorialOverlay* overlay = tutorialView->Overlay()) overlay->GetGameObject().SetActive(true);
        if (engine::RectTransform* hand = tutorialView->Hand()) hand->GetGameObject().SetActive(true);
        tutorial->SetActive(false);
        view->_tutorialView = tutorialView;
    });
}

void StartMinigamePopUpView::ResolveServices(ContextBase& context) {
    UiScreen::ResolveServices(context);
    _levelProgressionDataProvider = context.TryGetService<LevelProgressionDataProvider>();
    _masteryDataProvider = context.TryGetService<MasteryDataProvider>();
}

void StartMinigamePopUpView::Configure(int levelIndex, const VTSpriteReference& gameSprite, bool showLoseLife,
                                       MiniGameType miniGameType) {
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
    image->GetGameObject().SetActive(badge && badgeIndex != 0);
    if (badge) AssetReferencesExtensions::LoadIntoImageWhenSet(badge->BadgeSprite, image);
}

void StartMinigamePopUpView::Subscribe() {
    Unsubscribe();
    if (UiButton* close = _closeBtn.Get()) _closeListener = close->Subscribe([this] { CloseBtnClicked.Emit(); });
    if (PlayMinigameLevelButtonWidget* play = _playBtn.Get())
        _playClicked = play->Clicked.Connect([this](PlayMinigameLevelButtonWidget&) { PlayBtnClicked.Emit(); });
}

void StartMinigamePopUpView::Unsubscribe() {
    if (UiButton* close = _closeBtn.Get(); close && _closeListener != 0) close->Unsubscribe(_closeListener);
    _closeListener = 0;
    _playClicked = {};
    UiScreen::Unsubscribe();
}

void StartMinigamePopUpView::Show(std::optional<WindowOptions> options, WindowCallbacks callbacks) {
    UiScreen::Show(std::move(options), std::move(callbacks));
    if (_levelProgressionDataProvider && _levelProgressionDataProvider->HasNotPlayedAnyGame() && _tutorialView)
        ShowFirstPlayTutorial();
}

void StartMinigamePopUpView::ShowFirstPlayTutorial() {
    TutorialView* tutorial = _tutorialView.Get();
    PlayMinigameLevelButtonWidget* play = _playBtn.Get();
    auto* playRect = play ? play->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!tutorial || !playRect) return;
    tutorial->GetGameObject().SetActive(true);
    // World corners are window pixels, y down: the lower-left one has the larger y.
    const auto corners = playRect->GetWorldCorners();
    const engine::Vector2 lowerLeft{std::min(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
    const engine::Vector2 upperRight{std::max(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)};
    if (TutorialOverlay* overlay = tutorial->Overlay()) {
        auto* holes = overlay->GetGameObject().GetComponent<engine::HoleOverlay>();
        if (holes) {
            // Enlarged about the button's middle: the cut-out stays centred on it.
            const engine::Vector2 origin = holes->ToViewport(lowerLeft);
            const engine::Vector2 far = holes->ToViewport(upperRight);
            const engine::Vector2 size{(far.x - origin.x) * CutoutScale, (far.y - origin.y) * CutoutScale};
            const engine::Vector2 center{(origin.x + far.x) * 0.5f, (origin.y + far.y) * 0.5f};
            engine::Ref<StartMinigamePopUpView> self(this);
            overlay->ConfigureCutout(center, size, [self] {
                if (self) self->PlayBtnClicked.Emit();
            });
        }
    }
    if (engine::RectTransform* hand = tutorial->Hand()) {
        const engine::Vector2 middle{(lowerLeft.x + upperRight.x) * 0.5f, (lowerLeft.y + upperRight.y) * 0.5f};
        hand->SetPosition({middle.x, middle.y, 0});
    }
}

}  // namespace parlor
