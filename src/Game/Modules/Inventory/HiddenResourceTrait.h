#pragma once

#include "Game/Modules/Inventory/AbstractResourceTrait.h"

namespace parlor {

// Left out of a shop card's further rewards and of the purchase-result list.
class HiddenResourceTrait final : public AbstractResourceTrait {
public:
    static constexpr const char* Type = "HiddenResourceTrait";

    template <class V>
    void Fields(V&) {}
    const char* TypeName() const override { return Type; }
    void WriteFields(nlohmann::json&) const override {}
};

}  // namespace parlor
