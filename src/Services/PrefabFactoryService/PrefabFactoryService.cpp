/*
 * Builds an instance from a template key, picks the object the caller wants from its root and
 * takes it through its start-up before handing it back. InstantiateObjectAsync does the placement,
 * the selection and the clean-up after a cancellation; InitializeObjectInternal runs the start-up
 * and destroys the carrier when the set-up or a view's preparation fails. Objects are held through
 * Ref across the awaits, since they can be destroyed while the coroutine is suspended.
 */
#include "Services/PrefabFactoryService/PrefabFactoryService.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Views/VTView.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace parlor {

namespace {

// A component yields the object it sits on and a game object yields itself; any other kind yields
// null, and the initialisation then skips the canvas group and the views.
engine::GameObject* CarrierOf(engine::Object& instance) {
    if (auto* component = dynamic_cast<engine::Component*>(&instance)) return &component->GetGameObject();
    return dynamic_cast<engine::GameObject*>(&instance);
}

void DestroyIfAlive(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* live = object.Get()) live->GetEngine().Destroy(live);
}

}  // namespace

void PrefabFactoryService::Init(ContextBase& context) { _context = &context; }

engine::Task<engine::Object*> PrefabFactoryService::InstantiateObjectAsync(
    std::string templateKey, engine::Vector3 globalPosition, float rotation, engine::GameObject* parent,
    std::function<engine::Object*(engine::GameObject&)> select, std::function<void(engine::Object&)> initFunc,
    std::function<engine::Task<void>(engine::Object&)> setupFunc, engine::CancellationToken cancellationToken) {
    engine::GameObject* root = GetEngine().Templates().Instantiate(templateKey, parent);
    root->GetTransform().SetPosition(globalPosition);
    root->GetTransform().SetRotation(rotation);
    engine::Ref<engine::GameObject> rootRef(root);

    engine::Object* instance = root;
    if (select) {
        try {
            instance = select(*root);
        } catch (...) {
            // The instance already exists when the selection throws, so it is removed before the
            // error goes on to the caller.
            DestroyIfAlive(rootRef);
            throw;
        }
    }
    engine::Ref<engine::Object> instanceRef(instance);
    const bool completed = co_await InitializeObjectInternal(instanceRef, CarrierOf(*instance), std::move(initFunc),
                                                             std::move(setupFunc), std::move(cancellationToken));
    if (!completed) {
        DestroyIfAlive(rootRef);
        co_return nullptr;
    }
    co_return instanceRef.Get();
}

engine::Task<bool> PrefabFactoryService::InitializeObjectInternal(
    engine::Ref<engine::Object> instance, engine::GameObject* object, std::function<void(engine::Object&)> initFunc,
    std::function<engine::Task<void>(engine::Object&)> setupFunc, engine::CancellationToken cancellationToken) {
    std::vector<engine::Ref<VTView<>>> views;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> carrier(object);
    float alpha = 1;
    ContextBase* context = _context.Get();
    if (object) {
        canvasGroup = object->GetOrAddComponent<engine::CanvasGroup>();
        // Views that initFunc or the set-up adds later are not in this list, so they get no Init,
        // Prepare or InitialOnShow here.
        for (VTView<>* view : object->GetComponentsInChildren<VTView<>>(true)) views.emplace_back(view);
        // An object parented into a mini-game or menu scene takes that scene's context.
        for (engine::GameObject* sceneRoot : object->GetScene().RootObjects()) {
            if (auto* sceneContext = sceneRoot->GetComponent<ContextBase>()) {
                context = sceneContext;
                break;
            }
        }
    }

    // Runs ahead of the views' Init, so that they already see what it sets, such as a popup's
    // sorting order.
    if (initFunc) initFunc(*instance);
    for (auto& view : views) {
        if (!view) continue;
        if (!context) throw std::logic_error("[PrefabFactoryService] No context to initialise the views with");
        view->InitAbstract(*context);
    }
    if (canvasGroup) {
        // Read after the views' Init, so an alpha of 0.8 set there comes back as 0.8 at the end; a
        // value that the set-up writes to this group is overwritten.
        alpha = canvasGroup->Alpha();
        canvasGroup->SetAlpha(0);
    }

    bool canceled = false;
    std::exception_ptr failure;
    try {
        if (setupFunc) co_await engine::WithCancellation(setupFunc(*instance), cancellationToken);
        // The set-up has finished before the first Prepare is called, so the views prepare with
        // the parameters it filled in.
        std::vector<engine::Task<void>> prepares;
        for (auto& view : views)
            if (view) prepares.push_back(engine::WithCancellation(view->Prepare(), cancellationToken));
        co_await engine::WhenAll(std::move(prepares));
    } catch (const engine::OperationCanceledException&) {
        canceled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (canceled) co_return false;
    if (failure) {
        DestroyIfAlive(carrier);  // never leave an invisible object behind
        std::rethrow_exception(failure);
    }

    if (canvasGroup) canvasGroup->SetAlpha(alpha);
    for (auto& view : views)
        if (view) view->InitialOnShow();
    co_return true;
}

}  // namespace parlor
