#pragma once

#include <vector>

#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace parlor {

class ServiceInstallerBase;

// Owns the services of one scene: its installers register them, then they are initialised and
// activated once; Dispose tears them down and empties the scene's locator. A context may go
// through Initialize and Dispose several times.
class ContextBase : public engine::Component {
public:
    // Registration, initialisation, StartAdHoc, activation; nothing while initialised.
    void Initialize();
    // DisposeAdHoc, installers de-initialised in reverse order, the scene locator emptied;
    // nothing while not initialised.
    void Dispose();
    bool IsInitialized() const { return _isInitialized; }

    void SetAutoInitializeOnStart(bool value) { _autoInitializeOnStart = value; }
    void SetServiceInstallers(const std::vector<ServiceInstallerBase*>& installers);

    // From the locator of this context's scene to the global one.
    template <class T>
    T& GetService() const {
        return ServiceLocatorExtensions::GetService<T>(*this);
    }
    template <class T>
    T* TryGetService() const {
        return ServiceLocatorExtensions::TryGetService<T>(*this);
    }

protected:
    void Start() override;
    // With the unscaled frame time while initialised.
    void Update(float dt) override;

    virtual void AwakeAdHoc() {}
    virtual void StartAdHoc() {}
    virtual void UpdateAdHoc(float /*dt*/) {}
    virtual void ActivateServices() {}
    virtual void RegisterServices() {}
    virtual void InitServices() {}
    virtual void DisposeAdHoc() {}

private:
    bool _autoInitializeOnStart = false;
    std::vector<engine::Ref<ServiceInstallerBase>> _services;
    bool _isInitialized = false;
};

}  // namespace parlor
