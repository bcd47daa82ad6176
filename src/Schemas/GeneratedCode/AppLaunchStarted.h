/*
 * Carries the values of one launch-start record, fixed at construction by its caller and
 * serialised through the schema interface.
 */
#pragma once

#include <cstdint>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "AppLaunchStarted": the start-up sequence began.
class AppLaunchStarted final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    AppLaunchStarted(std::int64_t elapsedSinceEngineStartMs, bool isFirstSession)
        : ElapsedSinceEngineStartMs(elapsedSinceEngineStartMs), IsFirstSession(isFirstSession) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "AppLaunchStarted"; }

    std::int64_t ElapsedSinceEngineStartMs;
    bool IsFirstSession;
    // A plain member that starts at Version; ToJson writes whatever it holds at the time.
    std::int64_t SchemaVersion = Version;
};

}  // namespace parlor
