#pragma once

#include <string>
#include <utility>

namespace parlor {

// One remote flag applied at start-up, as its success report lists it: the flag's name and why
// it changed (the kind of change, its name and its variant).
struct RemoteConfigEntryInfo {
    RemoteConfigEntryInfo(std::string name, std::string changeReasonType, std::string changeReasonName,
                          std::string changeReasonVariant)
        : Name(std::move(name)),
          ChangeReasonType(std::move(changeReasonType)),
          ChangeReasonName(std::move(changeReasonName)),
          ChangeReasonVariant(std::move(changeReasonVariant)) {}

    std::string Name;
    std::string ChangeReasonType;
    std::string ChangeReasonName;
    std::string ChangeReasonVariant;
};

}  // namespace parlor
