#pragma once

#include "Utilities/SerializableGuid.h"

namespace parlor {

// The GUIDs of the well-known resources, equal to the ids of their config assets.
struct ResourceConfigConstants {
    static inline const SerializableGuid Stars{"7a3c9e51b2d84f06a1c3e5f7092b4d6e"};
};

}  // namespace parlor
