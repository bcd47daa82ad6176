#pragma once

// Heavy: includes nlohmann/json.hpp. Include it from .cpp files only.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

// The JSON form the level files' numbered enumerations share (rods, shelves, tiles, table
// items): written as their 32-bit numbers, read from a number (kept as it stands, listed or not)
// or from a member's name.
struct NumberedEnumJson {
    template <class E>
    struct Entry {
        E value;
        std::string_view name;
    };

    template <class E>
    static std::string_view NameOf(std::span<const Entry<E>> entries, E value) {
        for (const auto& entry : entries)
            if (entry.value == value) return entry.name;
        return {};
    }

    template <class E>
    static void Write(nlohmann::json& json, E value) {
        json = static_cast<std::int32_t>(value);
    }

    template <class E>
    static void Read(const nlohmann::json& json, std::span<const Entry<E>> entries, std::string_view typeName, E& value) {
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            for (const auto& entry : entries) {
                if (entry.name == text) {
                    value = entry.value;
                    return;
                }
            }
            throw FieldJsonError("", "unknown " + std::string(typeName) + " name '" + text + "'");
        }
        std::int32_t number = 0;
        FieldJson::Read(json, number);
        value = static_cast<E>(number);
    }
};

}  // namespace parlor
