#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Vantor/VoidType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsHit.h"

namespace engine {
class PhysicsSimulation;
class PhysicsWorld;
}  // namespace engine

namespace parlor::triplematch {

// An item's tap area: a query shape on its body that casts see on the selection layer while it
// is selectable. Off until the heap's first physics step after its release.
class TRMGameFieldItemSelectionWidget : public VTWidget<VoidType> {
public:
    static engine::Task<TRMGameFieldItemSelectionWidget*> InstantiateSetupAsync(Prefab<TRMGameFieldItemSelectionWidget> prefab,
                                                                                IPrefabFactoryService& factory,
                                                                                engine::Vector3 position, engine::GameObject* parent);
    void Setup();

    // The item widget hands over the shape it made on its body.
    void Attach(engine::PhysicsSimulation& physics, engine::PhysicsShapeId collider);
    void MakeSelectable(bool selectable);
    bool IsSelectable() const;
    // The point of the tap area nearest to `position` (`position` itself inside it).
    engine::Vector3 ClosestPoint(engine::Vector3 position) const;
    engine::PhysicsShapeId Collider() const { return _collider; }

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    engine::PhysicsWorld* World() const;

    engine::Ref<engine::PhysicsSimulation> _physics;
    engine::PhysicsShapeId _collider = 0;
};

}  // namespace parlor::triplematch
