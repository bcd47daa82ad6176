/*
 * Holds a level's identity and its two layout lists, baked and enabled, as GUID texts, and
 * converts to Guid when asked. Edits compare the hyphenated text exactly. The enabled list filters
 * the baked one when layouts are served and is dropped once disabling empties it. Reading fills
 * the fields and then validates them; writing merges them into JSON that may already hold a
 * derived record's keys.
 */
#include "Game/Core/AbstractMiniGameLevelData.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

namespace {

// Empty text stands for no GUID and gives Guid::Empty instead of reaching Parse.
Guid ParseOptional(const std::string& text) { return text.empty() ? Guid::Empty : Guid::Parse(text); }

void CheckGuid(const std::string& text, const std::string& path) {
    if (!text.empty() && !Guid::TryParse(text)) throw FieldJsonError(path, "'" + text + "' is not a GUID");
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Removes every copy; whether there was one.
bool Erase(std::vector<std::string>& texts, const std::string& text) {
    // remove shifts the kept texts forward and returns the new end; the comparison must come
    // before erase, which invalidates that iterator.
    const auto end = std::remove(texts.begin(), texts.end(), text);
    const bool found = end != texts.end();
    texts.erase(end, texts.end());
    return found;
}

}  // namespace

AbstractMiniGameLevelData::AbstractMiniGameLevelData(const Guid& levelGuid, MiniGameType minigame)
    : _uuid(levelGuid.ToString('D')), _minigame(minigame) {}

Guid AbstractMiniGameLevelData::LevelGuid() const { return ParseOptional(_uuid); }

Guid AbstractMiniGameLevelData::LayoutParentGuid() const { return ParseOptional(_layoutParentUuid); }

void AbstractMiniGameLevelData::SetLayoutParentGuid(const Guid& guid) { _layoutParentUuid = guid.ToString('D'); }

std::vector<Guid> AbstractMiniGameLevelData::BakedLayoutUuids() const {
    std::vector<Guid> guids;
    guids.reserve(_bakedLayoutUuids.size());
    // Parses directly, with no allowance for empty text: ReadJson refuses empty entries in this
    // list.
    for (const auto& text : _bakedLayoutUuids) guids.push_back(Guid::Parse(text));
    return guids;
}

void AbstractMiniGameLevelData::AddBakedLayoutUuid(const Guid& guid) { _bakedLayoutUuids.push_back(guid.ToString('D')); }

bool AbstractMiniGameLevelData::RemoveBakedLayoutUuid(const Guid& guid) {
    const std::string text = guid.ToString('D');
    // Runs before the lookup, so the GUID leaves the enabled list even when it is not baked and
    // the result is false.
    SetBakedLayoutEnabled(guid, false);
    const auto it = std::find(_bakedLayoutUuids.begin(), _bakedLayoutUuids.end(), text);
    if (it == _bakedLayoutUuids.end()) return false;
    _bakedLayoutUuids.erase(it);
    return true;
}

void AbstractMiniGameLevelData::ClearBakedLayoutUuids() {
    _bakedLayoutUuids.clear();
    _enabledLayoutUuids.reset();
}

void AbstractMiniGameLevelData::MoveBakedLayoutUuid(const Guid& guid, int direction) {
    const auto it = std::find(_bakedLayoutUuids.begin(), _bakedLayoutUuids.end(), guid.ToString('D'));
    if (it == _bakedLayoutUuids.end()) return;
    // Signed arithmetic lets a step off the front show as negative: index 0 with direction -1
    // gives -1, and the order stays as it was.
    const auto index = static_cast<long long>(it - _bakedLayoutUuids.begin());
    const long long target = index + direction;
    if (target < 0 || target >= static_cast<long long>(_bakedLayoutUuids.size())) return;
    std::swap(*it, _bakedLayoutUuids[static_cast<std::size_t>(target)]);
}

std::vector<Guid> AbstractMiniGameLevelData::ServedLayoutUuids() const {
    std::vector<Guid> baked = BakedLayoutUuids();
    if (baked.empty()) return baked;
    if (_enabledLayoutUuids && !_enabledLayoutUuids->empty()) {
        // One hash lookup per baked layout: levels may carry tens of thousands of each.
        const std::unordered_set<std::string> enabled(_enabledLayoutUuids->begin(), _enabledLayoutUuids->end());
        std::vector<Guid> served;
        // Walking the baked list keeps its order: baked A, B, C with C and B enabled serves B, C.
        // If only an unbaked X is enabled, nothing matches and A is served.
        for (const Guid& guid : baked)
            if (enabled.contains(guid.ToString('D'))) served.push_back(guid);
        if (!served.empty()) return served;
    }
    return {baked.front()};
}

bool AbstractMiniGameLevelData::IsBakedLayoutEnabled(const Guid& guid) const {
    return _enabledLayoutUuids && Contains(*_enabledLayoutUuids, guid.ToString('D'));
}

void AbstractMiniGameLevelData::SetBakedLayoutEnabled(const Guid& guid, bool enabled) {
    const std::string text = guid.ToString('D');
    if (enabled) {
        if (!_enabledLayoutUuids) _enabledLayoutUuids.emplace();
        // Keeps each text once in the list, so enabling twice changes nothing.
        if (!Contains(*_enabledLayoutUuids, text)) _enabledLayoutUuids->push_back(text);
        return;
    }
    if (!_enabledLayoutUuids) return;
    Erase(*_enabledLayoutUuids, text);
    if (_enabledLayoutUuids->empty()) _enabledLayoutUuids.reset();
}

void AbstractMiniGameLevelData::ReadJson(const nlohmann::json& json) {
    // The fields are assigned before the checks below, so a throw leaves this object already
    // changed.
    FieldJson::ReadFields(json, *this);
    CheckGuid(_uuid, "uuid");
    CheckGuid(_layoutParentUuid, "layout_parent_uuid");
    for (std::size_t i = 0; i < _bakedLayoutUuids.size(); ++i) {
        const std::string path = "baked_layout_uuids[" + std::to_string(i) + "]";
        // CheckGuid lets empty text pass, which suits the two optional GUIDs above but not a list
        // entry.
        if (_bakedLayoutUuids[i].empty()) throw FieldJsonError(path, "empty GUID text");
        CheckGuid(_bakedLayoutUuids[i], path);
    }
}

void AbstractMiniGameLevelData::WriteJson(nlohmann::json& json) const {
    nlohmann::json own = FieldJson::Write(*this);
    if (!_enabledLayoutUuids) own.erase("enabled_layout_uuids");
    if (!_tutorialSteps) own.erase("tutorial_steps");
    // update works on objects, so any other kind of value is replaced first; an existing object
    // keeps the keys that are not written here.
    if (!json.is_object()) json = nlohmann::json::object();
    json.update(own);
}

std::string AbstractMiniGameLevelData::ToJsonText(int indent) const {
    nlohmann::json json = nlohmann::json::object();
    // Virtual call, so a derived record's keys reach the text too.
    WriteJson(json);
    static constexpr std::array<const char*, 4> First = {"level_name", "mini_game_type", "uuid", "seed"};
    nlohmann::ordered_json ordered = nlohmann::ordered_json::object();
    for (const char* key : First)
        if (const auto it = json.find(key); it != json.end()) ordered[key] = nlohmann::ordered_json::parse(it->dump());
    // nlohmann::json iterates its keys in sorted order while ordered_json keeps insertion order,
    // so the rest follow alphabetically: "baked_layout_uuids" comes after "seed", ahead of
    // "layout_parent_uuid". Dumping and parsing carries each value from one JSON type to the
    // other.
    for (const auto& [key, value] : json.items())
        if (!ordered.contains(key)) ordered[key] = nlohmann::ordered_json::parse(value.dump());
    return ordered.dump(indent);
}

}  // namespace parlor
