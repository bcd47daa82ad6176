#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/ConfigAssetLoader.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetCatalog;
using engine::ConfigAssetLoader;

const fs::path LoaderFixtureRoot = fs::path(PARLOR_TEST_FIXTURES) / "assets";

struct Seen {
    std::string type;
    std::string file;
    nlohmann::json config;
};

class ConfigAssetLoaderTest : public ::testing::Test {
protected:
    ConfigAssetLoaderTest() {
        for (const char* type : {"LivesConfig", "ShopConfig"}) {
            _loader.RegisterReader(type, [this, type](const nlohmann::json& config, const std::string& file) {
                _seen.push_back({type, file, config});
            });
        }
        _loader.RegisterReader("ThrowingConfig", [](const nlohmann::json& config, const std::string&) {
            config.at("RequiredField");  // not there
        });
    }

    AssetCatalog _catalog{LoaderFixtureRoot};
    ConfigAssetLoader _loader{_catalog};
    std::vector<Seen> _seen;
};

TEST_F(ConfigAssetLoaderTest, OneBadFileDoesNotStopTheOthers) {
    const auto report = _loader.LoadByLabel("configs");

    EXPECT_EQ(report.loaded, 2);
    ASSERT_EQ(_seen.size(), 2u);
    EXPECT_EQ(_seen[0].type, "LivesConfig");
    EXPECT_EQ(_seen[0].file, "Configs/Lives.json");
    EXPECT_EQ(_seen[0].config["MaxLives"], 5);
    EXPECT_EQ(_seen[0].config["$id"], "7d3c5b1e2f4a4c8e9b0a1d2e3f405162");
    EXPECT_EQ(_seen[1].type, "ShopConfig");
    EXPECT_EQ(_seen[1].config["Items"].size(), 2u);

    struct Expected {
        const char* file;
        const char* part;
    };
    // The text entry tagged "configs" is no config: skipped, not an error.
    const Expected expected[] = {
        {"Configs/BrokenJson.json", "malformed JSON"},
        {"Configs/NoId.json", "missing \"$id\""},
        {"Configs/BadId.json", "invalid \"$id\" 'not-a-guid'"},
        {"Configs/UnknownType.json", "unknown \"$type\" 'MysteryConfig'"},
        {"Configs/ReaderThrows.json", "ThrowingConfig reader failed"},
        {"Configs/DuplicateId.json", "already used by Configs/Lives.json"},
        {"Configs/Missing.json", "cannot read"},
    };
    ASSERT_EQ(report.errors.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& error = report.errors[i];
        EXPECT_EQ(error.file, expected[i].file);
        EXPECT_EQ(error.message.rfind(std::string(expected[i].file) + ": ", 0), 0u) << error.message;
        EXPECT_NE(error.message.find(expected[i].part), std::string::npos) << error.message;
    }
}

TEST_F(ConfigAssetLoaderTest, LoadsOnlyTheLabelAskedFor) {
    const auto report = _loader.LoadByLabel("shop");
    EXPECT_EQ(report.loaded, 1);
    EXPECT_TRUE(report.errors.empty());
    ASSERT_EQ(_seen.size(), 1u);
    EXPECT_EQ(_seen[0].type, "ShopConfig");
}

TEST_F(ConfigAssetLoaderTest, RefusesAnUnknownLabelAndASecondReader) {
    EXPECT_THROW(_loader.LoadByLabel("no-such-label"), engine::AssetError);
    EXPECT_THROW(_loader.RegisterReader("LivesConfig", [](const nlohmann::json&, const std::string&) {}),
                 std::invalid_argument);
    EXPECT_TRUE(_loader.HasReader("ShopConfig"));
    EXPECT_FALSE(_loader.HasReader("MysteryConfig"));
}

TEST(ConfigAssetLoaderIdTest, AcceptsThirtyTwoHexDigitsOnly) {
    struct Case {
        const char* id;
        bool valid;
    };
    const Case cases[] = {
        {"7d3c5b1e2f4a4c8e9b0a1d2e3f405162", true},
        {"7D3C5B1E2F4A4C8E9B0A1D2E3F405162", true},
        {"00000000000000000000000000000000", false},  // the empty id names no config
        {"7d3c5b1e-2f4a-4c8e-9b0a-1d2e3f405162", false},
        {"7d3c5b1e2f4a4c8e9b0a1d2e3f40516", false},
        {"7d3c5b1e2f4a4c8e9b0a1d2e3f4051620", false},
        {"7d3c5b1e2f4a4c8e9b0a1d2e3f40516g", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ConfigAssetLoader::IsValidId(c.id), c.valid) << c.id;
}

}  // namespace
