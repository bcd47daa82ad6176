#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/Satori/LiveOpsSession.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class CredentialStore;
}

namespace parlor {

class SatoriConfig;
class SatoriService;

// Owns the live-ops session for the run: hands out a usable one (not due for refresh, of the
// stored player id), restores the last run's from the two stored tokens without a request,
// refreshes it before it expires, authenticates the player anew when nothing else works, keeps
// the tokens in the credential store and logs out. Fetches are single flight: callers that ask
// while one runs join it. Its coroutines hold it by shared_ptr and the facade by Ref.
class SessionManager : public std::enable_shared_from_this<SessionManager> {
public:
    static constexpr const char* AuthTokenKey = "SatoriSession.AuthToken";
    static constexpr const char* RefreshTokenKey = "SatoriSession.RefreshToken";

    SessionManager(SatoriService& satoriService, const SatoriConfig& config, std::shared_ptr<engine::CredentialStore> credentials);

    // A usable session; none when none can be had (offline, back end refusing). Never fails.
    engine::Task<std::optional<LiveOpsSession>> GetSessionAsync();
    // Forgets the cached session; the stored tokens stay.
    void InvalidateSession() { _cachedSession.reset(); }
    // Forgets the cached session and deletes both stored tokens.
    void ResetForInactivity();
    // Logs the session out at the back end and forgets it; false on failure.
    engine::Task<bool> LogoutSessionAsync();
    // LogoutSessionAsync, then deletes the player id.
    engine::Task<bool> LogoutAndForgetUserAsync();
    // True for none or a session of another identity than the stored player id.
    bool IsPlayerMismatch(const std::optional<LiveOpsSession>& session) const;

    const std::optional<LiveOpsSession>& CachedSession() const { return _cachedSession; }
    bool IsFetchInProgress() const { return _fetchInProgress; }

private:
    bool IsDueForRefresh(const LiveOpsSession& session) const;
    static engine::Task<void> FetchAndBroadcast(std::shared_ptr<SessionManager> self);
    static engine::Task<std::optional<LiveOpsSession>> ObtainSession(std::shared_ptr<SessionManager> self);
    static engine::Task<std::optional<LiveOpsSession>> Refresh(std::shared_ptr<SessionManager> self, LiveOpsSession session);
    static engine::Task<std::optional<LiveOpsSession>> AutoLogin(std::shared_ptr<SessionManager> self);
    static engine::Task<bool> Logout(std::shared_ptr<SessionManager> self);
    std::optional<LiveOpsSession> RestoreFromTokens() const;
    std::optional<LiveOpsSession> SaveSession(std::optional<LiveOpsSession> session);
    std::string StoredPlayerId() const;

    std::optional<LiveOpsSession> _cachedSession;
    bool _fetchInProgress = false;
    std::vector<engine::TaskCompletionSource<std::optional<LiveOpsSession>>> _waitingCallers;
    const SatoriConfig* _config;
    engine::Ref<SatoriService> _satoriService;
    std::shared_ptr<engine::CredentialStore> _credentials;
};

}  // namespace parlor
