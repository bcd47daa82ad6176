#pragma once

// Heavy: includes nlohmann/json.hpp. Include it from .cpp files only.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

// Edits a list field from a remote delta: a JSON array of operations
//   {"$action": "replace" | "add" | "remove", "$index": <position>, "value": <element>}.
// "replace" and "add" take effect at once, in order; removals are collected and happen at the
// end, highest index first, each index once, so every "$index" names a position in the list as
// it stood when that operation was read. Bad indices and unknown actions are logged and skipped;
// a "value" that does not fit the element type, or a "$index" that is not a whole number,
// throws (FieldJsonError).
class ConfigDeltaHelper {
public:
    // A new list: `existing` with the delta applied, or an unchanged copy when `delta` is not a
    // JSON array. `existing` itself is never modified.
    template <class T>
    static std::vector<T> ApplyListDelta(const std::vector<T>& existing, const nlohmann::json& delta) {
        std::vector<T> list = existing;
        if (delta.is_array()) ApplyDeltaOperations(list, delta);
        return list;
    }

    template <class T>
    static void ApplyDeltaOperations(std::vector<T>& list, const nlohmann::json& operations) {
        std::vector<std::int32_t> toRemove;
        for (const auto& operation : operations) {
            if (!operation.is_object()) continue;
            const std::string action = ReadAction(operation);
            if (action == "replace") {
                const std::int32_t index = ReadIndex(operation);
                if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
                    list[static_cast<std::size_t>(index)] = DeserializeEntry<T>(operation);
                } else {
                    LogOutOfRange("replace", index, list.size());
                }
            } else if (action == "add") {
                list.push_back(DeserializeEntry<T>(operation));
            } else if (action == "remove") {
                const std::int32_t index = ReadIndex(operation);
                if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
                    toRemove.push_back(index);
                } else {
                    LogOutOfRange("remove", index, list.size());
                }
            } else {
                LogUnknownAction(action);
            }
        }
        std::sort(toRemove.begin(), toRemove.end(), [](std::int32_t a, std::int32_t b) { return a > b; });
        toRemove.erase(std::unique(toRemove.begin(), toRemove.end()), toRemove.end());
        for (const std::int32_t index : toRemove) list.erase(list.begin() + index);
    }

    // The operation's "value" read as a T from its own JSON token; T's default when absent.
    template <class T>
    static T DeserializeEntry(const nlohmann::json& operation) {
        T value{};
        const auto it = operation.find("value");
        if (it == operation.end()) return value;
        try {
            FieldJson::Read(*it, value);
        } catch (const FieldJsonError& e) {
            throw e.Within("value");
        }
        return value;
    }

private:
    // The "$action" text; empty when absent, the JSON text of anything that is not a string.
    static std::string ReadAction(const nlohmann::json& operation);
    // The "$index" as a 32-bit integer; -1 when absent.
    static std::int32_t ReadIndex(const nlohmann::json& operation);
    static void LogOutOfRange(const char* action, std::int32_t index, std::size_t count);
    static void LogUnknownAction(const std::string& action);
};

}  // namespace parlor
