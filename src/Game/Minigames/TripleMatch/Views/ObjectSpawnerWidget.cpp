/*
 * Fills the field with randomly picked and turned prefabs, layer by layer, inside a rectangle
 * derived from what the camera sees. Init fetches the camera, places the walls and spawns;
 * SpawnInEditor repeats the last two after a Clear. Walls and spawn rectangle share the margins,
 * but the walls measure the view at their anchor and the rectangle at the spawner.
 */
#include "Game/Minigames/TripleMatch/Views/ObjectSpawnerWidget.h"

#include <cmath>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TripleMatch/Views/ITRMFieldItem.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace parlor::triplematch {

namespace {

constexpr float SpawnerPi = 3.14159265358979f;

float SpawnBetween(float low, float high) { return low + (high - low) * engine::Random::Value(); }

// Uniform over all rotations (Shoemake's subgroup method).
engine::Quaternion SpawnRotation() {
    const float u = engine::Random::Value(), v = engine::Random::Value() * 2 * SpawnerPi, w = engine::Random::Value() * 2 * SpawnerPi;
    // The squares of a and b add up to 1, so the quaternion has unit length without normalizing.
    const float a = std::sqrt(1 - u), b = std::sqrt(u);
    engine::Quaternion q;
    q.x = a * std::sin(v);
    q.y = a * std::cos(v);
    q.z = b * std::sin(w);
    q.w = b * std::cos(w);
    return q;
}

}  // namespace

void ObjectSpawnerWidget::Init(ContextBase& context) {
    // Fetched first, since both calls below measure against it.
    _camera = context.TryGetService<TRMFieldCamera>();
    PositionWalls();
    SpawnFruits();
}

void ObjectSpawnerWidget::CalculateCameraExtents(float& halfWidth, float& halfHeight, engine::Vector3 position) const {
    // Without a camera the extents are zero: walls land on their anchor and each layer on a single
    // point.
    if (!_camera) {
        halfWidth = halfHeight = 0;
        return;
    }
    // fieldOfView is the full vertical angle in degrees: 60 at distance 10 gives 10 * tan(30),
    // about 5.77, and an aspect of 0.5 a half width of 2.89.
    halfHeight = (position - _camera->position).Length() * std::tan(fieldOfView / 2 * SpawnerPi / 180);
    halfWidth = halfHeight * _camera->aspect;
}

void ObjectSpawnerWidget::PositionWalls() {
    const engine::GameObject* anchor = wallsTransform.Get();
    if (!anchor) return;
    const engine::Vector3 c = anchor->GetTransform().Position();
    float hw = 0, hh = 0;
    CalculateCameraExtents(hw, hh, c);
    // Top, right, bottom, left: `walls` has to be filled in this order. Margins are shares of the
    // full extent, so hh 5 and a top margin of 0.1 put the wall at c.z + 4.
    const std::array<engine::Vector3, 4> places{engine::Vector3{c.x, c.y, c.z + hh - 2 * hh * _marginTop},
                                                engine::Vector3{c.x + hw - 2 * hw * _marginRight, c.y, c.z},
                                                engine::Vector3{c.x, c.y, c.z + 2 * hh * _marginBottom - hh},
                                                engine::Vector3{c.x + 2 * hw * _marginLeft - hw, c.y, c.z}};
    for (std::size_t i = 0; i < walls.size(); ++i)
        if (engine::GameObject* wall = walls[i].Get()) wall->GetTransform().SetPosition(places[i]);
}

std::array<float, 4> ObjectSpawnerWidget::CalculateSpawnRect() const {
    float hw = 0, hh = 0;
    CalculateCameraExtents(hw, hh, GetTransform().Position());
    // Left, right, bottom, top, relative to the spawner.
    return {2 * hw * _marginLeft - hw, hw - 2 * hw * _marginRight, 2 * hh * _marginBottom - hh, hh - 2 * hh * _marginTop};
}

void ObjectSpawnerWidget::SpawnFruits() {
    if (fruitPrefabs.empty()) return;
    const std::array<float, 4> rect = CalculateSpawnRect();
    const engine::Vector3 origin = GetTransform().Position();
    engine::TemplateRegistry& templates = GetEngine().Templates();
    for (std::size_t layer = 0; layer < _layers.size(); ++layer)
        for (int n = 0; n < _layers[layer]; ++n) {
            const Prefab<>& prefab = fruitPrefabs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(fruitPrefabs.size())))];
            engine::GameObject* fruit = templates.Instantiate(prefab.Key, &GetGameObject());
            // A template that yields nothing costs one fruit; the rest still spawn.
            if (!fruit) continue;
            fruit->GetTransform().SetPosition(
                {origin.x + SpawnBetween(rect[0], rect[1]), origin.y + LayerYOffset * static_cast<float>(layer), origin.z + SpawnBetween(rect[2], rect[3])});
            // A field item turns in space; anything else turns in its plane.
            if (auto* item = fruit->GetComponent<ITRMFieldItem>()) item->SetLocalRotation3D(SpawnRotation());
            else fruit->GetTransform().SetLocalRotation(SpawnBetween(0, 360));
        }
}

void ObjectSpawnerWidget::Clear() {
    engine::GameObject& self = GetGameObject();
    // Runs backwards so that a removed child doesn't shift those still to come.
    for (std::size_t i = self.ChildCount(); i-- > 0;) GetEngine().Destroy(self.Child(i));
}

void ObjectSpawnerWidget::SpawnInEditor() {
    // Without this the new pile would be added to the old one.
    Clear();
    PositionWalls();
    SpawnFruits();
}

}  // namespace parlor::triplematch
