/*
 * Creates and keeps one line widget for each arrow of the grid model, and routes touches and group
 * effects to them. Init fetches the services and Setup stores the params; Prepare needs both, and
 * returns without creating anything if the model or the prefab factory is missing. A touch runs
 * from TrySelectLine, which asks the tap command whether each arrow could launch, to
 * ResetSelectedLine, which ends the press. Both share the reference to the pressed line, which
 * RemoveWidget clears too. Lookups scan the list and skip empty references, so a line that has
 * gone is passed over.
 */
#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"

#include <algorithm>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ArrowsAway/Commands/ARATapCommand.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "Game/Minigames/ArrowsAway/Views/ARACameraWidget.h"
#include "Services/CommandService/CommandService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace parlor::arrowsaway {

engine::Task<ARALinesWidget*> ARALinesWidget::InstantiateSetupAsync(Prefab<ARALinesWidget> prefab, IPrefabFactoryService& factory,
                                                                    engine::Vector3 position, engine::GameObject* parent,
                                                                    std::shared_ptr<ARAGridModel> model, const ARAConfig* config,
                                                                    ARACameraWidget* cameraWidget) {
    // The lambda copies this reference, the model and the config pointer by value, so it does not
    // depend on this call's locals when it runs. The config stays a raw pointer and must outlive
    // the widget.
    engine::Ref<ARACameraWidget> camera(cameraWidget);
    return factory.InstantiateSetupAsync<ARALinesWidget>(std::move(prefab), position, parent,
                                                         [=](ARALinesWidget& widget) { widget.Setup(model, config, camera.Get()); });
}

void ARALinesWidget::Init(ContextBase& context) {
    _lineWidgets.clear();
    _prefabFactory = &context.GetService<IPrefabFactoryService>();
    _commandService = &context.GetService<CommandService>();
}

void ARALinesWidget::Setup(std::shared_ptr<ARAGridModel> model, const ARAConfig* config, ARACameraWidget* cameraWidget) {
    SetParams(std::make_shared<Param>(Param{std::move(model), config, engine::Ref<ARACameraWidget>(cameraWidget)}));
}

// Places the widget so that the grid's middle falls on the parent's origin. Without a model there
// is no size to centre, and the position stays as it was.
void ARALinesWidget::OnParamsChanged() {
    const Param* p = Params().get();
    if (!p || !p->Model) return;
    const float cell = p->Config ? p->Config->CellSize() : 1.0f;
    // The half cell is there because positions refer to cell centres. With a cell size of 1 and a
    // width of 5, x is 0.5 - 2.5 = -2, so the columns' centres run from -2 to 2.
    GetGameObject().GetTransform().SetLocalPosition({cell / 2 - static_cast<float>(p->Model->Width) * cell / 2,
                                                     cell / 2 - static_cast<float>(p->Model->Height) * cell / 2, 0});
}

engine::Task<void> ARALinesWidget::Prepare() {
    const Param* p = Params().get();
    if (!p || !p->Model || !_prefabFactory) co_return;
    // This copy keeps the model alive while the coroutine is suspended; the params pointer is not
    // read after the await.
    const std::shared_ptr<ARAGridModel> model = p->Model;
    std::vector<engine::Task<ARALineWidget*>> creations;
    for (const auto& arrow : model->Arrows())
        creations.push_back(ARALineWidget::InstantiateSetupAsync(_linePrefab, *_prefabFactory, GetWorldPositionForPosition(arrow->Position),
                                                                 &GetGameObject(), arrow, p->Config, model->Width, model->Height,
                                                                 p->CameraWidget.Get()));
    // Lines join the list only once all creations have finished, so until then lookups and touches
    // do not find the new ones.
    const std::vector<ARALineWidget*> made = co_await engine::WhenAll(std::move(creations));
    for (ARALineWidget* line : made) {
        if (!line) continue;
        // Hidden until the level's opening draws it in.
        line->GetGameObject().SetActive(false);
        _lineWidgets.emplace_back(line);
    }
}

// Counts one world unit a cell from this widget's current world position, so the result is right
// only after OnParamsChanged has placed the widget.
engine::Vector3 ARALinesWidget::GetWorldPositionForPosition(Vector2Int position) const {
    return GetGameObject().GetTransform().Position() + engine::Vector3{static_cast<float>(position.x), static_cast<float>(position.y), 0};
}

// Returns a separate list of raw pointers, so the stored list may change while a caller walks this
// one. The pointers do not keep the lines alive.
std::vector<ARALineWidget*> ARALinesWidget::LineWidgets() const {
    std::vector<ARALineWidget*> lines;
    for (const auto& line : _lineWidgets)
        if (line) lines.push_back(line.Get());
    return lines;
}

ARALineWidget* ARALinesWidget::TryGetArrowWidget(const ARAArrowModel* model) const {
    // Without this test a null model would match a line whose own arrow is null.
    if (!model) return nullptr;
    for (const auto& line : _lineWidgets)
        if (line && line->Arrow().get() == model) return line.Get();
    return nullptr;
}

ARALineWidget* ARALinesWidget::TryGetArrowWidgetById(std::int32_t arrowId) const {
    for (const auto& line : _lineWidgets)
        if (line && line->Arrow() && line->Arrow()->Id == arrowId) return line.Get();
    return nullptr;
}

// The output is cleared first, so a caller reads null after a failure. Items that are not arrows
// fail the cast and give false.
bool ARALinesWidget::TryGetById(const IGameItemModel& item, IBoosterHighlightable*& widget) const {
    widget = nullptr;
    if (const auto* arrow = dynamic_cast<const ARAArrowModel*>(&item)) widget = TryGetArrowWidget(arrow);
    return widget != nullptr;
}

void ARALinesWidget::RemoveWidget(ARALineWidget& lineWidget) {
    // Also sweeps out references that have become empty. Erasing shifts later entries, so an index
    // from TryGetIndexForClosest must not be kept across this call.
    std::erase_if(_lineWidgets, [&](const engine::Ref<ARALineWidget>& line) { return !line || line.Get() == &lineWidget; });
    if (_lineUnderPointer.Get() == &lineWidget) _lineUnderPointer = nullptr;
}

// Destroys the object but leaves the list alone; RemoveWidget is what takes the entry out.
void ARALinesWidget::DestroyWidget(ARALineWidget& lineWidget) { GetGameObject().GetEngine().Destroy(&lineWidget.GetGameObject()); }

engine::Task<void> ARALinesWidget::AnimateGameShow() {
    std::vector<engine::Task<void>> growths;
    for (ARALineWidget* line : LineWidgets()) growths.push_back(line->AnimateGameShow());
    // Completes when the slowest line has finished growing.
    co_await engine::WhenAll(std::move(growths));
}

engine::Task<void> ARALinesWidget::AnimateArrowIsBlocker(std::int32_t arrowId) {
    if (ARALineWidget* line = TryGetArrowWidgetById(arrowId)) co_await line->AnimateIsBlocker();
}

void ARALinesWidget::ApplyHintOnArrow(std::int32_t arrowId) {
    if (ARALineWidget* line = TryGetArrowWidgetById(arrowId)) line->ForceUpdateStateToNormal(7);
}

void ARALinesWidget::ResetAttempts(const std::vector<std::int32_t>& arrowsToUpdate) {
    for (std::int32_t id : arrowsToUpdate)
        if (ARALineWidget* line = TryGetArrowWidgetById(id)) line->ForceUpdateStateToNormal(3);
}

void ARALinesWidget::SetForceShowHelperLine(bool isShow) {
    for (ARALineWidget* line : LineWidgets()) line->EnableLineHelper(isShow);
}

// Asks the arrow's tap command without executing it. An arrow counts as launchable only if the
// command can run, hands back a status and that status is not blocked. With no command service
// every line counts as not launchable.
bool ARALinesWidget::CanBeLaunched(const ARALineWidget& lineWidget) const {
    if (!_commandService || !lineWidget.Arrow()) return false;
    ARATapCommand& tap = ARATapCommandExtensions::GetARATapCommand(*_commandService, lineWidget.Arrow()->Id);
    std::shared_ptr<const ARATapCommand::Status> status;
    return tap.CanExecute(status, false) && status && !status->IsBlocked;
}

std::optional<ARALinesWidget::Closest> ARALinesWidget::TryGetIndexForClosest(engine::Vector3 touchPosition, float maxDistance,
                                                                              bool canBeLaunched) const {
    Closest closest;
    float best = maxDistance;
    for (std::size_t i = 0; i < _lineWidgets.size(); ++i) {
        ARALineWidget* line = _lineWidgets[i].Get();
        if (!line || CanBeLaunched(*line) != canBeLaunched) continue;
        const float d = line->Distance(touchPosition);
        // The limit shrinks with each hit. With maxDistance 0.5 and distances 0.5, 0.3 and 0.3,
        // the first fails because 0.5 is not below the limit, the second is taken, and the third
        // fails against 0.3, so index 1 wins.
        if (best > d) {
            closest = {static_cast<int>(i), d};
            best = d;
        }
    }
    if (closest.Index < 0) return std::nullopt;
    return closest;
}

bool ARALinesWidget::TrySelectLine(engine::Vector3 touchPosition, engine::Vector2 screenPosition) {
    const Param* p = Params().get();
    const ARATapZoneConfig zones = p && p->Config ? p->Config->TapZoneConfig() : ARATapZoneConfig{};
    // Non-launchable arrows are searched first, so one inside its zone wins even when a launchable
    // arrow lies nearer to the touch.
    std::optional<Closest> touched = TryGetIndexForClosest(touchPosition, zones.TapDistanceMistake(), false);
    if (!touched) touched = TryGetIndexForClosest(touchPosition, zones.TapDistance(), true);
    if (!touched) return false;
    ARALineWidget* line = _lineWidgets[static_cast<std::size_t>(touched->Index)].Get();
    _lineUnderPointer = line;
    // Stored before the press begins, so the line already holds this touch's position when
    // OnPointerDown runs.
    line->SetLastScreenPosition(screenPosition);
    line->OnPointerDown();
    return true;
}

void ARALinesWidget::ResetSelectedLine(bool isStillSelected) {
    // Works on its own reference, because a release can raise OnClicked and a handler that calls
    // RemoveWidget would clear the member midway. It is tested again before the release in case
    // the exit step has ended the line.
    engine::Ref<ARALineWidget> line = _lineUnderPointer;
    if (line && !isStillSelected) line->OnPointerExit();
    if (line) line->OnPointerUp();
    _lineUnderPointer = nullptr;
}

}  // namespace parlor::arrowsaway
