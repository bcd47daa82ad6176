#pragma once

#include <string>

namespace engine {
class ApplicationInfo;
}

namespace parlor {

class BuildProperties;
class IAnalyticsService;
class IPlayerSettingsService;
class IStorageService;

enum class SettingsSwitch { Music, Sounds, Vibrations };

// What the settings windows do beyond opening and closing windows, shared by all three.
struct SettingsActions {
    static constexpr const char* MissingId = "-";

    // "music_toggle", "sounds_toggle", "haptics_toggle".
    static const char* SettingId(SettingsSwitch setting);
    // Mutes the setting when switched off, then reports the switch: the custom event named after
    // the setting and its SettingsChanged twin under one event id.
    static void Switch(IPlayerSettingsService& settings, IAnalyticsService& analytics, SettingsSwitch setting, bool isOn,
                       const std::string& source);
    static bool IsOn(const IPlayerSettingsService& settings, SettingsSwitch setting);
    // "Version: <full version>", and "\nPlayerId: <id>" once the live-ops player id is stored.
    static std::string VersionText(const BuildProperties& build, IStorageService& storage);
    // The escaped "mailto:" link to the support address with the player's ids, version and platform.
    static std::string SupportMailUrl(const BuildProperties& build, const engine::ApplicationInfo& application,
                                      IStorageService& storage);
    // "Notifications: On" or "Notifications: Off".
    static std::string NotificationsLabel(bool isOn);
    // What the settings say when nothing on the device takes the link.
    static std::string LinkNotOpenedText(const std::string& url);
};

}  // namespace parlor
