#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Services/RemoteConfigService/RemoteConfigFlag.h"

namespace parlor {

// The flags one fetch returned; no list when the fetch returned none.
struct RemoteConfigsData {
    // The type name the stored copy gives its flag list, so it reads back as that list.
    static constexpr const char* FlagListTypeName = "Parlor.LiveOps.FlagList";

    std::optional<std::vector<RemoteConfigFlag>> ApiFlagList;

    friend bool operator==(const RemoteConfigsData&, const RemoteConfigsData&) = default;
};

// {"ApiFlagList": {"$type": FlagListTypeName, "flags": [...]}}, the list null when there is none.
// Also reads the older {"flags": [...]}.
void to_json(nlohmann::json& json, const RemoteConfigsData& data);
void from_json(const nlohmann::json& json, RemoteConfigsData& data);

}  // namespace parlor
