#pragma once

#include "Game/Core/Views/LevelObjectivesWidgetBase.h"

namespace parlor {
class AssetReferenceService;
}

namespace parlor::triplematch {

class TRMConfig;
class TRMModelContainer;
class TRMObjectiveModel;

struct TRMLevelObjectivesWidgetParam {
    TRMModelContainer* ModelContainer = nullptr;
};

// The level's objectives in the HUD's bar: one cell, with its kind's icon, for the first
// objective of each kind; an objective whose kind has no icon in the config leaves the level.
class TRMLevelObjectivesWidget : public LevelObjectivesWidgetBase<TRMLevelObjectivesWidgetParam> {
public:
    using Param = TRMLevelObjectivesWidgetParam;

    void Setup(TRMModelContainer* modelContainer);
    engine::Task<ObjectiveIcons> LoadAllObjectives();

protected:
    void Init(ContextBase& context) override;
    engine::Task<ObjectiveIcons> CreateDataForUiWidget() override { return LoadAllObjectives(); }

private:
    const TRMConfig* _config = nullptr;
    AssetReferenceService* _assetReferenceService = nullptr;
    std::vector<std::shared_ptr<TRMObjectiveModel>> _shown;
};

}  // namespace parlor::triplematch
