/*
 * Serializes a notification event with its action as snake-case text and a permission answer that
 * may be null.
 */
#include "Schemas/GeneratedCode/NotificationInteracted.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string_view NotificationInteracted::WireString(Action action) {
    switch (action) {
        case Action::AppOpenedViaNotification: return "app_opened_via_notification";
        case Action::PermissionPromptShown: return "permission_prompt_shown";
    }
    // An action outside the enumeration is written as an empty string.
    return "";
}

std::string NotificationInteracted::ToJson() const {
    // The keys come out in alphabetical order whatever their order here, as json objects are
    // sorted.
    nlohmann::json json = {
        {"action", WireString(ActionValue)},
        {"permission_granted", PermissionGranted ? nlohmann::json(*PermissionGranted) : nlohmann::json(nullptr)},
        {"platform", Platform},
        {"schema_version", SchemaVersion},
    };
    return json.dump();
}

}  // namespace parlor
