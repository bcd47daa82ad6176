#pragma once

#include <type_traits>

#include "Game/Core/Views/GameViewBase.h"
#include "Game/Core/Views/ViewManagerBase.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace parlor {

// Instantiates the view template T under a parent and destroys it again. The view is created at
// construction.
template <class T>
class GameViewManagerBase : public ViewManagerBase {
    static_assert(std::is_base_of_v<GameViewBase, T>);

public:
    GameViewManagerBase(Prefab<T> viewPrefab, engine::GameObject& viewParent)
        : _viewParent(&viewParent), _viewPrefab(std::move(viewPrefab)) {
        CreateView();
    }

    T* View() const { return _view.Get(); }
    GameViewBase* BaseView() const override { return View(); }

    // At the parent's origin with no rotation; a template without a T yields no view.
    void CreateView() override {
        engine::GameObject* parent = _viewParent.Get();
        if (!parent) return;
        engine::GameObject* object = parent->GetEngine().Templates().Instantiate(_viewPrefab.Key, parent);
        if (!object) return;
        object->GetTransform().SetLocalPosition({0, 0, 0});
        object->GetTransform().SetLocalRotation(0);
        _view = object->GetComponent<T>();
    }

    void TearDownView() override {
        T* view = _view.Get();
        if (!view) return;
        view->Cleanup();
        view->GetGameObject().GetEngine().Destroy(&view->GetGameObject());
        _view = nullptr;
    }

private:
    engine::Ref<engine::GameObject> _viewParent;
    Prefab<T> _viewPrefab;
    engine::Ref<T> _view;
};

}  // namespace parlor
