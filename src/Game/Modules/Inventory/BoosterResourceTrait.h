/*
 * Ties a resource to one booster through a config reference, the single field it exposes to the
 * visitor, while the type name is given separately by TypeName.
 */
#pragma once

#include "Game/Modules/Booster/BoosterConfigReference.h"
#include "Game/Modules/Inventory/AbstractResourceTrait.h"

namespace parlor {

// The resource is the inventory stock of that booster.
class BoosterResourceTrait final : public AbstractResourceTrait {
public:
    static constexpr const char* Type = "BoosterResourceTrait";

    BoosterConfigReference BoosterConfig;

    template <class V>
    void Fields(V& v) {
        v("BoosterConfig", BoosterConfig);
    }
    const char* TypeName() const override { return Type; }
    void WriteFields(nlohmann::json& object) const override;
};

}  // namespace parlor
