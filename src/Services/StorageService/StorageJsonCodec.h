#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace parlor {

// The JSON text of a stored value: written without indentation by the type's to_json, read back
// by its from_json. A JSON null reads as an empty optional.
template <class T>
struct StorageJsonCodec {
    static std::string Write(const T& value) { return nlohmann::json(value).dump(); }
    static T Read(const std::string& text) { return nlohmann::json::parse(text).template get<T>(); }
};

template <class T>
struct StorageJsonCodec<std::optional<T>> {
    static std::string Write(const std::optional<T>& value) {
        return value ? nlohmann::json(*value).dump() : nlohmann::json(nullptr).dump();
    }
    static std::optional<T> Read(const std::string& text) {
        nlohmann::json json = nlohmann::json::parse(text);
        if (json.is_null()) return std::nullopt;
        return json.template get<T>();
    }
};

}  // namespace parlor
