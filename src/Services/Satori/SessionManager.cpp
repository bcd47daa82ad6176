/*
 * Supplies a valid session for the stored player, sharing one fetch among callers that ask at the
 * same time. GetSessionAsync answers from the cache or joins the waiting list; the fetch tries the
 * cached session, then the stored tokens, refreshing when due, and finally a new login.
 * SaveSession changes the cache and the stored tokens together, so the two agree. Requests go back
 * through the service and its gate, so none of this may be awaited from inside a gated call. The
 * coroutines hold a shared pointer to the manager, which must therefore be owned by one.
 */
#include "Services/Satori/SessionManager.h"

#include <chrono>
#include <exception>

#include "Services/Satori/LiveOpsRequestException.h"
#include "Services/Satori/SatoriConfig.h"
#include "Services/Satori/SatoriIdFingerprint.h"
#include "Services/Satori/SatoriService.h"
#include "DevOps/BuildProperties.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/storage/CredentialStore.h"

namespace parlor {

// Config and service are held as plain pointers without ownership; both must outlive any use of
// the manager.
SessionManager::SessionManager(SatoriService& satoriService, const SatoriConfig& config, std::shared_ptr<engine::CredentialStore> credentials)
    : _config(&config), _satoriService(&satoriService), _credentials(std::move(credentials)) {}

// A session counts as due before it really expires. With SessionAutoRefreshSecs at 300 and an
// expiry of 12:10, it is due at 12:06, because 12:11 is past the expiry.
bool SessionManager::IsDueForRefresh(const LiveOpsSession& session) const {
    const auto now = _satoriService ? _satoriService->UtcNow() : std::chrono::system_clock::now();
    return session.HasExpired(now) || session.HasExpiredAt(now + std::chrono::seconds(_config->SessionAutoRefreshSecs));
}

std::string SessionManager::StoredPlayerId() const { return _satoriService ? _satoriService->GetPlayerId().value_or("") : std::string(); }

// No session counts as a mismatch, and a missing player id compares as empty text, so deleting the
// id rules out a session that carries one.
bool SessionManager::IsPlayerMismatch(const std::optional<LiveOpsSession>& session) const {
    return !session || session->IdentityId() != StoredPlayerId();
}

engine::Task<std::optional<LiveOpsSession>> SessionManager::GetSessionAsync() {
    if (_cachedSession && !IsDueForRefresh(*_cachedSession) && !IsPlayerMismatch(_cachedSession))
        return engine::Task<std::optional<LiveOpsSession>>::FromResult(_cachedSession);
    engine::TaskCompletionSource<std::optional<LiveOpsSession>> caller;
    // The caller joins the list and the flag is set before the fetch starts, so even a fetch that
    // finishes at once answers this caller.
    _waitingCallers.push_back(caller);
    if (!_fetchInProgress) {
        _fetchInProgress = true;
        FetchAndBroadcast(shared_from_this()).Forget();
    }
    return caller.GetTask();
}

// Turns one result into an answer for each waiting caller. After a failure the callers receive
// none rather than an exception.
engine::Task<void> SessionManager::FetchAndBroadcast(std::shared_ptr<SessionManager> self) {
    std::optional<LiveOpsSession> session;
    std::exception_ptr failure;
    try {
        auto obtain = ObtainSession(self);
        session = co_await obtain;
    } catch (...) {
        failure = std::current_exception();
    }
    // The flag and the list are reset before anyone is answered: a caller resumed here may ask for
    // a session again, and must start a new fetch instead of joining a list that is already being
    // served.
    self->_fetchInProgress = false;
    auto callers = std::move(self->_waitingCallers);
    self->_waitingCallers.clear();
    for (auto& caller : callers) caller.TrySetResult(session);
    // Every caller has its answer; what went wrong is the task's, reported as unobserved.
    if (failure) std::rethrow_exception(failure);
}

engine::Task<std::optional<LiveOpsSession>> SessionManager::ObtainSession(std::shared_ptr<SessionManager> self) {
    std::optional<LiveOpsSession> session = self->_cachedSession;
    if (!session) session = self->RestoreFromTokens();
    if (session) {
        // The refresh comes before the player check, so a due session of another player is
        // refreshed first and then discarded in favour of a login.
        if (self->IsDueForRefresh(*session)) {
            auto refresh = Refresh(self, *session);
            session = co_await refresh;
        }
        if (session && !self->IsPlayerMismatch(session)) co_return self->SaveSession(std::move(session));
    }
    auto login = AutoLogin(self);
    std::optional<LiveOpsSession> authenticated = co_await login;
    // A login that gave none is saved too, which clears the cache and deletes the stored tokens.
    co_return self->SaveSession(std::move(authenticated));
}

// Both tokens are needed; one alone counts as nothing stored. The client is used without a test,
// so Connect must have finished first.
std::optional<LiveOpsSession> SessionManager::RestoreFromTokens() const {
    const auto auth = _credentials->Get(AuthTokenKey);
    const auto refresh = _credentials->Get(RefreshTokenKey);
    if (!auth || !refresh || auth->empty() || refresh->empty() || !_satoriService) return std::nullopt;
    auto session = _satoriService->Client()->RestoreSession(*auth, *refresh);
    if (!session) ELog::LogError("[Satori] (FAILED)");
    return session;
}

// None covers both a missing service and a failed request, and sends ObtainSession on to
// AutoLogin.
engine::Task<std::optional<LiveOpsSession>> SessionManager::Refresh(std::shared_ptr<SessionManager> self, LiveOpsSession session) {
    try {
        if (!self->_satoriService) co_return std::nullopt;
        auto refresh = self->_satoriService->SessionRefreshAsync(std::move(session));
        co_return co_await refresh;
    } catch (const std::exception&) {
        // A failed refresh falls back to a new authentication.
    }
    co_return std::nullopt;
}

engine::Task<std::optional<LiveOpsSession>> SessionManager::AutoLogin(std::shared_ptr<SessionManager> self) {
    if (!self->_satoriService) co_return std::nullopt;
    // Creates the id if it was missing or forgotten. This stands outside the try, so its exception
    // passes through to FetchAndBroadcast. The log lines below carry only the fingerprint, not the
    // id.
    const std::string id = self->_satoriService->EnsurePlayerId();
    const std::string fingerprint = SatoriIdFingerprint::Of(id);
    PARLOR_ELOG("[Satori] Attempt AutoLogin: PlayerId=" + fingerprint);
    std::map<std::string, std::string> defaultProperties{
        {"buildNumber", std::to_string(BuildProperties::Default().BuildNumber)},
        {"platform", engine::DeviceProfile::Current().machine.platform},
        {"version", BuildProperties::ApplicationVersion()},
    };
    try {
        if (!self->_satoriService) co_return std::nullopt;
        auto authenticate = self->_satoriService->AuthenticateAsync(id, std::move(defaultProperties));
        LiveOpsSession session = co_await authenticate;
        // A session for another identity would fail the player check on each later request and
        // never be served from the cache, so it is refused here.
        if (session.IdentityId() != id) {
            ELog::LogError("[Satori] AutoLogin ID Mismatch: " + SatoriIdFingerprint::Of(session.IdentityId()) + " != " + fingerprint + " (ERROR)");
            co_return std::nullopt;
        }
        PARLOR_ELOG("[Satori] AutoLogin (SUCCESS): PlayerId=" + fingerprint);
        co_return session;
    } catch (const LiveOpsRequestException& e) {
        // A cancelled request is logged as a timeout. Other kinds add the HTTP and gRPC codes only
        // when the HTTP code is not zero.
        if (e.GetKind() == LiveOpsRequestException::Kind::Canceled)
            ELog::LogError(std::string("[Satori] AutoLogin (FAILED) timeout from request: ") + e.what());
        else
            ELog::LogError("[Satori] AutoLogin (FAILED): " + ExceptionText(e) + " [" + LiveOpsRequestException::KindName(e.GetKind()) +
                           (e.HttpStatusCode() ? ", HTTP " + std::to_string(e.HttpStatusCode()) + ", gRPC " + std::to_string(e.GrpcStatusCode()) : "") + "]");
    } catch (const std::exception& e) {
        ELog::LogError("[Satori] AutoLogin (FAILED): " + ExceptionText(e));
    }
    co_return std::nullopt;
}

// None is a real value here: it empties the cache and removes both tokens. The store is written
// only if it reports unsaved changes.
std::optional<LiveOpsSession> SessionManager::SaveSession(std::optional<LiveOpsSession> session) {
    _cachedSession = session;
    if (session) {
        _credentials->Set(AuthTokenKey, session->AuthToken());
        _credentials->Set(RefreshTokenKey, session->RefreshToken());
    } else {
        _credentials->DeleteKey(AuthTokenKey);
        _credentials->DeleteKey(RefreshTokenKey);
    }
    if (_credentials->HasUnsavedChanges()) _credentials->Save();
    return session;
}

// The player id stays, so the next session request logs the same player in afresh.
void SessionManager::ResetForInactivity() { SaveSession(std::nullopt); }

engine::Task<bool> SessionManager::LogoutSessionAsync() { return Logout(shared_from_this()); }

// Falls back to the stored tokens, so a session not yet loaded into the cache is ended too. With
// no session at all it still succeeds; a failed request leaves cache and tokens untouched.
engine::Task<bool> SessionManager::Logout(std::shared_ptr<SessionManager> self) {
    try {
        std::optional<LiveOpsSession> session = self->_cachedSession;
        if (!session) session = self->RestoreFromTokens();
        if (session) {
            if (!self->_satoriService) co_return false;
            auto logout = self->_satoriService->AuthenticateLogoutAsync(*session);
            co_await logout;
        }
        self->SaveSession(std::nullopt);
        co_return true;
    } catch (const std::exception&) {
    }
    co_return false;
}

engine::Task<bool> SessionManager::LogoutAndForgetUserAsync() {
    // A member coroutine holds only a bare this, so the shared pointer keeps the manager alive
    // across the await. The player id is deleted only after the logout succeeded.
    auto self = shared_from_this();
    auto logout = self->LogoutSessionAsync();
    if (!co_await logout) co_return false;
    if (self->_satoriService) self->_satoriService->ForgetPlayerId();
    co_return true;
}

}  // namespace parlor
