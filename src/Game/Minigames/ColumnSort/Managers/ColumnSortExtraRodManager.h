#pragma once

#include "Game/Core/IViewDependant.h"
#include "Game/Core/Managers/IBoosterEffect.h"
#include "Game/Core/ManagerBase.h"
#include "Game/Modules/Booster/BoosterConfigReference.h"
#include "engine/async/Task.h"

namespace parlor {
class CameraManager;
}

namespace parlor::columnsort {

class ColumnSortLevelModel;
class ColumnSortRodsManager;

// The extra-rod booster: up to three empty rods of four, each on the shortest platform, the
// camera widening to the layout's value for it.
class ColumnSortExtraRodManager : public ManagerBase, public IBoosterEffect, public IViewDependant {
public:
    ColumnSortExtraRodManager();
    const BoosterConfigReference& BoosterConfig() const override { return _boosterConfig; }
    // A level set with fewer than three extra rods.
    bool CanApply() override;
    bool CanApplyNow() const;
    // Adds the rod; finishes at once while it appears.
    engine::Task<void> ApplyAsync() override;

    void Prepare(ColumnSortLevelModel& levelModel) { _levelModel = &levelModel; }
    void SetLevelModel(ColumnSortLevelModel* levelModel) { _levelModel = levelModel; }

    void Init(ContextBase& context) override;
    void BeforeViewChanged() override { ManagerBase::DeInit(); }
    void OnViewChanged() override {}

private:
    BoosterConfigReference _boosterConfig;
    ColumnSortRodsManager* _rodsManager = nullptr;
    CameraManager* _cameraManager = nullptr;
    ColumnSortLevelModel* _levelModel = nullptr;
};

}  // namespace parlor::columnsort
