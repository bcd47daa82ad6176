/*
 * Loads an interface template while the step is prepared, puts a copy under the view's container
 * when shown, and destroys that copy on disposal. The order matters: DoStep needs the view from
 * Setup and the template from a finished preparation.
 */
#include "Game/Core/Tutorial/Steps/ShowPrefabUiStep.h"

#include "Game/Core/Tutorial/TutorialView.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void ShowPrefabUiStep::Setup(ContextBase&, TutorialView& view) { _view = &view; }

engine::Task<void> ShowPrefabUiStep::PrepareStepInternal() {
    AssetReferenceService& assets = ServiceLocator::Global().Get<AssetReferenceService>();
    _template = co_await assets.LoadPrefabReferenceAsync(_uiPrefab);
}

engine::Task<void> ShowPrefabUiStep::DoStep() {
    TutorialView* view = _view.Get();
    engine::RectTransform* container = view ? view->Container() : nullptr;
    // Without a template or a container nothing appears, yet the step still completes and the
    // sequence goes on.
    if (_template && container) _instance = view->GetEngine().Templates().Instantiate(_template->Key, &container->GetGameObject());
    return engine::Task<void>::CompletedTask();
}

void ShowPrefabUiStep::DisposeInternal() {
    if (engine::GameObject* instance = _instance.Get()) instance->GetEngine().Destroy(instance);
    // Cleared so that a repeated disposal finds no instance to destroy.
    _instance = {};
}

}  // namespace parlor
