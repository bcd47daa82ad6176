#pragma once

#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

class IStorageService;

// Stand-in for the app-analytics and crash-reporting SDK until its back end exists: Setup makes
// it ready, and its instance id is minted once per data directory and kept in the key-value store.
class FirebaseService final : public VTService<> {
public:
    static constexpr const char* InstanceIdKey = "Firebase_AppInstanceId";

    FirebaseService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    void Setup();
    bool IsReady() const { return _isReady; }
    // Raised once, when Setup makes the SDK ready.
    engine::Signal<>& OnReady() { return _onReady; }
    // The instance id once the SDK is ready (after Setup), answered after the simulated delay.
    engine::Task<std::string> GetAnalyticsInstanceIdAsync();

    // None: the SDK never answers.
    void SetAnswerDelay(std::optional<double> seconds) { _answerDelay = seconds; }

private:
    engine::Task<std::string> AnswerWhenReady();

    IStorageService* _storageService = nullptr;
    std::string _instanceId;
    bool _isReady = false;
    engine::Signal<> _onReady;
    std::optional<double> _answerDelay = 0.0;
};

}  // namespace parlor
