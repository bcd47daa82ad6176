/*
 * Checks the adapter that feeds the app-analytics SDK. Ordinary reports become named events with
 * parameters in a set order, and those made too early wait in a bounded queue until the SDK is
 * ready. Typed records take another path and become breadcrumbs of the crash service. The fixture
 * starts with the SDK not ready; a test calls MakeReady when it wants events to flow, then reads
 * them back from the SDK's outbox.
 */
#include "Services/AnalyticsService/Wrappers/FirebaseAnalyticsWrapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/storage/SqliteQueue.h"
#include "support/FixedJsonRecord.h"
#include "support/GlobalContextFixture.h"

namespace parlor::firebaseanalyticswrappertest {

using Flow = IAnalyticsService::ResourceFlow;
using Status = IAnalyticsService::ProgressionStatus;

using FirebaseWrapperTestRecord = ::parlor::test::FixedJsonRecord;

// Registers the storage, crash and analytics SDK services before the boot and initialises the
// adapter after it. Readiness is left to each test, so that the time before it can be tested too.
class FirebaseAnalyticsWrapperTest : public ::parlor::test::GlobalContextTest {
protected:
    FirebaseAnalyticsWrapperTest() {
        // Preferences in memory keep a run from leaving anything behind for the next.
        AddService<PrefsStorageService>(std::make_shared<engine::MemoryPreferences>());
        crash = &AddService<CrashlyticsService>();
        firebase = &AddService<FirebaseService>();
        Boot();
        wrapper.Init();
    }
    void MakeReady() {
        firebase->Setup();
        // Gives up after a bounded wait. The failed ASSERT returns from this helper only, so the
        // calling test goes on.
        ASSERT_TRUE(TickUntil([&] { return firebase->IsReady(); }, 10));
    }
    // Each event the SDK logged, as "name params-json", oldest first.
    std::vector<std::string> Logged() {
        std::vector<std::string> events;
        // Peek leaves the rows in place, so Logged can be called again and again. It reads 1000
        // rows at most, and a test that logs more would see a cut list.
        for (const auto& row : firebase->Sdk().Outbox().Peek(1000)) events.push_back(row.Name + " " + row.Value);
        return events;
    }

    CrashlyticsService* crash = nullptr;
    FirebaseService* firebase = nullptr;
    FirebaseAnalyticsWrapper wrapper;
};

TEST_F(FirebaseAnalyticsWrapperTest, EachReportBecomesOneNamedEventWithItsParametersInOrder) {
    struct Case {
        const char* name;
        std::function<void(FirebaseAnalyticsWrapper&)> report;
        // Compared as text, so the order of the parameters and the form of numbers count as well.
        std::string logged;
    };
    // Booleans become 1 and 0, nulls are left out, a list is sent as its JSON text, and a value or
    // score of 0 is dropped. A level name joins its parts with slashes and drops empty parts at
    // the end, but keeps the gap of an empty middle one: "a", "" and "c" give "a//c". The extra
    // fields of a progression report are not sent.
    const std::vector<Case> cases = {
        {"custom, value 0 left out, fields by type", [](FirebaseAnalyticsWrapper& w) {
             // nlohmann::json sorts object keys, and the letter prefixes make that order visible
             // in the expected text.
             nlohmann::json fields = {{"b_on", true}, {"c_off", false}, {"d_none", nullptr}, {"e_text", "x"}, {"f_int", 7},
                                      {"g_float", 0.5}, {"h_list", {1, 2}}};
             w.TrackCustomEvent("menu_opened", 0.0f, fields);
         },
         R"(menu_opened {"b_on":1,"c_off":0,"e_text":"x","f_int":7,"g_float":0.5,"h_list":"[1,2]"})"},
        {"custom with a value and no fields", [](FirebaseAnalyticsWrapper& w) {
             nlohmann::json fields;
             w.TrackCustomEvent("shop_opened", 2.5f, fields);
         },
         R"(shop_opened {"value":2.5})"},
        {"earn", [](FirebaseAnalyticsWrapper& w) {
             nlohmann::json fields = {{"source", "win"}};
             w.TrackResourceEvent(Flow::Source, "coins", 40, "reward", "level_win", fields);
         },
         R"(earn_virtual_currency {"virtual_currency_name":"coins","value":40.0,"item_name":"level_win","item_category":"reward","source":"win"})"},
        {"spend without item names", [](FirebaseAnalyticsWrapper& w) {
             nlohmann::json fields = nlohmann::json::object();
             w.TrackResourceEvent(Flow::Sink, "coins", 10, "", "", fields);
         },
         R"(spend_virtual_currency {"virtual_currency_name":"coins","value":10.0})"},
        {"level start: no success, no score of 0, no fields", [](FirebaseAnalyticsWrapper& w) {
             nlohmann::json fields = {{"level", 3}};
             w.TrackProgressionEvent(Status::Start, "a", "", "c", 0, 5, fields);
         },
         R"(level_start {"level_name":"a//c","hearts_remaining":5})"},
        {"level end, won", [](FirebaseAnalyticsWrapper& w) {
             nlohmann::json fields;
             w.TrackProgressionEvent(Status::Complete, "LiquidSort", "7", "", 120, 4, fields);
         },
         R"(level_end {"level_name":"LiquidSort/7","hearts_remaining":4,"success":1,"score":120})"},
        {"level end, lost", [](FirebaseAnalyticsWrapper& w) {
             nlohmann::json fields;
             w.TrackProgressionEvent(Status::Fail, "LiquidSort", "", "", 0, 3, fields);
         },
         R"(level_end {"level_name":"LiquidSort","hearts_remaining":3,"success":0})"},
        {"ad impression", [](FirebaseAnalyticsWrapper& w) { w.TrackAdImpression("Max", "Net", "rewarded", "unit-1", "USD", 0.25); },
         R"(ad_impression {"ad_platform":"Max","ad_source":"Net","ad_format":"rewarded","ad_unit_name":"unit-1","currency":"USD","value":0.25})"},
    };
    MakeReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outbox already holds the SDK's own "login" event, so each case is measured from the
        // current size.
        const std::size_t before = Logged().size();
        c.report(wrapper);
        const auto logged = Logged();
        ASSERT_EQ(logged.size(), before + 1);
        EXPECT_EQ(logged.back(), c.logged);
    }
    EXPECT_EQ(FirebaseAnalyticsWrapper::JoinProgression("a", "b", ""), "a/b");
    // Leading empty parts keep their separators, hence two slashes before "c".
    EXPECT_EQ(FirebaseAnalyticsWrapper::JoinProgression("", "", "c"), "//c");
}

TEST_F(FirebaseAnalyticsWrapperTest, EventsBeforeTheSdkIsReadyWaitBoundedAndGoOutInOrderOnceItIs) {
    nlohmann::json fields;
    // Two more than fit: e0 and e1 give way to newer events, and e2 becomes the oldest one
    // waiting.
    for (std::size_t n = 0; n < FirebaseAnalyticsWrapper::MaxWaiting + 2; ++n) wrapper.TrackCustomEvent("e" + std::to_string(n), 0.0f, fields);
    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(wrapper.Waiting(), FirebaseAnalyticsWrapper::MaxWaiting);
    EXPECT_EQ(wrapper.DroppedBeforeReady(), 2u) << "the oldest fell out";
    MakeReady();
    wrapper.TrackCustomEvent("after", 0.0f, fields);
    const auto logged = Logged();
    // The sum is the "login" event, MaxWaiting events from the queue and "after".
    ASSERT_EQ(logged.size(), FirebaseAnalyticsWrapper::MaxWaiting + 2);
    EXPECT_EQ(logged.front(), "login {}") << "the SDK's own first";
    EXPECT_EQ(logged[1], "e2 {}");
    // Numbering starts at 0, so the last event made before readiness is number MaxWaiting + 1.
    EXPECT_EQ(logged[logged.size() - 2], "e" + std::to_string(FirebaseAnalyticsWrapper::MaxWaiting + 1) + " {}");
    EXPECT_EQ(logged.back(), "after {}");
    EXPECT_EQ(wrapper.Waiting(), 0u);
    EXPECT_TRUE(console.Contains("2 events made before the SDK was ready were dropped"));
    // Its back end takes the outbox in the same order.
    firebase->Drain();
    EXPECT_EQ(firebase->Sdk().Outbox().Count(), 0u);
    // The list in logged is a copy, so it can still be compared once the outbox is empty.
    ASSERT_EQ(firebase->Received().size(), logged.size());
    EXPECT_EQ(firebase->Received()[1].Name, "e2");
}

TEST_F(FirebaseAnalyticsWrapperTest, ATypedRecordIsABreadcrumbOfItsNameAndJsonAndTheIdentityRecordsLeavesItsIdsOut) {
    const FirebaseWrapperTestRecord metadata("SharedAnalyticsMetadata", "{}");
    wrapper.TrackEvent(FirebaseWrapperTestRecord("LevelStarted", R"({"level_number":4})"), metadata);
    // Empty text stands for a record that could not be serialised.
    wrapper.TrackEvent(FirebaseWrapperTestRecord("Broken", ""), metadata);
    // Of the five fields, the three ids of the user, the device and the player must go, while the
    // schema version and the session stay.
    wrapper.TrackEvent(FirebaseWrapperTestRecord(FirebaseAnalyticsWrapper::IdentityRecordName,
                                                 R"({"ga_custom_user_id":"ga-1","idfv":"v-3","satori_player_id":"p-9","schema_version":1,"session_id":"s-2"})"),
                       metadata);
    EXPECT_TRUE(Logged().empty()) << "nothing of a record goes to the app-analytics SDK";
    // The records were made before this point, so their breadcrumbs must also survive the wait.
    MakeReady();
    std::vector<std::string> records;
    // The crash service may hold other breadcrumbs, so lines are picked by the names of the three
    // records.
    for (const auto& line : crash->Breadcrumbs())
        if (line.rfind("LevelStarted", 0) == 0 || line.rfind("Broken", 0) == 0 || line.rfind("UserIdentified", 0) == 0) records.push_back(line);
    ASSERT_EQ(records.size(), 2u) << "a record that does not serialise leaves no breadcrumb";
    EXPECT_EQ(records[0], R"(LevelStarted {"level_number":4})");
    EXPECT_EQ(records[1], R"(UserIdentified {"schema_version":1,"session_id":"s-2"})");
    EXPECT_TRUE(crash->CustomKeys().empty() || !crash->CustomKeys().contains("satori_player_id"));
}

}  // namespace parlor::firebaseanalyticswrappertest
