#pragma once

#include <cstdint>

#include "Game/Modules/Inventory/AbstractResourceTrait.h"

namespace parlor {

// A timed resource: an endless-life item grants this many seconds of infinite lives; the
// time-freeze booster freezes the level timer this long.
class DurationResourceTrait final : public AbstractResourceTrait {
public:
    static constexpr const char* Type = "DurationResourceTrait";

    std::int32_t DurationSeconds = 0;

    template <class V>
    void Fields(V& v) {
        v("DurationSeconds", DurationSeconds);
    }
    const char* TypeName() const override { return Type; }
    void WriteFields(nlohmann::json& object) const override;
};

}  // namespace parlor
