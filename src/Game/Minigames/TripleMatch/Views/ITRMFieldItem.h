#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"

namespace engine {
class GameObject;
}

namespace parlor::triplematch {

class GameItemModel;

// What the tray and the touch widget ask of an item of the pile: its model, its look in a tray
// slot, its 3D turn (the engine's transforms turn about z only), its highlight and its
// selection shape. The field's item widget answers it.
class ITRMFieldItem {
public:
    virtual ~ITRMFieldItem() = default;

    virtual const std::shared_ptr<GameItemModel>& ItemModel() const = 0;
    // The scene object that moves into the tray.
    virtual engine::GameObject& ItemObject() const = 0;

    // Above 0: the uniform scale in a slot; otherwise the item is fitted by its extents.
    virtual float OnTrayScale() const = 0;
    virtual engine::Vector3 OnTrayExtents() const = 0;
    // Euler degrees of its own turn in a slot.
    virtual engine::Vector3 OnTrayRotation() const = 0;
    virtual engine::Quaternion LocalRotation3D() const = 0;
    virtual void SetLocalRotation3D(engine::Quaternion rotation) = 0;
    // Leaves the pile: unselectable, unhighlighted, re-parented under `parent` keeping its pose.
    virtual void PrepareForTray(engine::GameObject& parent) = 0;

    virtual void ProceedSelected(bool selected) = 0;
    // The point of its selection shape nearest to a world position.
    virtual engine::Vector3 ClosestSelectionPoint(engine::Vector3 world) const = 0;
};

}  // namespace parlor::triplematch
