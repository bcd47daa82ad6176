#include "Ui/Components/Inventory/ResourceDataWidget.h"

#include <chrono>

#include "Game/Modules/Inventory/DurationResourceTrait.h"
#include "Game/Modules/Inventory/ResourceCategoryConfigConstants.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Utilities/TimeSpanExtensions.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void ResourceDataWidget::SetViews(engine::Image* resourceImage, engine::Text* resourceAmount) {
    _resourceImage = resourceImage;
    _resourceAmount = resourceAmount;
}

void ResourceDataWidget::Setup(const ResourceData& resourceData) { SetParams(std::make_shared<Param>(Param{resourceData})); }

void ResourceDataWidget::OnParamsChanged() { Prepare().Forget(); }

std::string ResourceDataWidget::AmountTextOf(const ResourceData& resourceData) {
    const ResourceConfig* config = resourceData.Config.Get();
    const DurationResourceTrait* duration = config ? config->GetTrait<DurationResourceTrait>() : nullptr;
    if (duration && !config->IsInCategory(ResourceCategoryConfigConstants::Booster))
        return TimeSpanExtensions::ToStringMinimal(std::chrono::seconds(duration->DurationSeconds));
    return resourceData.Amount == 0 ? std::string() : std::to_string(resourceData.Amount);
}

engine::Task<void> ResourceDataWidget::Prepare() {
    const std::shared_ptr<Param>& params = Params();
    if (params && params->ResourceData.HasConfig()) {
        if (const ResourceConfig* config = params->ResourceData.Config.Get())
            AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(config->IconRef, _resourceImage));
        if (engine::Text* text = _resourceAmount.Get()) text->SetText(AmountTextOf(params->ResourceData));
    }
    return VTWidget::Prepare();
}

}  // namespace parlor
