#include "engine/platform/DeviceProfile.h"

namespace engine {

DeviceProfile::Rect DeviceProfile::SafeArea() const {
    return {static_cast<float>(safeInsets.left), static_cast<float>(safeInsets.bottom),
            static_cast<float>(width - safeInsets.left - safeInsets.right),
            static_cast<float>(height - safeInsets.top - safeInsets.bottom)};
}

const std::vector<DeviceProfile>& DeviceProfile::All() {
    static const std::vector<DeviceProfile> profiles = {
        {"desktop", 1080, 1920, 96, {}, false, false},
        {"phone", 1080, 1920, 420, {}, false, true},
        {"phone-notch", 1170, 2532, 460, {141, 102, 0, 0}, false, true},
        {"tablet", 1536, 2048, 264, {}, true, true},
    };
    return profiles;
}

const DeviceProfile* DeviceProfile::Find(std::string_view name) {
    for (auto& profile : All())
        if (profile.name == name) return &profile;
    return nullptr;
}

const DeviceProfile& DeviceProfile::Default() { return All().front(); }

}  // namespace engine
