#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Matrix2D.h"

namespace engine {

// Position, rotation (degrees about z) and scale relative to the parent object's transform.
// Every GameObject has one; UI objects carry the RectTransform subclass instead. World poses are
// computed on demand from the parent chain, so moving a parent moves its whole subtree.
class Transform : public Component {
public:
    Transform() { _receivesUpdates = false; }

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 p) { _localPosition = p; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }

    // The parent object's transform, or null for a root.
    Transform* Parent() const;

    Matrix2D LocalMatrix() const;
    virtual Matrix2D LocalToWorldMatrix() const;
    Matrix2D WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float degrees);
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    Vector2 TransformVector(Vector2 local) const { return LocalToWorldMatrix().MultiplyVector(local); }
    Vector2 InverseTransformVector(Vector2 world) const { return WorldToLocalMatrix().MultiplyVector(world); }

    // GameObject::SetParent calls this after the move with this transform's world matrix from
    // before it; keeping the world pose rewrites the local pose under the new parent.
    void OnParentChanged(const Matrix2D& oldWorld, bool worldPositionStays);

protected:
    Vector3 _localPosition;
    Vector3 _localScale = Vector3::One();
    float _localRotation = 0;
};

}  // namespace engine
