#pragma once

#include <vector>

#include "Contexts/ScreenContextBase.h"
#include "Framework/Vantor/Services/VTService.h"
#include "engine/core/Ref.h"

namespace parlor {

// The boot scene's context and the application's main loop. It gathers every VTService below it,
// orders them by their execution relations, registers each in the global locator (concrete class
// and interface) before any of them runs Init, then activates them; every frame it first runs the
// work queued for the main thread, then UpdateService on every service with the unscaled time.
// It is never disposed.
class GlobalContext : public ScreenContextBase {
public:
    static constexpr const char* CircularDependencyMessage =
        "[GlobalContext] Circular dependency detected in VTService execution order attributes.";

    // The services in execution order.
    std::vector<VTService<>*> Services() const;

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
    std::vector<engine::Ref<VTService<>>> _vtServices;
};

}  // namespace parlor
