#include "Ui/Components/Inventory/ResourceCollectionWidget.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"

namespace parlor {

void ResourceCollectionWidget::SetViews(ResourceDataWidgetReference cellReference, engine::GameObject* resourceContainer) {
    _resourceDataWidgetReference = std::move(cellReference);
    _resourceContainer = resourceContainer;
}

void ResourceCollectionWidget::Setup(const ResourceCollection& resources) { SetParams(std::make_shared<Param>(Param{resources})); }

engine::Task<void> ResourceCollectionWidget::SetUpCell(ResourceDataWidgetReference reference,
                                                       engine::Ref<engine::GameObject> container, ResourceData entry) {
    co_await reference.LoadAndSetupAsync(engine::Vector3{}, container.Get(), std::move(entry));
}

engine::Task<void> ResourceCollectionWidget::Prepare() {
    if (const std::shared_ptr<Param>& params = Params())
        for (const ResourceData& entry : params->Resources) AddPrepareTask(SetUpCell(_resourceDataWidgetReference, _resourceContainer, entry));
    return VTWidget::Prepare();
}

}  // namespace parlor
