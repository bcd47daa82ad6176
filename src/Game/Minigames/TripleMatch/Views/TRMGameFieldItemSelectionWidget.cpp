/*
 * Switches one query shape in the physics world on and off and answers questions about it. The
 * shape is made by its owner and arrives through Attach; until then there is no world, and the
 * methods fall back to harmless answers. Init and Attach both leave the area off, so the owner has
 * to turn it on.
 */
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemSelectionWidget.h"

#include "engine/physics/PhysicsSimulation.h"
#include "engine/physics/PhysicsWorld.h"

namespace parlor::triplematch {

engine::Task<TRMGameFieldItemSelectionWidget*> TRMGameFieldItemSelectionWidget::InstantiateSetupAsync(
    Prefab<TRMGameFieldItemSelectionWidget> prefab, IPrefabFactoryService& factory, engine::Vector3 position, engine::GameObject* parent) {
    return factory.InstantiateSetupAsync<TRMGameFieldItemSelectionWidget>(std::move(prefab), position, parent,
                                                                          [](TRMGameFieldItemSelectionWidget& widget) { widget.Setup(); });
}

void TRMGameFieldItemSelectionWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void TRMGameFieldItemSelectionWidget::Init(ContextBase&) { MakeSelectable(false); }

engine::PhysicsWorld* TRMGameFieldItemSelectionWidget::World() const { return _physics ? &_physics.Get()->World() : nullptr; }

void TRMGameFieldItemSelectionWidget::Attach(engine::PhysicsSimulation& physics, engine::PhysicsShapeId collider) {
    _physics = &physics;
    _collider = collider;
    // The owner may hand over a shape that is enabled, so it is switched off here, once both
    // fields are set.
    MakeSelectable(false);
}

void TRMGameFieldItemSelectionWidget::MakeSelectable(bool selectable) {
    if (engine::PhysicsWorld* world = World()) world->SetShapeEnabled(_collider, selectable);
}

bool TRMGameFieldItemSelectionWidget::IsSelectable() const {
    const engine::PhysicsWorld* world = World();
    return world && world->IsShapeEnabled(_collider);
}

engine::Vector3 TRMGameFieldItemSelectionWidget::ClosestPoint(engine::Vector3 position) const {
    const engine::PhysicsWorld* world = World();
    // Without a world the query point itself comes back, which a caller measures as distance zero.
    return world ? world->ClosestPoint(_collider, position) : position;
}

}  // namespace parlor::triplematch
