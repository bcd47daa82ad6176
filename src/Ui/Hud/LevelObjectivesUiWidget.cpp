/*
 * Keeps a row of goal cells in step with the goals it is given. Setup leads through the params to
 * OnParamsChanged, which starts an unawaited build: it cleans up the existing cells, makes those
 * missing and sets up as many as there are goals. A completion source per build carries the
 * outcome to ItemsReady and SetDeltaForObjectivesAsync. Init has to supply the prefab factory
 * before cells can be made. The row's height on screen comes from two flags that Place combines.
 */
#include "Ui/Hud/LevelObjectivesUiWidget.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "Contexts/ContextBase.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Hud/ObjectiveItemView.h"
#include "Ui/Hud/ObjectiveItemViewExtensions.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

LevelObjectivesUiWidget* LevelObjectivesUiWidget::Build(engine::GameObject& root) {
    auto* rect = root.EnsureRectTransform();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({900, ObjectiveItemView::CellSize});
    rect->SetAnchoredPosition({0, NormalOy});
    auto* row = root.AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(16);
    row->SetChildAlignment(engine::TextAlign::MiddleCenter);
    // The row drives its children's widths but not their heights, so a finished cell's shrinking
    // minimum width draws its neighbours together.
    row->SetChildControlSize(true, false);
    row->SetChildForceExpand(false, false);
    auto* widget = root.AddComponent<LevelObjectivesUiWidget>();
    widget->SetParts(rect, ObjectiveItemView::TemplateKey);
    return widget;
}

void LevelObjectivesUiWidget::SetParts(engine::RectTransform* parent, std::string itemPrefab) {
    _parent = parent;
    _itemPrefab = std::move(itemPrefab);
}

void LevelObjectivesUiWidget::Init(ContextBase& context) { _prefabFactory = &context.GetService<IPrefabFactoryService>(); }

void LevelObjectivesUiWidget::Setup(std::vector<std::pair<const ILevelObjectiveModel*, std::string>> objectives) {
    auto params = std::make_shared<Param>();
    params->Objectives = std::move(objectives);
    SetParams(std::move(params));
}

void LevelObjectivesUiWidget::ApplyPosition(bool isTutorial, engine::Canvas* parentCanvas) {
    _isTutorial = isTutorial;
    Place();
    // Cells read this canvas's order when they are made or set up; a change here does not re-sort
    // those already on the bar.
    _parentCanvas = parentCanvas;
}

void LevelObjectivesUiWidget::SetBelowTimer(bool belowTimer) {
    _belowTimer = belowTimer;
    Place();
}

void LevelObjectivesUiWidget::Place() {
    if (engine::RectTransform* parent = _parent.Get()) {
        const engine::Vector2 at = parent->AnchoredPosition();
        // The two offsets add up: tutorial and countdown together give -260 - 108 = -368, the
        // countdown alone -160 - 108 = -268.
        parent->SetAnchoredPosition({at.x, (_isTutorial ? TutorialOy : NormalOy) - (_belowTimer ? BelowTimerDrop : 0)});
    }
}

void LevelObjectivesUiWidget::UpdateObjective(const ILevelObjectiveModel* model, bool isFinished) {
    for (const auto& item : _items) {
        ObjectiveItemView* cell = item.Get();
        // Models are matched by address, so two goals with equal contents stay apart.
        if (!cell || !cell->Params() || cell->Params()->Model != model) continue;
        if (isFinished) {
            cell->PlayCompleteAnimation();
        } else {
            cell->PlaySelectAnimation();
        }
        return;
    }
}

std::optional<engine::Task<void>> LevelObjectivesUiWidget::ItemsReady() const {
    if (!_itemsReadyCompletionSource) return std::nullopt;
    return _itemsReadyCompletionSource->GetTask();
}

int LevelObjectivesUiWidget::ParentSortingOrder() const {
    const engine::Canvas* canvas = _parentCanvas.Get();
    return canvas ? canvas->SortingOrder() : 0;
}

void LevelObjectivesUiWidget::OnParamsChanged() {
    engine::TaskCompletionSource<> ready;
    // Stored before the build starts, because BuildItems reports success only while a source is
    // set.
    _itemsReadyCompletionSource = ready;
    BuildItems(Params(), ready).Forget();
}

engine::Task<void> LevelObjectivesUiWidget::BuildItems(std::shared_ptr<Param> params, engine::TaskCompletionSource<> ready) {
    engine::Ref<LevelObjectivesUiWidget> self(this);
    try {
        const std::size_t count = params ? params->Objectives.size() : 0;
        // Cells that are reused are revived by Setup below; with 4 cells and 2 goals the last two
        // stay cleaned up.
        for (const auto& item : _items)
            if (item) item->CleanUp();
        // Only the shortfall is made: 2 cells and 4 goals start the loop at 2 and add two.
        if (_items.size() < count) {
            if (!_prefabFactory) throw std::logic_error("LevelObjectivesUiWidget: cells made before Init");
            engine::RectTransform* parent = _parent.Get();
            engine::GameObject* holder = parent ? &parent->GetGameObject() : &GetGameObject();
            const engine::Vector3 at = holder->GetTransform().Position();
            std::vector<engine::Task<ObjectiveItemView*>> made;
            for (std::size_t i = _items.size(); i < count; ++i)
                made.push_back(ObjectiveItemViewExtensions::InstantiateSetupAsync(
                    Prefab<ObjectiveItemView>{_itemPrefab}, *_prefabFactory, at, holder, params->Objectives[i].first,
                    params->Objectives[i].second, ParentSortingOrder()));
            std::vector<ObjectiveItemView*> cells = co_await engine::WhenAll(std::move(made));
            // The widget may have been destroyed during the wait, so no member may be touched
            // before this check.
            if (!self) throw engine::OperationCanceledException();
            for (ObjectiveItemView* cell : cells) {
                if (!cell) throw engine::OperationCanceledException();
                _items.emplace_back(cell);
            }
        }
        const std::size_t shown = std::min(count, _items.size());
        // New cells pass through here as well and so get the canvas order as it stands after the
        // wait.
        for (std::size_t i = 0; i < shown; ++i)
            if (ObjectiveItemView* cell = _items[i].Get())
                cell->Setup(params->Objectives[i].first, params->Objectives[i].second, ParentSortingOrder());
        // A build completes its own source: a later build's belongs to that build.
        if (self && self->_itemsReadyCompletionSource) ready.TrySetResult();
    } catch (const engine::OperationCanceledException&) {
        // A widget gone or a cell not made reaches the waiters as a cancellation, other errors as
        // themselves.
        ready.TrySetCanceled();
    } catch (...) {
        ready.TrySetException(std::current_exception());
    }
}

engine::Task<void> LevelObjectivesUiWidget::SetDeltaForObjectivesAsync(int sortingOrderDelta, engine::CancellationToken token) {
    engine::Ref<LevelObjectivesUiWidget> self(this);
    // Ends the wait for a destroyed widget too; the check after it tells the two cases apart.
    std::function<bool()> started = [self] { return !self || self->_itemsReadyCompletionSource.has_value(); };
    co_await engine::WaitUntil(std::move(started), token);
    if (!self) co_return;
    engine::Task<void> ready = self->_itemsReadyCompletionSource->GetTask();
    co_await engine::WithCancellation(std::move(ready), token);
    if (!self) co_return;
    for (const auto& item : self->_items)
        if (item) item->SetDeltaForObjectives(sortingOrderDelta);
}

void LevelObjectivesUiWidget::Dispose() {
    // With no source left, a build still under way does not report success.
    _itemsReadyCompletionSource.reset();
    VTWidget::Dispose();
}

}  // namespace parlor
