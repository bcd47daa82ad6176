/*
 * Checks that the built-in defaults of SatoriConfig, its JSON overrides and the shipped asset
 * agree. Each test turns the config into a JSON object and compares it whole, so a change to a
 * field that should have stayed put fails as well.
 */
#include "Services/Satori/SatoriConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "Game/Modules/Main/StartGameConfig.h"
#include "support/TestPaths.h"

namespace parlor::satoriconfigtest {

using nlohmann::json;

// A field added to the config has to be added here and to the defaults below, or these comparisons
// will not notice it.
json SatoriConfigFields(const SatoriConfig& c) {
    return {{"Timeout", c.Timeout},
            {"SessionAutoRefreshSecs", c.SessionAutoRefreshSecs},
            {"RetryBaseDelayMs", c.RetryBaseDelayMs},
            {"RetryMaxCount", c.RetryMaxCount},
            {"EventQueueBatchSize", c.EventQueueBatchSize},
            {"EventQueueMaxSize", c.EventQueueMaxSize},
            {"EventQueuePersistThrottleMs", c.EventQueuePersistThrottleMs}};
}

const json SatoriConfigDefaults{{"Timeout", 10},           {"SessionAutoRefreshSecs", 300}, {"RetryBaseDelayMs", 500},
                                {"RetryMaxCount", 5},      {"EventQueueBatchSize", 10},     {"EventQueueMaxSize", 200},
                                {"EventQueuePersistThrottleMs", 2000}};

TEST(SatoriConfigTest, AnOverrideChangesTheFieldsItNamesAndNothingElse) {
    SatoriConfig config;
    EXPECT_EQ(SatoriConfigFields(config), SatoriConfigDefaults);
    EXPECT_EQ(SatoriConfig::SessionInactivityThresholdSec, 1800);

    // Only the second key may count. The $id is no setting, and the lower-case key would leave 1
    // instead of 60 if names were matched without regard to case.
    config.ApplyOverrides(json{{"$id", "7c2e9a4b1d3f4e6a8b5c0d1e2f3a4b5c"}, {"SessionAutoRefreshSecs", 60}, {"sessionautorefreshsecs", 1}});
    json expected = SatoriConfigDefaults;
    expected["SessionAutoRefreshSecs"] = 60;
    EXPECT_EQ(SatoriConfigFields(config), expected);

    // A value that is no integer fails the element and leaves every field as it was.
    EXPECT_ANY_THROW(config.ApplyOverrides(json{{"Timeout", 30}, {"RetryMaxCount", "many"}}));
    // Timeout is still 10 although its 30 was valid, so nothing is applied from a failing element;
    // the earlier 60 stays too.
    EXPECT_EQ(SatoriConfigFields(config), expected);
}

TEST(SatoriConfigTest, TheStartConfigNamesTheShippedAssetWithItsSevenFields) {
    // If a file cannot be opened, the parse below throws and the test fails.
    std::ifstream startIn(std::string(PARLOR_ASSETS_DIR) + "/Configs/StartGameConfig.json");
    std::ifstream satoriIn(std::string(PARLOR_ASSETS_DIR) + "/Configs/SatoriConfig.json");
    const json start = json::parse(startIn);
    const json asset = json::parse(satoriIn);
    EXPECT_EQ(start.at("SatoriConfig"), asset.at("$id")) << "the start config names the client's settings, not the zero id";
    SatoriConfig config;
    config.ReadJson(asset);
    // The asset repeats the built-in defaults, so changing a value in one place means changing it
    // in the other.
    EXPECT_EQ(SatoriConfigFields(config), SatoriConfigDefaults);
}

}  // namespace parlor::satoriconfigtest
