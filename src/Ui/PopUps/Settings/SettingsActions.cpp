/*
 * Holds the stateless logic behind the settings windows: reading and storing the switches,
 * reporting changes, and composing the texts and the support link. Services and build data come in
 * as arguments, so nothing is kept between calls. The player settings store mutes while callers
 * speak of a switch being on, and IsOn and Switch do that inversion in opposite directions.
 */
#include "Ui/PopUps/Settings/SettingsActions.h"

#include <nlohmann/json.hpp>

#include "DevOps/BuildProperties.h"
#include "Schemas/GeneratedCode/SettingsChanged.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/PlayerSettings/IPlayerSettingsService.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Guid.h"
#include "Vantor/PlayerIdHelper.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/UrlOpener.h"

namespace parlor {

namespace {

// An empty stored value counts as missing too, so the mail shows a dash rather than a blank after
// the label.
std::string StoredOrMissing(IStorageService& storage, const char* key) {
    std::string value = storage.Get<std::string>(key, "");
    return value.empty() ? SettingsActions::MissingId : value;
}

}  // namespace

// These strings go out both as the custom event's name and as SettingId in the record, so changing
// one changes both reports.
const char* SettingsActions::SettingId(SettingsSwitch setting) {
    switch (setting) {
        case SettingsSwitch::Music:
            return "music_toggle";
        case SettingsSwitch::Sounds:
            return "sounds_toggle";
        case SettingsSwitch::Vibrations:
            return "haptics_toggle";
    }
    // Reached just for a value outside the enum; a new switch needs its own case here, in IsOn and
    // in Switch.
    return "";
}

bool SettingsActions::IsOn(const IPlayerSettingsService& settings, SettingsSwitch setting) {
    switch (setting) {
        case SettingsSwitch::Music:
            return !settings.IsMusicMuted();
        case SettingsSwitch::Sounds:
            return !settings.IsSoundsMuted();
        case SettingsSwitch::Vibrations:
            return !settings.MuteVibrations();
    }
    return false;
}

// Stores first and reports second. Switching music off, for example, passes isOn false, stores
// muted true and sends the state "off" with Enabled false.
void SettingsActions::Switch(IPlayerSettingsService& settings, IAnalyticsService& analytics, SettingsSwitch setting, bool isOn,
                             const std::string& source) {
    switch (setting) {
        case SettingsSwitch::Music:
            settings.SetIsMusicMuted(!isOn);
            break;
        case SettingsSwitch::Sounds:
            settings.SetIsSoundsMuted(!isOn);
            break;
        case SettingsSwitch::Vibrations:
            settings.SetMuteVibrations(!isOn);
            break;
    }
    // One id goes into both reports, so the two can be matched as the same tap.
    const Guid eventId = Guid::NewGuid();
    const std::string settingId = SettingId(setting);
    analytics.TrackCustomEvent(settingId, std::nullopt,
                               nlohmann::json{{"state", isOn ? "on" : "off"}, {"source", source}, {"event_id", eventId.ToString('D')}});
    SettingsChanged record;
    record.Source = source;
    record.SettingId = settingId;
    record.EntityTypeValue = SettingsChanged::EntityType::Toggle;
    record.Enabled = isOn;
    analytics.TrackEvent(record, eventId);
}

std::string SettingsActions::VersionText(const BuildProperties& build, IStorageService& storage) {
    std::string text = "Version: " + build.GetFullVersionName();
    const std::string playerId = storage.Get<std::string>(PlayerIdHelper::PlayerIdKey, "");
    // Without a stored id the text stays a single line.
    if (!playerId.empty()) text += "\nPlayerId: " + playerId;
    return text;
}

// Builds subject and body as plain text first and escapes them at the end, so the line breaks and
// labels can be written as they should read.
std::string SettingsActions::SupportMailUrl(const BuildProperties& build, const engine::ApplicationInfo& application,
                                            IStorageService& storage) {
    const std::string subject = "Support | " + application.ProductName();
    // The two id lines come from different storage keys; the second uses the key that VersionText
    // shows as PlayerId.
    const std::string body = "Dear Kelmora support team,\n\nI need help with the following:\n\n\n\n---\nPlayer ID: " +
                             StoredOrMissing(storage, CrashlyticsService::PREF_GA_USER_ID) + "\nSatori ID: " + StoredOrMissing(storage, PlayerIdHelper::PlayerIdKey) +
                             "\nVersion: " + application.Version() + "(" + std::to_string(build.BuildNumber) + ")" + "\n" +
                             "Platform: " + application.Platform() + "\n";
    // Subject and body are escaped separately, since the "?subject=" and "&body=" around them must
    // stay literal. A product name containing "&" would otherwise end the subject early.
    return "mailto:" + build.SupportEmailAddress + "?subject=" + engine::UrlOpener::EscapeDataString(subject) +
           "&body=" + engine::UrlOpener::EscapeDataString(body);
}

std::string SettingsActions::LinkNotOpenedText(const std::string& url) {
    // Searching backwards from position 0 can match just at the start, so this is a prefix test. A
    // web address with "mailto:" further along still gets the browser text.
    const bool mail = url.rfind("mailto:", 0) == 0;
    return mail ? "No mail app could open the support address." : "No browser could open the page.";
}

std::string SettingsActions::NotificationsLabel(bool isOn) { return std::string("Notifications: ") + (isOn ? "On" : "Off"); }

}  // namespace parlor
