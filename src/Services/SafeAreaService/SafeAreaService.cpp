/*
 * Converts the device's safe area to canvas offsets and puts this service ahead of the screen
 * stack.
 */
#include "Services/SafeAreaService/SafeAreaService.h"

#include "Services/UiManagerService/UiManagerServiceService.h"
#include "engine/platform/DeviceProfile.h"

namespace parlor {

void SafeAreaService::Init(ContextBase& /*context*/) {
    const engine::DeviceProfile& device = engine::DeviceProfile::Current();
    const engine::DeviceProfile::Rect safeArea = device.SafeArea();
    const float scale = static_cast<float>(device.width) / CanvasResolution.x;
    // With a 2160 x 4000 screen the scale is 2; a safe area at y 100, 3700 high, gives -100 here
    // and 50 below.
    _offsetMax = {0, -(static_cast<float>(device.height) - safeArea.height - safeArea.y) / scale};
    _offsetMin = {0, safeArea.y / scale};
}

std::optional<std::type_index> SafeAreaService::ExecuteBefore() const { return std::type_index(typeid(UiManagerServiceService)); }

}  // namespace parlor
