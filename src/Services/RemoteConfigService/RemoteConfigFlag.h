#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Services/RemoteConfigService/RemoteConfigChangeReason.h"

namespace parlor {

// One feature flag of the live-operations back end, as far as config overrides read it.
struct RemoteConfigFlag {
    RemoteConfigFlag() = default;
    RemoteConfigFlag(std::string name, std::string value, std::vector<std::string> labels = {},
                     std::optional<RemoteConfigChangeReason> changeReason = std::nullopt, bool conditionChanged = false)
        : Name(std::move(name)),
          Value(std::move(value)),
          Labels(std::move(labels)),
          ChangeReason(std::move(changeReason)),
          ConditionChanged(conditionChanged) {}

    std::string Name;
    std::string Value;  // for a "ConfigOverride" flag: the text of a JSON array of override elements
    std::vector<std::string> Labels;
    std::optional<RemoteConfigChangeReason> ChangeReason;
    bool ConditionChanged = false;

    friend bool operator==(const RemoteConfigFlag&, const RemoteConfigFlag&) = default;
};

// {"name", "value", "condition_changed", "labels", "change_reason": {"name", "type", "variant_name"} or null}.
// Reading needs "name" and "value"; the rest may be missing. A member of the wrong kind throws.
void to_json(nlohmann::json& json, const RemoteConfigFlag& flag);
void from_json(const nlohmann::json& json, RemoteConfigFlag& flag);

}  // namespace parlor
