/*
 * Serialises a device record to one compact JSON object. ToJson reads the public fields as they
 * stand, passes the two enumerations through the WireString overloads for their text, and writes
 * unset optionals as null, so every key is present in every record. No range is checked here:
 * defaults go out as they are.
 */
#include "Schemas/GeneratedCode/UserDeviceDetected.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string_view UserDeviceDetected::WireString(OsName name) {
    switch (name) {
        case OsName::Android: return "android";
        case OsName::IOs: return "i_os";
        case OsName::MacOs: return "mac_os";
        case OsName::Unknown: return "unknown";
        case OsName::Windows: return "windows";
        case OsName::Linux: return "linux";
    }
    // Reached only by a number outside the enumeration, such as static_cast<OsName>(6). The switch
    // has no default, so a compiler can warn when an enumerator lacks its case.
    return "";
}

std::string_view UserDeviceDetected::WireString(DeviceType type) {
    switch (type) {
        case DeviceType::Console: return "console";
        case DeviceType::Desktop: return "desktop";
        case DeviceType::Handheld: return "handheld";
        case DeviceType::Unknown: return "unknown";
    }
    return "";
}

std::string UserDeviceDetected::ToJson() const {
    // Both branches are wrapped in json because the conditional operator needs one common type.
    auto optionalText = [](const std::optional<std::string>& v) { return v ? nlohmann::json(*v) : nlohmann::json(nullptr); };
    nlohmann::json json = {
        {"device_model", DeviceModel},
        {"device_type", WireString(DeviceTypeValue)},
        {"graphics_api", GraphicsApi},
        {"graphics_device_name", optionalText(GraphicsDeviceName)},
        {"graphics_memory_mb", GraphicsMemoryMb},
        {"max_texture_size", MaxTextureSize},
        {"os_name", WireString(OsNameValue)},
        {"os_version", OsVersion},
        {"processor_count", ProcessorCount},
        {"processor_type", optionalText(ProcessorType)},
        {"schema_version", SchemaVersion},
        {"screen_dpi", ScreenDpi},
        {"screen_height", ScreenHeight},
        {"screen_refresh_rate", ScreenRefreshRate ? nlohmann::json(*ScreenRefreshRate) : nlohmann::json(nullptr)},
        {"screen_width", ScreenWidth},
        {"supports_gyroscope", SupportsGyroscope},
        {"supports_haptics", SupportsHaptics},
        {"system_memory_mb", SystemMemoryMb},
    };
    // dump throws on text that is not valid UTF-8, so the string fields must hold UTF-8.
    return json.dump();
}

}  // namespace parlor
