#pragma once

#include <cstdint>

namespace parlor {

// The analytics record of a change of resources. For now only the source that every add and
// deduct of resources passes; the record's fields come with the analytics schemas.
struct ResourceChanged {
    enum class Source : std::int32_t {
        NewPlayerGrant = 9,
    };
};

}  // namespace parlor
