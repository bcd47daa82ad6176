#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace parlor {

class MasteryBadgeCountCellWidget;
class IPrefabFactoryService;
class MasteryDataProvider;

// The profile's badge ranks: one cell per rank with how many of the unlocked mini-games hold it.
class MasteryBadgesSectionWidget : public VTWidget<VoidType> {
public:
    // Set by the object template.
    void SetViews(Prefab<MasteryBadgeCountCellWidget> cellPrefab, engine::GameObject* container);

    void Setup();
    engine::Task<void> Prepare() override;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    static engine::Task<void> SpawnCells(engine::Ref<MasteryBadgesSectionWidget> self);

    Prefab<MasteryBadgeCountCellWidget> _cellPrefab;
    engine::Ref<engine::GameObject> _container;
    MasteryDataProvider* _masteryDataProvider = nullptr;
    IPrefabFactoryService* _prefabFactoryService = nullptr;
};

}  // namespace parlor
