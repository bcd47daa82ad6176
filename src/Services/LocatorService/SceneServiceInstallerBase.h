#pragma once

#include "Services/LocatorService/ServiceInstallerBase.h"

namespace parlor {

// Base of installers whose services go to the locator of their scene.
class SceneServiceInstallerBase : public ServiceInstallerBase {};

}  // namespace parlor
