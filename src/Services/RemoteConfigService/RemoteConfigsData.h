#pragma once

#include <optional>
#include <vector>

#include "Services/RemoteConfigService/RemoteConfigFlag.h"

namespace parlor {

// The flags one fetch returned; no list when the fetch returned none.
struct RemoteConfigsData {
    std::optional<std::vector<RemoteConfigFlag>> ApiFlagList;
};

}  // namespace parlor
