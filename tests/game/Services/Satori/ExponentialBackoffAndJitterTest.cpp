/*
 * Checks the wait chosen before each retry of a request. ProposedDelayMs gives a doubling proposal
 * for a retry's number, and JitterAlgo turns it into a wait using the history of earlier retries
 * and a random source. The tests use seeded generators for repeatable draws and capture the
 * console, because a failed draw is logged rather than thrown.
 */
#include "Services/Satori/ExponentialBackoffAndJitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "Utilities/SeededRandom.h"
#include "engine/core/Console.h"

namespace parlor::jittertest {

using Retry = ExponentialBackoffAndJitter::Retry;

TEST(ExponentialBackoffAndJitterTest, TheFirstRetryWaitsExactlyTheProposedDelay) {
    SeededRandom random(7);
    engine::ConsoleCapture console;
    // An empty history returns the proposal as it is, even 40000, which lies above the cap that
    // holds for later retries.
    for (int proposed : {0, 500, 12345, 40000}) EXPECT_EQ(ExponentialBackoffAndJitter::JitterAlgo({}, proposed, random), proposed);
    EXPECT_TRUE(console.Lines().empty());
}

TEST(ExponentialBackoffAndJitterTest, LaterRetriesDrawFromTheProposalToThreeTimesTheLastWaitAndNeverAbove20000) {
    struct Case {
        int proposed;
        int lastWaited;
    };
    engine::ConsoleCapture console;
    // The draw runs from the proposal up to three times the last wait: 1000 to 1500 in the first
    // case. For 8000 after 7000 the upper end is 21000, so the cap of 20000 comes into play.
    for (const Case c : {Case{1000, 500}, Case{2000, 1200}, Case{4000, 4000}, Case{8000, 7000}, Case{16000, 19000}, Case{19999, 20000}}) {
        SeededRandom random(42);
        // Only the newest entry counts. Using the older one, with half the wait, would give 3 *
        // 250 = 750 in the first case, below the proposal of 1000.
        const std::vector<Retry> history{{c.proposed / 2, c.lastWaited / 2}, {c.proposed / 2, c.lastWaited}};
        bool varied = false;
        // Waits here are positive, so -1 marks that no draw has been stored yet.
        int first = -1;
        for (int draw = 0; draw < 200; ++draw) {
            const int waited = ExponentialBackoffAndJitter::JitterAlgo(history, c.proposed, random);
            EXPECT_GE(waited, c.proposed) << c.proposed << " after " << c.lastWaited;
            EXPECT_LT(waited, 3 * c.lastWaited) << c.proposed << " after " << c.lastWaited;
            EXPECT_LE(waited, ExponentialBackoffAndJitter::MaxJitteredDelayMs) << c.proposed << " after " << c.lastWaited;
            if (first < 0) first = waited;
            varied = varied || waited != first;
        }
        // Where the range passes the cap, the draws can all end at 20000: after 19999 and 20000
        // nearly the whole range lies above it. Variation is therefore expected only of uncapped
        // ranges.
        if (3 * c.lastWaited <= ExponentialBackoffAndJitter::MaxJitteredDelayMs) {
            EXPECT_TRUE(varied) << "the draws are jittered: " << c.proposed << " after " << c.lastWaited;
        }
    }
    EXPECT_TRUE(console.Lines().empty());

    // Seeded: the same seed gives the same waits.
    SeededRandom a(3), b(3);
    const std::vector<Retry> history{{500, 500}};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ExponentialBackoffAndJitter::JitterAlgo(history, 1000, a), ExponentialBackoffAndJitter::JitterAlgo(history, 1000, b));
}

TEST(ExponentialBackoffAndJitterTest, ARangeTheDrawCannotTakeIsLoggedAndGivesTheProposal) {
    SeededRandom random(1);
    engine::ConsoleCapture console;
    EXPECT_EQ(ExponentialBackoffAndJitter::JitterAlgo({{500, 300}}, 1000, random), 1000) << "3 x 300 is below 1000";
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].type, engine::LogType::Error);
    EXPECT_EQ(console.Lines()[0].text.rfind("Exception calculating jitter: ", 0), 0u) << console.Lines()[0].text;
    EXPECT_GT(console.Lines()[0].text.size(), std::string("Exception calculating jitter: ").size()) << "with the failure's message";

    console.Clear();
    // Here 3 * 300 equals the proposal of 900, so the range is empty but not reversed, and nothing
    // is logged.
    EXPECT_EQ(ExponentialBackoffAndJitter::JitterAlgo({{300, 300}}, 900, random), 900) << "an empty range is its lower end";
    EXPECT_TRUE(console.Lines().empty());
}

TEST(ExponentialBackoffAndJitterTest, TheProposalDoublesFromTheBaseAndSaturates) {
    const ExponentialBackoffAndJitter policy(500, 5);
    EXPECT_EQ(policy.MaxRetries(), 5);
    const std::vector<int> expected{500, 1000, 2000, 4000, 8000};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(policy.ProposedDelayMs(n), expected[n]);
    // 500 doubled 40 times is far beyond an int, so the result stays at the largest int instead of
    // wrapping to a negative wait.
    EXPECT_EQ(policy.ProposedDelayMs(40), 2147483647);
}

}  // namespace parlor::jittertest
