#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Boosters/IBoosterHighlightable.h"
#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/ITRMFieldItem.h"
#include "Game/Minigames/TripleMatch/Views/TRMItemModel3D.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/physics/Pose.h"
#include "engine/tween/Tween.h"

namespace engine {
class PhysicsSimulation;
class Engine;
class MeshRenderer2D;
class PhysicsWorld;
}  // namespace engine

namespace parlor::triplematch {

class GameItemModel;
class TRMGameFieldItemSelectionWidget;
class TRMPhysicsItemCaster;
class TRMTouchWidget;

struct TRMGameFieldItemWidgetParam {
    std::shared_ptr<triplematch::GameItemModel> Model;
};

// One item of the field: a body in the scene's physics world with its collision shape, the
// procedural model drawn through the field camera, the tap area and the values the tray places
// it by. Its object's position is the body's (world units of the 3D field); its turn is Rotation().
// A kinematic item goes where its object is moved; a dynamic one follows its body.
class TRMGameFieldItemWidget : public VTWidget<TRMGameFieldItemWidgetParam>, public IBoosterHighlightable, public ITRMFieldItem {
public:
    using Param = TRMGameFieldItemWidgetParam;

    // Physics layers: walls and floor, the items' solid shapes, the tap areas.
    static constexpr int FieldPhysicsLayer = 0;
    static constexpr int ItemPhysicsLayer = 1;
    static constexpr int SelectionPhysicsLayer = 2;
    static constexpr const char* AutomationId = "TRMItem";
    // The second id of its tap point, its kind's number as the sub-id: a script taps "some item
    // of this kind", the first one a tap reaches.
    static constexpr const char* KindAutomationId = "TRMKind";
    // The rendering-layer bit the field's outline draws.
    static constexpr std::uint32_t DefaultOutlineRenderingLayerBit = 2;
    // Items cast their shadows on the ground, over it and under every item.
    static constexpr engine::Color ShadowColor{0.2f, 0.13f, 0.05f, 0.28f};

    static engine::Task<TRMGameFieldItemWidget*> InstantiateSetupAsync(Prefab<TRMGameFieldItemWidget> prefab, IPrefabFactoryService& factory,
                                                                       engine::Vector3 position, engine::GameObject* parent,
                                                                       std::shared_ptr<triplematch::GameItemModel> gameItemModel);
    void Setup(std::shared_ptr<triplematch::GameItemModel> gameItemModel);
    // The kind an item template shows, read from a sleeping probe of it.
    static TRMGameItemType TemplateItemType(engine::Engine& engine, const std::string& key);

    TRMGameItemType ItemType() const { return _itemType; }
    const std::shared_ptr<triplematch::GameItemModel>& ItemModel() const override;
    TRMGameFieldItemSelectionWidget* SelectionWidget() const { return _selectionWidget.Get(); }
    engine::Vector3 OnTrayRotation() const override { return _onTrayRotation; }
    float OnTrayScale() const override { return _onTrayScale; }
    engine::Vector3 OnTrayExtents() const override { return _onTrayExtents; }
    engine::GameObject& ItemObject() const override { return GetGameObject(); }
    engine::Quaternion LocalRotation3D() const override { return _rotation; }
    void SetLocalRotation3D(engine::Quaternion rotation) override { SetRotation(rotation); }
    engine::Vector3 ClosestSelectionPoint(engine::Vector3 world) const override;
    // Its place in the level's items when the heap was spawned: the sub-id of "TRMItem".
    int SpawnIndex() const { return _spawnIndex; }
    void SetSpawnIndex(int index);
    // Whether a finger at the screen point takes this item: the touch widget's ray meets it first.
    bool IsTakenAt(engine::Vector2 screenPoint) const;

    void ProceedSelected(bool isSelected) override;
    void SetHintHighlight(bool active);
    void RecomputeOutlineState();
    // Into a tray slot: outline off, under `newParent` keeping its place, off the field.
    void PrepareForTray(engine::GameObject& newParent) override;
    // Flies from where it is to `position` along a Bézier arc bent by `arcOffset`, then drops
    // into the heap at `velocity` downwards.
    void PrepareForReturnFromTray(engine::Vector3 position, engine::GameObject& newParent, engine::Vector3 arcOffset, float duration,
                                  float velocity);
    // On the field: dynamic with collisions, selection and shadows; off it: kinematic without.
    void ToggleGameItemProperties(bool isOnGameField);
    void SetCollidersEnabled(bool enabled);
    void SetKinematic(bool kinematic);
    void EnableRenderers(bool enabled);
    void EnableSelection(bool enabled);
    void AllowFalling() { SetKinematic(false); }
    void ClampBodySettings(float maxItemVelocity, float maxItemAngularVelocity);
    void ApplyImpulse(engine::Vector3 impulse);
    bool IsBodySettled(float sqrVelocityThreshold) const;
    void AnimateCollectedByMagnet();

    // IBoosterHighlightable
    std::shared_ptr<const IGameItemModel> GameItemModel() const override;
    void SetGameObjectLayer(int layer) override;

    bool IsKinematic() const;
    bool IsSelectionActive() const { return _selectionActive; }
    bool IsHintActive() const { return _hintActive; }
    bool IsOutlined() const;
    bool RenderersEnabled() const;
    bool CollidersEnabled() const;
    bool CastsShadows() const { return _castShadows; }
    int GameObjectLayer() const;
    engine::PhysicsWorld* World() const;
    engine::PhysicsBodyId Body() const { return _body; }
    engine::Quaternion Rotation() const { return _rotation; }
    void SetRotation(engine::Quaternion rotation);
    engine::Pose WorldPose() const;
    engine::MeshRenderer2D* Renderer() const { return _renderer.Get(); }
    engine::MeshRenderer2D* ShadowRenderer() const { return _shadowRenderer.Get(); }
    const TRMItemModel3D& Model3D() const { return _model; }

    // Template set-up.
    TRMGameItemType _itemType = TRMGameItemType::Item1;
    TRMItemModel3D _model;
    engine::Vector3 _normalScale = engine::Vector3::One();
    engine::Vector3 _selectedScale{1.05f, 1.05f, 1.05f};
    engine::Vector3 _onTrayRotation;
    float _onTrayScale = 1;
    engine::Vector3 _onTrayExtents;
    std::uint32_t _outlineRenderingLayerBit = DefaultOutlineRenderingLayerBit;
    // Heavy enough that the fan's push of 8 lifts an item about 1.6 a second, inside the walls.
    float _mass = 5;
    bool _castShadows = true;
    engine::Ref<TRMGameFieldItemSelectionWidget> _selectionWidget;
    engine::Ref<engine::MeshRenderer2D> _renderer;
    // The shadow on the ground; drawn only while the item casts shadows.
    engine::Ref<engine::MeshRenderer2D> _shadowRenderer;
    // Carries the automation id at the item's picture.
    engine::Ref<engine::GameObject> _tapPoint;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}
    void LateUpdate(float dt) override;
    void OnViewDestroyed() override;

private:
    void PushPoseToBody();
    void FollowBody();
    void RebuildMesh();
    void RebuildShadow(const TRMFieldCamera& projection, const engine::Pose& pose, engine::Vector3 scale);

    // Read through the component: the world goes with it, whatever the order objects end in.
    engine::Ref<engine::PhysicsSimulation> _physics;
    engine::PhysicsBodyId _body = 0;
    engine::PhysicsShapeId _collider = 0;
    engine::Quaternion _rotation;
    const TRMFieldCamera* Camera() const { return _camera ? _camera : &_ownCamera; }

    // The scene's field camera; without one, a camera at the origin with the config's tilt.
    const TRMFieldCamera* _camera = nullptr;
    TRMFieldCamera _ownCamera;
    TRMPhysicsItemCaster* _caster = nullptr;
    // The game's touch widget, found on the first ask.
    mutable engine::Ref<TRMTouchWidget> _touch;
    int _spawnIndex = -1;
    bool _selectionActive = false;
    bool _hintActive = false;
    engine::Connection _stepped;
    engine::Tween _returnTween;
    engine::Tween _returnScaleTween;
};

}  // namespace parlor::triplematch
