/*
 * Carries a finished run's identity, start and end, and what ended it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "PersonalEventEnded": the player's run of a personal event ended.
class PersonalEventEnded final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;
    enum class Trigger { Expired = 0, Forced = 1 };

    // The three strings share a type, so a swapped start and end would compile unnoticed. The
    // order is config, start, end, unlike the fields' order below.
    PersonalEventEnded(std::string eventConfigId, std::string startTime, std::string endTime, Trigger trigger)
        : EndTime(std::move(endTime)),
          EventConfigId(std::move(eventConfigId)),
          StartTime(std::move(startTime)),
          EndTrigger(trigger) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "PersonalEventEnded"; }

    std::string EndTime;
    std::string EventConfigId;
    std::int64_t SchemaVersion = Version;
    std::string StartTime;
    // Has no default of its own, so the constructor must set it.
    Trigger EndTrigger;  // "expired" or "forced"
};

}  // namespace parlor
