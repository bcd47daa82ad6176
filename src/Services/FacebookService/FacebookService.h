#pragma once

#include <optional>

#include "Framework/Vantor/Services/VTService.h"
#include "engine/async/Task.h"

namespace parlor {

// Stand-in for the social SDK until it exists: Setup completes when the simulated SDK reports its
// initialisation (the next frame by default); a second Setup only activates the app.
class FacebookService final : public VTService<> {
public:
    FacebookService() { _receivesUpdates = false; }

    void Init(ContextBase& /*context*/) override {}
    void Activate() override {}

    engine::Task<void> Setup(bool isAuthorized);
    bool IsInitialized() const { return _isInitialized; }
    bool IsTrackingAuthorized() const { return _isTrackingAuthorized; }
    int Activations() const { return _activations; }

    // None: the SDK never reports its initialisation.
    void SetAnswerDelay(std::optional<double> seconds) { _answerDelay = seconds; }

private:
    bool _isInitialized = false;
    bool _isTrackingAuthorized = false;
    int _activations = 0;
    std::optional<double> _answerDelay = 0.0;
};

}  // namespace parlor
