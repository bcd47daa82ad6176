/*
 * Leads the player through the drawn board one block at a time. Activate starts a coroutine that
 * waits for the owner to show and for the first block's widget, then dims the overlay and opens
 * phase 0 through BeginPhase. A phase listens for its block's capacity-depleted signal, whose
 * handler closes it and either opens the second phase or tells the owner to finish the step.
 * Cutout, tick and hands all read _phaseBlock or _currentPhaseIndex, so both must be set first.
 * Deactivate restores the overlay and makes a waiting coroutine give up.
 */
#include "Game/Minigames/CaptureCat/Tutorial/CtcLevel1ForcedOnboarding.h"

#include <algorithm>
#include <climits>

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialHandController.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Core/Tutorial/TutorialViewFx.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatTutorialWidget.h"
#include "Game/Minigames/CaptureCat/Tutorial/CtcOnboardingPhaseResolver.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace parlor::capturecat {

namespace {

std::string CtcOnboardingColorName(CtcColor color) { return std::string(CtcColorName(color)); }

}  // namespace

// Both anchors sit at the centre, so the size delta is the full size. SpawnTicksForPhase later
// scales it by 1.4, from 96 to 134.4 a side.
void CtcLevel1ForcedOnboarding::BuildTickTemplate(engine::GameObject& root) {
    engine::RectTransform* rect = root.EnsureRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({96, 96});
    auto* image = root.AddComponent<engine::Image>();
    image->SetSprite("check");
    image->SetColor({0.36f, 0.8f, 0.36f, 1});
    image->SetRaycastTarget(false);
}

// `cameraManager` may be null: the cutout, the tick and the hands are then skipped, while the
// phases still run on the block's signal.
CtcLevel1ForcedOnboarding::CtcLevel1ForcedOnboarding(CaptureCatTutorialWidget& owner, CameraManager* cameraManager, std::string tickTemplate,
                                                     bool enablePhase2)
    : _widget(owner), _cameraManager(cameraManager), _tickTemplate(std::move(tickTemplate)), _enablePhase2(enablePhase2) {}

CtcLevel1ForcedOnboarding::~CtcLevel1ForcedOnboarding() = default;

// Also -1 while activation is still waiting, and when the block's widget is gone or has no model.
std::int32_t CtcLevel1ForcedOnboarding::AllowedBlockIndex() const {
    const CtcBlockWidget* block = _phaseBlock.Get();
    const auto model = block ? block->Model() : nullptr;
    return model ? model->Id : -1;
}

void CtcLevel1ForcedOnboarding::Activate(CtcBoardLayoutWidget& boardWidget, std::shared_ptr<CtcBoardModel> board) {
    // A call while active is dropped whole, its board included; call Deactivate first to switch
    // boards.
    if (_isActive) return;
    _isActive = true;
    _boardWidget = &boardWidget;
    _board = std::move(board);
    // Tells this run from earlier ones. If run 1 is still waiting when the object is deactivated
    // and activated again, it wakes to find version 2 and leaves, so only run 2 opens a phase.
    ++_activationVersion;
    ActivateAsync(_widget, _activationVersion).Forget();
}

engine::Task<void> CtcLevel1ForcedOnboarding::ActivateAsync(CaptureCatTutorialWidget& owner, int version) {
    const engine::CancellationToken token = owner.GetGameObject().GetCancellationTokenOnDestroy();
    // The owner can be destroyed during a wait, so this reference is tested before `owner` is used
    // again. The function is static for the same reason: it fetches the onboarding from the owner
    // after the wait instead of holding `this`.
    const engine::Ref<CaptureCatTutorialWidget> self(&owner);
    try {
        // The tutorial shows itself when the game starts and shows its first step. The waits are
        // named: g++ 12 destroys a co_await operand's temporaries twice.
        auto shown = engine::WaitUntil([self] { return !self || self->GetGameObject().ActiveInHierarchy(); }, token);
        co_await shown;
        auto settled = engine::NextFrame(token);
        co_await settled;
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    CtcLevel1ForcedOnboarding* onboarding = self ? owner.ForcedOnboarding() : nullptr;
    if (!onboarding || !onboarding->IsCurrent(version)) co_return;
    onboarding->ResolvePhases();
    if (onboarding->_phaseColors.empty()) {
        onboarding->EndEarly(NoPhasesError);
        co_return;
    }
    const CtcColor first = onboarding->_phaseColors.front();
    const std::shared_ptr<CtcBlockModel> block = onboarding->FindAliveBlockModel(first);
    if (!block) {
        onboarding->EndEarly("[CtcLevel1ForcedOnboarding] No alive block model for color " + CtcOnboardingColorName(first) + "; ending tutorial early.");
        co_return;
    }
    try {
        // Polls until the board has a widget for this very model. A lost owner or an outdated
        // version also ends the wait, and the check after it then leaves. `!self` comes first
        // because the onboarding lives no longer than its owner.
        auto drawn = engine::WaitUntil(
            [self, onboarding, version, block] { return !self || !onboarding->IsCurrent(version) || onboarding->TryGetLiveBlockWidget(*block); },
            token);
        co_await drawn;
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (!self || !onboarding->IsCurrent(version)) co_return;
    // The overlay is touched only once a block is ready, so the early ends above leave its look as
    // it was.
    onboarding->TakeOverOverlay();
    onboarding->BeginPhase(onboarding->_phaseColors[static_cast<size_t>(onboarding->_currentPhaseIndex)]);
}

void CtcLevel1ForcedOnboarding::ResolvePhases() {
    // A missing board gives an empty list, which ActivateAsync turns into an early end.
    _phaseColors = _board ? CtcOnboardingPhaseResolver::ResolvePhaseColors(_board->Cats(), _board->Blocks()) : std::vector<CtcColor>{};
    _currentPhaseIndex = 0;
}

void CtcLevel1ForcedOnboarding::TakeOverOverlay() {
    TutorialView* view = _widget.View();
    TutorialOverlay* overlay = view ? view->Overlay() : nullptr;
    engine::Graphic* image = overlay ? overlay->GetGameObject().GetComponent<engine::Graphic>() : nullptr;
    // Without an image nothing is saved, and _overlayImage stays empty, so Deactivate has nothing
    // to restore.
    if (!image) return;
    _overlayImage = image;
    // Both values must be read before the changes below, or Deactivate would put back the dimmed
    // look.
    _overlayImageOriginalRaycastTarget = image->RaycastTarget();
    _overlayImageOriginalColor = image->GetColor();
    // The block gate is the tutorial's click check, so touches go through to the board.
    image->SetRaycastTarget(false);
    engine::Color dimmed = _overlayImageOriginalColor;
    dimmed.a = OverlayActiveAlpha;
    image->SetColor(dimmed);
}

void CtcLevel1ForcedOnboarding::BeginPhase(CtcColor color) {
    // Looked up afresh for each phase, since blocks may have gone since the colours were resolved.
    const std::shared_ptr<CtcBlockModel> model = FindAliveBlockModel(color);
    CtcBlockWidget* widget = model ? TryGetLiveBlockWidget(*model) : nullptr;
    if (!widget) {
        EndEarly("[CtcLevel1ForcedOnboarding] No live block widget for color " + CtcOnboardingColorName(color) + "; ending tutorial early.");
        return;
    }
    _phaseBlock = widget;
    ConfigureCutoutForPhase(color);
    if (_currentPhaseIndex == 0) SpawnTicksForPhase(color);
    // The first phase leaves the hand's animation as it is; only the second switches it.
    if (_currentPhaseIndex > 0)
        if (TutorialView* view = _widget.View())
            if (TutorialHandController* hand = view->SkeletalHand()) hand->SwitchAnimation(HandAnimationType::SlideDown);
    PlaceHands();
    // The connection is kept so that EndPhase can cut it; otherwise an old block could still end a
    // later phase.
    _phaseBlockDepleted = widget->OnCapacityDepleted().Connect([this](const std::shared_ptr<CtcBlockModel>&, bool) { HandleCapacityDepleted(); });
}

void CtcLevel1ForcedOnboarding::ConfigureCutoutForPhase(CtcColor color) {
    CtcBoardLayoutWidget* board = _boardWidget.Get();
    CtcBlockWidget* block = _phaseBlock.Get();
    TutorialView* view = _widget.View();
    TutorialOverlay* overlay = view ? view->Overlay() : nullptr;
    const engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr;
    // With any of these missing the overlay keeps its present state and the phase goes on.
    if (!board || !block || !block->Model() || !overlay || !camera) return;
    // Starts inside out, so the first cell included sets all four bounds.
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    const auto include = [&](Vector2Int cell) {
        minX = std::min(minX, cell.x);
        minY = std::min(minY, cell.y);
        maxX = std::max(maxX, cell.x);
        maxY = std::max(maxY, cell.y);
    };
    for (Vector2Int cell : block->Model()->Cells) include(cell);
    for (const CtcCatWidget* cat : board->GetActiveCatWidgets())
        if (cat && cat->Model() && cat->Model()->Color == color) include(cat->Model()->Position);
    const engine::Vector3 a = board->GetWorldPositionNoCellShift({minX, minY});
    // One past the greatest cell, so that the last column and row are covered whole: cells 2 to 4
    // run from 2 to 5, three cells wide.
    const engine::Vector3 b = board->GetWorldPositionNoCellShift({maxX + 1, maxY + 1});
    // Only the first phase reaches a little above the top row, by 0.05 of a cell. `middle` is
    // taken from the raised top, so the rectangle's lower edge stays put.
    const float top = b.y + (_currentPhaseIndex == 0 ? Phase1CutoutTopExtensionCellOffset * board->GetCellSize() : 0.0f);
    const engine::Vector3 middle{(a.x + b.x) / 2, (a.y + top) / 2, (a.z + b.z) / 2};
    const float size = _cameraManager->CameraSize();
    const float aspect = _cameraManager->CameraAspectRatio();
    // Turns world lengths into fractions of the view, which is 2 * size high and 2 * size * aspect
    // wide. With size 5 and aspect 0.5, a region 2 wide and 3 high gives 2/5 = 0.4 and 3/10 = 0.3.
    // A size or aspect of zero or less gives a zero extent instead of a division by zero.
    const engine::Vector2 extent = size > 0 && aspect > 0 ? engine::Vector2{(b.x - a.x) / (2 * size * aspect), (top - a.y) / (2 * size)} : engine::Vector2{};
    overlay->GetGameObject().SetActive(true);
    overlay->ConfigureCutout(TutorialViewFx::ViewportPoint(*camera, middle), extent, nullptr);
}

void CtcLevel1ForcedOnboarding::SpawnTicksForPhase(CtcColor color) {
    engine::TemplateRegistry& templates = _widget.GetEngine().Templates();
    // The tick is optional: its absence is logged and the phase carries on.
    if (_tickTemplate.empty() || !templates.Has(_tickTemplate)) {
        ELog::LogError(MissingTickTemplateError);
        return;
    }
    CtcBoardLayoutWidget* board = _boardWidget.Get();
    TutorialView* view = _widget.View();
    const engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr;
    if (!board || !view || !camera) return;
    std::vector<const CtcCatWidget*> cats;
    int topRow = INT_MIN;
    for (const CtcCatWidget* cat : board->GetActiveCatWidgets())
        if (cat && cat->Model() && cat->Model()->Color == color) {
            cats.push_back(cat);
            topRow = std::max(topRow, cat->Model()->Position.y);
        }
    // Averages the positions of the top row's cats only. With cats in rows 5, 5 and 3, the tick is
    // centred between the two in row 5, and the one in row 3 has no pull.
    engine::Vector3 anchor{};
    int inRow = 0;
    for (const CtcCatWidget* cat : cats)
        if (cat->Model()->Position.y == topRow) {
            anchor = anchor + cat->GetTransform().Position();
            ++inRow;
        }
    // No cat of this colour is on show; leaving here also avoids dividing by zero.
    if (inRow == 0) return;
    anchor = anchor * (1.0f / static_cast<float>(inRow));
    anchor.y += TickAboveCatsCellOffset * board->GetCellSize();
    engine::GameObject* tick = templates.Instantiate(_tickTemplate, &view->GetGameObject());
    if (!tick) return;
    const TutorialOverlay* overlay = view->Overlay();
    // Placed just after the overlay among its siblings, so that it is drawn over the dimming
    // rather than under it.
    tick->SetSiblingIndex(overlay ? overlay->GetGameObject().SiblingIndex() + 1 : 1);
    if (engine::RectTransform* rect = tick->EnsureRectTransform()) {
        rect->SetSizeDelta(rect->SizeDelta() * TickSizeMultiplier);
        TutorialViewFx::PlaceOverWorldPoint(*view, *rect, anchor, *camera, nullptr);
    }
    _phaseTick = tick;
}

void CtcLevel1ForcedOnboarding::PlaceHands() {
    TutorialView* view = _widget.View();
    const CtcBlockWidget* block = _phaseBlock.Get();
    const engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr;
    if (!view || !block || !camera) return;
    const engine::Vector3 at = block->GetTransform().Position();
    if (TutorialHandController* hand = view->SkeletalHand())
        if (auto* rect = hand->GetGameObject().GetComponent<engine::RectTransform>()) TutorialViewFx::PlaceOverWorldPoint(*view, *rect, at, *camera, nullptr);
    // The level's step may point with the plain hand: it follows the phase too.
    if (engine::RectTransform* hand = view->Hand()) TutorialViewFx::PlaceOverWorldPoint(*view, *hand, at, *camera, nullptr);
}

// Also runs when no phase is open, as when Deactivate comes during the waits; the references are
// then empty and no tick is destroyed.
void CtcLevel1ForcedOnboarding::EndPhase() {
    _phaseBlockDepleted.Disconnect();
    _phaseBlock = {};
    if (engine::GameObject* tick = _phaseTick.Get()) _widget.GetEngine().Destroy(tick);
    _phaseTick = {};
}

void CtcLevel1ForcedOnboarding::HandleCapacityDepleted() {
    EndPhase();
    // Goes from phase 0 to phase 1 at most: with three colours resolved, the third is never walked
    // through.
    if (_currentPhaseIndex == 0 && _enablePhase2 && _phaseColors.size() > 1) {
        // Set before BeginPhase, which reads it to leave out the tick and the raised cutout and to
        // switch the hand.
        _currentPhaseIndex = 1;
        BeginPhase(_phaseColors[1]);
        return;
    }
    _widget.FinishForcedOnboardingStep();
}

// Finishes the step just as a completed walk-through does, so a board that can't be taught doesn't
// hold the player on it.
void CtcLevel1ForcedOnboarding::EndEarly(const std::string& message) {
    ELog::LogError(message);
    _widget.FinishForcedOnboardingStep();
}

void CtcLevel1ForcedOnboarding::Deactivate() {
    if (!_isActive) return;
    // From here IsCurrent is false for every version, which stops an activation that is still
    // waiting.
    _isActive = false;
    EndPhase();
    if (engine::Graphic* image = _overlayImage.Get()) {
        image->SetColor(_overlayImageOriginalColor);
        image->SetRaycastTarget(_overlayImageOriginalRaycastTarget);
    }
    _overlayImage = {};
    if (TutorialView* view = _widget.View())
        if (TutorialOverlay* overlay = view->Overlay()) {
            overlay->ClearCutouts();
            overlay->GetGameObject().SetActive(false);
        }
    _boardWidget = {};
    _board.reset();
}

std::shared_ptr<CtcBlockModel> CtcLevel1ForcedOnboarding::FindAliveBlockModel(CtcColor color) const {
    if (!_board) return nullptr;
    // The first match in the board's order wins when several blocks share the colour.
    for (const auto& block : _board->Blocks())
        if (block && block->Color == color && !block->IsGone()) return block;
    return nullptr;
}

CtcBlockWidget* CtcLevel1ForcedOnboarding::TryGetLiveBlockWidget(const CtcBlockModel& block) const {
    const CtcBoardLayoutWidget* board = _boardWidget.Get();
    CtcBlockWidget* widget = board ? board->TryGetBlockWidgetById(block.Id) : nullptr;
    // Compares the model itself, not just the id, so a widget found under the same id but showing
    // another model doesn't count.
    return widget && widget->Model().get() == &block ? widget : nullptr;
}

}  // namespace parlor::capturecat
