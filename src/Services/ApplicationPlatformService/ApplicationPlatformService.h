#pragma once

#include <memory>

#include "Framework/Vantor/Services/VTService.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/UrlOpener.h"

namespace parlor {

// The platform's URL opener and the application's own information, for the settings' links,
// support mail and version line.
class ApplicationPlatformService final : public VTService<> {
public:
    static constexpr const char* ProductName = "Puzzle Parlor";

    // The game's product name, the build's version and the device profile's platform.
    ApplicationPlatformService();
    ApplicationPlatformService(std::shared_ptr<engine::UrlOpener> urlOpener, std::shared_ptr<engine::ApplicationInfo> info);

    void Init(ContextBase&) override {}
    void Activate() override {}

    engine::UrlOpener& UrlOpener() { return *_urlOpener; }
    engine::ApplicationInfo& Info() { return *_info; }

private:
    std::shared_ptr<engine::UrlOpener> _urlOpener;
    std::shared_ptr<engine::ApplicationInfo> _info;
};

}  // namespace parlor
