#include "Services/AnalyticsService/Wrappers/SatoriAnalyticsWrapper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/AnalyticsService/Wrappers/AdjustAnalyticsWrapper.h"
#include "Services/AnalyticsService/Wrappers/LoggerAnalyticsWrapper.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/Satori/SatoriEvent.h"
#include "engine/core/Console.h"
#include "support/SatoriServiceFixture.h"

namespace parlor::analyticsprovideradapterstest {

// A record, or a metadata block, whose JSON is given; an empty text makes ToJson throw.
class AdapterTestRecord final : public IGeneratedDataSchema {
public:
    AdapterTestRecord(std::string name, std::string json) : _name(std::move(name)), _json(std::move(json)) {}
    std::string ToJson() const override {
        if (_json.empty()) throw std::runtime_error("level_number out of range");
        return _json;
    }
    std::string GetName() const override { return _name; }

private:
    std::string _name;
    std::string _json;
};

const AdapterTestRecord AdapterTestMetadata{"SharedAnalyticsMetadata", R"({"app_version":"1.2.0","event_id":"e-1","session_number":3})"};

class AnalyticsProviderAdaptersTest : public ::parlor::test::SatoriServiceTestBase {
protected:
    // The adapter started on a connected live-ops service.
    SatoriAnalyticsWrapper& ConnectedWrapper() {
        Connect();
        crash = &Service<CrashlyticsService>();
        wrapper.Init();
        return wrapper;
    }
    std::vector<SatoriEvent> Received() {
        TickSeconds(1);
        return Backend().ReceivedEvents();
    }
    std::vector<std::string> ReportTitles() const {
        std::vector<std::string> titles;
        for (const auto& report : crash->Reports()) titles.push_back(report.Title);
        return titles;
    }

    CrashlyticsService* crash = nullptr;
    SatoriAnalyticsWrapper wrapper;
};

TEST_F(AnalyticsProviderAdaptersTest, ATypedRecordBecomesOneLiveOpsEventWithItsJsonTheDeviceTimeAndTheFlatMetadata) {
    ConnectedWrapper();
    const auto before = std::chrono::system_clock::now();
    wrapper.TrackEvent(AdapterTestRecord("LevelStarted", R"({"level_number":4,"schema_version":2})"), AdapterTestMetadata);
    const auto after = std::chrono::system_clock::now();
    const auto received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Name, "LevelStarted");
    EXPECT_EQ(received[0].Value, R"({"level_number":4,"schema_version":2})");
    EXPECT_EQ(received[0].Metadata,
              (std::map<std::string, std::string>{{"app_version", "1.2.0"}, {"event_id", "e-1"}, {"session_number", "3"}}));
    // The device's clock, not the game clock the fixture sets.
    EXPECT_GE(received[0].Timestamp, before - std::chrono::seconds(1));
    EXPECT_LE(received[0].Timestamp, after + std::chrono::seconds(1));
    EXPECT_TRUE(crash->Reports().empty());
}

TEST_F(AnalyticsProviderAdaptersTest, ARecordOrMetadataThatFailsIsReportedOnceAndNotQueued) {
    struct Case {
        const char* name;
        std::string recordJson;
        std::string metadataJson;
        const char* title;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"record", "", AdapterTestMetadata.ToJson(), SatoriAnalyticsWrapper::EventValidationFailedTitle,
         "Tracking event (LevelStarted) does not follow schema: level_number out of range"},
        {"metadata", R"({"level_number":4})", "", SatoriAnalyticsWrapper::MetadataValidationFailedTitle,
         "Metadata does not follow schema: level_number out of range"},
    };
    ConnectedWrapper();
    std::size_t reports = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wrapper.TrackEvent(AdapterTestRecord("LevelStarted", c.recordJson), AdapterTestRecord("SharedAnalyticsMetadata", c.metadataJson));
        EXPECT_TRUE(Received().empty());
        const auto all = crash->Reports();
        ASSERT_EQ(all.size(), ++reports);
        EXPECT_EQ(all.back().Title, c.title);
        EXPECT_EQ(all.back().Text.rfind(c.text, 0), 0u) << all.back().Text;
    }
}

TEST_F(AnalyticsProviderAdaptersTest, AFailingRecordStillReachesTheAdaptersAfterTheLiveOpsOne) {
    Connect();
    crash = &Service<CrashlyticsService>();
    auto& analytics = Service<AnalyticsService>();
    auto logger = std::make_unique<LoggerAnalyticsWrapper>();
    analytics.InsertWrapper(0, std::make_unique<SatoriAnalyticsWrapper>());
    analytics.InsertWrapper(1, std::make_unique<AdjustAnalyticsWrapper>());
    analytics.InsertWrapper(2, std::move(logger));
    engine::ConsoleCapture console;
    analytics.SetAttributionAuthorization(true);
    analytics.TrackEvent(AdapterTestRecord("LevelStarted", ""));
    analytics.TrackEvent(AdapterTestRecord("LevelEnded", R"({"schema_version":1})"));
    Tick(2);
    EXPECT_EQ(ReportTitles(), std::vector<std::string>{SatoriAnalyticsWrapper::EventValidationFailedTitle})
        << "the live-ops adapter reports the record, the facade has nothing to report";
    // The logger, after it in the list, saw the failing record too.
    int loggerLines = 0;
    for (const auto& line : console.Lines())
        loggerLines += line.text.rfind(std::string(LoggerAnalyticsWrapper::Tag) + "Tracking event (LevelStarted) does not follow schema: ", 0) == 0;
    EXPECT_EQ(loggerLines, 1);
    const auto received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Name, "LevelEnded");
    EXPECT_FALSE(received[0].Metadata.at("event_id").empty()) << "the facade's metadata, flattened";
}

TEST_F(AnalyticsProviderAdaptersTest, TheLoggerWritesOneErrorLinePerFailureAndNothingForAGoodRecord) {
    struct Case {
        const char* name;
        std::string recordJson;
        std::string metadataJson;
        std::string line;  // empty: nothing written
    };
    const std::vector<Case> cases = {
        {"good", R"({"a":1})", AdapterTestMetadata.ToJson(), ""},
        {"record", "", AdapterTestMetadata.ToJson(), "[Analytics:Logger] Tracking event (Rec) does not follow schema: level_number out of range\n"},
        {"metadata", R"({"a":1})", "", "[Analytics:Logger] Metadata does not follow schema: level_number out of range\n"},
    };
    LoggerAnalyticsWrapper logger;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ConsoleCapture console;
        logger.TrackEvent(AdapterTestRecord("Rec", c.recordJson), AdapterTestRecord("Meta", c.metadataJson));
        if (c.line.empty()) {
            EXPECT_TRUE(console.Lines().empty());
            continue;
        }
        ASSERT_EQ(console.Lines().size(), 1u);
        EXPECT_EQ(console.Lines()[0].text.rfind(c.line, 0), 0u) << console.Lines()[0].text;
        EXPECT_EQ(console.Lines()[0].type, engine::LogType::Error);
    }
    EXPECT_EQ(LoggerAnalyticsWrapper::FormatMetadata({{"a", "1"}, {"b", "x"}}), "{\n  a : 1,\n  b : x\n}");
    EXPECT_EQ(LoggerAnalyticsWrapper::FormatFields(nlohmann::json{{"level", 3}, {"name", "a"}}), "level=3, name=a");
    EXPECT_EQ(LoggerAnalyticsWrapper::FormatFields(nlohmann::json::object()), "");
}

}  // namespace parlor::analyticsprovideradapterstest
