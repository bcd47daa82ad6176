#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Services/LocalNotificationsService/NotificationRuleSet.h"

namespace parlor {

class IDateService;

// A reminder due a computed delay from now, or silent with the reason the delay function gives.
class DelayedNotificationRuleSet final : public NotificationRuleSet {
public:
    // A delay, or none and why not.
    using TimeToAdd = std::function<std::pair<std::optional<VTTimestamp::Ticks>, std::string>()>;

    DelayedNotificationRuleSet(std::string id, std::string title, std::vector<std::string> descriptions, TimeToAdd timeToAdd,
                               int priority, std::optional<std::string> deepLink, bool bypassGlobalRules,
                               const IDateService& dateService);

    bool IsActive() const override { return true; }

protected:
    void AddNotificationsFromRuleSet(std::vector<GameNotification>& list) override;

private:
    std::string _title;
    std::vector<std::string> _descriptions;
    TimeToAdd _timeToAdd;
    const IDateService& _dateService;
};

}  // namespace parlor
