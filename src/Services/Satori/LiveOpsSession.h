#pragma once

#include <chrono>
#include <string>

namespace parlor {

// A session of the live-operations client: the two tokens, the identity the back end
// authenticated and when the session expires.
class LiveOpsSession {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    LiveOpsSession() = default;
    LiveOpsSession(std::string authToken, std::string refreshToken, std::string identityId, TimePoint expiresAt)
        : _authToken(std::move(authToken)), _refreshToken(std::move(refreshToken)), _identityId(std::move(identityId)), _expiresAt(expiresAt) {}

    const std::string& AuthToken() const { return _authToken; }
    const std::string& RefreshToken() const { return _refreshToken; }
    const std::string& IdentityId() const { return _identityId; }
    TimePoint ExpiresAt() const { return _expiresAt; }

    bool HasExpired(TimePoint now) const { return now >= _expiresAt; }
    // Whether it will have expired by `moment`.
    bool HasExpiredAt(TimePoint moment) const { return moment >= _expiresAt; }

    friend bool operator==(const LiveOpsSession&, const LiveOpsSession&) = default;

private:
    std::string _authToken;
    std::string _refreshToken;
    std::string _identityId;
    TimePoint _expiresAt{};
};

}  // namespace parlor
