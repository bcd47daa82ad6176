/*
 * Follows a player's session through its life: authentication, restoring from stored tokens,
 * refresh, logout, and expiry after time away. A session can come from three places, the cached
 * one, the tokens in the credentials store, or a new authentication, and the tests remove the
 * earlier ones to force the later. Request counts at the fake back end show which way was taken.
 * Time is moved by hand through the fixture's clock. Several tests end by checking that no id,
 * token or client key got into the console.
 */
#include "Services/Satori/SessionManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "DevOps/BuildProperties.h"
#include "Services/Satori/SatoriIdFingerprint.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/DeviceProfile.h"
#include "support/SatoriServiceFixture.h"

namespace parlor::sessionmanagertest {

using namespace std::chrono_literals;
using Op = LiveOpsOperation;

class SessionManagerTest : public ::parlor::test::SatoriServiceTestBase {
protected:
    // Nothing the player could be traced by reaches the console.
    void ExpectNoSecretsLogged() {
        EXPECT_FALSE(Logged(PlayerId())) << "the player id";
        for (const char* key : {SessionManager::AuthTokenKey, SessionManager::RefreshTokenKey}) {
            // Reads the tokens stored at the moment of the call, so one already deleted or
            // replaced isn't looked for. A missing token is skipped.
            const auto token = credentials->Get(key);
            EXPECT_FALSE(token && Logged(*token)) << key;
        }
        EXPECT_FALSE(Logged(BuildProperties::Default().Satori.ClientSdkKey)) << "the client key";
    }
};

TEST_F(SessionManagerTest, AFreshInstallationMakesItsIdAtConnectAndThreeCallersShareOneAuthentication) {
    Boot();
    // Widened so that the secrets check at the end covers these lines as well, not just warnings
    // and errors.
    engine::Console::SetFilter(engine::LogType::Log);  // the information lines too
    EXPECT_EQ(PlayerId(), "");
    satori->Connect();
    EXPECT_TRUE(std::regex_match(PlayerId(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << PlayerId();
    EXPECT_EQ(Backend().TotalRequests(), 0) << "Connect makes no request";

    // All three are asked for before a Tick, so the second and third find the authentication still
    // running and must join it. One that started its own would raise the count below to 2 or 3.
    auto first = satori->GetSessionAsync();
    auto second = satori->GetSessionAsync();
    auto third = satori->GetSessionAsync();
    Tick(3);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted() && third.IsCompleted());
    ASSERT_TRUE(first.Result());
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(third.Result(), first.Result());
    EXPECT_EQ(Backend().Requests(Op::Authenticate), 1);
    EXPECT_EQ(first.Result()->IdentityId(), PlayerId());

    // The tokens are kept with the credentials, never in the key-value store.
    EXPECT_EQ(credentials->Get(SessionManager::AuthTokenKey), first.Result()->AuthToken());
    EXPECT_EQ(credentials->Get(SessionManager::RefreshTokenKey), first.Result()->RefreshToken());
    EXPECT_FALSE(Service<IStorageService>().HasKey(SessionManager::AuthTokenKey));
    EXPECT_FALSE(Service<IStorageService>().HasKey(SessionManager::RefreshTokenKey));

    // One entry for the one authentication: the default properties travel with it.
    ASSERT_EQ(Backend().DefaultPropertiesSeen().size(), 1u);
    EXPECT_EQ(Backend().DefaultPropertiesSeen()[0], (std::map<std::string, std::string>{
                                                        {"buildNumber", std::to_string(BuildProperties::Default().BuildNumber)},
                                                        {"platform", engine::DeviceProfile::Current().machine.platform},
                                                        {"version", BuildProperties::ApplicationVersion()}}));
#ifdef PARLOR_DEV_BUILD_LOGS
    // The id appears in the log as its fingerprint, which is why the secrets check below still
    // holds.
    EXPECT_TRUE(Logged("[Satori] Attempt AutoLogin: PlayerId=" + SatoriIdFingerprint::Of(PlayerId())));
    EXPECT_TRUE(Logged("[Satori] AutoLogin (SUCCESS): PlayerId=" + SatoriIdFingerprint::Of(PlayerId())));
#endif
    ExpectNoSecretsLogged();
}

TEST_F(SessionManagerTest, ASessionExpiringWithinTheRefreshWindowIsRefreshedBeforeItIsHandedOut) {
    struct Case {
        std::chrono::seconds leftBeforeExpiry;
        int refreshes;
    };
    Connect();
    // The refresh window is five minutes: with 301 s left the session is handed out as it is, with
    // 299 s left it is refreshed first.
    for (const Case c : {Case{301s, 0}, Case{299s, 1}}) {
        const auto session = Session();
        ASSERT_TRUE(session);
        const int before = Backend().Requests(Op::Refresh);
        // Set from the session's own expiry, so the case doesn't depend on how long sessions last.
        // In the second round the session is still the first one, as 301 s left caused no refresh.
        clock->SetUtcNow(session->ExpiresAt() - c.leftBeforeExpiry);
        const auto handed = Session();
        ASSERT_TRUE(handed) << c.leftBeforeExpiry.count();
        EXPECT_EQ(Backend().Requests(Op::Refresh) - before, c.refreshes) << c.leftBeforeExpiry.count();
        // Equal sessions mean no refresh took place; after one, the session handed out must be a
        // different one.
        EXPECT_EQ(*handed == *session, c.refreshes == 0) << c.leftBeforeExpiry.count();
        // Holds in both cases: after a refresh the stored token has to be replaced too, or a
        // restart would restore the old one.
        EXPECT_EQ(credentials->Get(SessionManager::AuthTokenKey), handed->AuthToken());
    }
    EXPECT_EQ(Backend().Requests(Op::Authenticate), 1) << "a refresh keeps the player's session going";
}

TEST_F(SessionManagerTest, RestoredTokensOfAnotherIdentityAreNotUsedAndThePlayerIsAuthenticatedAnew) {
    Connect();
    // Goes straight to the back end, past the service, to get real tokens that belong to someone
    // else.
    auto other = Backend().Authenticate("someone-else", {}, {});
    Tick(2);
    ASSERT_TRUE(other.IsCompletedSuccessfully());
    // Connect has cached no session yet, so the next request looks at these stored tokens first.
    credentials->Set(SessionManager::AuthTokenKey, other.Result().AuthToken());
    credentials->Set(SessionManager::RefreshTokenKey, other.Result().RefreshToken());

    const auto session = Session();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->IdentityId(), PlayerId());
    // "someone-else" comes from the direct call above; the second entry shows that the player was
    // authenticated afresh rather than served from the foreign tokens.
    EXPECT_EQ(Backend().AuthenticatedIds(), (std::vector<std::string>{"someone-else", PlayerId()}));
    EXPECT_EQ(credentials->Get(SessionManager::AuthTokenKey), session->AuthToken());
}

TEST_F(SessionManagerTest, AnAnswerForAnotherIdentityIsLoggedByFingerprintAndLeavesNoSessionOrTokens) {
    Connect();
    ASSERT_TRUE(Session());
    Sessions().InvalidateSession();
    // InvalidateSession drops the cached session but leaves the tokens stored. With the refresh
    // token gone there is no restoring, and the next request has to authenticate.
    credentials->DeleteKey(SessionManager::RefreshTokenKey);  // nothing to restore
    Backend().AnswerAuthenticationAs("impostor");

    EXPECT_EQ(Session(), std::nullopt);
    // The message names both ids by fingerprint, so a mismatch can be traced without either id
    // being readable.
    EXPECT_TRUE(Logged("[Satori] AutoLogin ID Mismatch: " + SatoriIdFingerprint::Of("impostor") + " != " +
                       SatoriIdFingerprint::Of(PlayerId()) + " (ERROR)"));
    EXPECT_FALSE(Logged("impostor"));
    // The token still stored from the earlier session has to go as well, not just the rejected
    // answer.
    EXPECT_FALSE(HasTokens());
    EXPECT_EQ(Sessions().CachedSession(), std::nullopt);
    ExpectNoSecretsLogged();
}

TEST_F(SessionManagerTest, OfflineFreshTokensServeWithoutARequestAndWithoutThemNoSessionAndTheIdIsKept) {
    Connect();
    const auto online = Session();
    ASSERT_TRUE(online);
    const std::string id = PlayerId();

    // As at a new start: nothing cached, the tokens of the last run stored.
    Sessions().InvalidateSession();
    Backend().SetOffline(true);
    const int requests = Backend().TotalRequests();
    // Equal to the session obtained online, so identity, tokens and expiry all survive the trip
    // through the credentials store.
    EXPECT_EQ(Session(), online);
    EXPECT_EQ(Backend().TotalRequests(), requests) << "restored from the tokens, no request";
    auto flags = satori->GetFlagsAsync(online);
    TickSeconds(60);
    EXPECT_TRUE(flags.IsFaulted()) << "the requests made with it fail on their own";

    // Unlike InvalidateSession this removes the stored tokens too, which leaves authentication as
    // the one way to a session.
    Sessions().ResetForInactivity();
    console.Clear();
    // The longer wait leaves room for the retries to run out.
    EXPECT_EQ(Session(60), std::nullopt);
    EXPECT_FALSE(HasTokens());
    // Losing the session must not cost the player their id, or the next authentication would
    // create a new player.
    EXPECT_EQ(PlayerId(), id);
    // 1 from the online start, then 1 attempt and 5 retries offline, makes 7.
    EXPECT_EQ(Backend().Requests(Op::Authenticate), 1 + 6) << "the authentication and its five retries";
    EXPECT_TRUE(Logged("[Satori] AutoLogin (FAILED) timeout from request: ")) << "given up after the retries";
    ExpectNoSecretsLogged();
}

TEST_F(SessionManagerTest, FailedAuthenticationsAreLoggedByKindWithoutTheRequest) {
    struct Case {
        LiveOpsFault fault;
        const char* line;
    };
    Connect();
    // An error response and a request that is never answered share one line, while a cancelled
    // request is reported as a timeout. Neither text contains the other, so a wrong kind can't
    // match by accident.
    for (const Case& c : {Case{LiveOpsFault{LiveOpsFault::Kind::ErrorResponse, 503, 14, "Unavailable"}, "[Satori] AutoLogin (FAILED): "},
                          Case{LiveOpsFault{LiveOpsFault::Kind::Never}, "[Satori] AutoLogin (FAILED): "},
                          Case{LiveOpsFault{LiveOpsFault::Kind::Cancel}, "[Satori] AutoLogin (FAILED) timeout from request: "}}) {
        // The first two cases expect the same text, so a line left over from the first would
        // satisfy the second.
        console.Clear();
        Backend().PlanFaults(Op::Authenticate, {c.fault});
        EXPECT_EQ(Session(20), std::nullopt) << c.line;
        EXPECT_TRUE(Logged(c.line)) << c.line;
        ExpectNoSecretsLogged();
    }
    EXPECT_TRUE(Session()) << "the next request tries again";
}

TEST_F(SessionManagerTest, LogoutAndForgetThenARequestAuthenticatesANewPlayer) {
    Connect();
    ASSERT_TRUE(Session());
    // Copied now, because forgetting the user clears the id.
    const std::string first = PlayerId();

    auto forget = satori->LogoutAndForgetUserAsync();
    Tick(3);
    ASSERT_TRUE(forget.IsCompletedSuccessfully());
    EXPECT_TRUE(forget.Result());
    EXPECT_EQ(Backend().Requests(Op::Logout), 1);
    // No new id is made at logout; it appears with the next request for a session.
    EXPECT_EQ(PlayerId(), "");
    EXPECT_FALSE(HasTokens());

    const auto session = Session();
    ASSERT_TRUE(session);
    EXPECT_NE(PlayerId(), "");
    EXPECT_NE(PlayerId(), first);
    EXPECT_EQ(session->IdentityId(), PlayerId());
    // Two authentications under two ids: the forgotten player is not resumed.
    EXPECT_EQ(Backend().AuthenticatedIds(), (std::vector<std::string>{first, PlayerId()}));

    // A logout the back end refuses keeps the session and its tokens.
    Backend().PlanFaults(Op::Logout, {LiveOpsFault{LiveOpsFault::Kind::ErrorResponse}});
    auto refused = satori->LogoutAsync();
    Tick(3);
    ASSERT_TRUE(refused.IsCompletedSuccessfully());
    EXPECT_FALSE(refused.Result());
    EXPECT_EQ(Sessions().CachedSession(), session);
    EXPECT_TRUE(HasTokens());
}

TEST_F(SessionManagerTest, AResumeAfterHalfAnHourAwayDropsTheSessionAndBothTokens) {
    struct Case {
        std::chrono::seconds away;
        bool kept;
    };
    Connect();
    // The limit is 1800 s and includes its end: away for 1799 s keeps the session, 1800 s drops
    // it.
    for (const Case c : {Case{1799s, true}, Case{1800s, false}}) {
        const auto session = Session();
        ASSERT_TRUE(session);
        const int authentications = Backend().Requests(Op::Authenticate);
        // The pause goes through the engine's application state, so this also checks that the
        // service is told of it.
        engine::Application::SetPaused(true);
        clock->Advance(c.away);
        engine::Application::SetPaused(false);
        EXPECT_EQ(Sessions().CachedSession().has_value(), c.kept) << c.away.count();
        EXPECT_EQ(HasTokens(), c.kept) << c.away.count();
        ASSERT_TRUE(Session()) << c.away.count();
        // Counted as a difference, since the first session already cost one authentication. A
        // refresh of a kept session would not count here.
        EXPECT_EQ(Backend().Requests(Op::Authenticate) - authentications, c.kept ? 0 : 1) << c.away.count();
    }

    // A resume without a pause before it changes nothing.
    const auto session = Session();
    // An hour is well past the limit, but the pause of the last round ended with its resume and
    // must not be measured again.
    clock->Advance(3600s);
    satori->OnApplicationPause(false);
    EXPECT_EQ(Sessions().CachedSession(), session);
    EXPECT_TRUE(HasTokens());
}

TEST_F(SessionManagerTest, ASecondConnectChangesNothing) {
    Connect();
    const auto client = satori->Client();
    SessionManager* sessions = satori->GetSessionManager();
    const auto session = Session();
    ASSERT_TRUE(session);
    satori->Connect();
    // Comparing the pointers shows that nothing was rebuilt. A new session manager would have lost
    // its cached session.
    EXPECT_EQ(satori->Client(), client);
    EXPECT_EQ(satori->GetSessionManager(), sessions);
    EXPECT_EQ(Sessions().CachedSession(), session);
    EXPECT_EQ(Session(), session);
    // The one request is the authentication for the first Session call; the later ones were served
    // from the cache.
    EXPECT_EQ(Backend().TotalRequests(), 1);
}

TEST_F(SessionManagerTest, ConnectNeedsTheClientsSettingsAndAConnection) {
    startConfig["SatoriConfig"] = "00000000000000000000000000000000";
    Boot();
    EXPECT_THROW(satori->Connect(), std::logic_error);
    EXPECT_FALSE(satori->IsConnected());
}

TEST_F(SessionManagerTest, ConnectRefusesAConnectionWithoutHostOrKey) {
    Boot();
    // Each connection lacks one thing: the host, the key, then the port, where 0 counts as
    // missing.
    for (BuildProperties::SatoriConfiguration connection :
         {BuildProperties::SatoriConfiguration{"https", "", 443, "key"}, BuildProperties::SatoriConfiguration{"https", "host", 443, ""},
          BuildProperties::SatoriConfiguration{"https", "host", 0, "key"}}) {
        satori->SetConnection(connection);
        EXPECT_THROW(satori->Connect(), std::logic_error) << connection.Host << ":" << connection.Port;
        // A refused Connect leaves the service unconnected, which lets the next round try again on
        // the same instance.
        EXPECT_FALSE(satori->IsConnected());
    }
}

}  // namespace parlor::sessionmanagertest
