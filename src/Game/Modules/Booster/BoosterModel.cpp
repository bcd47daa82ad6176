/*
 * Converts the booster usage record to and from JSON. Reading is strict: an absent dictionary
 * counts as empty, but a wrong type, a malformed GUID or an unknown game name throws an error that
 * carries the path of the bad value.
 */
#include "Game/Modules/Booster/BoosterModel.h"

#include <string>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

namespace {

Guid ReadGuidN(const std::string& text, const std::string& path) {
    const auto id = Guid::TryParseExactN(text);
    if (!id) throw FieldJsonError(path, "\"" + text + "\" is not a 32-digit GUID");
    return *id;
}

// The members of an object field, or nothing when it is absent.
const nlohmann::json* ObjectMember(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    if (it == json.end()) return nullptr;
    if (!it->is_object()) throw FieldJson::Mismatch("an object", *it).Within(name);
    return &*it;
}

}  // namespace

void to_json(nlohmann::json& json, const BoosterModel& model) {
    auto usage = nlohmann::json::object();
    for (const auto& [booster, uses] : model.BoosterUsageDict) usage[booster.ToString()] = uses;
    auto free = nlohmann::json::object();
    for (const auto& [type, boosters] : model.FreeBoosterUsageDict) {
        auto ids = nlohmann::json::array();
        // The N format gives the bare 32 digits that ReadGuidN insists on at loading.
        for (const Guid& id : boosters) ids.push_back(id.ToString('N'));
        free[std::string(MiniGameTypeName(type))] = std::move(ids);
    }
    json = nlohmann::json{{"BoosterUsageDict", std::move(usage)}, {"FreeBoosterUsageDict", std::move(free)}};
}

void from_json(const nlohmann::json& json, BoosterModel& model) {
    if (!json.is_object()) throw FieldJson::Mismatch("an object", json);
    // Filled in place of `model`, so an error part-way leaves the caller's record as it was, and a
    // success replaces it whole instead of merging.
    BoosterModel read;
    if (const nlohmann::json* usage = ObjectMember(json, "BoosterUsageDict")) {
        for (const auto& [key, value] : usage->items()) {
            const Guid booster = ReadGuidN(key, "BoosterUsageDict");
            std::int32_t uses = 0;
            try {
                FieldJson::Read(value, uses);
            } catch (const FieldJsonError& e) {
                // The inner name is added first, so the finished path leads from the dictionary
                // down to the key.
                throw e.Within(key).Within("BoosterUsageDict");
            }
            read.BoosterUsageDict[SerializableGuid(booster)] = uses;
        }
    }
    if (const nlohmann::json* free = ObjectMember(json, "FreeBoosterUsageDict")) {
        for (const auto& [key, value] : free->items()) {
            const auto type = MiniGameTypeFromName(key);
            if (!type) throw FieldJsonError("FreeBoosterUsageDict", "\"" + key + "\" is not a MiniGameType");
            const std::string path = "FreeBoosterUsageDict." + key;
            if (!value.is_array()) throw FieldJson::Mismatch("an array", value).Within(key).Within("FreeBoosterUsageDict");
            // Created before the items are read, so a game with an empty array still gets its
            // empty set.
            std::set<Guid>& boosters = read.FreeBoosterUsageDict[*type];
            for (std::size_t i = 0; i < value.size(); ++i) {
                // The second id under a key K is reported as FreeBoosterUsageDict.K[1], since the
                // index counts from zero.
                const std::string item = path + "[" + std::to_string(i) + "]";
                if (!value[i].is_string()) throw FieldJson::Mismatch("a string", value[i]).Within(item);
                // An id listed twice is no error; the set keeps one.
                boosters.insert(ReadGuidN(value[i].get<std::string>(), item));
            }
        }
    }
    model = std::move(read);
}

}  // namespace parlor
