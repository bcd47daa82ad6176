/*
 * Converts the GUID wrapper to and from its JSON object, with unreadable stored text becoming the
 * empty GUID instead of an error.
 */
#include "Utilities/SerializableGuid.h"

#include <nlohmann/json.hpp>

namespace parlor {

Guid SerializableGuid::GetTypedGuidFromString(std::string_view text) {
    if (text.empty()) return Guid::Empty;
    return Guid::TryParseExactN(text).value_or(Guid::Empty);
}

void to_json(nlohmann::json& json, const SerializableGuid& value) {
    json = nlohmann::json{{"serializedString", value.ToString()}};
}

void from_json(const nlohmann::json& json, SerializableGuid& value) {
    // Cleared first so that a missing or non-string member yields the empty GUID, not the previous
    // value.
    value._serializedString.clear();
    if (auto it = json.find("serializedString"); it != json.end() && it->is_string()) value._serializedString = it->get<std::string>();
    value.OnAfterDeserialize();
}

}  // namespace parlor
