#pragma once

namespace parlor {

// The four answers of the tracking-consent prompt, as the game-analytics SDK reports them; they
// may come from any thread.
class ITrackingAuthorizationListener {
public:
    virtual ~ITrackingAuthorizationListener() = default;

    virtual void GameAnalyticsATTListenerNotDetermined() = 0;
    virtual void GameAnalyticsATTListenerRestricted() = 0;
    virtual void GameAnalyticsATTListenerDenied() = 0;
    virtual void GameAnalyticsATTListenerAuthorized() = 0;
};

}  // namespace parlor
