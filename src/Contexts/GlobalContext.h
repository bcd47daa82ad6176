#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Contexts/ScreenContextBase.h"
#include "Framework/Vantor/Services/VTService.h"
#include "engine/core/Ref.h"

namespace parlor {

class VTDataProviderCollection;

// The boot scene's context and the application's main loop. It gathers every VTService below it,
// orders them by their execution relations, registers each in the global locator (concrete class
// and interface) before any of them runs Init, then activates them; every frame it first runs the
// work queued for the main thread, then UpdateService on every service with the unscaled time.
// It also creates the data providers and registers them, and the collection, globally before any
// service runs Init; they resolve their services once every Init has run. It is never disposed.
class GlobalContext : public ScreenContextBase {
public:
    static constexpr const char* CircularDependencyMessage =
        "[GlobalContext] Circular dependency detected in VTService execution order attributes.";
    // A service whose Init or Activate throws is reported under this title and the start goes
    // on; one whose Init failed is not activated.
    static constexpr const char* ServiceStartFailedTitle = "ServiceStartFailed";

    // How far a service has come in this context's start-up.
    enum class ServiceStage { Found, Registered, Initialized, Active };

    // The services in execution order.
    std::vector<VTService<>*> Services() const;
    // Found for a service that is not this context's.
    ServiceStage StageOf(const VTService<>& service) const;
    // Scene data: the data providers to create, set by the game before the context starts; none
    // unless one is set.
    void SetDataProviderCollection(std::shared_ptr<VTDataProviderCollection> collection);
    VTDataProviderCollection* DataProviders() const { return _vtDataProvidersCollection.get(); }

    // Kahn's topological sort over ExecuteBefore/ExecuteAfter, ties broken by found order. A
    // relation naming a class that was not found is ignored. On a cycle the error above is logged
    // and the services left out follow in found order.
    static std::vector<VTService<>*> SortServicesByDependencies(const std::vector<VTService<>*>& services);

protected:
    void AwakeAdHoc() override;
    void RegisterServices() override;
    void ActivateServices() override;
    void UpdateAdHoc(float dt) override;

private:
    void SetStage(ServiceStage stage);
    // Runs one start step of a service; a failure is reported and yields false.
    static bool Guarded(VTService<>& service, const char* step, const std::function<void()>& action);

    std::vector<engine::Ref<VTService<>>> _vtServices;
    std::vector<ServiceStage> _stages;  // one per service
    std::shared_ptr<VTDataProviderCollection> _vtDataProvidersCollection;
};

}  // namespace parlor
