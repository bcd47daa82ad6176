#pragma once

#include <array>
#include <utility>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Vantor/VoidType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsHit.h"

namespace engine {
class PhysicsSimulation;
class Camera;
class GameObject;
class MeshRenderer2D;
class PhysicsWorld;
}  // namespace engine

namespace parlor {
class CameraManager;
}

namespace parlor::triplematch {

class TRMConfig;
class TRMFieldCamera;

// Holds the heap together: four static walls placed round the anchor at the field's configured
// size and a floor scaled to cover the camera's view, drawn as the field's ground.
class TRMGameFieldWallsWidget : public VTWidget<VoidType> {
public:
    // The ground's order in its layer: under everything of the field.
    static constexpr int FloorOrder = -1000000;
    // How much more ground than the camera sees at first: room for the camera framing the pile.
    static constexpr float FloorSpare = 1.6f;
    static engine::Task<TRMGameFieldWallsWidget*> InstantiateSetupAsync(Prefab<TRMGameFieldWallsWidget> prefab, IPrefabFactoryService& factory,
                                                                        engine::Vector3 position, engine::GameObject* parent);
    void Setup();

    engine::Task<void> Prepare() override;
    // Walls on the +z, +x, -z and -x sides of the anchor, depth × width apart.
    void PositionWalls(float depth, float width);
    // The floor's local scale becomes (s, s, 1), s covering the camera's view at the tilt.
    void ScaleFloor(const engine::Camera& camera);
    // The ground drawn again through the field camera, after it has moved.
    void RedrawFloor() { DrawFloor(_floorSide); }

    // Template set-up.
    engine::Ref<engine::GameObject> wallsContainer;
    engine::Ref<engine::GameObject> floor;
    std::array<engine::Ref<engine::GameObject>, 4> walls;
    // A wall's half size along its side, upwards and through it.
    engine::Vector3 _wallHalfExtents{3, 2, 0.1f};
    float _floorThickness = 0.2f;
    engine::Color _floorColor{0.93f, 0.86f, 0.74f, 1};

    engine::PhysicsBodyId WallBody(int index) const { return _wallBodies[static_cast<std::size_t>(index)]; }
    engine::PhysicsBodyId FloorBody() const { return _floorBody; }

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}
    void OnViewDestroyed() override;
    engine::PhysicsWorld* World() const;

private:
    void DrawFloor(float s);

    const TRMConfig* _config = nullptr;
    const TRMFieldCamera* _camera = nullptr;
    CameraManager* _cameraManager = nullptr;
    // Read through the component: the world goes with it, whatever the order objects end in.
    engine::Ref<engine::PhysicsSimulation> _physics;
    std::array<engine::PhysicsBodyId, 4> _wallBodies{};
    engine::PhysicsBodyId _floorBody = 0;
    float _floorSide = 0;
};

}  // namespace parlor::triplematch
