/*
 * Turns a delay function's answer into at most one reminder per run. The function is called anew
 * each time, so the delay and any reason for silence reflect the moment of planning.
 */
#include "Services/LocalNotificationsService/DelayedNotificationRuleSet.h"

#include <stdexcept>

#include "Services/DateService/IDateService.h"
#include "engine/core/Random.h"

namespace parlor {

DelayedNotificationRuleSet::DelayedNotificationRuleSet(std::string id, std::string title, std::vector<std::string> descriptions,
                                                       TimeToAdd timeToAdd, int priority, std::optional<std::string> deepLink,
                                                       bool bypassGlobalRules, const IDateService& dateService)
    : NotificationRuleSet(std::move(id), priority, std::move(deepLink), bypassGlobalRules),
      _title(std::move(title)),
      _descriptions(std::move(descriptions)),
      _timeToAdd(std::move(timeToAdd)),
      _dateService(dateService) {
    // Guarantees that the random pick below has a text to choose from.
    if (_descriptions.empty()) throw std::invalid_argument("DelayedNotificationRuleSet: a rule needs at least one text");
}

void DelayedNotificationRuleSet::AddNotificationsFromRuleSet(std::vector<GameNotification>& list) {
    auto [delay, reason] = _timeToAdd();
    if (!delay) {
        // Kept so that the service can record why the rule stayed silent; a later run that gives a
        // delay clears it.
        _lastSuppressionReason = reason;
        return;
    }
    _lastSuppressionReason.reset();
    const auto& text = _descriptions[engine::Random::Range(0, static_cast<int>(_descriptions.size()))];
    list.push_back(Make(_title, text, _dateService.UserDeviceNow() + *delay));
}

}  // namespace parlor
