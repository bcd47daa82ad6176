/*
 * Derives world poses by walking the parent chain and converts world values back to local ones
 * when they are set. Nothing is cached, so each world getter costs one walk up to the root.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Matrix2D Transform::LocalMatrix() const { return Matrix2D::TRS(LocalPosition(), _localRotation, _localScale); }

Matrix2D Transform::LocalToWorldMatrix() const {
    Matrix2D m = LocalMatrix();
    // Ancestors multiply from the left, so a point passes through the nearest transform first and
    // the root last.
    for (const Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

Vector3 Transform::Position() const {
    Matrix2D m = LocalToWorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vector3 world) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

float Transform::Rotation() const { return LocalToWorldMatrix().Rotation(); }

void Transform::SetRotation(float degrees) {
    Transform* parent = Parent();
    // Under a parent turned 30 degrees, asking for 90 stores a local 60.
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vector3 Transform::LossyScale() const {
    Vector2 s = LocalToWorldMatrix().Scale();
    float z = _localScale.z;
    for (const Transform* p = Parent(); p; p = p->Parent()) z *= p->_localScale.z;
    return {s.x, s.y, z};
}

void Transform::OnParentChanged(const Matrix2D& oldWorld, bool worldPositionStays) {
    if (!worldPositionStays) return;
    Transform* parent = Parent();
    Matrix2D local = parent ? parent->WorldToLocalMatrix() * oldWorld : oldWorld;
    Vector2 scale = local.Scale();
    _localRotation = local.Rotation();
    // The matrix yields only x and y scale, so the local z scale is carried over unchanged.
    _localScale = {scale.x, scale.y, _localScale.z};
    // Goes through the virtual setter so that a subclass with its own idea of position is served
    // too.
    SetLocalPosition({local.tx, local.ty, local.tz});
}

}  // namespace engine
