#pragma once

#include <map>
#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/RemoteConfigService/RemoteConfigsData.h"
#include "engine/async/Task.h"

namespace parlor {

class IStorageService;

// Stand-in for the live-operations client until its back end exists. Connect opens a session
// whose player id is minted once per data directory and kept under "PlayerIdStorageKey"; the
// flags and experiments it answers are the ones set on it (none by default), after the simulated
// delay. Without a session, experiments are empty.
class SatoriService final : public VTService<> {
public:
    static constexpr const char* PlayerIdStorageKey = "PlayerIdStorageKey";

    SatoriService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    // Opens the session; returns at once.
    void Connect();
    bool IsConnected() const { return _isConnected; }
    engine::Task<std::map<std::string, std::string>> GetUserExperimentsAsync();
    // This run's feature flags.
    engine::Task<RemoteConfigsData> FetchFlagsAsync();

    void SetFlags(RemoteConfigsData flags) { _flags = std::move(flags); }
    void SetExperiments(std::map<std::string, std::string> experiments) { _experiments = std::move(experiments); }
    // None: the back end never answers.
    void SetAnswerDelay(std::optional<double> seconds) { _answerDelay = seconds; }

private:
    IStorageService* _storageService = nullptr;
    bool _isConnected = false;
    RemoteConfigsData _flags{std::vector<RemoteConfigFlag>{}};
    std::map<std::string, std::string> _experiments;
    std::optional<double> _answerDelay = 0.0;
};

}  // namespace parlor
