/*
 * The tablet answer is worked out once and cached, from a device set beforehand or the current
 * one. A positive Android size class decides alone; otherwise a handheld is judged by pixels,
 * aspect and, last, physical diagonal.
 */
#include "Services/DeviceDetectionService/DeviceDetectionService.h"

#include <algorithm>
#include <cmath>

namespace parlor {

namespace {
constexpr int kAndroidScreenLayoutSizeMask = 0xF;
constexpr int kAndroidScreenLayoutSizeNormal = 2;
}  // namespace

bool DeviceDetectionService::IsTablet() {
    if (!_isTabletCached) _isTabletCached = IsTabletDevice(_device ? *_device : engine::DeviceProfile::Current());
    return *_isTabletCached;
}

bool DeviceDetectionService::IsTabletDevice(const engine::DeviceProfile& device) {
    // Off Android the size class is not there, which sends the answer to the large-screen test.
    if (device.androidScreenSizeClass > 0)
        return (device.androidScreenSizeClass & kAndroidScreenLayoutSizeMask) > kAndroidScreenLayoutSizeNormal;
    if (!device.isHandheld) return false;
    return IsLargeScreen(device.width, device.height, device.dpi);
}

bool DeviceDetectionService::IsLargeScreen(int width, int height, float dpi) {
    int shortSide = std::min(width, height), longSide = std::max(width, height);
    // Also guards the division below.
    if (shortSide <= 0) return false;
    double aspect = static_cast<double>(longSide) / shortSide;
    if (shortSide >= 1536 && (longSide >= 2048 || aspect < 1.8)) return true;
    if (shortSide >= 1000 && aspect < 1.8) return true;
    if (dpi <= 0) return false;
    double w = width / static_cast<double>(dpi), h = height / static_cast<double>(dpi);
    // 800 x 1280 at 213 dpi fails both pixel tests, but measures about 7.1 inches and counts as
    // large.
    return std::sqrt(w * w + h * h) >= 5.5;
}

}  // namespace parlor
