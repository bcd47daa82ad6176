#pragma once

#include <optional>
#include <string>

#include "Vantor/VTTimestamp.h"

namespace parlor {

// One planned reminder: what the operating system shows and when, in device time.
struct GameNotification {
    std::string Title;
    std::string Text;
    VTTimestamp::DateTime FireAt{};  // device local time
    int Priority = 0;                // lower is more important
    std::string Id;                  // the rule's id
    std::optional<std::string> DeepLink;
    bool BypassGlobalRules = false;
};

}  // namespace parlor
