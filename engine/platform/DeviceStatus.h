#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class BatteryState { Unknown, Charging, Discharging, NotCharging, Full };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork, Unknown };
enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

std::string_view BatteryStateName(BatteryState state);
std::string_view ScreenOrientationName(ScreenOrientation orientation);

// What the device tells about its battery, network and screen, and the process's memory. On the
// desktop the battery and the orientation come from what SDL can tell, the network is unknown.
// Tests set each answer; Reset goes back to the device's. Main thread only.
class DeviceStatus {
public:
    DeviceStatus() = delete;

    // 0..1; negative when unknown.
    static float BatteryLevel();
    static BatteryState Battery();
    static NetworkReachability Reachability();
    static ScreenOrientation Orientation();
    // The process's resident memory in bytes; 0 when it cannot be read.
    static std::int64_t ProcessMemoryBytes();
    // The bytes the allocator has handed out and not taken back; 0 when it cannot tell.
    static std::int64_t HeapBytesInUse();
    // Our renderer draws at one quality level.
    static std::string_view GraphicsQualityName() { return "Default"; }

    static void SetBatteryLevel(std::optional<float> level);
    static void SetBattery(std::optional<BatteryState> state);
    static void SetReachability(std::optional<NetworkReachability> reachability);
    static void SetOrientation(std::optional<ScreenOrientation> orientation);
    static void SetProcessMemoryBytes(std::optional<std::int64_t> bytes);
    static void SetHeapBytesInUse(std::optional<std::int64_t> bytes);
    static void Reset();
};

}  // namespace engine
