#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/SatoriService.h"
#include "Services/Satori/SessionManager.h"
#include "Services/StorageService/IStorageService.h"
#include "Vantor/PlayerIdHelper.h"
#include "engine/storage/CredentialStore.h"
#include "support/MetaSaveFixture.h"

namespace parlor::test {

// The live-ops facade over its in-process back end, on the save fixture's storage, configs
// (a start config naming a SatoriConfig with its defaults) and clock. Tests may change the
// back end before Connect(); the tokens are kept in an in-memory credential store they can read.
class SatoriServiceTestBase : public MetaSaveTest {
public:
    SatoriServiceTestBase() {
        satori = &AddService<SatoriService>();
        satori->SetCredentialStore(credentials);
    }

    void Connect() {
        Boot();
        satori->Connect();
    }
    LocalLiveOpsBackend& Backend() { return satori->LocalBackend(); }
    SessionManager& Sessions() { return *satori->GetSessionManager(); }
    std::string PlayerId() { return Service<IStorageService>().Get<std::string>(PlayerIdHelper::PlayerIdKey, ""); }
    bool HasTokens() const {
        return credentials->HasKey(SessionManager::AuthTokenKey) || credentials->HasKey(SessionManager::RefreshTokenKey);
    }
    // Ticks engine time, a frame at a time; retries and time-outs wait on it.
    void TickSeconds(double seconds) { Tick(static_cast<int>(seconds * 60 + 0.5)); }
    // A session request answered within `seconds` of engine time.
    std::optional<LiveOpsSession> Session(double seconds = 1.0) {
        auto request = satori->GetSessionAsync();
        for (int frame = 0; frame < seconds * 60 && !request.IsCompleted(); ++frame) Tick();
        EXPECT_TRUE(request.IsCompleted()) << "the session request did not end in time";
        return request.IsCompleted() ? request.Result() : std::nullopt;
    }
    // Whether any console line of the run holds the text.
    bool Logged(const std::string& text) const {
        for (const auto& line : console.Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<engine::CredentialStore> credentials = std::make_shared<engine::CredentialStore>();
    SatoriService* satori = nullptr;
};

}  // namespace parlor::test
