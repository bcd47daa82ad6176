#pragma once

#include <optional>

#include "Ads/AdTrackingStatus.h"

namespace parlor {

class ITrackingAuthorizationListener;

// In-process stand-in for the platform's tracking-consent prompt behind the game-analytics SDK's
// request. Our desktop builds have no prompt; a test picks a prompting platform, the answer, how
// many frames the player takes and whether the answer comes from a worker thread.
class TrackingConsentPrompt {
public:
    enum class Platform { NoPrompt, Prompting };

    Platform Kind() const { return _platform; }
    bool HasPrompt() const { return _platform == Platform::Prompting; }
    // None: the player never answers.
    void Script(Platform platform, std::optional<AdTrackingStatus> answer, int answerAfterFrames = 1,
                bool fromWorkerThread = false);

    // Shows the prompt; the listener hears the answer when it comes. The listener must outlive the
    // prompt's ticks (its owner holds both).
    void RequestTrackingAuthorization(ITrackingAuthorizationListener& listener);
    // One frame of the player's time.
    void Tick();

    int PromptsShown() const { return _promptsShown; }
    bool IsShowing() const { return _listener != nullptr; }

private:
    void Deliver(ITrackingAuthorizationListener& listener, AdTrackingStatus answer) const;

    Platform _platform = Platform::NoPrompt;
    std::optional<AdTrackingStatus> _answer = AdTrackingStatus::Authorized;
    int _answerAfterFrames = 1;
    bool _fromWorkerThread = false;
    ITrackingAuthorizationListener* _listener = nullptr;
    int _framesLeft = 0;
    int _promptsShown = 0;
};

}  // namespace parlor
