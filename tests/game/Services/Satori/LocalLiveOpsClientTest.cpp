/*
 * Drives a LocalLiveOpsClient against a LocalLiveOpsBackend whose faults are planned per
 * operation, and checks how each fault comes back to the caller. A call returns a task that makes
 * progress as the engine ticks, so the tests start a call, tick, and then look at the task. Two
 * records tell one attempt from several: the back end's request count and the client's list of
 * retry waits. The last test covers sessions: which token pairs can be restored and which sessions
 * a request accepts.
 */
#include "Services/Satori/LocalLiveOpsClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Services/Satori/LiveOpsRequestException.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "support/EngineFixture.h"

namespace parlor::liveopsclienttest {

using Kind = LiveOpsRequestException::Kind;

// The client as Connect builds it (10 s time-out, 500 ms base delay, 5 retries) over a back
// end of its own; time moves only as the test ticks the engine.
class LocalLiveOpsClientTest : public ::parlor::test::EngineTest {
protected:
    LocalLiveOpsClientTest() {
        client.SetTimeout(10);
        client.SetRetryPolicy(std::make_shared<ExponentialBackoffAndJitter>(500, 5));
    }
    static BuildProperties::SatoriConfiguration Connection() { return {"https", "liveops.test", 443, "client-key"}; }
    // Ticks whole engine seconds, a frame at a time (engine time, not the wall's).
    void TickSeconds(double seconds) { Tick(static_cast<int>(seconds * 60 + 0.5)); }
    // Gives nullopt both for a task that has not faulted and for one that faulted with another
    // exception type, so ASSERT_TRUE on the result checks both at once.
    static std::optional<LiveOpsRequestException> Failure(const engine::Task<LiveOpsSession>& task) {
        if (!task.IsFaulted()) return std::nullopt;
        try {
            std::rethrow_exception(task.Exception());
        } catch (const LiveOpsRequestException& e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }

    // Declared before the client because members are initialised in declaration order and the
    // client's initialiser takes this pointer.
    std::shared_ptr<LocalLiveOpsBackend> backend = LocalLiveOpsBackend::Create();
    LocalLiveOpsClient client{Connection(), backend};
};

TEST_F(LocalLiveOpsClientTest, ARequestWithoutAnAnswerTimesOutAfterTenSecondsAndIsNotRetried) {
    backend->PlanFaults(LiveOpsOperation::Authenticate, {LiveOpsFault{LiveOpsFault::Kind::Never}});
    auto login = client.AuthenticateAsync("player", {});
    TickSeconds(9.9);
    EXPECT_FALSE(login.IsCompleted());
    // Crosses the ten-second limit: 9.9 + 0.2 = 10.1 s since the call.
    TickSeconds(0.2);
    const auto failure = Failure(login);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->GetKind(), Kind::TimedOut) << failure->what();
    // Leaves ample room for a retry to show up; the count must still be 1 after it.
    TickSeconds(30);
    EXPECT_EQ(backend->Requests(LiveOpsOperation::Authenticate), 1);
    EXPECT_TRUE(client.RetryDelaysMs().empty());

    // A late answer inside the time-out is an answer.
    backend->PlanFaults(LiveOpsOperation::Authenticate, {LiveOpsFault{LiveOpsFault::Kind::Late, 0, 0, "", 9.5}});
    auto late = client.AuthenticateAsync("player", {});
    // Past the answer's 9.5 s but short of the 10 s limit.
    TickSeconds(9.6);
    ASSERT_TRUE(late.IsCompletedSuccessfully());
    EXPECT_EQ(late.Result().IdentityId(), "player");
}

TEST_F(LocalLiveOpsClientTest, TransportFailuresAreRetriedWithJitteredWaitsThenTheRequestGivesUpAsCancelled) {
    const LiveOpsFault transport{LiveOpsFault::Kind::Transport};
    // Six faults, one for the first attempt and one for each of the five retries, so no attempt
    // gets through.
    backend->PlanFaults(LiveOpsOperation::Authenticate, std::vector<LiveOpsFault>(6, transport));
    auto login = client.AuthenticateAsync("player", {});
    TickSeconds(60);
    const auto failure = Failure(login);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->GetKind(), Kind::Canceled) << failure->what();
    try {
        // The outer failure is the client giving up; the cause travels inside it as an exception
        // pointer and has to be rethrown to be examined.
        std::rethrow_exception(failure->Inner());
    } catch (const LiveOpsRequestException& inner) {
        EXPECT_EQ(inner.GetKind(), Kind::Transport) << "the last failure inside";
    } catch (...) {
        ADD_FAILURE() << "no transport failure inside";
    }
    EXPECT_EQ(backend->Requests(LiveOpsOperation::Authenticate), 6);

    const auto& waits = client.RetryDelaysMs();
    ASSERT_EQ(waits.size(), 5u);
    EXPECT_EQ(waits[0], 500) << "the first retry waits the proposal";
    // Each wait lies between a doubling floor and three times the wait before it. For n = 1 that
    // is 1000 up to but not including 1500; for n = 2 it is at least 2000 and below three times
    // waits[1].
    for (std::size_t n = 1; n < waits.size(); ++n) {
        EXPECT_GE(waits[n], 500 << n) << n;
        EXPECT_LT(waits[n], 3 * waits[n - 1]) << n;
    }

    // Five failures and then an answer: the sixth attempt succeeds.
    backend->PlanFaults(LiveOpsOperation::Authenticate, std::vector<LiveOpsFault>(5, transport));
    auto retried = client.AuthenticateAsync("player", {});
    TickSeconds(60);
    ASSERT_TRUE(retried.IsCompletedSuccessfully());
    // The count runs on from the first login: 6 requests there and 6 here.
    EXPECT_EQ(backend->Requests(LiveOpsOperation::Authenticate), 12);
}

TEST_F(LocalLiveOpsClientTest, ErrorAnswersAndCancellationsFailAtOnceWithTheirKind) {
    struct Case {
        LiveOpsFault fault;
        Kind kind;
        int http;
    };
    // The cancelled row expects status 0, since no HTTP answer came with it.
    for (const Case& c : {Case{LiveOpsFault{LiveOpsFault::Kind::ErrorResponse, 500, 13, "Internal error"}, Kind::ErrorResponse, 500},
                          Case{LiveOpsFault{LiveOpsFault::Kind::ErrorResponse, 401, 16, "Unauthenticated"}, Kind::ErrorResponse, 401},
                          Case{LiveOpsFault{LiveOpsFault::Kind::Cancel}, Kind::Canceled, 0}}) {
        // Requests add up over the cases, so each case compares with the count at its own start.
        const int before = backend->Requests(LiveOpsOperation::Refresh);
        backend->PlanFaults(LiveOpsOperation::Refresh, {c.fault});
        auto refresh = client.SessionRefreshAsync(LiveOpsSession());
        TickSeconds(20);
        const auto failure = Failure(refresh);
        ASSERT_TRUE(failure) << c.http;
        EXPECT_EQ(failure->GetKind(), c.kind) << failure->what();
        EXPECT_EQ(failure->HttpStatusCode(), c.http);
        EXPECT_EQ(backend->Requests(LiveOpsOperation::Refresh), before + 1) << "not retried";
    }
    // Checked once after the loop: the list would hold an entry if one of the three cases had
    // waited for a retry.
    EXPECT_TRUE(client.RetryDelaysMs().empty());
}

TEST_F(LocalLiveOpsClientTest, SessionsRestoreFromTheirOwnTokensOnlyAndRequestsNeedAValidOne) {
    auto login = client.AuthenticateAsync("player", {});
    Tick(2);
    ASSERT_TRUE(login.IsCompletedSuccessfully());
    const LiveOpsSession session = login.Result();
    EXPECT_EQ(client.RestoreSession(session.AuthToken(), session.RefreshToken()), session);
    EXPECT_EQ(backend->TotalRequests(), 1) << "restoring makes no request";
    // Both tokens are genuine but swapped, so each must be accepted in its own role only.
    EXPECT_FALSE(client.RestoreSession(session.RefreshToken(), session.AuthToken()));
    EXPECT_FALSE(client.RestoreSession(session.AuthToken() + "x", session.RefreshToken()));
    EXPECT_FALSE(client.RestoreSession("", ""));

    auto flags = client.GetFlagsAsync(session);
    // Identity and expiry are those of the real session; just the token is made up, so the refusal
    // has to come from the token.
    auto forged = client.GetFlagsAsync(LiveOpsSession("plb1.00.00", "", "player", session.ExpiresAt()));
    Tick(2);
    EXPECT_TRUE(flags.IsCompletedSuccessfully());
    ASSERT_TRUE(forged.IsFaulted());
    EXPECT_THROW(forged.Result(), LiveOpsRequestException);

    // A refresh ends the old session.
    auto refresh = client.SessionRefreshAsync(session);
    Tick(2);
    ASSERT_TRUE(refresh.IsCompletedSuccessfully());
    // The local session is a copy taken before the refresh and still carries the old token, while
    // the task's result carries the new one.
    auto stale = client.GetFlagsAsync(session);
    auto fresh = client.GetFlagsAsync(refresh.Result());
    Tick(2);
    EXPECT_TRUE(stale.IsFaulted());
    EXPECT_TRUE(fresh.IsCompletedSuccessfully());
}

}  // namespace parlor::liveopsclienttest
