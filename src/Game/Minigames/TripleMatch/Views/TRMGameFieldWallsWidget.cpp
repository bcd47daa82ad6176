/*
 * Builds the static bodies that pen the heap in, and draws the ground under it. Wall bodies are
 * created once at initialisation without a place; preparing the level then puts them round the
 * anchor and sizes the floor from the camera. Wall and floor bodies share the item layer and live
 * in a physics world reached through the simulation component, so physics work is skipped once
 * that component is gone. The drawn ground is separate from the floor body: it is larger, and it
 * can be redrawn whenever the field camera moves without touching physics.
 */
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWallsWidget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Utilities/MathUtils.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer2D.h"

namespace parlor::triplematch {

// Null before initialisation finds a simulation, after the view is destroyed, or once the
// simulation component itself has ended; callers test it before each use of the stored body ids.
engine::PhysicsWorld* TRMGameFieldWallsWidget::World() const { return _physics ? &_physics.Get()->World() : nullptr; }

engine::Task<TRMGameFieldWallsWidget*> TRMGameFieldWallsWidget::InstantiateSetupAsync(Prefab<TRMGameFieldWallsWidget> prefab,
                                                                                     IPrefabFactoryService& factory, engine::Vector3 position,
                                                                                     engine::GameObject* parent) {
    return factory.InstantiateSetupAsync<TRMGameFieldWallsWidget>(std::move(prefab), position, parent,
                                                                  [](TRMGameFieldWallsWidget& widget) { widget.Setup(); });
}

void TRMGameFieldWallsWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void TRMGameFieldWallsWidget::Init(ContextBase& context) {
    _config = context.TryGetService<TRMConfig>();
    _camera = context.TryGetService<TRMFieldCamera>();
    _cameraManager = context.TryGetService<CameraManager>();
    auto* simulation = context.TryGetService<engine::PhysicsSimulation>();
    // A second initialisation keeps the bodies of the first, since creating them again would
    // overwrite their ids and leave the old ones in the world.
    if (!simulation || _physics) return;
    _physics = simulation;
    engine::PhysicsBodyDesc fixed;
    // Zero mass makes the body static, so falling items cannot push it.
    fixed.mass = 0;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        // The ±x walls run along z: their side is turned a quarter about y.
        fixed.pose.rotation = i % 2 == 1 ? engine::Quaternion::Euler({0, 90, 0}) : engine::Quaternion::Identity();
        _wallBodies[i] = World()->CreateBody(fixed);
        World()->AddShape(_wallBodies[i], engine::PhysicsShape::Box(_wallHalfExtents), TRMGameFieldItemWidget::FieldPhysicsLayer);
    }
}

void TRMGameFieldWallsWidget::OnViewDestroyed() {
    // The world may have ended before this view, and its bodies with it; then there is nothing
    // left to destroy.
    if (World()) {
        for (engine::PhysicsBodyId body : _wallBodies) World()->DestroyBody(body);
        World()->DestroyBody(_floorBody);
    }
    // From here World() gives null, so no later call can reach the destroyed bodies.
    _physics = nullptr;
    VTWidget::OnViewDestroyed();
}

engine::Task<void> TRMGameFieldWallsWidget::Prepare() {
    if (_config) {
        // The pair is depth (z) first and width (x) second, the order PositionWalls takes.
        const auto [depth, width] = _config->GenerateSpawnRect();
        PositionWalls(depth, width);
    }
    if (_cameraManager && _cameraManager->Camera()) ScaleFloor(*_cameraManager->Camera());
    co_await VTWidget::Prepare();
}

void TRMGameFieldWallsWidget::PositionWalls(float depth, float width) {
    engine::GameObject* anchor = wallsContainer.Get();
    const engine::Vector3 c = anchor ? anchor->GetTransform().Position() : GetTransform().Position();
    // Index order matters: +z, +x, -z, -x. It matches the outward offsets below and the odd
    // indices that Init turned a quarter.
    const engine::Vector3 places[4] = {
        {c.x, c.y, c.z + depth / 2}, {c.x + width / 2, c.y, c.z}, {c.x, c.y, c.z - depth / 2}, {c.x - width / 2, c.y, c.z}};
    for (std::size_t i = 0; i < walls.size(); ++i) {
        if (engine::GameObject* wall = walls[i].Get()) wall->GetTransform().SetPosition(places[i]);
        if (World()) {
            // The current pose is read first so that the rotation given in Init survives; only the
            // position is replaced.
            engine::Pose pose = World()->GetPose(_wallBodies[i]);
            // The wall's inner face is on the line; its body stands behind it, lifted to stand on the floor.
            const float out = _wallHalfExtents.z;
            // With a depth of 4 and the anchor at the origin, the +z line is at z = 2. A half
            // thickness of 0.1 puts the body's centre at 2.1, so its inner face is exactly at 2
            // and the full depth stays free for items.
            const engine::Vector3 outward[4] = {{0, 0, out}, {out, 0, 0}, {0, 0, -out}, {-out, 0, 0}};
            pose.position = places[i] + outward[i] + engine::Vector3{0, _wallHalfExtents.y, 0};
            World()->SetPose(_wallBodies[i], pose);
        }
    }
}

void TRMGameFieldWallsWidget::ScaleFloor(const engine::Camera& camera) {
    engine::GameObject* floorObject = floor.Get();
    if (!floorObject) return;
    const float size = camera.OrthographicSize();
    const engine::Vector2 screen = camera.ScreenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    const float tilt = (_config ? _config->CameraRotationOx() : 65) * MathUtils::DegToRad;
    // The larger of the two extents makes the floor a square that satisfies both. For a size of 5,
    // an aspect of 0.5625 and a tilt of 65 degrees they are 5.6 and about 23.7, so s is 23.7.
    const float s = std::max(2 * size * aspect, 2 * size / std::cos(tilt));
    // Spare ground drawn for the camera to zoom out and rise over a tall pile; the body the
    // items lie on stays the size of the first view.
    _floorSide = s * FloorSpare;
    floorObject->GetTransform().SetLocalScale({s, s, 1});
    if (World()) {
        // The box is sized by s, so a new scale needs a new body in place of the old one.
        World()->DestroyBody(_floorBody);
        engine::PhysicsBodyDesc fixed;
        fixed.mass = 0;
        // Lowered by half its thickness, the box has its top face on the floor object's plane,
        // where the items come to rest.
        fixed.pose.position = floorObject->GetTransform().Position() - engine::Vector3{0, _floorThickness / 2, 0};
        _floorBody = World()->CreateBody(fixed);
        World()->AddShape(_floorBody, engine::PhysicsShape::Box({s / 2, _floorThickness / 2, s / 2}), TRMGameFieldItemWidget::FieldPhysicsLayer);
    }
    DrawFloor(_floorSide);
}

// The ground as the field camera sees it: an s × s square on the floor's plane.
void TRMGameFieldWallsWidget::DrawFloor(float s) {
    engine::GameObject* floorObject = floor.Get();
    auto* renderer = floorObject ? floorObject->GetComponent<engine::MeshRenderer2D>() : nullptr;
    if (!renderer) return;
    TRMFieldCamera own;
    if (_config) own.tilt = _config->CameraRotationOx();
    // Without a shared field camera a local one with the configured tilt is used, so the ground is
    // still drawn.
    const TRMFieldCamera& projection = _camera ? *_camera : own;
    const engine::Vector3 c = floorObject->GetTransform().Position();
    std::vector<engine::Vector2> vertices;
    for (const engine::Vector2 corner : {engine::Vector2{-1, -1}, engine::Vector2{1, -1}, engine::Vector2{1, 1}, engine::Vector2{-1, 1}}) {
        const engine::Vector2 picture = projection.Picture(c + engine::Vector3{corner.x * s / 2, 0, corner.y * s / 2});
        // The projected corner is taken back into the floor object's own space, which cancels the
        // scale set by ScaleFloor; otherwise the mesh would be scaled twice.
        const engine::Vector3 local = floorObject->GetTransform().InverseTransformPoint({picture.x, picture.y, 0});
        vertices.push_back({local.x, local.y});
    }
    renderer->SetMesh(std::move(vertices), {0, 1, 2, 0, 2, 3}, std::vector<engine::Color>(4, _floorColor));
    renderer->SetOrderInLayer(FloorOrder);
}

}  // namespace parlor::triplematch
