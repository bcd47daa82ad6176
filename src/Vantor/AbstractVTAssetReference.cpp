/*
 * Compares asset references and converts them to and from JSON strings, with the null-equivalent
 * cases settled before the virtual Equals is asked.
 */
#include "Vantor/AbstractVTAssetReference.h"

#include <typeinfo>

#include <nlohmann/json.hpp>

namespace parlor {

bool AbstractVTAssetReference::Equals(const AbstractVTAssetReference& other) const {
    if (this == &other) return true;
    if (typeid(*this) != typeid(other)) return false;
    return _uuid == other._uuid;
}

bool operator==(const AbstractVTAssetReference& a, const AbstractVTAssetReference& b) {
    const bool aNull = AbstractVTAssetReference::IsNullEquivalent(&a);
    const bool bNull = AbstractVTAssetReference::IsNullEquivalent(&b);
    // Equals alone would call two empty references of different classes unequal.
    if (aNull || bNull) return aNull == bNull;
    return a.Equals(b);
}

void to_json(nlohmann::json& json, const AbstractVTAssetReference& reference) { json = reference.ToStringId(); }

void from_json(const nlohmann::json& json, AbstractVTAssetReference& reference) {
    // Parsing into a local leaves the reference unchanged if the parser throws; input that is not
    // parsed stores the default GUID.
    SerializableGuid uuid;
    if (json.is_string() && !json.get_ref<const std::string&>().empty()) uuid = SerializableGuid(json.get_ref<const std::string&>());
    reference._uuid = uuid;
}

}  // namespace parlor
