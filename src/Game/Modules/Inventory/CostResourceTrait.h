#pragma once

#include <cstdint>

#include "Game/Modules/Inventory/AbstractResourceTrait.h"
#include "Game/Modules/Inventory/ResourceCollection.h"

namespace parlor {

// The resource can be bought: one purchase grants AmountToPurchase units and costs Costs once.
class CostResourceTrait final : public AbstractResourceTrait {
public:
    static constexpr const char* Type = "CostResourceTrait";

    std::int32_t AmountToPurchase = 1;
    ResourceCollection Costs;

    template <class V>
    void Fields(V& v) {
        v("AmountToPurchase", AmountToPurchase);
        v("Costs", Costs);
    }
    const char* TypeName() const override { return Type; }
    void WriteFields(nlohmann::json& object) const override;
};

}  // namespace parlor
