#pragma once

#include "Game/Minigames/LiquidSort/Models/BottleItemConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor::liquidsort {

class BottleItemConfigReference : public VTAssetReferenceConfig<BottleItemConfig> {
public:
    BottleItemConfigReference() = default;
    BottleItemConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}

    // A new reference naming the config; an empty one for none.
    static BottleItemConfigReference From(const BottleItemConfig* config) {
        return config ? BottleItemConfigReference(SerializableGuid(config->Id())) : BottleItemConfigReference();
    }
    // The loaded config of that id through the global config service; none without one.
    static BottleItemConfig* FromGuid(const Guid& id) { return BottleItemConfigReference(SerializableGuid(id)).Get(); }

    bool IsSet() const { return !Uuid().IsEmpty(); }
    // Both name the same colour config.
    bool SameColor(const BottleItemConfigReference& other) const { return IsSet() && Uuid() == other.Uuid(); }
};

}  // namespace parlor::liquidsort
