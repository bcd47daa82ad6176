#pragma once

#include "Services/LocatorService/ServiceLocatorBootstrapper.h"

namespace parlor {

// Makes its locator the locator of its scene. Place it on a root object.
class ServiceLocatorScene : public ServiceLocatorBootstrapper {
protected:
    void Bootstrap() override;
};

}  // namespace parlor
