#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Game/Modules/Inventory/AbstractResourceTrait.h"
#include "Game/Modules/Inventory/ResourceCollection.h"

namespace parlor {

// The resource can be bought: one purchase grants AmountToPurchase units and costs Costs once.
class CostResourceTrait final : public AbstractResourceTrait {
public:
    static constexpr const char* Type = "CostResourceTrait";
    static constexpr const char* RefusedMessage = "[ResourceConfig] Refused a price, so the resource is not for sale: ";

    std::int32_t AmountToPurchase = 1;
    ResourceCollection Costs;

    template <class V>
    void Fields(V& v) {
        v("AmountToPurchase", AmountToPurchase);
        v("Costs", Costs);
    }
    const char* TypeName() const override { return Type; }
    // Why the trait read from `object` is no price to sell by; empty when it is one.
    static std::string Fault(const CostResourceTrait& trait, const nlohmann::json& object);
    void WriteFields(nlohmann::json& object) const override;
};

}  // namespace parlor
