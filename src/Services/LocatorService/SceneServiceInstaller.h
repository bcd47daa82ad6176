#pragma once

#include <memory>
#include <type_traits>

#include "Services/LocatorService/SceneServiceInstallerBase.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"

namespace parlor {

// Creates a plain service and registers it in the locator of the installer's scene under
// TInterface, then runs OnInit; Init runs OnInit once more.
template <class TInterface, class TImplementation = TInterface>
class SceneServiceInstaller : public SceneServiceInstallerBase {
    static_assert(std::is_base_of_v<TInterface, TImplementation>, "the service must be a TInterface");

public:
    void Register(ContextBase&) override {
        ServiceLocatorExtensions::RegisterAsSceneService<TInterface>(*this, std::shared_ptr<TInterface>(CreateService()));
        OnInit();
    }

protected:
    virtual std::shared_ptr<TImplementation> CreateService() = 0;
};

}  // namespace parlor
