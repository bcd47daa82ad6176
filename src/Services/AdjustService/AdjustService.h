#pragma once

#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "engine/async/Task.h"

namespace parlor {

class IStorageService;

// Stand-in for the attribution SDK until it exists: after Setup it answers its device id (minted
// once per data directory, kept in the key-value store); the store's advertising id is empty, as
// for a user who opted out, and the iOS identifiers are empty on our platforms.
class AdjustService final : public VTService<> {
public:
    static constexpr const char* AdidKey = "Adjust_Adid";

    AdjustService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    void Setup();
    bool IsStarted() const { return _isStarted; }
    engine::Task<std::string> GetAdidAsync();
    engine::Task<std::string> GetGoogleAdIdAsync();
    engine::Task<std::string> GetIdfvAsync();
    engine::Task<std::string> GetIdfaAsync();

    // None: the SDK never answers.
    void SetAnswerDelay(std::optional<double> seconds) { _answerDelay = seconds; }

private:
    engine::Task<std::string> AnswerWhenStarted(bool adid);

    IStorageService* _storageService = nullptr;
    std::string _adid;
    bool _isStarted = false;
    std::optional<double> _answerDelay = 0.0;
};

}  // namespace parlor
