/*
 * Carries the values of one launch-finished record, including a consent time that may be absent,
 * and serialises them through the schema interface.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "AppLaunched": the start-up sequence finished.
class AppLaunched final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    // The initialisers follow the members' declaration order, not the parameters'.
    AppLaunched(std::int64_t launchDurationMs, bool isFirstSession, std::optional<std::int64_t> consentBlockMs)
        : ConsentBlockMs(consentBlockMs), IsFirstSession(isFirstSession), LaunchDurationMs(launchDurationMs) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "AppLaunched"; }

    // Empty becomes null in the JSON, which keeps it apart from a measured 0.
    std::optional<std::int64_t> ConsentBlockMs;
    bool IsFirstSession;
    std::int64_t LaunchDurationMs;
    std::int64_t SchemaVersion = Version;
};

}  // namespace parlor
