/*
 * Builds the service from ready-made collaborators or, by default, from a new URL opener and an
 * application info filled with the product name, the build's version and the current device
 * profile's platform.
 */
#include "Services/ApplicationPlatformService/ApplicationPlatformService.h"

#include <utility>

#include "DevOps/BuildProperties.h"
#include "engine/platform/DeviceProfile.h"

namespace parlor {

ApplicationPlatformService::ApplicationPlatformService()
    : ApplicationPlatformService(std::make_shared<engine::UrlOpener>(),
                                 std::make_shared<engine::ApplicationInfo>(ProductName, BuildProperties::ApplicationVersion(),
                                                                           engine::DeviceProfile::Current().machine.platform)) {}

ApplicationPlatformService::ApplicationPlatformService(std::shared_ptr<engine::UrlOpener> urlOpener,
                                                       std::shared_ptr<engine::ApplicationInfo> info)
    : _urlOpener(std::move(urlOpener)), _info(std::move(info)) {
    // Init and Activate do nothing and there is no per-frame work.
    _receivesUpdates = false;
}

}  // namespace parlor
