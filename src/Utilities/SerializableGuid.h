#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Utilities/Guid.h"

namespace parlor {

// The identity of configs and asset references. Stored as 32 lower-case hex digits without
// hyphens (the JSON member "serializedString"); the text is only a persistence cache, so
// equality and hashing look at the GUID value alone.
class SerializableGuid {
public:
    static const SerializableGuid Empty;

    SerializableGuid() = default;
    SerializableGuid(const Guid& guid) : _guid(guid) {}
    // Text made in code goes through the general GUID parser: 32 digits or 8-4-4-4-12, bare, in
    // braces or in parentheses, either case. Anything else throws std::invalid_argument.
    SerializableGuid(std::string_view text) : _guid(Guid::Parse(text)) {}
    SerializableGuid(const char* text) : SerializableGuid(std::string_view(text)) {}
    SerializableGuid(const std::string& text) : SerializableGuid(std::string_view(text)) {}

    operator Guid() const { return _guid; }
    const Guid& Value() const { return _guid; }
    bool IsEmpty() const { return _guid.IsEmpty(); }
    // The 32-digit lower-case form.
    std::string ToString() const { return _guid.ToString('N'); }
    std::size_t Hash() const { return _guid.Hash(); }

    // The cached stored text; empty until OnBeforeSerialize runs or a stored value is loaded.
    const std::string& SerializedString() const { return _serializedString; }
    void OnBeforeSerialize() { _serializedString = ToString(); }
    // Stored data is read strictly: anything but exactly 32 hex digits loads as the empty GUID.
    void OnAfterDeserialize() { _guid = GetTypedGuidFromString(_serializedString); }

    friend bool operator==(const SerializableGuid& a, const SerializableGuid& b) { return a._guid == b._guid; }

private:
    friend void from_json(const nlohmann::json& json, SerializableGuid& value);
    static Guid GetTypedGuidFromString(std::string_view text);

    Guid _guid;
    std::string _serializedString;
};

inline const SerializableGuid SerializableGuid::Empty{};

// {"serializedString": "<32 digits>"}: writing always stores the current value; reading applies
// the strict stored-text rule.
void to_json(nlohmann::json& json, const SerializableGuid& value);
void from_json(const nlohmann::json& json, SerializableGuid& value);

}  // namespace parlor

template <>
struct std::hash<parlor::SerializableGuid> {
    std::size_t operator()(const parlor::SerializableGuid& guid) const noexcept { return guid.Hash(); }
};
