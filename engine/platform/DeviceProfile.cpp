/*
 * Builds a fixed table of named screens, looks them up by name, and holds the one profile that is
 * current for the process. The current profile begins as a copy of the table's first entry, and
 * SetCurrent overwrites that copy, so the table itself never changes. Facts about the real machine
 * are gathered separately by ReadMachine, and the table entries leave theirs at the defaults.
 */
#include "engine/platform/DeviceProfile.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <thread>

namespace engine {

// The bottom inset becomes y because y runs upward. For "phone-notch" (1170 x 2532, top 141,
// bottom 102) the result is x 0, y 102, width 1170, height 2289.
DeviceProfile::Rect DeviceProfile::SafeArea() const {
    return {static_cast<float>(safeInsets.left), static_cast<float>(safeInsets.bottom),
            static_cast<float>(width - safeInsets.left - safeInsets.right),
            static_cast<float>(height - safeInsets.top - safeInsets.bottom)};
}

namespace {
DeviceProfile Screen(const char* name, int width, int height, float dpi, DeviceProfile::Insets insets, bool isTablet,
                     bool isHandheld, int androidScreenSizeClass) {
    DeviceProfile profile;
    profile.name = name;
    profile.width = width;
    profile.height = height;
    profile.dpi = dpi;
    profile.safeInsets = insets;
    profile.isTablet = isTablet;
    profile.isHandheld = isHandheld;
    profile.androidScreenSizeClass = androidScreenSizeClass;
    return profile;
}
}  // namespace

const std::vector<DeviceProfile>& DeviceProfile::All() {
    // Default() takes the front entry, so the order matters: "desktop" has to stay first. Insets
    // are given as top, bottom, left, right.
    static const std::vector<DeviceProfile> profiles = {
        Screen("desktop", 1080, 1920, 96, {}, false, false, 0),
        Screen("phone", 1080, 1920, 420, {}, false, true, 0),
        Screen("phone-notch", 1170, 2532, 460, {141, 102, 0, 0}, false, true, 0),
        Screen("tablet", 1536, 2048, 264, {}, true, true, 0),
        Screen("android-phone", 1080, 2400, 400, {96, 48, 0, 0}, false, true, 2),
        Screen("android-tablet", 1600, 2560, 320, {48, 48, 0, 0}, true, true, 3),
    };
    return profiles;
}

DeviceProfile::Machine DeviceProfile::ReadMachine() {
    Machine machine;
#if defined(__APPLE__)
    machine.platform = "macos";
#elif defined(_WIN32)
    machine.platform = "windows";
#elif defined(__linux__)
    machine.platform = "linux";
#endif
    struct utsname names {};
    if (::uname(&names) == 0) {
        machine.osName = names.sysname;
        machine.osVersion = names.release;
        machine.processorType = names.machine;
    }
    // The standard lets hardware_concurrency return 0 when the count is unknown.
    machine.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 on failure, which leaves the size at 0. The product is formed in 64 bits
    // before dividing: 4194304 pages of 4096 bytes give 16384 MB.
    if (pages > 0 && pageSize > 0) machine.systemMemoryMb = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    return machine;
}

// The match is exact and case-sensitive. The pointer stays valid because the table is static and
// constant.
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

// Assigns into the one shared object, so references obtained earlier from Current() show the new
// values.
void DeviceProfile::SetCurrent(const DeviceProfile& profile) { CurrentProfile() = profile; }

}  // namespace engine
