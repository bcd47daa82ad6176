#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Services/AdjustService/AttributionAdRevenue.h"
#include "Services/AdjustService/AttributionData.h"
#include "Services/AdjustService/AttributionEvent.h"
#include "Services/AdjustService/AttributionFixture.h"

namespace parlor {

// In-process stand-in for the attribution SDK: once started it answers its fixture's deferred
// deep link and attribution after the fixture's frames (from a worker thread when the fixture
// says so, as the SDK may), and the device-id getters; callbacks run on the thread that answers.
// Tracked events and ad-revenue reports wait in its queue, in the order tracked, as the SDK's
// own queue holds them before sending.
class AttributionSdk {
public:
    // The source of revenue that the ad mediation SDK reported.
    static constexpr const char* MediationAdRevenueSource = "ad_mediation_sdk";

    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Error };

    struct Config {
        std::string AppToken;
        Environment Env = Environment::Production;
        LogLevel Level = LogLevel::Error;
        std::string FbAppId;
        std::function<void(const std::optional<std::string>&)> DeferredDeepLinkDelegate;
        std::function<void(const AttributionData&)> AttributionChangedDelegate;
    };

    void SetFixture(AttributionFixture fixture) { _fixture = std::move(fixture); }
    const AttributionFixture& Fixture() const { return _fixture; }
    // The device id the SDK keeps for this install.
    void SetAdid(std::string adid) { _adid = std::move(adid); }
    // The getters are never answered, as an SDK that hangs.
    void SetAnswersIds(bool answers) { _answersIds = answers; }

    // Once; a second start does nothing.
    void Start(Config config);
    bool IsStarted() const { return _config.has_value(); }
    const std::optional<Config>& StartedWith() const { return _config; }
    // Answered one frame after the start at the earliest.
    void GetAdid(std::function<void(const std::string&)> callback);
    void GetGoogleAdId(std::function<void(const std::string&)> callback);

    void Tick();

    // Taken before the start too: the SDK sends them once it has started. An event without a
    // token is not taken.
    void TrackEvent(AttributionEvent event);
    void TrackAdRevenue(AttributionAdRevenue revenue);
    const std::vector<AttributionEvent>& TrackedEvents() const { return _trackedEvents; }
    const std::vector<AttributionAdRevenue>& TrackedAdRevenues() const { return _trackedAdRevenues; }

private:
    void Answer(const std::function<void()>& action) const;

    AttributionFixture _fixture;
    std::string _adid;
    bool _answersIds = true;
    std::optional<Config> _config;
    int _framesSinceStart = 0;
    bool _installAnswered = false;
    std::vector<std::function<void()>> _idQueries;
    std::vector<AttributionEvent> _trackedEvents;
    std::vector<AttributionAdRevenue> _trackedAdRevenues;
};

}  // namespace parlor
