/*
 * Declares the widget that fills a container with mastery cells while it is being prepared. The
 * views come from SetViews and the services from Init, and both must be in place before Prepare
 * starts the spawning coroutine.
 */
#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace parlor {

class GameMasteryCellWidget;
class IPrefabFactoryService;
class LevelProgressionDataProvider;
class MasteryDataProvider;

// The profile's mastery section: one cell per unlocked mini-game, highest badge first.
class GameMasteriesSectionWidget : public VTWidget<VoidType> {
public:
    // Set by the object template.
    void SetViews(Prefab<GameMasteryCellWidget> cellPrefab, engine::GameObject* container);

    void Setup();
    engine::Task<void> Prepare() override;

protected:
    void Init(ContextBase& context) override;
    // New parameters carry no data, so they trigger nothing; the cells come from Prepare alone.
    void OnParamsChanged() override {}

private:
    static engine::Task<void> SpawnCells(engine::Ref<GameMasteriesSectionWidget> self);

    Prefab<GameMasteryCellWidget> _cellPrefab;
    engine::Ref<engine::GameObject> _container;
    // These three pointers are null until Init runs, and SpawnCells uses them without a check.
    MasteryDataProvider* _masteryDataProvider = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    IPrefabFactoryService* _prefabFactoryService = nullptr;
};

}  // namespace parlor
