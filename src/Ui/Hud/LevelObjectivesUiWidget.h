#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace parlor {

class ILevelObjectiveModel;
class IPrefabFactoryService;
class ObjectiveItemView;

struct LevelObjectivesUiWidgetParam {
    // Model and sprite, in the order shown.
    std::vector<std::pair<const ILevelObjectiveModel*, std::string>> Objectives;
};

// The in-level goals bar: one cell per goal of the level. Cells are made once and reused by the
// next set of goals; the surplus stays cleaned up. The goals' game reports progress through
// UpdateObjective.
class LevelObjectivesUiWidget : public VTWidget<LevelObjectivesUiWidgetParam> {
public:
    using Param = LevelObjectivesUiWidgetParam;
    static constexpr float NormalOy = -160;
    static constexpr float TutorialOy = -260;
    // How much lower the row stands while the level's countdown shows above it.
    static constexpr float BelowTimerDrop = 108;

    // The HUD's bar built on `root`, holding its cells in `parent`'s row.
    static LevelObjectivesUiWidget* Build(engine::GameObject& root);
    void SetParts(engine::RectTransform* parent, std::string itemPrefab);

    void Setup(std::vector<std::pair<const ILevelObjectiveModel*, std::string>> objectives);
    // Lower under the tutorial-bundle progress; `parentCanvas`'s order is the base of the cells'.
    void ApplyPosition(bool isTutorial, engine::Canvas* parentCanvas);
    // The countdown box sits where the row stands: the row moves below it while it shows.
    void SetBelowTimer(bool belowTimer);
    // The first cell of that very model pops, or collapses when finished; no cell: nothing.
    void UpdateObjective(const ILevelObjectiveModel* model, bool isFinished);
    // Applies the delta to every cell once the current cell build is done (waiting for the first
    // build when none has started).
    engine::Task<void> SetDeltaForObjectivesAsync(int sortingOrderDelta, engine::CancellationToken token);

    const std::vector<engine::Ref<ObjectiveItemView>>& Items() const { return _items; }
    engine::RectTransform* Parent() const { return _parent.Get(); }
    // The current build; none before the first goals and after Dispose.
    std::optional<engine::Task<void>> ItemsReady() const;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;
    // Drops the current build's completion source.
    void Dispose() override;

private:
    void Place();
    bool _isTutorial = false;
    bool _belowTimer = false;
    engine::Task<void> BuildItems(std::shared_ptr<Param> params, engine::TaskCompletionSource<> ready);
    int ParentSortingOrder() const;

    engine::Ref<engine::RectTransform> _parent;
    std::string _itemPrefab;
    IPrefabFactoryService* _prefabFactory = nullptr;
    std::vector<engine::Ref<ObjectiveItemView>> _items;
    engine::Ref<engine::Canvas> _parentCanvas;
    std::optional<engine::TaskCompletionSource<>> _itemsReadyCompletionSource;
};

}  // namespace parlor
