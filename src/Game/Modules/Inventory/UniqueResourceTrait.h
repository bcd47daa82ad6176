#pragma once

#include "Game/Modules/Inventory/AbstractResourceTrait.h"

namespace parlor {

// Owned at most once: a grant is skipped while the player holds one or more.
class UniqueResourceTrait final : public AbstractResourceTrait {
public:
    static constexpr const char* Type = "UniqueResourceTrait";

    template <class V>
    void Fields(V&) {}
    const char* TypeName() const override { return Type; }
    void WriteFields(nlohmann::json&) const override {}
};

}  // namespace parlor
