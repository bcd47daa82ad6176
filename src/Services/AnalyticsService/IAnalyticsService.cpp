#include "Services/AnalyticsService/IAnalyticsService.h"

#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"
#include "Game/Modules/PersonalEvents/PersonalEventData.h"
#include "Schemas/GeneratedCode/PersonalEventEnded.h"
#include "Schemas/GeneratedCode/PersonalEventStarted.h"

namespace parlor {

void IAnalyticsService::TrackPersonalEventStarted(const AbstractPersonalEventConfig& config,
                                                  const PersonalEventData& eventData) {
    TrackEvent(PersonalEventStarted(config.ToStringId(), eventData.StartTime.ToString(), eventData.EndTime.ToString(),
                                    config.DurationSeconds));
}

void IAnalyticsService::TrackPersonalEventEnded(const AbstractPersonalEventConfig& config,
                                                const PersonalEventData& eventData, PersonalEventEndTrigger trigger) {
    TrackEvent(PersonalEventEnded(config.ToStringId(), eventData.StartTime.ToString(), eventData.EndTime.ToString(),
                                  trigger == PersonalEventEndTrigger::Forced ? PersonalEventEnded::Trigger::Forced
                                                                             : PersonalEventEnded::Trigger::Expired));
}

}  // namespace parlor
