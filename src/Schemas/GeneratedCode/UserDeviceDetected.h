/*
 * Holds a device snapshot as plain public fields that a caller fills before ToJson reads them.
 * Fields left alone keep defaults that still serialise: zeros, false, empty text, Unknown, or null
 * for the optionals.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "UserDeviceDetected": the device the game runs on, once per launch.
class UserDeviceDetected final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    // Only the WireString text reaches the JSON, not these numbers; a new enumerator needs its
    // case there too.
    enum class OsName : std::int32_t { Android = 0, IOs = 1, MacOs = 2, Unknown = 3, Windows = 4, Linux = 5 };
    enum class DeviceType : std::int32_t { Console = 0, Desktop = 1, Handheld = 2, Unknown = 3 };
    static std::string_view WireString(OsName name);
    static std::string_view WireString(DeviceType type);

    std::string ToJson() const override;
    std::string GetName() const override { return "UserDeviceDetected"; }

    std::int32_t SystemMemoryMb = 0;
    bool SupportsHaptics = false;
    bool SupportsGyroscope = false;
    std::int32_t ScreenWidth = 0;
    // Unset is written as null, which stays distinct from a rate of 0.
    std::optional<std::int32_t> ScreenRefreshRate;
    std::int32_t ScreenHeight = 0;
    // Widened to double when written, so 0.1f comes out as 0.10000000149011612.
    float ScreenDpi = 0;
    std::optional<std::string> ProcessorType;
    std::int32_t ProcessorCount = 0;
    std::string OsVersion;
    OsName OsNameValue = OsName::Unknown;
    std::int32_t MaxTextureSize = 0;
    std::int32_t GraphicsMemoryMb = 0;
    std::optional<std::string> GraphicsDeviceName;
    std::string GraphicsApi;
    DeviceType DeviceTypeValue = DeviceType::Unknown;
    std::string DeviceModel;
    std::int64_t SchemaVersion = Version;
};

}  // namespace parlor
