/*
 * Plays a level's scripted tutorial and the game's one-time handlers on one shared view.
 * ResetForSteps stores the steps and hides the object, DoTutorialStep shows the step at the
 * current index or hides the object when there is none, and FinishStep moves on at once, after a
 * fade, or through the game's dynamic hook. Where the bubble and hands go is asked of the game
 * widget, and a missing view or a refused position skips the placement without stopping the steps.
 * Fades share the single tween slot _anim. InitCore has to run first, since the flags, the camera
 * and the handlers come from it.
 */
#include "Game/Core/Tutorial/TutorialWidgetCore.h"

#include <algorithm>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialHandController.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialOverlaySimple.h"
#include "Game/Core/Tutorial/TutorialStepRules.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Core/Tutorial/TutorialViewFx.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Game/Modules/Tutorial/TutorialDataProvider.h"
#include "Services/CommandService/CommandService.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

namespace parlor {

void TutorialWidgetCore::InitCore(ContextBase& context) {
    _context = &context;
    _flags = TutorialFlags(context.GetService<TutorialDataProvider>(), context.GetService<CommandService>());
    _cameraManager = context.TryGetService<CameraManager>();
    TutorialView* view = _view.Get();
    // Without a view or a container there is nothing to inset, and without a safe area service the
    // container keeps its own offsets.
    if (engine::RectTransform* container = view ? view->Container() : nullptr) {
        if (SafeAreaService* safeArea = context.TryGetService<SafeAreaService>()) {
            container->SetOffsetMax(safeArea->OffsetMax());
            container->SetOffsetMin(safeArea->OffsetMin());
        }
    }
    // Virtual and called last, so a game's override already finds the context, the viewed flags
    // and the camera manager in place.
    CreateTutorialHandlers();
}

// Emptying the list here keeps a repeated Init from adding the same handlers twice, provided
// overrides call this first.
void TutorialWidgetCore::CreateTutorialHandlers() { _tutorialHandlers.clear(); }

void TutorialWidgetCore::DeInit() {
    // The handlers stay in the list afterwards; it is CreateTutorialHandlers that empties it.
    for (auto& handler : _tutorialHandlers) handler->DeInit();
}

// Replacing the list invalidates any pointer CurrentStep gave out before. The object stays hidden
// until DoTutorialStep is called, even when the new list has steps.
void TutorialWidgetCore::ResetForSteps(std::optional<std::vector<TutorialStep>> steps) {
    _currentStep = 0;
    _steps = std::move(steps);
    OwnObject().SetActive(false);
}

bool TutorialWidgetCore::IsTutorialActive() const { return TutorialStepRules::IsActive(_steps, _currentStep); }

// Points into _steps, so the result must not be kept across ResetForSteps. The index is used
// unchecked once IsActive agrees, so that rule has to cover both an absent list and an index past
// the end.
const TutorialStep* TutorialWidgetCore::CurrentStep() const {
    return IsTutorialActive() ? &(*_steps)[static_cast<size_t>(_currentStep)] : nullptr;
}

engine::Task<void> TutorialWidgetCore::TryActivateHandlerTutorial() {
    // Walks by index and reads the size again after each wait, so a handler added while another is
    // proceeding does not break the loop as it could with an iterator.
    for (size_t i = 0; i < _tutorialHandlers.size(); ++i) {
        TutorialHandlerBaseExt& handler = *_tutorialHandlers[i];
        // Tested when the handler's turn comes, not up front, so a key marked as passed during an
        // earlier handler's wait is already skipped here. A passed handler is not asked
        // ShouldShowTutorial at all.
        if (IsPassedTutorial(handler.TutorialType()) || !handler.ShouldShowTutorial(ParamModel()) ||
            BootGameState::IsUsingLevelEditor)
            continue;
        co_await handler.Proceed();
    }
}

// Also the way a tutorial ends: once the index has moved past the last step, this call hides the
// object.
void TutorialWidgetCore::DoTutorialStep() {
    if (!IsTutorialActive()) {
        OwnObject().SetActive(false);
        return;
    }
    OwnObject().SetActive(true);
    DoStep();
}

// Needs a current step, as it dereferences the result unchecked; DoTutorialStep makes sure of that
// before calling.
void TutorialWidgetCore::DoStep() {
    const TutorialStep& step = *CurrentStep();
    const bool hasText = !step.bubbleText.empty();
    EnableBubble(hasText);
    if (hasText) {
        ConfigureBubble({step.bubbleTarget, step.bubbleId}, step.bubbleText, false);
    } else {
        // A step without text must not inherit the previous step's following bubble.
        _isBubbleFloating = false;
    }

    EnableHand(step.enableHand);
    if (step.enableHand) PlaceHand(step, false);

    const bool skeletal = step.handAnimationType != HandAnimationType::None;
    EnableSkeletonHand(skeletal);
    if (skeletal) PlaceHand(step, true);

    ConfigureGameItemsForCurrentStep();

    if (step.isFadeIn)
        if (TutorialView* view = _view.Get()) _anim = TutorialViewFx::Fade(*view, 0.0f, 1.0f, 0.5f, [this] { _anim = {}; });
}

void TutorialWidgetCore::PlaceHand(const TutorialStep& step, bool skeletal) {
    TutorialView* view = _view.Get();
    engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr;
    TutorialHandParams params;
    // With no camera or no position from the game, the hand stays where it last was and the
    // overlay stays as the preceding enable call left it.
    if (!view || !camera || !TryGetHandPosition(step.handTarget, params)) return;
    if (skeletal) {
        if (TutorialHandController* hand = view->SkeletalHand()) {
            if (auto* rect = hand->GetGameObject().GetComponent<engine::RectTransform>())
                TutorialViewFx::PlaceOverWorldPoint(*view, *rect, params.Position + _handOffset, *camera, nullptr);
            hand->ShowHand(step.handAnimationType);
        }
    } else if (engine::RectTransform* hand = view->Hand()) {
        TutorialViewFx::PlaceOverWorldPoint(*view, *hand, params.Position + _handOffset, *camera, nullptr);
    }
    // The hole is cut before the overlay is switched on, so it does not appear with the previous
    // step's hole. When the game asks for no overlay, the call below turns off the one the enable
    // call had turned on.
    if (params.EnableOverlay)
        if (TutorialOverlay* overlay = view->Overlay())
            TutorialViewFx::CutoutOverBounds(*overlay, *camera, _cameraManager->CameraSize(), _cameraManager->CameraAspectRatio(),
                                             params.HighlightBounds);
    SetOverlayActive(params.EnableOverlay);
}

// Text and colour are set before the position is asked for, so they change even when the game
// returns none and the bubble stays in place.
void TutorialWidgetCore::ConfigureBubble(const BubbleInfo& info, const std::string& text, bool isAlert) {
    TutorialView* view = _view.Get();
    if (!view) return;
    if (engine::Text* bubbleText = view->BubbleText()) bubbleText->SetText(text);
    view->UpdateBubbleTextColor(isAlert);
    // Set again only in the Float case below, after a position was obtained. A Float bubble
    // refused a position here is therefore not followed later either.
    _isBubbleFloating = false;
    if (info.bubbleTarget != BubbleTarget::Float && info.bubbleTarget != BubbleTarget::Top &&
        info.bubbleTarget != BubbleTarget::Bottom)
        throw std::out_of_range("bubbleTarget");
    engine::GameObject* bubble = view->Bubble();
    engine::RectTransform* rect = bubble ? bubble->GetComponent<engine::RectTransform>() : nullptr;
    TutorialBubbleParams params;
    if (!rect || !TryGetBubblePosition(info, params)) return;
    if (TutorialOverlaySimple* overlay = view->OverlayBubble()) overlay->GetGameObject().SetActive(params.EnableOverlay);
    switch (info.bubbleTarget) {
        case BubbleTarget::Top:
        case BubbleTarget::Bottom: {
            // Anchor and pivot are the same point, so the position is the distance between
            // matching edges. With Top and no bubble offset, a y of -120 puts the bubble's top
            // edge 120 units below the parent's top.
            const engine::Vector2 anchor{0.5f, info.bubbleTarget == BubbleTarget::Top ? 1.0f : 0.0f};
            rect->SetAnchors(anchor, anchor);
            rect->SetPivot(anchor);
            rect->SetAnchoredPosition({params.Position.x + _bubbleOffset.x, params.Position.y + _bubbleOffset.y});
            break;
        }
        case BubbleTarget::Float:
            _isBubbleFloating = true;
            PlaceFloatingBubble(params);
            break;
    }
}

void TutorialWidgetCore::PlaceFloatingBubble(const TutorialBubbleParams& params) {
    TutorialView* view = _view.Get();
    engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr;
    engine::GameObject* bubble = view ? view->Bubble() : nullptr;
    engine::RectTransform* rect = bubble ? bubble->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !camera) return;
    // The bubble offset is added to the world point before projection, whereas for Top and Bottom
    // the same field counts in the parent's units.
    TutorialViewFx::PlaceOverWorldPoint(*view, *rect, params.Position + _bubbleOffset, *camera, view->Container());
}

// Runs every frame, so it leaves early unless a floating bubble is actually on. Only the position
// of the game's answer is used here; its overlay choice is applied once, in ConfigureBubble.
void TutorialWidgetCore::FollowFloatingBubble() {
    if (!_isBubbleFloating) return;
    TutorialView* view = _view.Get();
    engine::GameObject* bubble = view ? view->Bubble() : nullptr;
    if (!bubble || !bubble->ActiveSelf()) return;
    TutorialBubbleParams params;
    // The per-frame request carries bubble id 0 whatever the step's id.
    if (TryGetBubblePosition({BubbleTarget::Float, 0}, params)) PlaceFloatingBubble(params);
}

bool TutorialWidgetCore::TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams) {
    IGameTutorialWidget* game = ParamGameTutorialWidget();
    return game && game->TryGetBubblePosition(info, bubbleParams);
}

void TutorialWidgetCore::HangBubbleUnderPoint(BubbleTarget target, TutorialBubbleParams& bubbleParams, float headerHeight,
                                              float footerHeight, float margin) const {
    if (target == BubbleTarget::Float) return;
    TutorialView* view = _view.Get();
    engine::GameObject* bubble = view ? view->Bubble() : nullptr;
    auto* rect = bubble ? bubble->GetComponent<engine::RectTransform>() : nullptr;
    auto* parent = bubble && bubble->Parent() ? bubble->Parent()->GetComponent<engine::RectTransform>() : nullptr;
    // A game may register its camera manager after the tutorial's Init.
    CameraManager* cameras = _cameraManager ? _cameraManager : _context ? _context->TryGetService<CameraManager>() : nullptr;
    const engine::Camera* camera = cameras ? cameras->Camera() : nullptr;
    if (!rect || !parent || !camera) return;
    // In the parent's own units (the safe area's), y up, against its top or bottom centre. The
    // booster bar wins over the header when both cannot be kept clear.
    const engine::Vector2 local = parent->ScreenToLocal(camera->WorldToScreenPoint(bubbleParams.Position));
    const engine::Rect area = parent->GetRect();
    const float height = rect->GetRect().height;
    // Both limits are for the bubble's top edge, which is why the lower one adds the bubble's
    // height. For an area from -500 to 500, header 100, footer 150, margin 20 and height 200, they
    // are 380 and -130.
    const float highest = area.y + area.height - headerHeight - margin;
    const float lowest = area.y + footerHeight + margin + height;
    const float top = std::max(std::min(local.y, highest), lowest);
    // Turns the top edge into the offset ConfigureBubble expects for that anchor. With those
    // numbers a point at 450 is held at 380, giving -120 from the top or 680 from the bottom; a
    // point at -300 is raised to -130, giving 170 from the bottom, which is footer plus margin.
    bubbleParams.Position = target == BubbleTarget::Top ? engine::Vector3{0, top - (area.y + area.height), 0}
                                                        : engine::Vector3{0, top - height - area.y, 0};
}

bool TutorialWidgetCore::TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& handParams) {
    IGameTutorialWidget* game = ParamGameTutorialWidget();
    return game && game->TryGetHandPosition(cell, handParams);
}

void TutorialWidgetCore::FinishStep() {
    const TutorialStep* current = CurrentStep();
    if (current) ProceedFinishStep(*current);
}

// A fade-out takes precedence over a dynamic type. The dynamic branch leaves the index alone, so
// the game's override has to advance the tutorial itself, for instance with FadeOutToNextStep.
void TutorialWidgetCore::ProceedFinishStep(const TutorialStep& current) {
    const TutorialStep step = current;  // the list stays, but the index moves
    if (step.isFadeOut) {
        FadeOutToNextStep();
    } else if (step.dynamicType != DynamicTutorialType::None) {
        ProceedDynamicStep(step.dynamicType);
    } else {
        // Moved before the hooks run: they get the finished step as their argument, while
        // CurrentStepIndex already names the next one.
        ++_currentStep;
        PreFinishCurrentStep(step);
        FinishCurrentStep(step);
        DoTutorialStep();
    }
}

// The index moves when the fade starts, so click checks answer for the next step while the old one
// is still fading. FinishCurrentStep and the next step's display wait for the end of the fade.
void TutorialWidgetCore::FadeOutToNextStep() {
    const TutorialStep* current = CurrentStep();
    if (!current) return;
    const TutorialStep step = *current;
    ++_currentStep;
    TutorialView* view = _view.Get();
    if (step.handAnimationType != HandAnimationType::None && view)
        if (TutorialHandController* hand = view->SkeletalHand()) hand->HideHand();
    PreFinishCurrentStep(step);
    auto next = [this, step] {
        // Cleared first because DoTutorialStep may store the next step's fade-in in _anim;
        // clearing it afterwards would drop that new tween.
        _anim = {};
        FinishCurrentStep(step);
        DoTutorialStep();
    };
    // With nothing to fade, the continuation runs at once so the steps still advance.
    if (!view) {
        next();
        return;
    }
    _anim = TutorialViewFx::Fade(*view, std::nullopt, 0.0f, 0.5f, next);
}

bool TutorialWidgetCore::IsClickAllowed(const Vector3Int& cell) const {
    const TutorialStep* step = CurrentStep();
    if (!step) return true;
    // The cell test is handed over as a callable, so the rule decides whether it is needed. It
    // goes through the virtual CheckClickAllowed, where a game can accept more than the exact
    // target cell.
    return TutorialStepRules::IsClickAllowed(true, *step, [&] { return CheckClickAllowed(cell, step->handTarget); });
}

bool TutorialWidgetCore::CheckClickAllowed(const Vector3Int& cell, const Vector3Int& target) const {
    return TutorialStepRules::SameCell(cell, target);
}

bool TutorialWidgetCore::IsUiClickAllowed() const {
    const TutorialStep* step = CurrentStep();
    return !step || TutorialStepRules::IsUiClickAllowed(true, *step);
}

// Shows a bubble outside the scripted steps: neither the step list nor the index changes.
void TutorialWidgetCore::ShowGameStateTutorial(BubbleTarget target, int bubbleId, const std::string& text, bool isAlert,
                                               float delay) {
    OwnObject().SetActive(true);
    ConfigureBubble({target, bubbleId}, text, isAlert);
    EnableHand(false);
    // Stops a fade still under way, such as the one from HideGameStateTutorial, before the new
    // tween takes its slot.
    _anim.Kill();
    if (TutorialView* view = _view.Get()) _anim = TutorialViewFx::ShowBubble(*view, delay, [this] { _anim = {}; });
}

// The object is deactivated when the fade ends, or immediately when there is no view.
void TutorialWidgetCore::HideGameStateTutorial() {
    _anim.Kill();
    engine::Ref<engine::GameObject> self(&OwnObject());
    auto hide = [this, self] {
        _anim = {};
        if (self) self->SetActive(false);
    };
    TutorialView* view = _view.Get();
    if (!view) {
        hide();
        return;
    }
    _anim = TutorialViewFx::Fade(*view, std::nullopt, 0.0f, 0.5f, hide);
}

// A permanent handler is recorded as passed but its display stays up.
void TutorialWidgetCore::OnPassedTutorial(TutorialHandlerBaseExt& handler) {
    SetIsPassedTutorial(handler.TutorialType());
    if (!handler.IsPermanent) HideGameStateTutorial();
}

void TutorialWidgetCore::SetIsPassedTutorial(const std::string& key) { _flags.SetPassed(key); }

bool TutorialWidgetCore::IsPassedTutorial(const std::string& key) const { return _flags.IsPassed(key); }

bool TutorialWidgetCore::GetDataForTutorial(const std::string& tutorialType, TutorialPopUpItemConfigScriptable::Ptr& config) const {
    // Overwrites the caller's pointer even on a miss, leaving it null.
    config = TutorialPopUpItemConfigScriptable::Find(_tutorialPopUpConfigs, tutorialType);
    return config != nullptr;
}

// Only the first acquire and the last release touch the handlers. After two acquires and one
// release the count is 1 and they remain locked; the second release unlocks them.
void TutorialWidgetCore::AcquireTutorialLock() {
    if (_tutorialLocks == 0)
        for (auto& handler : _tutorialHandlers) handler->IsLocked = true;
    ++_tutorialLocks;
}

void TutorialWidgetCore::ReleaseTutorialLock() {
    if (_tutorialLocks <= 0) return;  // an unpaired release changes nothing
    if (_tutorialLocks == 1)
        for (auto& handler : _tutorialHandlers) handler->IsLocked = false;
    --_tutorialLocks;
}

void TutorialWidgetCore::EnableHand(bool on) {
    TutorialView* view = _view.Get();
    if (engine::RectTransform* hand = view ? view->Hand() : nullptr) hand->GetGameObject().SetActive(on);
    // Reached even when the view has no plain hand, so the overlay follows the flag regardless.
    SetOverlayActive(on);
}

void TutorialWidgetCore::EnableSkeletonHand(bool on) {
    TutorialView* view = _view.Get();
    if (TutorialHandController* hand = view ? view->SkeletalHand() : nullptr) hand->GetGameObject().SetActive(on);
    SetOverlayActive(on);
}

// Switches the bubble's own overlay along with it. Call this before ConfigureBubble, as DoStep
// does, or it overrides the overlay choice the game made with the position.
void TutorialWidgetCore::EnableBubble(bool on) {
    TutorialView* view = _view.Get();
    if (!view) return;
    if (engine::GameObject* bubble = view->Bubble()) bubble->SetActive(on);
    if (TutorialOverlaySimple* overlay = view->OverlayBubble()) overlay->GetGameObject().SetActive(on);
}

// Both hand toggles and PlaceHand go through this virtual, so an override sees each of their
// overlay changes.
void TutorialWidgetCore::SetOverlayActive(bool on) {
    TutorialView* view = _view.Get();
    if (TutorialOverlay* overlay = view ? view->Overlay() : nullptr) overlay->GetGameObject().SetActive(on);
}

}  // namespace parlor
