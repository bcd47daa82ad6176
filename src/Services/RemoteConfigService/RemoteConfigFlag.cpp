/*
 * Converts a flag to and from JSON, for which nlohmann::json finds to_json and from_json by
 * argument-dependent lookup, also inside lists of flags.
 */
#include "Services/RemoteConfigService/RemoteConfigFlag.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace parlor {

namespace {

// An absent or null member reads as the empty text; anything but text throws.
std::string RemoteConfigFlagText(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return {};
    return it->get<std::string>();
}

}  // namespace

void to_json(nlohmann::json& json, const RemoteConfigFlag& flag) {
    json = {{"name", flag.Name}, {"value", flag.Value}, {"condition_changed", flag.ConditionChanged}, {"labels", flag.Labels}};
    // The member is written in both cases, as null when there is no reason, and from_json reads
    // that null back as no reason.
    if (flag.ChangeReason)
        json["change_reason"] = {{"name", flag.ChangeReason->Name}, {"type", flag.ChangeReason->Type}, {"variant_name", flag.ChangeReason->VariantName}};
    else
        json["change_reason"] = nullptr;
}

void from_json(const nlohmann::json& json, RemoteConfigFlag& flag) {
    // Assigning a whole new flag resets the optional members, so a reused object keeps no labels
    // or reason from an earlier read.
    flag = RemoteConfigFlag(json.at("name").get<std::string>(), json.at("value").get<std::string>());
    if (const auto labels = json.find("labels"); labels != json.end() && !labels->is_null())
        flag.Labels = labels->get<std::vector<std::string>>();
    if (const auto changed = json.find("condition_changed"); changed != json.end() && !changed->is_null())
        flag.ConditionChanged = changed->get<bool>();
    if (const auto reason = json.find("change_reason"); reason != json.end() && !reason->is_null()) {
        // Without this check a text or number would pass as a reason with three empty members,
        // because find on a non-object yields end().
        if (!reason->is_object()) throw std::invalid_argument("change_reason is not an object");
        flag.ChangeReason = RemoteConfigChangeReason{RemoteConfigFlagText(*reason, "name"), RemoteConfigFlagText(*reason, "type"),
                                                     RemoteConfigFlagText(*reason, "variant_name")};
    }
}

}  // namespace parlor
