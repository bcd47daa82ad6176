/*
 * Gates a rule on IsActive and stamps its id, priority, link and bypass flag on each notification
 * made through Make.
 */
#include "Services/LocalNotificationsService/NotificationRuleSet.h"

namespace parlor {

void NotificationRuleSet::AppendNotifications(std::vector<GameNotification>& list) {
    if (IsActive()) AddNotificationsFromRuleSet(list);
}

GameNotification NotificationRuleSet::Make(std::string title, std::string text, VTTimestamp::DateTime fireAt) const {
    return {std::move(title), std::move(text), fireAt, _priority, _id, _deepLink, _bypassGlobalRules};
}

}  // namespace parlor
