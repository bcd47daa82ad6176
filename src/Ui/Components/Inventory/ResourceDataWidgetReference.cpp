/*
 * Turns a stored asset GUID into a finished resource cell: the GUID is resolved to a prefab, then
 * the prefab is instantiated under the given parent. Both services are looked up in the global
 * locator on each call, before the first wait.
 */
#include "Ui/Components/Inventory/ResourceDataWidgetReference.h"

#include <optional>
#include <stdexcept>

#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/ResourceDataWidgetExtensions.h"

namespace parlor {

engine::Task<ResourceDataWidget*> ResourceDataWidgetReference::LoadAndSetupAsync(engine::Vector3 globalPosition,
                                                                                 engine::GameObject* parent,
                                                                                 ResourceData resourceData) const {
    AssetReferenceService& assets = ServiceLocator::Global().Get<AssetReferenceService>();
    IPrefabFactoryService& factory = ServiceLocator::Global().Get<IPrefabFactoryService>();
    const VTPrefabReference<ResourceDataWidget> reference(Uuid());
    std::optional<Prefab<ResourceDataWidget>> prefab = co_await assets.LoadPrefabReferenceAsync(reference);
    // ToString() reads this object after the load has been awaited, so the reference itself has to
    // stay alive until the returned task is done.
    if (!prefab) throw std::runtime_error("[ResourceDataWidgetReference] No resource cell template " + ToString());
    co_return co_await ResourceDataWidgetExtensions::InstantiateSetupAsync(std::move(*prefab), factory, globalPosition, parent,
                                                                           resourceData);
}

}  // namespace parlor
