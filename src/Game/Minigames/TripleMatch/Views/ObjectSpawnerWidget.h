#pragma once

#include <array>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Vantor/VoidType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace parlor::triplematch {

class TRMFieldCamera;

// A heap spawner for trying templates out: at Init it stands four walls at the edges of what the
// camera sees and scatters random templates in layers between them. The level's own heap is built
// elsewhere; nothing of the level flow uses this one.
class ObjectSpawnerWidget : public VTWidget<VoidType> {
public:
    static constexpr float LayerYOffset = 0.1f;

    void Setup() { SetParams(std::make_shared<VoidType>()); }

    // Half the visible width and height at `position`, seen through a perspective lens of
    // `fieldOfView` degrees from the camera's place.
    void CalculateCameraExtents(float& halfWidth, float& halfHeight, engine::Vector3 position) const;
    // The walls on the +z, +x, -z and -x sides of their anchor, the margins inside the view.
    void PositionWalls();
    // x from its minimum to its maximum, then z likewise, at the widget's place.
    std::array<float, 4> CalculateSpawnRect() const;
    // Each layer's count of random templates, layer i LayerYOffset × i above the widget.
    void SpawnFruits();
    // Every spawned child, last first.
    void Clear();
    void SpawnInEditor();

    engine::Ref<engine::GameObject> wallsTransform;
    std::array<engine::Ref<engine::GameObject>, 4> walls;
    std::vector<Prefab<>> fruitPrefabs;
    std::vector<int> _layers;
    float _marginTop = 0.15f;
    float _marginBottom = 0.2f;
    float _marginLeft = 0.05f;
    float _marginRight = 0.05f;
    // The lens the extents are measured with; the game's field camera is orthographic.
    float fieldOfView = 60;
    const TRMFieldCamera* _camera = nullptr;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}
};

}  // namespace parlor::triplematch
