#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Vantor/AbstractVTAssetReference.h"

namespace parlor {

// A sprite asset, or one named sprite inside a multi-sprite texture asset.
class VTSpriteReference : public AbstractVTAssetReference {
public:
    VTSpriteReference() = default;
    VTSpriteReference(SerializableGuid uuid, std::string subObjectName = {})
        : AbstractVTAssetReference(std::move(uuid)), _subObjectName(std::move(subObjectName)) {}

    const std::string& SubObjectName() const { return _subObjectName; }

    // "Sprite <32 digits>[<sub-object name>]".
    std::string ToString() const override;
    // The base rules, and equal sub-object names.
    bool Equals(const AbstractVTAssetReference& other) const override;
    std::size_t GetHashCode() const override;

private:
    std::string _subObjectName;
};

// {"uuid": {"serializedString": "<32 digits>"}, "SubObjectName": "..."}. Reading takes "uuid" as
// that object or as GUID text, and reads the sub-object name back, so what is written reads back.
void to_json(nlohmann::json& json, const VTSpriteReference& reference);
void from_json(const nlohmann::json& json, VTSpriteReference& reference);

}  // namespace parlor
