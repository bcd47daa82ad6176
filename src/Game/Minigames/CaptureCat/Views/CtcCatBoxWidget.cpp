/*
 * Shows one cat box from its model and gives out cat figures as cats leave. Setup stores the
 * params, and OnParamsChanged then sets flaps, counter and draw order and fills two preview slots
 * from the front of the queue. The queue is only read here, so PlayJumpAnimationAsync and
 * UpdateCatPreviewDisplayAfterCatRemoval count on the leaving cat being gone from it already. A
 * figure taken from a slot passes to the block or the caller, the second figure slides into the
 * first place, and a new one fills the second.
 */
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"

#include <limits>
#include <string>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace parlor::capturecat {

namespace {

// Keeps the depth the cat's own set-up gave it.
engine::Vector3 PreviewAtOffset(engine::Vector3 local, engine::Vector3 offset) { return {offset.x, offset.y, local.z + offset.z}; }

}  // namespace

void CtcCatBoxWidget::Setup(std::shared_ptr<CtcCatBoxModel> model, std::int32_t levelHeight) {
    auto param = std::make_shared<Param>();
    param->Model = std::move(model);
    param->LevelHeight = levelHeight;
    SetParams(std::move(param));
}

void CtcCatBoxWidget::Init(ContextBase& context) { _context = &context; }

CtcDirection CtcCatBoxWidget::Direction() const {
    const auto model = Model();
    return model ? model->Direction : CtcDirection::Up;
}

// The draw order is set before the previews are filled, because PreviewSortingOrder adds to the
// base that ConfigureSortingOrder stores. The cat count taken here is the starting point from
// which ConfigureSortingOrderForJump measures how many cats have left.
void CtcCatBoxWidget::OnParamsChanged() {
    const auto model = Model();
    if (!model) return;
    _initialCatsAmount = model->RemainingCount();
    const CtcDirection opening = model->Direction;
    const std::pair<engine::SpriteRenderer*, CtcDirection> flaps[] = {
        {_flapUp.Get(), CtcDirection::Up}, {_flapRight.Get(), CtcDirection::Right}, {_flapDown.Get(), CtcDirection::Down}, {_flapLeft.Get(), CtcDirection::Left}};
    for (const auto& [flap, side] : flaps)
        if (flap) flap->GetGameObject().SetActive(side != opening);
    UpdateCounter();
    ConfigureSortingOrder(CtcCatWidget::GetSortingOrder(Params()->LevelHeight - model->Position.y, model->Position.x));
    UpdateCatPreviewDisplay();
}

void CtcCatBoxWidget::UpdateCounter() {
    const auto model = Model();
    if (engine::WorldText* text = _counterText.Get(); text && model) text->SetText(std::to_string(model->RemainingCount()));
}

// The static empty string gives the returned reference something lasting to point at when there is
// no text object.
const std::string& CtcCatBoxWidget::CounterText() const {
    static const std::string none;
    const engine::WorldText* text = _counterText.Get();
    return text ? text->GetText() : none;
}

bool CtcCatBoxWidget::IsFlapShown(CtcDirection side) const {
    const engine::SpriteRenderer* flap = side == CtcDirection::Up      ? _flapUp.Get()
                                         : side == CtcDirection::Right ? _flapRight.Get()
                                         : side == CtcDirection::Down  ? _flapDown.Get()
                                                                       : _flapLeft.Get();
    return flap && flap->GetGameObject().ActiveSelf();
}

std::int32_t CtcCatBoxWidget::FrontSortingOrder() const { return _sortingOrderBase + _frontOffset; }

// With the default front offset of 20, a base of 0 puts the back at 0, the up, right and left
// flaps at 1, the front at 20, the down flap and badge at 21 and the counter at 22. Previews
// already standing in the box are moved along with the new base.
void CtcCatBoxWidget::ConfigureSortingOrder(std::int32_t sortingOrder) {
    _sortingOrderBase = sortingOrder;
    const auto set = [](const engine::Ref<engine::SpriteRenderer>& renderer, std::int32_t order) {
        if (engine::SpriteRenderer* r = renderer.Get()) r->SetOrderInLayer(order);
    };
    set(_back, sortingOrder);
    set(_flapUp, sortingOrder + 1);
    set(_flapRight, sortingOrder + 1);
    set(_flapLeft, sortingOrder + 1);
    set(_front, sortingOrder + _frontOffset);
    set(_flapDown, sortingOrder + 1 + _frontOffset);
    set(_badge, sortingOrder + 1 + _frontOffset);
    if (engine::WorldText* text = _counterText.Get()) text->SetOrderInLayer(sortingOrder + _frontOffset + 2);
    if (CtcCatWidget* first = _firstCatPreview.Get()) first->SetSortingOrder(PreviewSortingOrder(0));
    if (CtcCatWidget* second = _secondCatPreview.Get()) second->SetSortingOrder(PreviewSortingOrder(1));
}

// In a box facing Up the next cat stands further back, behind the one after it.
std::int32_t CtcCatBoxWidget::PreviewSortingOrder(std::int32_t queueIndex) const {
    // The comparison swaps the two orders for Up only. By default queue index 0 gets base + 107
    // and index 1 base + 106; facing Up, index 0 gives true != true, so it takes 106 and index 1
    // takes 107.
    const bool first = (queueIndex == 0) != (Direction() == CtcDirection::Up);
    return _sortingOrderBase + (first ? _firstCatBaseSortOrder : _secondCatBaseSortOrder);
}

CtcCatBoxWidget::PreviewOffsets CtcCatBoxWidget::GetPreviewOffsets(CtcDirection direction) const {
    switch (direction) {
        case CtcDirection::Up: return {_firstCatOffsetUp, _secondCatOffsetUp};
        case CtcDirection::Right: return {_firstCatOffsetRight, _secondCatOffsetRight};
        case CtcDirection::Down: return {_firstCatOffsetDown, _secondCatOffsetDown};
        case CtcDirection::Left: return {_firstCatOffsetLeft, _secondCatOffsetLeft};
    }
    return {};
}

void CtcCatBoxWidget::UpdateCatPreviewDisplay() {
    const PreviewOffsets offsets = GetPreviewOffsets(Direction());
    ConfigureCatPreview(0, _firstCatPreview, offsets.First, 1.0f);
    ConfigureCatPreview(1, _secondCatPreview, offsets.Second, 1.1f);
}

// Creates the figure as a child of the box, so its offset is local to the box. Returns null when
// no template is named or registered. The sorting order is left to the caller.
CtcCatWidget* CtcCatBoxWidget::MakeCatWidget(const std::shared_ptr<CtcCatModel>& cat, engine::Vector3 offset, float speed) {
    engine::TemplateRegistry& templates = GetEngine().Templates();
    if (_catWidgetPrefab.empty() || !templates.Has(_catWidgetPrefab)) return nullptr;
    engine::GameObject* object = templates.Instantiate(_catWidgetPrefab, &GetGameObject());
    CtcCatWidget* widget = object ? object->GetComponent<CtcCatWidget>() : nullptr;
    if (!widget) return nullptr;
    if (ContextBase* context = _context.Get()) widget->InitAbstract(*context);
    ShowInBox(*widget, cat, offset, speed);
    return widget;
}

void CtcCatBoxWidget::ShowInBox(CtcCatWidget& widget, const std::shared_ptr<CtcCatModel>& cat, engine::Vector3 offset, float speed) {
    widget.Setup(cat, false, Params()->LevelHeight);
    widget.StartBoxAnimation(Direction());
    widget.SetAnimationSpeed(speed);
    widget.GetGameObject().SetActive(true);
    // Placed after Setup, since the depth is read back from the transform and only x and y are
    // replaced outright.
    widget.GetTransform().SetLocalPosition(PreviewAtOffset(widget.GetTransform().LocalPosition(), offset));
}

// Fits one slot to the cat at that queue position. A queue too short for it empties the slot, a
// figure already there is set up again for the new cat, and an empty slot gets a new figure. The
// slot can stay empty if no figure could be made.
void CtcCatBoxWidget::ConfigureCatPreview(std::int32_t queueIndex, engine::Ref<CtcCatWidget>& slot, engine::Vector3 offset, float speed) {
    const auto model = Model();
    std::shared_ptr<CtcCatModel> cat;
    if (!model || !model->TryPeekCatAt(queueIndex, cat)) {
        DiscardCat(slot);
        return;
    }
    if (CtcCatWidget* widget = slot.Get())
        ShowInBox(*widget, cat, offset, speed);
    else
        slot = MakeCatWidget(cat, offset, speed);
    if (CtcCatWidget* widget = slot.Get()) widget->SetSortingOrder(PreviewSortingOrder(queueIndex));
}

void CtcCatBoxWidget::DiscardCat(engine::Ref<CtcCatWidget>& slot) {
    if (CtcCatWidget* widget = slot.Get()) {
        widget->StopAllAnimations();
        widget->GetGameObject().SetActive(false);
        widget->GetEngine().Destroy(&widget->GetGameObject());
    }
    slot.Reset();
}

// Expects the first slot to be empty already, because its reference is simply overwritten and the
// old figure would not be destroyed.
void CtcCatBoxWidget::TryMakeSecondCatAsFirst(engine::Vector3 firstOffset, engine::Vector3 secondOffset, float spawnDelayFrames) {
    CtcCatWidget* second = _secondCatPreview.Get();
    if (!second) return;
    _firstCatPreview = second;
    _secondCatPreview.Reset();
    second->SetAnimationSpeed(1.0f);
    second->SetSortingOrder(PreviewSortingOrder(0));
    const engine::Vector3 at = second->GetTransform().LocalPosition();
    // Carries over any deviation from the second place, depth included: facing Up, a cat at (0, 0,
    // z) goes to (0, 0.3, z). The move takes two frames less than the delay, so 35 frames give 33
    // / 60 = 0.55 s and the cat arrives before the next one is due.
    second->DoLocalMoveAnimation(firstOffset + (at - secondOffset), (spawnDelayFrames - 2) / 60.0f);
}

// Repairs the slots after TryGetCatOfColor or GetCatOfColor took a figure out. With the first slot
// empty the second cat moves up in 18 / 60 = 0.3 s and its place is refilled; with only the second
// empty, just that one is refilled.
void CtcCatBoxWidget::UpdateCatPreviewDisplayAfterCatRemoval() {
    const PreviewOffsets offsets = GetPreviewOffsets(Direction());
    if (!_firstCatPreview) TryMakeSecondCatAsFirst(offsets.First, offsets.Second, 20);
    if (!_secondCatPreview) ConfigureCatPreview(1, _secondCatPreview, offsets.Second, 1.1f);
}

void CtcCatBoxWidget::ConfigureSortingOrderForJump(CtcCatWidget& cat) const {
    const auto model = Model();
    if (!model) return;
    const auto direction = static_cast<size_t>(Direction());
    // Spreads cats in flight at the same time over different orders. From 5 cats, the first to
    // leave makes the count 4 and the step 1, the next makes it 2, so later cats draw in front;
    // facing Up the steps are -1 and -2, so later cats draw behind.
    const std::int32_t step = Direction() == CtcDirection::Up ? model->RemainingCount() - _initialCatsAmount : _initialCatsAmount - model->RemainingCount();
    cat.SetSortingOrder(_sortingOrderBase + (direction < _captureSortOrder.size() ? _captureSortOrder[direction] : 0) + step);
}

void CtcCatBoxWidget::PlayJumpAnimationAsync(CtcBlockWidget& blockWidget, Vector2Int touchingCell, std::shared_ptr<CtcCatModel> spawnedCat,
                                             float spawnDelayFrames, bool isLastCatOnLevel) {
    UpdateCounter();
    const PreviewOffsets offsets = GetPreviewOffsets(Direction());
    engine::Ref<CtcCatWidget> leaving = _firstCatPreview;
    _firstCatPreview.Reset();
    // Compares model pointers, not colours. DiscardCat also clears the local reference, which is
    // what lets the next step make a figure for the right cat.
    if (leaving && leaving->Model() != spawnedCat) {
        // The slot showed another cat than the one that left; it goes, and the leaver gets a figure.
        DiscardCat(leaving);
    }
    if (!leaving && spawnedCat) leaving = MakeCatWidget(spawnedCat, offsets.Second, 1.0f);
    TryMakeSecondCatAsFirst(offsets.First, offsets.Second, spawnDelayFrames);
    // The queue has already moved on, so index 1 is the newcomer: from A, B, C with A gone, B's
    // figure is now first and index 1 is C.
    ConfigureCatPreview(1, _secondCatPreview, offsets.Second, 1.1f);

    const std::vector<Vector2Int>& cells = blockWidget.Model() ? blockWidget.Model()->Cells : blockWidget.Cells();
    std::int32_t nearest = 0;
    long best = std::numeric_limits<long>::max();
    // Finds the block cell closest to the touching one by squared distance. For touching cell (2,
    // 3) and cells (0, 3) and (2, 2) the distances are 4 and 1, so index 1 wins. The earlier cell
    // wins a tie, and an empty list leaves index 0.
    for (size_t i = 0; i < cells.size(); ++i) {
        const long dx = cells[i].x - touchingCell.x, dy = cells[i].y - touchingCell.y;
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = static_cast<std::int32_t>(i);
        }
    }
    CatCaptureData capture;
    capture.Cat = std::move(spawnedCat);
    capture.CapturingBlockCell = nearest;
    capture.IsLastCat = isLastCatOnLevel;
    // Without a figure, for instance when the cat template is not registered, the block is not
    // notified.
    if (CtcCatWidget* cat = leaving.Get()) {
        ConfigureSortingOrderForJump(*cat);
        blockWidget.NotifyCatFormBoxCaptured(cat, capture);
    }
}

CtcCatWidget* CtcCatBoxWidget::TryGetNextCat() const { return _firstCatPreview.Get(); }

// Matches the model object itself, so another cat of the same colour is not returned. Removing
// only empties the slot; the figure lives on and is the caller's to place.
CtcCatWidget* CtcCatBoxWidget::TryGetCatOfColor(const CtcCatModel& model, bool remove) {
    for (engine::Ref<CtcCatWidget>* slot : {&_firstCatPreview, &_secondCatPreview}) {
        CtcCatWidget* widget = slot->Get();
        if (!widget || widget->Model().get() != &model) continue;
        if (remove) slot->Reset();
        return widget;
    }
    return nullptr;
}

CtcCatBoxWidget::TakenCat CtcCatBoxWidget::GetCatOfColor(const std::shared_ptr<CtcCatModel>& model) {
    TakenCat taken;
    if (model) {
        if (CtcCatWidget* widget = TryGetCatOfColor(*model, true)) {
            taken = {widget, true};
        } else {
            // A cat deeper in the queue has no figure yet, so one is made at the second place and
            // reported as not coming from a preview.
            const PreviewOffsets offsets = GetPreviewOffsets(Direction());
            taken.Widget = MakeCatWidget(model, offsets.Second, 1.0f);
            if (CtcCatWidget* widget = taken.Widget.Get()) widget->SetSortingOrder(PreviewSortingOrder(0));
        }
    }
    if (CtcCatWidget* widget = taken.Widget.Get()) ConfigureSortingOrderForJump(*widget);
    return taken;
}

// Only the cat in the first slot can be picked; with that slot empty the callback is not stored.
void CtcCatBoxWidget::Subscribe(std::function<void(CtcCatWidget*)> onCatInputStarted) {
    CtcCatWidget* first = _firstCatPreview.Get();
    if (!first) return;
    _onCatInputStarted = std::move(onCatInputStarted);
    _catPointerDown = first->OnCatPointerDown().Connect([this](CtcCatWidget* cat) {
        if (_onCatInputStarted) _onCatInputStarted(cat);
    });
    first->StartSelection();
}

void CtcCatBoxWidget::Unsubscribe() {
    CtcCatWidget* first = _firstCatPreview.Get();
    if (!first) return;
    _catPointerDown.Disconnect();
    _onCatInputStarted = nullptr;
    // Puts the cat back in its box pose after the selection that Subscribe started.
    first->StartBoxAnimation(Direction());
}

}  // namespace parlor::capturecat
