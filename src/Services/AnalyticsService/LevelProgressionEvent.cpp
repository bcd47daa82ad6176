/*
 * Keeps one level attempt's report as a list of keyed values that SetField fills and FieldsJson
 * turns into JSON when the report is written.
 */
#include "Services/AnalyticsService/LevelProgressionEvent.h"

#include <algorithm>
#include <variant>

#include <nlohmann/json.hpp>

namespace parlor {

LevelProgressionEvent::LevelProgressionEvent(std::int32_t levelId_, std::int32_t attemptNumber_, std::int64_t startAtSeconds_)
    : levelId(levelId_), attemptNumber(attemptNumber_), startAtSeconds(startAtSeconds_) {}

LevelProgressionEvent::LevelProgressionEvent(const LevelProgressionEvent&) = default;
LevelProgressionEvent& LevelProgressionEvent::operator=(const LevelProgressionEvent&) = default;
LevelProgressionEvent::~LevelProgressionEvent() = default;

std::string LevelProgressionEvent::EventName() const { return "Level_" + std::to_string(levelId); }

// A repeated key replaces the value in place, even with one of another type, so through this
// method a key occurs once.
void LevelProgressionEvent::SetField(const std::string& key, AnalyticsValue value) {
    auto found = std::find_if(fields.begin(), fields.end(), [&key](const auto& field) { return field.first == key; });
    if (found != fields.end())
        found->second = std::move(value);
    else
        fields.emplace_back(key, std::move(value));
}

// Null when the key was never set; don't keep the pointer across a later SetField, which may
// overwrite or move the value.
const AnalyticsValue* LevelProgressionEvent::FindField(const std::string& key) const {
    auto found = std::find_if(fields.begin(), fields.end(), [&key](const auto& field) { return field.first == key; });
    return found == fields.end() ? nullptr : &found->second;
}

nlohmann::json LevelProgressionEvent::FieldsJson() const {
    // Without this an attempt with no fields would give null instead of {}.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : fields) std::visit([&json, &key](const auto& v) { json[key] = v; }, value);
    return json;
}

}  // namespace parlor
