/*
 * Walks through a level's scripted steps and shows the messages of tutorial handlers, both on one
 * shared view. Init fetches the services and comes first; Prepare takes the level's steps and
 * hides the object; DoTutorialStep then shows the current step. FinishStep moves on directly,
 * through a fade-out, or by handing over to ProceedDynamicStep. Tap checks read the same current
 * step, and `_anim` holds the latest view animation for both uses.
 */
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"

#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialStepRules.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Core/Tutorial/TutorialViewFx.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Game/Modules/Tutorial/TutorialDataProvider.h"
#include "Services/CommandService/CommandService.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

namespace parlor {

void TutorialViewManagerBase::Init(ContextBase& context) {
    // Set before ApplySafeArea below, which does nothing while the context is null.
    _context = &context;
    _cameraManager = &context.GetService<CameraManager>();
    _tutorialDataProvider = &context.GetService<TutorialDataProvider>();
    _commandService = &context.GetService<CommandService>();
    _flags = TutorialFlags(*_tutorialDataProvider, *_commandService);
    ApplySafeArea();
    CreateTutorialHandlers();
}

// No handlers here, which leaves TryShowGameItemTutorial with nothing to run.
void TutorialViewManagerBase::CreateTutorialHandlers() { _tutorialHandlers.clear(); }

void TutorialViewManagerBase::DeInit() {
    for (auto& handler : _tutorialHandlers) handler->DeInit();
}

void TutorialViewManagerBase::ApplySafeArea() {
    TutorialView* view = _view.Get();
    engine::RectTransform* container = view ? view->Container() : nullptr;
    if (!container || !_context) return;
    // Optional, unlike the services Init fetches: without it the container keeps the offsets it
    // has.
    SafeAreaService* safeArea = _context->TryGetService<SafeAreaService>();
    if (!safeArea) return;
    container->SetOffsetMax(safeArea->OffsetMax());
    container->SetOffsetMin(safeArea->OffsetMin());
}

void TutorialViewManagerBase::Prepare(const IMiniGameLevelData& levelData) {
    // Only the address is kept, so the level data has to outlive the handlers' use of it in
    // TryShowGameItemTutorial.
    _levelData = &levelData;
    _currentStep = 0;
    _steps = levelData.TutorialSteps();
    GetGameObject().SetActive(false);
}

bool TutorialViewManagerBase::IsTutorialActive() const { return TutorialStepRules::IsActive(_steps, _currentStep); }

// The pointer leads into `_steps` and must not be kept across Prepare, which replaces them.
const TutorialStep* TutorialViewManagerBase::CurrentStep() const {
    return IsTutorialActive() ? &(*_steps)[static_cast<size_t>(_currentStep)] : nullptr;
}

// Handlers run in list order, each awaited to its end before the next is considered. The size is
// read again on each round, so a handler appended during an await is reached too.
engine::Task<void> TutorialViewManagerBase::TryShowGameItemTutorial() {
    for (size_t i = 0; i < _tutorialHandlers.size(); ++i) {
        TutorialHandlerBase& handler = *_tutorialHandlers[i];
        // Asked just before each runs: an earlier handler may have recorded the same key.
        if (IsPassedTutorial(handler.TutorialType()) || !handler.IsForLevel(_levelData) || BootGameState::IsUsingLevelEditor)
            continue;
        co_await handler.Proceed();
    }
}

// Once the steps have run out this returns without hiding the object, so the view stays as the
// last step or its fade-out left it.
void TutorialViewManagerBase::DoTutorialStep() {
    if (!IsTutorialActive()) return;
    GetGameObject().SetActive(true);
    DoStep();
}

void TutorialViewManagerBase::DoStep() {
    // Dereferenced without a test: callers check IsTutorialActive first, as DoTutorialStep does.
    const TutorialStep& step = *CurrentStep();
    TutorialView* view = _view.Get();
    if (!view) return;
    const bool hasText = !step.bubbleText.empty();
    if (engine::GameObject* bubble = view->Bubble()) bubble->SetActive(hasText);
    if (hasText) ConfigureBubble(step.bubbleTarget, step.bubbleText, false);

    EnableHand(step.enableHand);
    engine::Camera* camera = _cameraManager->Camera();
    engine::Vector3 position;
    TutorialHighlightBounds bounds;
    // If the game gives no position for the cell, the hand and the overlay are still on, where
    // they were last placed.
    if (step.enableHand && camera && TryGetHandPosition(step.handTarget, position, bounds)) {
        // `_handOffset` moves the hand alone; the hole is cut around the bounds as given.
        if (engine::RectTransform* hand = view->Hand()) TutorialViewFx::PlaceOverWorldPoint(*view, *hand, position + _handOffset, *camera, nullptr);
        if (TutorialOverlay* overlay = view->Overlay())
            TutorialViewFx::CutoutOverBounds(*overlay, *camera, _cameraManager->CameraSize(), _cameraManager->CameraAspectRatio(), bounds);
    }

    // Without isFadeIn the alpha is left as it is, so a step that follows a fade-out needs the
    // flag to become visible.
    if (step.isFadeIn) {
        _anim.Kill();
        _anim = TutorialViewFx::Fade(*view, 0.0f, 1.0f, 0.5f, [this] { _anim = {}; });
    }
}

void TutorialViewManagerBase::ConfigureBubble(BubbleTarget target, const std::string& text, bool isAlert) {
    TutorialView* view = _view.Get();
    if (!view) return;
    if (engine::Text* bubbleText = view->BubbleText()) bubbleText->SetText(text);
    view->UpdateBubbleTextColor(isAlert);
    engine::GameObject* bubble = view->Bubble();
    engine::RectTransform* rect = bubble ? bubble->GetComponent<engine::RectTransform>() : nullptr;
    // Tested before the early returns below, so a bad target throws even when there is no bubble
    // to place.
    if (target != BubbleTarget::Float && target != BubbleTarget::Top && target != BubbleTarget::Bottom)
        throw std::out_of_range("bubbleTarget");
    engine::Vector3 position;
    if (!rect) return;
    // With no position from the game the bubble stays where it is, but is still fitted to the safe
    // area.
    if (!TryGetBubblePosition(target, position)) {
        TutorialViewFx::FitBubbleInSafeArea(*view);
        return;
    }
    switch (target) {
        case BubbleTarget::Top:
        case BubbleTarget::Bottom: {
            // Anchor and pivot are the same point, so with no offset a Top position of y = -200
            // puts the bubble's upper edge 200 below its parent's.
            const engine::Vector2 anchor{0.5f, target == BubbleTarget::Top ? 1.0f : 0.0f};
            rect->SetAnchors(anchor, anchor);
            rect->SetPivot(anchor);
            rect->SetAnchoredPosition({position.x + _bubbleOffset.x, position.y + _bubbleOffset.y});
            break;
        }
        case BubbleTarget::Float:
            // Here the bubble offset is in world units, added before projection; for Top and
            // Bottom it is in canvas units.
            if (engine::Camera* camera = _cameraManager->Camera())
                TutorialViewFx::PlaceOverWorldPoint(*view, *rect, position + _bubbleOffset, *camera, view->Container());
            break;
    }
    TutorialViewFx::FitBubbleInSafeArea(*view);
}

void TutorialViewManagerBase::FinishStep() {
    const TutorialStep* current = CurrentStep();
    if (!current) return;
    // A copy, so the branches below do not rely on a pointer into `_steps`.
    const TutorialStep step = *current;
    // Tested first: a dynamic step that also fades out goes on to the next step without reaching
    // ProceedDynamicStep.
    if (step.isFadeOut) {
        FadeOutToNextStep();
    } else if (step.dynamicType != DynamicTutorialType::None) {
        // The index is not advanced here; that is left to the game's handling of the step.
        ProceedDynamicStep(step.dynamicType);
    } else {
        ++_currentStep;
        DoTutorialStep();
    }
}

void TutorialViewManagerBase::FadeOutToNextStep() {
    // Advanced before the fade, so for that half second taps are already judged by the next step,
    // and after the last step they are unrestricted at once.
    ++_currentStep;
    TutorialView* view = _view.Get();
    if (!view) {
        DoTutorialStep();
        return;
    }
    // Unlike a step's fade-in, this does not stop a running animation first.
    _anim = TutorialViewFx::Fade(*view, std::nullopt, 0.0f, 0.5f, [this] {
        // Cleared before the next step starts: its fade-in stores a new tween in `_anim`, and
        // clearing afterwards would lose the handle to it.
        _anim = {};
        DoTutorialStep();
    });
}

bool TutorialViewManagerBase::IsClickAllowed(const Vector3Int& cell) const {
    const TutorialStep* step = CurrentStep();
    if (!step) return true;
    // A non-null step means the tutorial is active, hence `true`. The cells are compared only if
    // the step restricts taps.
    return TutorialStepRules::IsClickAllowed(true, *step, [&] { return CheckClickAllowed(cell, step->handTarget); });
}

bool TutorialViewManagerBase::CheckClickAllowed(const Vector3Int& cell, const Vector3Int& target) const {
    return TutorialStepRules::SameCell(cell, target);
}

bool TutorialViewManagerBase::IsUiClickAllowed() const {
    const TutorialStep* step = CurrentStep();
    return !step || TutorialStepRules::IsUiClickAllowed(true, *step);
}

void TutorialViewManagerBase::ShowGameStateTutorial(BubbleTarget target, const std::string& text, bool isAlert, float delay) {
    GetGameObject().SetActive(true);
    ConfigureBubble(target, text, isAlert);
    EnableHand(false);
    // A hide still fading would otherwise switch the object off under the new message when it
    // completes.
    _anim.Kill();
    // Out of sight until the delayed fade-in: an earlier step may have left the view shown.
    if (TutorialView* view = _view.Get(); view && view->View() && delay > 0) view->View()->SetAlpha(0);
    if (TutorialView* view = _view.Get()) _anim = TutorialViewFx::ShowBubble(*view, delay, [this] { _anim = {}; });
}

void TutorialViewManagerBase::HideGameStateTutorial() {
    _anim.Kill();
    TutorialView* view = _view.Get();
    engine::Ref<engine::GameObject> self(&GetGameObject());
    // Runs at once when there is no view, else at the end of the fade, so the object stays on
    // while the message fades.
    auto hide = [this, self] {
        _anim = {};
        if (self) self->SetActive(false);
    };
    if (!view) {
        hide();
        return;
    }
    _anim = TutorialViewFx::Fade(*view, std::nullopt, 0.0f, 0.5f, hide);
}

// The key is recorded in either case, so TryShowGameItemTutorial skips the handler from then on; a
// permanent one keeps its message on screen.
void TutorialViewManagerBase::OnPassedTutorial(TutorialHandlerBase& handler) {
    SetIsPassedTutorial(handler.TutorialType());
    if (!handler.IsPermanent) HideGameStateTutorial();
}

void TutorialViewManagerBase::SetIsPassedTutorial(const std::string& key) { _flags.SetPassed(key); }

bool TutorialViewManagerBase::IsPassedTutorial(const std::string& key) const { return _flags.IsPassed(key); }

// `config` is overwritten even when nothing matches: it is then null and the result false.
bool TutorialViewManagerBase::GetDataForTutorial(const std::string& type, TutorialPopUpItemConfigScriptable::Ptr& config) const {
    config = TutorialPopUpItemConfigScriptable::Find(_tutorialPopUpConfigs, type);
    return config != nullptr;
}

// The hand and the darkening overlay go on and off together; the skeletal hand is not touched.
void TutorialViewManagerBase::EnableHand(bool on) {
    TutorialView* view = _view.Get();
    if (!view) return;
    if (engine::RectTransform* hand = view->Hand()) hand->GetGameObject().SetActive(on);
    if (TutorialOverlay* overlay = view->Overlay()) overlay->GetGameObject().SetActive(on);
}

}  // namespace parlor
