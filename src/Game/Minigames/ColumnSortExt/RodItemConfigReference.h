#pragma once

#include "Game/Minigames/ColumnSortExt/RodItemConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor::columnsortext {

class RodItemConfigReference : public VTAssetReferenceConfig<RodItemConfig> {
public:
    RodItemConfigReference() = default;
    RodItemConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}

    // A new reference to the config; an empty one for none.
    static RodItemConfigReference From(const RodItemConfig* config) {
        return config ? RodItemConfigReference(SerializableGuid(config->Id())) : RodItemConfigReference();
    }
    bool IsSet() const { return !Uuid().IsEmpty(); }
    // Same kind: both refer to the same config.
    bool SameKind(const RodItemConfigReference& other) const { return IsSet() && Uuid() == other.Uuid(); }
};

}  // namespace parlor::columnsortext
