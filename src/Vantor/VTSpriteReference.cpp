/*
 * Extends the base reference's text, equality, hash and JSON form with the sub-object name.
 * Equality and hash draw on the same two parts, the base result and the name, and must stay in
 * step.
 */
#include "Vantor/VTSpriteReference.h"

#include <functional>

#include <nlohmann/json.hpp>

namespace parlor {

std::string VTSpriteReference::ToString() const { return "Sprite " + ToStringId() + "[" + _subObjectName + "]"; }

bool VTSpriteReference::Equals(const AbstractVTAssetReference& other) const {
    // The cast below is reached only once the base comparison has accepted `other`.
    if (!AbstractVTAssetReference::Equals(other)) return false;
    return _subObjectName == static_cast<const VTSpriteReference&>(other)._subObjectName;
}

std::size_t VTSpriteReference::GetHashCode() const {
    const std::size_t a = AbstractVTAssetReference::GetHashCode();
    const std::size_t b = std::hash<std::string>{}(_subObjectName);
    // The shifts of `a` make the mix depend on the order of the two hashes, unlike a plain xor.
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}

void to_json(nlohmann::json& json, const VTSpriteReference& reference) {
    json = nlohmann::json{{"uuid", reference.Uuid()}, {"SubObjectName", reference.SubObjectName()}};
}

void from_json(const nlohmann::json& json, VTSpriteReference& reference) {
    // Members that are absent or of an unexpected type leave these defaults, and the assignment at
    // the end replaces both old values.
    SerializableGuid uuid;
    std::string name;
    if (json.is_object()) {
        if (const auto it = json.find("uuid"); it != json.end()) {
            if (it->is_string()) {
                if (!it->get_ref<const std::string&>().empty()) uuid = SerializableGuid(it->get_ref<const std::string&>());
            } else if (it->is_object()) {
                it->get_to(uuid);
            }
        }
        if (const auto it = json.find("SubObjectName"); it != json.end() && it->is_string()) name = it->get<std::string>();
    }
    reference = VTSpriteReference(uuid, std::move(name));
}

}  // namespace parlor
