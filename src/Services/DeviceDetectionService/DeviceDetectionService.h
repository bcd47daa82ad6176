#pragma once

#include <optional>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/DeviceDetectionService/IDeviceDetectionService.h"
#include "engine/platform/DeviceProfile.h"

namespace parlor {

// Decides on first read whether the device is a tablet: an Android device by its screen-size
// class, any other handheld by the large-screen test, anything else is not one.
class DeviceDetectionService : public VTService<IDeviceDetectionService> {
public:
    void Init(ContextBase&) override {}
    void Activate() override {}

    // Computed on the first read from the current device and kept for the run.
    bool IsTablet() override;
    // Which device to ask instead of the current one; before the first read.
    void SetDevice(const engine::DeviceProfile& device) { _device = device; }

    static bool IsTabletDevice(const engine::DeviceProfile& device);
    // Large: at least 1536 px on the short side with 2048 on the long side or an aspect below
    // 1.8; else at least 1000 px with an aspect below 1.8; else a diagonal of 5.5 inches or more
    // when the density is known.
    static bool IsLargeScreen(int width, int height, float dpi);

private:
    std::optional<bool> _isTabletCached;
    std::optional<engine::DeviceProfile> _device;
};

}  // namespace parlor
