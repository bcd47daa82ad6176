#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Ui/Components/Inventory/ResourceDataWidgetReference.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace parlor {

struct ResourceCollectionWidgetParam {
    ResourceCollection Resources;
};

// A row of resource cells, one per entry, made from the cell template when the row is prepared.
class ResourceCollectionWidget : public VTWidget<ResourceCollectionWidgetParam> {
public:
    using Param = ResourceCollectionWidgetParam;

    // Set by the object template.
    void SetViews(ResourceDataWidgetReference cellReference, engine::GameObject* resourceContainer);

    void Setup(const ResourceCollection& resources);
    // Starts the cells in entry order; ready when every cell is.
    engine::Task<void> Prepare() override;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}

private:
    static engine::Task<void> SetUpCell(ResourceDataWidgetReference reference, engine::Ref<engine::GameObject> container,
                                        ResourceData entry);

    ResourceDataWidgetReference _resourceDataWidgetReference;
    engine::Ref<engine::GameObject> _resourceContainer;
};

}  // namespace parlor
