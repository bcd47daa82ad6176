/*
 * Answers questions about battery, network, orientation and memory, taking a set override first
 * and asking SDL, /proc or the allocator only when there is none. The overrides live in one
 * process-wide struct that the setters write and the getters read on every call, so a change shows
 * at the next query. Nothing read from the system is cached.
 */
#include "engine/platform/DeviceStatus.h"

#include <SDL2/SDL.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>

namespace engine {

namespace {

// An empty optional means "ask the device", so an override of 0 or Unknown still counts as set.
// Passing nullopt to a setter clears just that answer.
struct DeviceStatusOverrides {
    std::optional<float> batteryLevel;
    std::optional<BatteryState> battery;
    std::optional<NetworkReachability> reachability;
    std::optional<ScreenOrientation> orientation;
    std::optional<std::int64_t> memoryBytes;
    std::optional<std::int64_t> heapBytes;
};

DeviceStatusOverrides& Overrides() {
    static DeviceStatusOverrides overrides;
    return overrides;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new enumerator is left out. Unknown and
// values outside the enum both reach the final return.
std::string_view BatteryStateName(BatteryState state) {
    switch (state) {
        case BatteryState::Charging: return "Charging";
        case BatteryState::Discharging: return "Discharging";
        case BatteryState::NotCharging: return "NotCharging";
        case BatteryState::Full: return "Full";
        case BatteryState::Unknown: break;
    }
    return "Unknown";
}

std::string_view ScreenOrientationName(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
        case ScreenOrientation::Unknown: break;
    }
    return "Unknown";
}

float DeviceStatus::BatteryLevel() {
    if (Overrides().batteryLevel) return *Overrides().batteryLevel;
    // SDL reports -1 when it cannot tell the percentage, and starting from -1 gives the same
    // result if nothing is written. A reading of 85 becomes 0.85.
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? -1.0f : static_cast<float>(percent) / 100.0f;
}

BatteryState DeviceStatus::Battery() {
    if (Overrides().battery) return *Overrides().battery;
    switch (SDL_GetPowerInfo(nullptr, nullptr)) {
        case SDL_POWERSTATE_ON_BATTERY: return BatteryState::Discharging;
        case SDL_POWERSTATE_CHARGING: return BatteryState::Charging;
        case SDL_POWERSTATE_CHARGED: return BatteryState::Full;
        // Mains power without a battery: nothing charges.
        case SDL_POWERSTATE_NO_BATTERY: return BatteryState::NotCharging;
        default: return BatteryState::Unknown;
    }
}

NetworkReachability DeviceStatus::Reachability() {
    // No system source is consulted here; without an override the answer is Unknown.
    return Overrides().reachability.value_or(NetworkReachability::Unknown);
}

ScreenOrientation DeviceStatus::Orientation() {
    if (Overrides().orientation) return *Overrides().orientation;
    // Displays can be queried only once SDL's video subsystem is initialised, so a headless
    // process gets Unknown. Only the first display is asked, and AutoRotation can come only from
    // an override.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetNumVideoDisplays() < 1) return ScreenOrientation::Unknown;
    switch (SDL_GetDisplayOrientation(0)) {
        case SDL_ORIENTATION_PORTRAIT: return ScreenOrientation::Portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return ScreenOrientation::PortraitUpsideDown;
        case SDL_ORIENTATION_LANDSCAPE: return ScreenOrientation::LandscapeLeft;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return ScreenOrientation::LandscapeRight;
        default: return ScreenOrientation::Unknown;
    }
}

std::int64_t DeviceStatus::ProcessMemoryBytes() {
    if (Overrides().memoryBytes) return *Overrides().memoryBytes;
    // The second number of statm is the resident set in pages.
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    // The total size is read just to get past it to the resident count. Where /proc is absent the
    // stream fails to open, the extraction fails too, and the result is 0.
    if (!(statm >> size >> resident)) return 0;
    const long page = ::sysconf(_SC_PAGESIZE);
    // Converts pages to bytes: 2560 resident pages of 4096 bytes are 10485760 bytes.
    return page > 0 ? resident * page : 0;
}

std::int64_t DeviceStatus::HeapBytesInUse() {
    if (Overrides().heapBytes) return *Overrides().heapBytes;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // The arena's and the mapped blocks' bytes in use; nothing is collected to tell.
    const struct mallinfo2 info = ::mallinfo2();
    // Large blocks that malloc maps directly are not part of uordblks, so hblkhd has to be added
    // to include them. mallinfo2 arrived in glibc 2.33, hence the version check above; other
    // builds return 0.
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}

void DeviceStatus::SetBatteryLevel(std::optional<float> level) { Overrides().batteryLevel = level; }
void DeviceStatus::SetBattery(std::optional<BatteryState> state) { Overrides().battery = state; }
void DeviceStatus::SetReachability(std::optional<NetworkReachability> reachability) { Overrides().reachability = reachability; }
void DeviceStatus::SetOrientation(std::optional<ScreenOrientation> orientation) { Overrides().orientation = orientation; }
void DeviceStatus::SetProcessMemoryBytes(std::optional<std::int64_t> bytes) { Overrides().memoryBytes = bytes; }
void DeviceStatus::SetHeapBytesInUse(std::optional<std::int64_t> bytes) { Overrides().heapBytes = bytes; }
// Assigning a fresh struct empties all the overrides at once, including fields added later.
void DeviceStatus::Reset() { Overrides() = {}; }

}  // namespace engine
