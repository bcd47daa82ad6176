/*
 * Feeds ad funnel steps and revenue payments to the reporter and inspects the analytics records
 * that come out. A recording service collects the output, and the reporter reads time from a field
 * that the tests move by hand, so durations are exact. Missing or unfit values are expected to
 * become fixed fallbacks and not to drop the record.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Ads/AdAnalyticsReporter.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor {
namespace {

// Has the form of a GUID, so it reaches the records unchanged; ids of another form are replaced.
constexpr const char* AdAnalyticsReporterTestImpression = "0f8fad5b-d9cb-469f-a165-70867728950e";

class AdAnalyticsReporterTest : public ::testing::Test {
protected:
    // Sends one funnel step. The defaults describe a normal show, so a test names only what
    // differs.
    void Step(AdFunnelPhase phase, std::string impression = AdAnalyticsReporterTestImpression, std::string placement = "WinScreenIncreaseReward",
              std::optional<AdFailureReason> reason = std::nullopt) {
        reporter.OnFunnel({std::move(impression), phase, std::move(placement), reason});
    }
    std::vector<nlohmann::json> Interactions() const {
        std::vector<nlohmann::json> records;
        for (const auto& e : analytics.Typed("AdInteracted")) records.push_back(e.record);
        return records;
    }

    ::parlor::test::RecordingAnalyticsService analytics;
    // Must be declared before the reporter, whose clock lambda reads it on each call. Changing it
    // between steps is how a test lets time pass.
    std::chrono::system_clock::time_point now{std::chrono::hours(1000)};
    AdAnalyticsReporter reporter{&analytics, nullptr, [this] { return now; }};
};

TEST_F(AdAnalyticsReporterTest, ShowsAreCountedAndTimedFromTheirDisplay) {
    Step(AdFunnelPhase::Requested);
    Step(AdFunnelPhase::Displayed);
    now += std::chrono::milliseconds(1500);
    Step(AdFunnelPhase::Completed);
    Step(AdFunnelPhase::Displayed, "second");
    // Moves the clock back to before the display of "second". The raw difference would be -10 s,
    // and the record has to say 0.
    now -= std::chrono::seconds(10);
    Step(AdFunnelPhase::Dismissed, "second");
    Step(AdFunnelPhase::Completed, "never-displayed");
    const auto records = Interactions();
    ASSERT_EQ(records.size(), 6u);
    // Only the two display steps are checked for a count, 1 and then 2; the request before them
    // carries none.
    EXPECT_FALSE(records[0].contains("session_ad_count"));
    EXPECT_EQ(records[1]["session_ad_count"], 1);
    EXPECT_EQ(records[2]["duration_ms"], 1500);
    EXPECT_EQ(records[3]["session_ad_count"], 2);
    EXPECT_EQ(records[4]["duration_ms"], 0) << "a clock that went back gives no negative duration";
    // The field is left out here instead of being 0, so an unknown duration can be told apart from
    // a very short one.
    EXPECT_FALSE(records[5].contains("duration_ms")) << "no display, no duration";
    EXPECT_EQ(records[1]["impression_id"], AdAnalyticsReporterTestImpression);
    EXPECT_EQ(records[3]["impression_id"], "00000000-0000-0000-0000-000000000000") << "not a GUID";
}

TEST_F(AdAnalyticsReporterTest, AFailureCarriesItsReasonAndAnEmptyPlacementIsUnknown) {
    // An empty placement together with a failure reason covers both the fallback text and the
    // lower-case wire name of the enum value.
    Step(AdFunnelPhase::Failed, AdAnalyticsReporterTestImpression, "", AdFailureReason::NoFill);
    const auto records = Interactions();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["placement"], "unknown");
    EXPECT_EQ(records[0]["failure_reason"], "no_fill");
    EXPECT_EQ(records[0]["action"], "failed");
}

TEST_F(AdAnalyticsReporterTest, ARevenuePaymentIsRecordedAndSentAsAnImpression) {
    struct Case {
        std::string precision;
        std::string wire;
    };
    // Four known precisions pass through unchanged. An empty or unrecognised one becomes
    // "undisclosed", so the wire holds only those four values.
    const std::vector<Case> cases{{"exact", "exact"}, {"publisher_defined", "publisher_defined"}, {"estimated", "estimated"},
                                  {"undisclosed", "undisclosed"}, {"", "undisclosed"}, {"odd", "undisclosed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.precision);
        // Without clearing, the records of earlier passes would pile up and the size checks of 1
        // would fail from the second pass on.
        analytics.Clear();
        reporter.OnRevenue(std::string(AdAnalyticsReporterTestImpression), AdInfo{"unit-1", "", 0.25, "", c.precision, ""});
        const auto records = analytics.Typed("AdRevenueReceived");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].record["precision"], c.wire);
        EXPECT_EQ(records[0].record["network_name"], "unknown");
        EXPECT_EQ(records[0].record["currency"], "USD");
        EXPECT_EQ(records[0].record["impression_id"], AdAnalyticsReporterTestImpression);
        // One payment has two outputs, the game's own record and an ad impression; both must apply
        // the same "unknown" fallback for the empty network name.
        ASSERT_EQ(analytics.adImpressions.size(), 1u);
        EXPECT_EQ(analytics.adImpressions[0].adSource, "unknown");
        EXPECT_EQ(analytics.adImpressions[0].adFormat, "rewarded");
        EXPECT_EQ(analytics.adImpressions[0].adUnitName, "unit-1");
        EXPECT_DOUBLE_EQ(analytics.adImpressions[0].value, 0.25);
    }
    analytics.Clear();
    // Revenue may come without any impression. It is still recorded, with the same replacement id
    // as a malformed one.
    reporter.OnRevenue(std::nullopt, AdInfo{"unit-1", "Net", 0.1, "", "exact", ""});
    EXPECT_EQ(analytics.Typed("AdRevenueReceived").at(0).record["impression_id"], "00000000-0000-0000-0000-000000000000");
}

}  // namespace
}  // namespace parlor
