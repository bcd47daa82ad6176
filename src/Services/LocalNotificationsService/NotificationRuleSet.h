#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Services/LocalNotificationsService/GameNotification.h"

namespace parlor {

// A rule proposing at most one kind of reminder, or saying why it stays silent.
class NotificationRuleSet {
public:
    NotificationRuleSet(std::string id, int priority, std::optional<std::string> deepLink, bool bypassGlobalRules)
        : _id(std::move(id)), _priority(priority), _deepLink(std::move(deepLink)), _bypassGlobalRules(bypassGlobalRules) {}
    virtual ~NotificationRuleSet() = default;

    const std::string& Id() const { return _id; }
    int Priority() const { return _priority; }
    bool BypassGlobalRules() const { return _bypassGlobalRules; }
    const std::optional<std::string>& DeepLink() const { return _deepLink; }
    // None when the last run produced a notification.
    const std::optional<std::string>& LastSuppressionReason() const { return _lastSuppressionReason; }

    virtual bool IsActive() const = 0;
    // AddNotificationsFromRuleSet when active.
    void AppendNotifications(std::vector<GameNotification>& list);

protected:
    virtual void AddNotificationsFromRuleSet(std::vector<GameNotification>& list) = 0;
    GameNotification Make(std::string title, std::string text, VTTimestamp::DateTime fireAt) const;

    std::optional<std::string> _lastSuppressionReason;

private:
    std::string _id;
    int _priority;
    std::optional<std::string> _deepLink;
    bool _bypassGlobalRules;
};

}  // namespace parlor
