#include "engine/platform/DeviceProfile.h"

namespace engine {

DeviceProfile::Rect DeviceProfile::SafeArea() const {
    return {static_cast<float>(safeInsets.left), static_cast<float>(safeInsets.bottom),
            static_cast<float>(width - safeInsets.left - safeInsets.right),
            static_cast<float>(height - safeInsets.top - safeInsets.bottom)};
}

const std::vector<DeviceProfile>& DeviceProfile::All() {
    static const std::vector<DeviceProfile> profiles = {
        {"desktop", 1080, 1920, 96, {}, false, false, 0},
        {"phone", 1080, 1920, 420, {}, false, true, 0},
        {"phone-notch", 1170, 2532, 460, {141, 102, 0, 0}, false, true, 0},
        {"tablet", 1536, 2048, 264, {}, true, true, 0},
        {"android-phone", 1080, 2400, 400, {96, 48, 0, 0}, false, true, 2},
        {"android-tablet", 1600, 2560, 320, {48, 48, 0, 0}, true, true, 3},
    };
    return profiles;
}

const DeviceProfile* DeviceProfile::Find(std::string_view name) {
    for (auto& profile : All())
        if (profile.name == name) return &profile;
    return nullptr;
}

const DeviceProfile& DeviceProfile::Default() { return All().front(); }

namespace {
DeviceProfile& CurrentProfile() {
    static DeviceProfile current = DeviceProfile::Default();
    return current;
}
}  // namespace

const DeviceProfile& DeviceProfile::Current() { return CurrentProfile(); }

void DeviceProfile::SetCurrent(const DeviceProfile& profile) { CurrentProfile() = profile; }

}  // namespace engine
