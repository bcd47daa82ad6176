/*
 * Runs the scripted steps over the running game. ConfigureGameItemsForCurrentStep holds the game
 * and highlights what the step is about; PreFinishCurrentStep and FinishCurrentStep undo that.
 * Level 1's first step leaves through ProceedFinishStep, which waits for the objective and then
 * for a delay, while the overlay steps leave when a tap reaches OverlayOnOverlayClicked. The hold
 * on the timer and hints spans both steps of level 1, so what the first step sets up is partly
 * released by the second.
 */
#include "Game/Minigames/TripleMatch/Tutorial/TRMTutorialWidget.h"

#include <memory>

#include "Game/Core/Boosters/GameObjectLayers.h"
#include "Game/Core/Tutorial/TutorialOverlaySimple.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Game/Minigames/TripleMatch/Managers/TRMCameraManager.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameTimerWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMHintWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTouchWidget.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor::triplematch {

namespace {
// Guards the casts to TRMGameItemType: a step's x is a plain number and may name no kind.
bool IsDefinedKind(int value) { return value >= 0 && value < TRMGameItemTypeCount; }

// Gap between the bubble's lower edge and the tap-to-continue line, in canvas units.
constexpr float TRMTapTextGapBelowBubble = 12;

// The shared view keeps the line at the screen's foot, where this game's tray and booster row
// are: it goes right under the bubble instead, in the bubble's text colour, since it reads
// over the field there rather than over the dark overlay.
void PlaceTapTextUnderBubble(TutorialView& view) {
    engine::GameObject* tap = view.TapToContinueText();
    engine::GameObject* bubble = view.Bubble();
    auto* tapRect = tap ? tap->GetComponent<engine::RectTransform>() : nullptr;
    auto* bubbleRect = bubble ? bubble->GetComponent<engine::RectTransform>() : nullptr;
    if (!tapRect || !bubbleRect) return;
    const engine::Vector2 at = bubbleRect->AnchoredPosition();
    // The pivot's y is the share of the height below the anchored position: at y 100, height 80
    // and pivot 0.5 the lower edge is 100 - 40 = 60, and the line's top goes to 48.
    const float bottom = at.y - bubbleRect->Size().y * bubbleRect->Pivot().y;
    // Taking over the bubble's anchors lets its anchored position be reused for the line; the
    // pivot on the top edge makes the line hang down from there.
    tapRect->SetAnchors(bubbleRect->AnchorMin(), bubbleRect->AnchorMax());
    tapRect->SetPivot({0.5f, 1});
    tapRect->SetAnchoredPosition({at.x, bottom - TRMTapTextGapBelowBubble});
    const TutorialView::Color32 c = view.bubbleTextColor;
    if (auto* text = tap->GetComponentInChildren<engine::Text>(true)) text->SetColor({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1});
}
}  // namespace

void TRMTutorialWidget::Setup(TRMGameWidget* gameWidget, const TRMModelContainer* model, IGameTutorialWidget* gameTutorialWidget) {
    auto params = std::make_shared<TRMTutorialWidgetParam>();
    params->Model = model;
    params->GameTutorialWidget = gameTutorialWidget;
    params->GameWidget = gameWidget;
    SetParams(std::move(params));
}

// GameWidget stays null here, so the helpers that reach into the game return without doing
// anything.
void TRMTutorialWidget::Setup(const VTModelContainer* model, IGameTutorialWidget* gameTutorialWidget) {
    auto params = std::make_shared<TRMTutorialWidgetParam>();
    params->Model = model;
    params->GameTutorialWidget = gameTutorialWidget;
    SetParams(std::move(params));
}

void TRMTutorialWidget::Init(ContextBase& context) {
    TutorialWidgetBase::Init(context);
    _canvas = engine::Ref<engine::Canvas>(GetGameObject().GetComponent<engine::Canvas>());
    // Both services are optional: each use below checks for null and skips its effect.
    _presenter = context.TryGetService<GameMenuScreenPresenter>();
    _cameraManager = context.TryGetService<TRMCameraManager>();
}

// The params hold the base model type; null comes back for no model or one of another kind.
const TRMModelContainer* TRMTutorialWidget::Model() const { return dynamic_cast<const TRMModelContainer*>(ParamModel()); }

TRMGameWidget* TRMTutorialWidget::GameWidget() const {
    const TRMTutorialWidgetParam* params = Params().get();
    return params ? params->GameWidget : nullptr;
}

std::optional<std::vector<TutorialStep>> TRMTutorialWidget::ExtractStepsFromParams() const {
    const TRMModelContainer* model = Model();
    if (!model || !model->LevelData) return std::nullopt;
    return model->LevelData->TutorialSteps();
}

// Items can be merged away while the step runs, so the refs are resolved anew on each call; use
// the pointers at once and don't store them.
std::vector<TRMGameFieldItemWidget*> TRMTutorialWidget::HighlightedItems() const {
    std::vector<TRMGameFieldItemWidget*> alive;
    for (const auto& item : _items)
        if (TRMGameFieldItemWidget* widget = item.Get()) alive.push_back(widget);
    return alive;
}

void TRMTutorialWidget::ConfigureGameItemsForCurrentStep() {
    const TutorialStep* step = CurrentStep();
    if (!step) return;
    if (IsLevel1Tutorial(*step) && IsInnerStepNTutorial(*step, Level1Step1TutorialId)) {
        // Tested before anything is changed, so a kind out of range leaves the timer, hints and
        // camera as they were.
        if (!IsDefinedKind(step->handTarget.x)) return;
        // Input stays open because the player has to tap the highlighted items; CheckClickAllowed
        // filters the taps.
        PrepareGameWidgetForTutorial(false);
        if (_cameraManager) _cameraManager->EnableHighlightCamera(true);
        _items.clear();
        if (TRMGameWidget* game = GameWidget())
            if (TRMGameFieldWidget* field = game->GameFieldWidget())
                for (TRMGameFieldItemWidget* item : field->HighlightByType(static_cast<TRMGameItemType>(step->handTarget.x)))
                    _items.emplace_back(item);
        return;
    }
    if (IsLevel1Tutorial(*step) && IsInnerStepNTutorial(*step, Level1Step2TutorialId)) {
        // The field is locked here: the tap that ends this step comes from the overlay.
        PrepareGameWidgetForTutorial(true);
        if (_presenter) _presenter->SetDeltaForObjectives(RaisedSortingOrder());
        ShowOverlayStep();
        return;
    }
    if (IsLevel2Tutorial(*step)) {
        PrepareGameWidgetForTutorial(true);
        if (_presenter) _presenter->SetDeltaForTimer(RaisedSortingOrder());
        ShowOverlayStep();
    }
}

void TRMTutorialWidget::ShowOverlayStep() {
    TutorialView* view = View();
    if (!view) return;
    // Dropping an earlier connection first keeps one tap from being handled twice.
    _overlayClicked.Disconnect();
    if (TutorialOverlaySimple* overlay = view->OverlayBubble())
        _overlayClicked = overlay->OverlayClickedAt().Connect([this](engine::Vector2 at) { OverlayOnOverlayClicked(at); });
    // Reads the bubble's rect as it is now; a bubble moved later would leave the line behind.
    PlaceTapTextUnderBubble(*view);
    if (engine::GameObject* text = view->TapToContinueText()) text->SetActive(true);
}

void TRMTutorialWidget::OverlayOnOverlayClicked(engine::Vector2 screenPoint) {
    // Must come before FinishStep, which may bring up another overlay step and connect again;
    // disconnecting afterwards would cut that new connection.
    _overlayClicked.Disconnect();
    FinishStep();
    // The tap that sent the bubble away was meant for the heap: once the tutorial lets go, the
    // item under it is taken as the tap would have taken it.
    if (CurrentStep()) return;
    TRMGameWidget* game = GameWidget();
    TRMTouchWidget* touch = game ? game->TouchWidget() : nullptr;
    // The lock is lifted by ResumeGameWidgetAfterTutorial; while it is still on, the field takes
    // no tap, this one included.
    if (!touch || touch->TutorialLockEnabled()) return;
    if (ITRMFieldItem* item = touch->ItemUnder(screenPoint)) game->TryCollectItem(*item);
}

// Refused taps in quick succession start no second nod while a tween of the last one is active, so
// the scalings don't pile up.
void TRMTutorialWidget::ClickRefused() {
    for (const engine::Tween& nod : _refusedNods)
        if (nod.IsActive()) return;
    _refusedNods.clear();
    for (TRMGameFieldItemWidget* item : HighlightedItems()) {
        engine::Transform& transform = item->GetTransform();
        // The target comes from the normal scale, not the current one: a normal scale of 2 grows
        // to 2.4 in 0.15 seconds, and the second loop takes another 0.15 to go back.
        const engine::Vector3 normal = item->_normalScale;
        _refusedNods.push_back(engine::Tweens::ScaleLocal(transform, normal * RefusedNodScale, RefusedNodSeconds)
                                   .SetLoops(2, engine::LoopType::Yoyo)
                                   .SetLink(item->GetGameObject()));
    }
}

void TRMTutorialWidget::PreFinishCurrentStep(const TutorialStep& step) {
    // Between the two steps of level 1 the game stays held.
    if (IsLevel1Tutorial(step) && IsInnerStepNTutorial(step, Level1Step1TutorialId)) return;
    // Step (x, 1, 2) and any level 2 step release the game; a step with y = 3 never held it and is
    // left alone.
    if (IsLevel1Tutorial(step) || IsLevel2Tutorial(step)) ResumeGameWidgetAfterTutorial();
}

void TRMTutorialWidget::FinishCurrentStep(const TutorialStep& step) {
    if (IsLevel1Tutorial(step) && IsInnerStepNTutorial(step, Level1Step1TutorialId)) {
        // Merged items are gone; the rest, on the field or in the tray, leave the highlight layer.
        for (TRMGameFieldItemWidget* item : HighlightedItems()) item->SetGameObjectLayer(GameObjectLayers::Default);
        _items.clear();
        return;
    }
    // Step (1, 1) has returned above, so this covers just the steps that showed the tap line.
    const bool overlayStep = IsLevel1Tutorial(step) || IsLevel2Tutorial(step);
    if (IsLevel1Tutorial(step) && IsInnerStepNTutorial(step, Level1Step2TutorialId)) {
        if (_presenter) _presenter->SetDeltaForObjectives(0);
        // Switched on by step (1, 1) and kept through this one, hence switched off here.
        if (_cameraManager) _cameraManager->EnableHighlightCamera(false);
    } else if (IsLevel2Tutorial(step)) {
        if (_presenter) _presenter->SetDeltaForTimer(-RaisedSortingOrder());
    }
    if (overlayStep)
        if (TutorialView* view = View())
            if (engine::GameObject* text = view->TapToContinueText()) text->SetActive(false);
}

// Compares the kind alone. With target kind 3, a tap on kind 5 is refused while kind 3 has an
// objective and allowed once FirstObjectiveOf finds none.
bool TRMTutorialWidget::CheckClickAllowed(const Vector3Int& cell, const Vector3Int& target) const {
    if (cell.x == target.x) return true;
    // Once the highlighted kind's goal is done the step only waits for its last items to fly:
    // the rest of the heap is the player's again.
    const TRMModelContainer* model = Model();
    const TutorialStep* step = CurrentStep();
    return step && IsLevel1Tutorial(*step) && IsInnerStepNTutorial(*step, Level1Step1TutorialId) && model && IsDefinedKind(target.x) &&
           !model->FirstObjectiveOf(static_cast<TRMGameItemType>(target.x));
}

void TRMTutorialWidget::ProceedFinishStep(const TutorialStep& step) {
    const TRMModelContainer* model = Model();
    // A level without objectives has nothing to wait for and goes straight to the base.
    if (IsLevel1Tutorial(step) && IsInnerStepNTutorial(step, Level1Step1TutorialId) && model && !model->Objectives.empty()) {
        // The step takes several taps: until the kind's objective is done, a reported tap leaves
        // it in place.
        if (model->FirstObjectiveOf(static_cast<TRMGameItemType>(step.handTarget.x))) return;
        // Later releases inside the delay would leave more than this one step.
        if (_proceedPending) return;
        _proceedPending = true;
        ProceedAfterDelayAsync(step).Forget();
        return;
    }
    TutorialWidgetBase::ProceedFinishStep(step);
}

// The step is taken by value because the coroutine outlives the caller's reference across the
// wait.
engine::Task<void> TRMTutorialWidget::ProceedAfterDelayAsync(TutorialStep step) {
    TRMGameWidget* game = GameWidget();
    const engine::CancellationToken token =
        game ? game->GetGameObject().GetCancellationTokenOnDestroy() : GetGameObject().GetCancellationTokenOnDestroy();
    const engine::CancellationToken own = GetGameObject().GetCancellationTokenOnDestroy();
    try {
        // The default 22 frames make 22 / 60, about 0.37 seconds. The token is the game widget's
        // when there is one, so the wait ends with the level.
        co_await engine::Delay(_level1Step1PostDelay / 60.0f, true, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // The game widget may outlive this one, so no member may be touched before this check.
    if (own.IsCancellationRequested()) co_return;
    _proceedPending = false;
    const TutorialStep* current = CurrentStep();
    // The step may have changed during the wait; going on regardless would finish the wrong one.
    if (current && *current == step) TutorialWidgetBase::ProceedFinishStep(step);
}

void TRMTutorialWidget::PrepareGameWidgetForTutorial(bool lockInput) {
    TRMGameWidget* game = GameWidget();
    if (!game) return;
    // ITRMTimerWidget has no Pause and ITRMHintWidget none with a reason, hence the casts; another
    // implementation is passed over.
    if (auto* timer = dynamic_cast<TRMGameTimerWidget*>(game->GameTimerWidget())) timer->Pause();
    if (auto* hints = dynamic_cast<TRMHintWidget*>(game->HintWidget())) hints->Pause(TRMHintPauseReason::Tutorial);
    if (lockInput)
        if (TRMTouchWidget* touch = game->TouchWidget()) touch->SetTutorialLockEnabled(true);
}

void TRMTutorialWidget::ResumeGameWidgetAfterTutorial() {
    TRMGameWidget* game = GameWidget();
    if (!game) return;
    if (auto* timer = dynamic_cast<TRMGameTimerWidget*>(game->GameTimerWidget())) timer->Resume();
    // The reason has to match the one given to Pause.
    if (auto* hints = dynamic_cast<TRMHintWidget*>(game->HintWidget())) hints->Resume(TRMHintPauseReason::Tutorial);
    // Cleared whether or not the step had asked for the lock.
    if (TRMTouchWidget* touch = game->TouchWidget()) touch->SetTutorialLockEnabled(false);
}

// One above the tutorial canvas, so a HUD part given this order shows over the overlay: 50 gives
// 51, and no view or canvas gives 1.
int TRMTutorialWidget::RaisedSortingOrder() const {
    const TutorialView* view = View();
    const engine::Canvas* canvas = view ? view->Canvas() : nullptr;
    return (canvas ? canvas->SortingOrder() : 0) + 1;
}

}  // namespace parlor::triplematch
