/*
 * Keeps a heap item's physics body, its scene object and its flat drawing in step. While the body
 * is dynamic, each physics step copies its pose to the object; while it is kinematic, LateUpdate
 * copies the object's pose to the body. SetKinematic is where that direction turns, and
 * ToggleGameItemProperties switches it together with collision, tapping and shadow when the item
 * leaves or rejoins the field. The 3D rotation lives in _rotation, since the transform is given
 * only the position. Each LateUpdate then redraws model and shadow from that pose.
 */
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemWidget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Models/GameItemModel.h"
#include "Game/Minigames/TripleMatch/Views/TRMFaceShading.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMPhysicsItemCaster.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemSelectionWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWallsWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTouchWidget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweens.h"
#include "engine/world/MeshRenderer2D.h"
#include "Utilities/MathUtils.h"

namespace parlor::triplematch {

namespace {

using MathUtils::Cross;
using MathUtils::Dot;
float SqrLength(engine::Vector3 v) { return Dot(v, v); }

// Light from above, a little from the front and the left.
const engine::Vector3 LightDirection{-0.3f, 0.85f, -0.42f};

}  // namespace

// Null until Init finds a simulation and again after OnViewDestroyed, so callers test it before
// touching the body.
engine::PhysicsWorld* TRMGameFieldItemWidget::World() const { return _physics ? &_physics.Get()->World() : nullptr; }

engine::Task<TRMGameFieldItemWidget*> TRMGameFieldItemWidget::InstantiateSetupAsync(Prefab<TRMGameFieldItemWidget> prefab,
                                                                                   IPrefabFactoryService& factory, engine::Vector3 position,
                                                                                   engine::GameObject* parent,
                                                                                   std::shared_ptr<triplematch::GameItemModel> gameItemModel) {
    return factory.InstantiateSetupAsync<TRMGameFieldItemWidget>(
        std::move(prefab), position, parent,
        [model = std::move(gameItemModel)](TRMGameFieldItemWidget& widget) { widget.Setup(model); });
}

void TRMGameFieldItemWidget::Setup(std::shared_ptr<triplematch::GameItemModel> gameItemModel) {
    auto params = std::make_shared<Param>();
    params->Model = std::move(gameItemModel);
    SetParams(std::move(params));
}

TRMGameItemType TRMGameFieldItemWidget::TemplateItemType(engine::Engine& engine, const std::string& key) {
    // The kind is written into the widget by its template, so a throwaway instance is built in the
    // staging scene, read and destroyed at once. A key that yields no such widget reads as Item1.
    engine::GameObject* probe = engine.Templates().Instantiate(key, engine.Scenes().StagingScene());
    const auto* widget = probe ? probe->GetComponent<TRMGameFieldItemWidget>() : nullptr;
    const TRMGameItemType kind = widget ? widget->_itemType : TRMGameItemType::Item1;
    if (probe) engine.DestroyImmediate(probe);
    return kind;
}

const std::shared_ptr<triplematch::GameItemModel>& TRMGameFieldItemWidget::ItemModel() const {
    // The function returns a reference, so the empty case needs a pointer that outlives the call.
    static const std::shared_ptr<triplematch::GameItemModel> none;
    return Params() ? Params()->Model : none;
}

std::shared_ptr<const IGameItemModel> TRMGameFieldItemWidget::GameItemModel() const { return ItemModel(); }

void TRMGameFieldItemWidget::Init(ContextBase& context) {
    _camera = context.TryGetService<TRMFieldCamera>();
    if (auto* config = context.TryGetService<TRMConfig>()) _ownCamera.tilt = config->CameraRotationOx();
    _caster = context.TryGetService<TRMPhysicsItemCaster>();
    auto* simulation = context.TryGetService<engine::PhysicsSimulation>();
    // A repeated Init finds _physics set and keeps the existing body, instead of adding a second
    // one with its own shapes and step handler.
    if (simulation && !_physics) {
        _physics = simulation;
        engine::PhysicsBodyDesc desc;
        desc.pose = {GetTransform().Position(), _rotation};
        desc.kinematic = true;
        desc.mass = _mass;
        _body = World()->CreateBody(desc);
        // The solid shape and the tap sphere sit on separate layers, so collision and tapping can
        // be switched independently although both ride on one body.
        _collider = World()->AddShape(_body, _model.shape, ItemPhysicsLayer);
        // The tap area is a little larger than the item, so a finger need not hit its edge.
        const engine::PhysicsShapeId tap = World()->AddShape(
            _body, engine::PhysicsShape::Sphere(_model.size * 1.15f), SelectionPhysicsLayer, engine::PhysicsShapeMode::Query);
        if (auto* selection = _selectionWidget.Get()) selection->Attach(*simulation, tap);
        // The handler captures this, so the connection must be cut before the widget goes;
        // OnViewDestroyed does that first.
        _stepped = World()->Stepped().Connect([this] { FollowBody(); });
        // The touch widget's casts name this item by its body.
        if (_caster) _caster->Track(_body, GetGameObject());
    }
    // The item starts held in place, unseen and not tappable. Releasing it takes both
    // ToggleGameItemProperties(true) and EnableRenderers(true), as the first leaves the model's
    // renderer alone.
    SetKinematic(true);
    EnableRenderers(false);
    EnableSelection(false);
    // A tap by either id needs the item in front at its picture.
    if (engine::GameObject* tapPoint = _tapPoint.Get())
        for (AutomatedInteractionId* id : tapPoint->GetComponents<AutomatedInteractionId>())
            id->SetReachCheck([this](engine::Vector2 window) { return IsTakenAt(window); });
}

bool TRMGameFieldItemWidget::IsTakenAt(engine::Vector2 screenPoint) const {
    // The touch widget is looked up from the topmost parent on first need and then kept. While
    // none is found, each call searches again and the item counts as not reachable.
    if (!_touch) {
        engine::Transform* top = &GetTransform();
        while (top->Parent()) top = top->Parent();
        _touch = top->GetGameObject().GetComponentInChildren<TRMTouchWidget>(true);
    }
    const TRMTouchWidget* touch = _touch.Get();
    return touch && touch->ItemUnder(screenPoint) == static_cast<const ITRMFieldItem*>(this);
}

void TRMGameFieldItemWidget::OnViewDestroyed() {
    // Order matters here: the step handler and both tweens stop before the body goes, the caster
    // forgets the id while it is still valid, and _physics is cleared last because World() depends
    // on it.
    _stepped.Disconnect();
    _returnTween.Kill();
    _returnScaleTween.Kill();
    if (_caster) _caster->Forget(_body);
    if (World()) World()->DestroyBody(_body);
    _physics = nullptr;
    _body = 0;
    VTWidget::OnViewDestroyed();
}

void TRMGameFieldItemWidget::ProceedSelected(bool isSelected) {
    // The scale reaches the drawn mesh and the shadow through the transform; the body's shapes
    // keep the size they were given in Init.
    GetTransform().SetLocalScale(isSelected ? _selectedScale : _normalScale);
    if (World()) World()->WakeUp(_body);
    _selectionActive = isSelected;
    RecomputeOutlineState();
}

void TRMGameFieldItemWidget::SetHintHighlight(bool active) {
    _hintActive = active;
    RecomputeOutlineState();
}

void TRMGameFieldItemWidget::RecomputeOutlineState() {
    engine::MeshRenderer2D* renderer = _renderer.Get();
    if (!renderer) return;
    const std::uint32_t mask = renderer->RenderingLayerMask();
    // Selection and hint share one bit, so ending one keeps the rim while the other lasts. Other
    // bits stay as they were: mask 0001 with outline bit 0100 becomes 0101, then 0001 again.
    renderer->SetRenderingLayerMask(_selectionActive || _hintActive ? mask | _outlineRenderingLayerBit : mask & ~_outlineRenderingLayerBit);
}

bool TRMGameFieldItemWidget::IsOutlined() const {
    const engine::MeshRenderer2D* renderer = _renderer.Get();
    return renderer && (renderer->RenderingLayerMask() & _outlineRenderingLayerBit) != 0;
}

void TRMGameFieldItemWidget::PrepareForTray(engine::GameObject& newParent) {
    // Both reasons for the rim are cleared before the item leaves, otherwise a hinted item would
    // carry its outline onto the tray.
    _selectionActive = false;
    _hintActive = false;
    RecomputeOutlineState();
    GetGameObject().SetParent(&newParent, true);
    ToggleGameItemProperties(false);
}

void TRMGameFieldItemWidget::PrepareForReturnFromTray(engine::Vector3 position, engine::GameObject& newParent, engine::Vector3 arcOffset,
                                                      float duration, float velocity) {
    // The start is read before the parent changes, so the curve begins where the item stood on the
    // tray.
    const engine::Vector3 p0 = GetTransform().Position();
    GetGameObject().SetParent(&newParent, true);
    const engine::Vector3 p2 = position;
    // The control point of a quadratic curve, 40% of the way along plus the arc. From x = 0 to x =
    // 10 with an arc 3 high it is (4, 3); the halfway point is then (4.5, 1.5), so the item rises
    // by half the offset.
    const engine::Vector3 p1 = p0 + (p2 - p0) * 0.4f + arcOffset;
    // A flight still running would write the same transform each frame, so it ends before the new
    // one starts.
    _returnTween.Kill();
    _returnScaleTween.Kill();
    // The tween callbacks hold a reference they check on each call, not a bare pointer, since the
    // item may be destroyed in mid-flight.
    engine::Ref<TRMGameFieldItemWidget> self(this);
    _returnTween = engine::Tweens::Float(0, 1, duration, [self, p0, p1, p2](float t) {
                       if (TRMGameFieldItemWidget* item = self.Get()) {
                           const float u = 1 - t;
                           item->GetTransform().SetPosition(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
                       }
                   })
                       .SetEase(engine::Ease::OutQuad)
                       .SetLink(GetGameObject())
                       .OnComplete([self, velocity] {
                           TRMGameFieldItemWidget* item = self.Get();
                           if (!item) return;
                           // The body takes the landing pose first, then becomes dynamic, and only
                           // then gets its speed. A positive velocity points down: 2 gives (0, -2,
                           // 0).
                           item->PushPoseToBody();
                           item->ToggleGameItemProperties(true);
                           if (item->World()) item->World()->SetLinearVelocity(item->_body, {0, -velocity, 0});
                       });
    // Growing back takes 80% of the flight, so a 0.5 second return reaches full size after 0.4
    // seconds, before the item lands among the others.
    _returnScaleTween = engine::Tweens::ScaleLocal(GetTransform(), engine::Vector3::One(), 0.8f * duration).SetEase(engine::Ease::OutCubic);
}

void TRMGameFieldItemWidget::ToggleGameItemProperties(bool isOnGameField) {
    SetKinematic(!isOnGameField);
    SetCollidersEnabled(isOnGameField);
    EnableSelection(isOnGameField);
    // Remembered in a flag so that a later EnableRenderers(true) on a tray item does not bring its
    // shadow back.
    _castShadows = isOnGameField;
    if (engine::MeshRenderer2D* shadow = _shadowRenderer.Get()) shadow->SetEnabled(isOnGameField && RenderersEnabled());
}

void TRMGameFieldItemWidget::SetCollidersEnabled(bool enabled) {
    if (World()) World()->SetShapeEnabled(_collider, enabled);
}

bool TRMGameFieldItemWidget::CollidersEnabled() const { return World() && World()->IsShapeEnabled(_collider); }

void TRMGameFieldItemWidget::SetKinematic(bool kinematic) {
    if (!World()) return;
    // The pose is carried over before the switch. FollowBody ignores a kinematic body, so calling
    // it afterwards would lose the last simulated pose; in the other direction the body must start
    // from where the object was placed.
    if (kinematic) FollowBody();
    else PushPoseToBody();
    World()->SetKinematic(_body, kinematic);
}

// An item without physics counts as kinematic, as nothing but its object moves it.
bool TRMGameFieldItemWidget::IsKinematic() const { return !World() || World()->IsKinematic(_body); }

void TRMGameFieldItemWidget::EnableRenderers(bool enabled) {
    if (engine::MeshRenderer2D* renderer = _renderer.Get()) renderer->SetEnabled(enabled);
    if (engine::MeshRenderer2D* shadow = _shadowRenderer.Get()) shadow->SetEnabled(enabled && _castShadows);
}

bool TRMGameFieldItemWidget::RenderersEnabled() const {
    const engine::MeshRenderer2D* renderer = _renderer.Get();
    return renderer && renderer->Enabled();
}

void TRMGameFieldItemWidget::EnableSelection(bool enabled) {
    if (auto* selection = _selectionWidget.Get()) selection->MakeSelectable(enabled);
}

void TRMGameFieldItemWidget::ClampBodySettings(float maxItemVelocity, float maxItemAngularVelocity) {
    if (!World()) return;
    World()->SetMaxLinearSpeed(_body, maxItemVelocity);
    World()->SetMaxAngularSpeed(_body, maxItemAngularVelocity);
}

void TRMGameFieldItemWidget::ApplyImpulse(engine::Vector3 impulse) {
    // Impulses are dropped for a kinematic item, so one on the tray or in flight is not pushed.
    if (World() && !World()->IsKinematic(_body)) World()->ApplyImpulse(_body, impulse);
}

bool TRMGameFieldItemWidget::IsBodySettled(float sqrVelocityThreshold) const {
    if (!World()) return true;
    // The threshold is a squared speed applied to both motions: 0.01 means slower than 0.1 in
    // movement and in spin. The comparison is strict, so a threshold of 0 never counts a body as
    // settled. Without a world the item is settled at once.
    return SqrLength(World()->LinearVelocity(_body)) < sqrVelocityThreshold &&
           SqrLength(World()->AngularVelocity(_body)) < sqrVelocityThreshold;
}

void TRMGameFieldItemWidget::AnimateCollectedByMagnet() { GetEngine().Destroy(&GetGameObject()); }

void TRMGameFieldItemWidget::SetGameObjectLayer(int layer) {
    // The layer is kept as the model renderer's sorting layer; the shadow's layer is not changed
    // with it.
    if (engine::MeshRenderer2D* renderer = _renderer.Get()) renderer->SetSortingLayer(layer);
}

int TRMGameFieldItemWidget::GameObjectLayer() const {
    const engine::MeshRenderer2D* renderer = _renderer.Get();
    return renderer ? renderer->SortingLayer() : 0;
}

void TRMGameFieldItemWidget::SetRotation(engine::Quaternion rotation) {
    // Kept at unit length because the pose built from it turns every vertex; the body is updated
    // at once, without waiting for LateUpdate.
    _rotation = rotation.Normalized();
    if (World()) World()->SetPose(_body, WorldPose());
}

engine::Pose TRMGameFieldItemWidget::WorldPose() const { return {GetTransform().Position(), _rotation}; }

void TRMGameFieldItemWidget::PushPoseToBody() {
    if (World()) World()->SetPose(_body, WorldPose());
}

void TRMGameFieldItemWidget::FollowBody() {
    // A kinematic body only mirrors the object, so reading it back would undo a placement made
    // since the last push.
    if (!World() || World()->IsKinematic(_body)) return;
    const engine::Pose pose = World()->GetPose(_body);
    GetTransform().SetPosition(pose.position);
    _rotation = pose.rotation;
}

void TRMGameFieldItemWidget::LateUpdate(float) {
    // A kinematic item is placed by its object (a tray slot, a flight); the body goes along.
    if (World() && World()->IsKinematic(_body)) PushPoseToBody();
    // The flat renderer cannot show a 3D turn through its transform, so the picture is worked out
    // anew each frame, after the pose is final.
    RebuildMesh();
    // A tap by id lands where the player sees the item.
    if (engine::GameObject* tap = _tapPoint.Get()) {
        const engine::Vector2 picture = Camera()->Picture(GetTransform().Position());
        tap->GetTransform().SetPosition({picture.x, picture.y, 0});
    }
}

void TRMGameFieldItemWidget::SetSpawnIndex(int index) {
    // The tap point carries two ids; the index goes to the AutomationId one, and the kind's id
    // keeps the number its template set.
    _spawnIndex = index;
    if (engine::GameObject* tap = _tapPoint.Get())
        for (AutomatedInteractionId* id : tap->GetComponents<AutomatedInteractionId>())
            if (id->Id().Id == AutomationId) id->SetRuntimeSubId(std::to_string(index));
}

engine::Vector3 TRMGameFieldItemWidget::ClosestSelectionPoint(engine::Vector3 world) const {
    if (TRMGameFieldItemSelectionWidget* selection = _selectionWidget.Get()) return selection->ClosestPoint(world);
    return GetTransform().Position();
}

// The model as the field camera sees it, in the renderer's local space: faces turned away are
// dropped (the models are convex, so what is left never overlaps) and each face is shaded by its
// slope to the light. The renderer's order in its layer follows the item's depth.
void TRMGameFieldItemWidget::RebuildMesh() {
    engine::MeshRenderer2D* renderer = _renderer.Get();
    // A hidden model skips its shadow too, since RebuildShadow runs at the end of this method.
    if (!renderer || !renderer->Enabled()) return;
    const TRMFieldCamera& projection = *Camera();
    const engine::Vector3 scale = GetTransform().LossyScale();
    const engine::Pose pose = WorldPose();
    const engine::Vector3 toCamera = -projection.Forward();
    // Once a rebuild, not a walk up the hierarchy for every vertex.
    const engine::Matrix2D toDrawn = renderer->GetTransform().WorldToLocalMatrix();
    // Scale is applied along the model's own axes, before the pose turns and moves the vertex.
    auto corner = [&](std::uint32_t index) {
        const engine::Vector3 v = _model.vertices[index];
        return pose.TransformPoint({v.x * scale.x, v.y * scale.y, v.z * scale.z});
    };
    // The renderer's own transform is applied again on drawing, so the world picture is first
    // taken back into its local space.
    auto drawn = [&](engine::Vector3 point) {
        const engine::Vector2 picture = projection.Picture(point);
        const engine::Vector3 local = toDrawn.MultiplyPoint(engine::Vector3{picture.x, picture.y, 0});
        return engine::Vector2{local.x, local.y};
    };
    TRMFaceShading::Mesh mesh = TRMFaceShading::VisibleFaces(_model, toCamera, LightDirection, corner, drawn);
    renderer->SetMesh(std::move(mesh.vertices), std::move(mesh.indices), std::move(mesh.colors));
    // Nearer items draw later; a tenth of a millimetre apart still orders.
    renderer->SetOrderInLayer(static_cast<int>(std::lround(-projection.Depth(pose.position) * 10000.0f)));
    RebuildShadow(projection, pose, scale);
}

// The faces turned to the light, pushed along it down to the plane the heap stands on: for a
// convex model they cover its shadow once.
void TRMGameFieldItemWidget::RebuildShadow(const TRMFieldCamera& projection, const engine::Pose& pose, engine::Vector3 scale) {
    engine::MeshRenderer2D* shadow = _shadowRenderer.Get();
    if (!shadow || !shadow->Enabled()) return;
    const engine::Transform* container = GetTransform().Parent();
    // The heap's container marks the ground height, or zero when the item has no parent.
    const float ground = container ? container->Position().y : 0.0f;
    const engine::Matrix2D toDrawn = shadow->GetTransform().WorldToLocalMatrix();
    std::vector<engine::Vector2> vertices;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i + 2 < _model.triangles.size(); i += 3) {
        engine::Vector3 world[3];
        for (int k = 0; k < 3; ++k) {
            const engine::Vector3 v = _model.vertices[_model.triangles[i + static_cast<std::size_t>(k)]];
            world[k] = pose.TransformPoint({v.x * scale.x, v.y * scale.y, v.z * scale.z});
        }
        // Just the sign matters, so neither the normal nor the light needs unit length; faces
        // edge-on to the light are skipped as well.
        if (Dot(Cross(world[1] - world[0], world[2] - world[0]), LightDirection) <= 0) continue;
        for (const engine::Vector3& w : world) {
            // A corner already below the ground gets no lift and stays where it is, instead of
            // being pushed back up along the light.
            const float lift = std::max(0.0f, w.y - ground);
            // Dividing by the light's height makes the drop equal the lift: a corner 0.85 up moves
            // by (0.3, -0.85, 0.42) and ends on the ground.
            const engine::Vector3 onGround = w - LightDirection * (lift / LightDirection.y);
            const engine::Vector2 picture = projection.Picture(onGround);
            const engine::Vector3 local = toDrawn.MultiplyPoint(engine::Vector3{picture.x, picture.y, 0});
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back({local.x, local.y});
        }
    }
    std::vector<engine::Color> colors(vertices.size(), ShadowColor);
    shadow->SetMesh(std::move(vertices), std::move(indices), std::move(colors));
    // The order is fixed one above the floor, whatever the item's depth.
    shadow->SetOrderInLayer(TRMGameFieldWallsWidget::FloorOrder + 1);
}

}  // namespace parlor::triplematch
