#pragma once

#include "Game/Modules/Inventory/ResourceData.h"
#include "Vantor/VTPrefabReference.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace parlor {

class ResourceDataWidget;

// The object template of a resource cell, by its asset GUID.
class ResourceDataWidgetReference : public VTPrefabReference<ResourceDataWidget> {
public:
    ResourceDataWidgetReference() = default;
    explicit ResourceDataWidgetReference(SerializableGuid uuid) : VTPrefabReference<ResourceDataWidget>(std::move(uuid)) {}

    // Loads the template and makes a cell from it, set up with `resourceData`; done when the cell
    // is prepared. Fails when the template does not load.
    engine::Task<ResourceDataWidget*> LoadAndSetupAsync(engine::Vector3 globalPosition, engine::GameObject* parent,
                                                        ResourceData resourceData) const;
};

}  // namespace parlor
