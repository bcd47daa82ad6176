#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Utilities/SerializableGuid.h"

namespace parlor {

// Names an asset by the GUID under which the asset catalogue knows it. A reference with the
// all-zero GUID is "null-equivalent": it names nothing and equals every other such reference.
class AbstractVTAssetReference {
public:
    virtual ~AbstractVTAssetReference() = default;

    const SerializableGuid& Uuid() const { return _uuid; }
    // The GUID as 32 lower-case hexadecimal digits.
    std::string ToStringId() const { return _uuid.ToString(); }
    virtual std::string ToString() const { return ToStringId(); }

    // Same concrete class and same GUID.
    virtual bool Equals(const AbstractVTAssetReference& other) const;
    virtual std::size_t GetHashCode() const { return _uuid.Hash(); }

    static bool IsNullEquivalent(const AbstractVTAssetReference* reference) {
        return reference == nullptr || reference->_uuid.IsEmpty();
    }

    // Null-equivalent references are equal to each other and to nothing else; otherwise Equals.
    friend bool operator==(const AbstractVTAssetReference& a, const AbstractVTAssetReference& b);

protected:
    AbstractVTAssetReference() = default;
    explicit AbstractVTAssetReference(SerializableGuid uuid) : _uuid(std::move(uuid)) {}
    AbstractVTAssetReference(const AbstractVTAssetReference&) = default;
    AbstractVTAssetReference& operator=(const AbstractVTAssetReference&) = default;

private:
    friend void from_json(const nlohmann::json& json, AbstractVTAssetReference& reference);

    SerializableGuid _uuid;
};

// Written as a JSON string of the 32-digit GUID (32 zeros when it names nothing). Read from a
// string by the general GUID parser (the hyphenated form too; other text throws); a non-string
// or an empty string reads as a reference that names nothing.
void to_json(nlohmann::json& json, const AbstractVTAssetReference& reference);
void from_json(const nlohmann::json& json, AbstractVTAssetReference& reference);

}  // namespace parlor
