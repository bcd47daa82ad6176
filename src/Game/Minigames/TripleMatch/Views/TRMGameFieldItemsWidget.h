#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Views/IShowAnimationView.h"
#include "Game/Core/Views/ShowAnimationTracker.h"
#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Vantor/VoidType.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class PhysicsSimulation;
class PhysicsWorld;
}

namespace parlor {
class AssetReferenceService;
}

namespace parlor::triplematch {

class GameItemModel;
class TRMConfig;
class TRMGameFieldItemWidget;
class TRMModelContainer;

// The heap: one item widget per item of the level, spawned kinematic and hidden while the level
// prepares, released when it shows and made visible and tappable at the next physics step. It
// keeps the items now on the field, shuffles them with a fan of impulses, flies items back from
// the tray and highlights the items of one kind.
class TRMGameFieldItemsWidget : public VTWidget<VoidType>, public IShowAnimationView {
public:
    static constexpr float SpawnMargin = 0.1f;
    static constexpr const char* LogTag = "TRMGameFieldItemsWidget";

    static engine::Task<TRMGameFieldItemsWidget*> InstantiateSetupAsync(Prefab<TRMGameFieldItemsWidget> prefab, IPrefabFactoryService& factory,
                                                                        engine::Vector3 position, engine::GameObject* parent);
    void Setup();

    engine::Task<void> Prepare() override;
    engine::Task<void> WaitForShowAnimation() override { return _showAnimation.Wait(); }

    bool TryGetWidgetByModel(const GameItemModel* model, TRMGameFieldItemWidget*& widget) const;
    void RemoveGameFieldItem(TRMGameFieldItemWidget& widget);
    // Flies an item of the tray back onto the field (Bézier arc to a new spawn place, then a
    // drop into the heap) and appends it to the field's items; the tray drops its holder.
    void AddSingleToGameField(TRMGameFieldItemWidget& item);
    std::vector<TRMGameFieldItemWidget*> HighlightByType(TRMGameItemType type);
    engine::Task<void> ApplyShuffleAsync(engine::CancellationToken token);
    // True from `deadline` (game time) on; before, true when every item on the field is settled.
    bool AreAllItemsSettled(float sqrThreshold, double deadline) const;
    void ApplyBodySettings();
    void ApplyShuffleTest();

    // The items on the field (returned ones last).
    std::vector<TRMGameFieldItemWidget*> GameItems() const;
    // The fan's push for an item at `position` before its random part; zero for no direction.
    engine::Vector3 FanDirection(engine::Vector3 position) const;
    engine::Vector3 FanOrigin() const;
    // A new place above the heap for an item coming back.
    engine::Vector3 GetSpawnPos() const;

    float _returnArcHeight = 1.5f;
    float _returnDurationMin = 0.7f;
    float _returnDurationMax = 1.0f;
    float _maxItemVelocity = 2;
    float _maxItemAngularVelocity = 3;
    float _fanStrength = 8;
    float _fanRandomness = 2;
    engine::Vector3 _fanOriginOffset{0, -0.5f, 0};
    float _fanTiltAngle = 0;
    float _fanHorizontalAngle = 0;
    float _fanMaxVelocity = 15;
    float _fanMaxAngularVelocity = 20;
    float _fanMinChaosDuration = 1;
    float _fanMaxSettleDuration = 4;
    float _fanSettleVelocityThreshold = 0.1f;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}
    void OnShow() override;
    // A level torn down for a replay leaves no item behind for the next heap.
    void OnReset() override;
    void OnViewDestroyed() override;
    engine::PhysicsWorld* World() const;

private:
    engine::Task<std::map<TRMGameItemType, Prefab<TRMGameFieldItemWidget>>> LoadAllGameItems();
    engine::Task<void> SpawnItems(engine::CancellationToken token);
    engine::Task<void> ShowGameItems();
    engine::Task<void> Shuffle(engine::CancellationToken token);
    void OnPhysicsStep();
    double GameTime() const;

    IPrefabFactoryService* _prefabFactory = nullptr;
    const TRMConfig* _config = nullptr;
    AssetReferenceService* _assetReferenceService = nullptr;
    // Read while the level prepares, when the scene holds it.
    TRMModelContainer* _modelContainer = nullptr;
    // Read through the component: the world goes with it, whatever the order objects end in.
    engine::Ref<engine::PhysicsSimulation> _physics;
    std::vector<engine::Ref<TRMGameFieldItemWidget>> _gameItems;
    bool _activateOnNextPhysicsStep = false;
    engine::Connection _stepped;
    ShowAnimationTracker _showAnimation;
    engine::CancellationTokenSource _destroyed;
};

}  // namespace parlor::triplematch
