#include "Services/AdjustService/AdjustService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Services/GlimmerandContextService/GlimmerandContextService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "engine/storage/MemoryPreferences.h"
#include "support/GlobalContextFixture.h"
#include "support/RecordingAnalyticsService.h"
#include "support/TestFolder.h"

namespace parlor::adjustservicetest {

// The raw pointers stay null until BootWith has run, so each test calls it before touching them.
class AdjustServiceBootTest : public ::parlor::test::GlobalContextTest {
protected:
    void BootWith(std::optional<AttributionFixture> fixture = std::nullopt) {
        AddService<PrefsStorageService>(prefs);
        analytics = &AddService<::parlor::test::RecordingAnalyticsService>();
        AddService<GlimmerandContextService>();
        adjust = &AddService<AdjustService>();
        Boot();
        // The SDK gets its fixture after Boot and before the test calls Setup, so the scripted
        // install is in place when the SDK starts.
        if (fixture) adjust->Sdk().SetFixture(*fixture);
    }
    size_t Reports(const char* name) const { return analytics->Custom(name).size(); }

    // Held here as well as by the storage service, so a test can read directly what was stored.
    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
    ::parlor::test::RecordingAnalyticsService* analytics = nullptr;
    AdjustService* adjust = nullptr;
};

TEST_F(AdjustServiceBootTest, TheFixturesLinkAndAttributionComeAfterItsFramesFromAWorkerAndReachTheContextOnTheMainThread) {
    AttributionFixture fixture;
    fixture.DeferredDeepLink = "https://s.example/?store_variant_id=b2&entry_game=tile&creative_id=77";
    // A fixture has an attribution by default; replacing it with an empty one leaves Network as
    // the only value this test sets.
    fixture.Attribution = AttributionData{};
    fixture.Attribution->Network = "Network A";
    fixture.DelayFrames = 3;
    fixture.FromWorkerThread = true;
    BootWith(fixture);
    adjust->Setup();
    ASSERT_TRUE(adjust->IsStarted());
    const auto& started = *adjust->Sdk().StartedWith();
    EXPECT_EQ(started.Env, AttributionSdk::Environment::Production);
    EXPECT_EQ(started.Level, AttributionSdk::LogLevel::Error);
    // The three delay frames have passed, but a worker thread produced the answers, so they still
    // sit in the main thread's queue. The fourth tick delivers them.
    Tick(3);
    EXPECT_EQ(Reports(GlimmerandContextService::EventStoreVariantDetected), 0u) << "the worker's answers wait for the queue";
    Tick();
    const auto variants = analytics->Custom(GlimmerandContextService::EventStoreVariantDetected);
    ASSERT_EQ(variants.size(), 2u) << "the link's, then the attribution's fallback";
    EXPECT_EQ(variants[0].fields["store_variant_id"], "b2");
    EXPECT_EQ(variants[0].fields["store_variant_source"], "adjust_ddl");
    EXPECT_EQ(variants[0].fields["source_data"], "");
    EXPECT_EQ(variants[1].fields["store_variant_source"], "unknown");
    ASSERT_EQ(Reports(GlimmerandContextService::EventAttributionReceived), 1u);
    EXPECT_EQ(analytics->Custom(GlimmerandContextService::EventAttributionReceived)[0].fields["network"], "Network A");
    // Ten more frames must add nothing: the total stays at two variant events plus one attribution
    // event.
    Tick(10);
    EXPECT_EQ(analytics->custom.size(), 3u) << "the SDK answers its install once";
}

TEST_F(AdjustServiceBootTest, TheDeviceIdComesOnceTheSdkHasStartedAndAHungSdkNeverAnswers) {
    BootWith();
    // Asked for before Setup, the id is neither refused nor answered empty; the request stays
    // pending and completes after the start.
    auto early = adjust->GetAdidAsync();
    Tick(5);
    EXPECT_FALSE(early.IsCompleted()) << "not before the start";
    adjust->Setup();
    ASSERT_TRUE(TickUntil([&] { return early.IsCompleted(); }, 5));
    // The answer is the same id that was saved in the preferences, not a second one made for the
    // caller.
    EXPECT_EQ(early.Result(), prefs->GetString(AdjustService::AdidKey, ""));
    EXPECT_EQ(early.Result().size(), 32u);
    auto google = adjust->GetGoogleAdIdAsync();
    ASSERT_TRUE(TickUntil([&] { return google.IsCompleted(); }, 5));
    EXPECT_EQ(google.Result(), "") << "no advertising id in the stand-in's default fixture";
    // Read with no tick in between, so these two are expected to be complete as soon as they are
    // returned.
    EXPECT_EQ(adjust->GetIdfvAsync().Result(), "");
    EXPECT_EQ(adjust->GetIdfaAsync().Result(), "");

    // From here on the SDK gives no ids, and a request stays open even after 60 frames, so a
    // caller that must go on needs a time limit of its own.
    adjust->Sdk().SetAnswersIds(false);
    auto hung = adjust->GetAdidAsync();
    Tick(60);
    EXPECT_FALSE(hung.IsCompleted());
}

TEST(AttributionFixtureTest, AFileIsReadWholeAndOneThatIsNoFixtureOrMissingIsRefusedByName) {
    const auto folder = ::parlor::test::FreshTestFolder("adjust-fixture");
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before it is read below.
    std::ofstream(folder / "install.json") << R"({"attribution": {"network": "Fixture Net"}, "delay_frames": 1})";
    std::ofstream(folder / "bad.json") << "[not json";
    EXPECT_EQ(*AttributionFixture::ReadFile(folder / "install.json").Attribution->Network, "Fixture Net");
    for (const char* name : {"bad.json", "none.json"}) {
        try {
            AttributionFixture::ReadFile(folder / name);
            // Reached only when the read did not throw; without it, a file wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << name << " was read";
        } catch (const std::invalid_argument& e) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix: the message must open with the bare file name, not the folder's path.
            EXPECT_EQ(std::string(e.what()).rfind(std::string(name) + ": ", 0), 0u) << e.what();
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(AttributionFixtureTest, ReadsEveryMemberAndRefusesWhatIsNotAFixture) {
    const auto full = AttributionFixture::FromJson(
        R"({"deferred_deep_link": "app://x?store_variant_id=q", "delay_frames": 7, "from_worker_thread": true,
            "google_ad_id": "g-1", "attribution": {"tracker_token": "t", "tracker_name": "n", "network": "w",
            "campaign": "c", "adgroup": "a", "creative": "r", "click_label": "l", "fb_install_referrer": "f"}})");
    EXPECT_EQ(*full.DeferredDeepLink, "app://x?store_variant_id=q");
    EXPECT_EQ(full.DelayFrames, 7);
    EXPECT_TRUE(full.FromWorkerThread);
    EXPECT_EQ(*full.GoogleAdId, "g-1");
    const AttributionData& a = *full.Attribution;
    // Each member has its own letter, so two members swapped in the reader would show up in the
    // comparison.
    EXPECT_EQ(std::vector<std::string>({*a.TrackerToken, *a.TrackerName, *a.Network, *a.Campaign, *a.Adgroup, *a.Creative,
                                        *a.ClickLabel, *a.FbInstallReferrer}),
              std::vector<std::string>({"t", "n", "w", "c", "a", "r", "l", "f"}));
    // An explicit null removes the attribution, while leaving the key out keeps the default one.
    EXPECT_FALSE(AttributionFixture::FromJson(R"({"attribution": null})").Attribution.has_value());
    EXPECT_TRUE(AttributionFixture::FromJson("{}").Attribution.has_value()) << "an organic install by default";

    // The list mixes text that is no JSON, a root that is no object, wrong member types and delays
    // out of range. 999999 is a plain integer, so its refusal shows an upper limit on the delay,
    // somewhere above the 7 accepted earlier.
    for (const char* bad : {"", "[]", "{", R"({"delay_frames": -1})", R"({"delay_frames": 1e9})", R"({"delay_frames": 999999})",
                            R"({"from_worker_thread": 1})", R"({"attribution": []})", R"({"attribution": {"network": 5}})",
                            R"({"deferred_deep_link": {}})"})
        EXPECT_THROW(AttributionFixture::FromJson(bad), std::invalid_argument) << bad;
}

}  // namespace parlor::adjustservicetest
