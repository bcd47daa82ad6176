#pragma once

#include "Ads/IAdsLogger.h"

namespace parlor {

// The engine console, each line tagged "[MaxAds] ".
class EngineDebugAdsLogger final : public IAdsLogger {
public:
    void Log(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
};

}  // namespace parlor
