#pragma once

#include <cstdint>
#include <string>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "PersonalEventStarted": the player joined a run of a personal event.
class PersonalEventStarted final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    PersonalEventStarted(std::string eventConfigId, std::string startTime, std::string endTime, std::int64_t durationSeconds)
        : DurationSeconds(durationSeconds),
          EndTime(std::move(endTime)),
          EventConfigId(std::move(eventConfigId)),
          StartTime(std::move(startTime)) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "PersonalEventStarted"; }

    std::int64_t DurationSeconds;
    std::string EndTime;        // "yyyy-MM-dd HH:mm:ss", the run's wall-clock end
    std::string EventConfigId;  // 32 hexadecimal digits
    std::int64_t SchemaVersion = Version;
    std::string StartTime;
};

}  // namespace parlor
