/*
 * Checks how StreamingAssets lists, reads and confines paths, using real files in a fixture
 * folder. The fixture tests share nothing but those files, because googletest builds a new fixture
 * object, and with it a new _assets, for each test. Listed paths come back relative to the root
 * with forward slashes, whichever slash the caller used. The wildcard matcher is static and is
 * tested by itself, without touching the disk.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/StreamingAssets.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetError;
using engine::StreamingAssets;
using Paths = std::vector<std::string>;

const fs::path StreamingFixtureRoot = fs::path(PARLOR_TEST_FIXTURES) / "assets";

class StreamingAssetsTest : public ::testing::Test {
protected:
    StreamingAssets _assets = StreamingAssets::ForAssetsRoot(StreamingFixtureRoot);
};

TEST_F(StreamingAssetsTest, ListsByWildcardSorted) {
    struct Case {
        const char* folder;
        const char* pattern;
        bool recursive;
        Paths expected;
    };
    const Case cases[] = {
        {"Configs/ColumnSort", "*.json", false,
         {"Configs/ColumnSort/BBBB.JSON", "Configs/ColumnSort/aaaa.json", "Configs/ColumnSort/bom.json"}},
        {"Configs/ColumnSort", "*.json", true,
         {"Configs/ColumnSort/BBBB.JSON", "Configs/ColumnSort/Variants/aaaa-1.json", "Configs/ColumnSort/aaaa.json",
          "Configs/ColumnSort/bom.json"}},
        {"Configs", "*.txt", true, {"Configs/readme.txt"}},
        {"Configs\\Sequences", "*", false, {"Configs/Sequences/event.json", "Configs/Sequences/main.json"}},
        {"Configs/ColumnSort", "aaaa*", true, {"Configs/ColumnSort/Variants/aaaa-1.json", "Configs/ColumnSort/aaaa.json"}},
        {"Configs/ColumnSort", "????.json", false, {"Configs/ColumnSort/BBBB.JSON", "Configs/ColumnSort/aaaa.json"}},
        {"", "main.json", true, {"Configs/Sequences/main.json"}},
        {"Configs/NoSuchFolder", "*.json", true, {}},
        {"Configs/readme.txt", "*", false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(_assets.List(c.folder, c.pattern, c.recursive), c.expected)
            << c.folder << " " << c.pattern << (c.recursive ? " recursive" : "");
    }
}

TEST_F(StreamingAssetsTest, ReadsFilesAndSaysWhichIsMissing) {
    EXPECT_TRUE(_assets.Exists("Configs/Sequences/main.json"));
    EXPECT_TRUE(_assets.Exists("Configs\\Sequences\\main.json"));
    // Exists answers for files, so a folder that is really there still gives false.
    EXPECT_FALSE(_assets.Exists("Configs/Sequences"));
    EXPECT_FALSE(_assets.Exists("Configs/Sequences/nope.json"));
    EXPECT_FALSE(_assets.Exists(""));
    EXPECT_EQ(_assets.ReadAllText("Configs/Sequences/main.json"), "{\"levels\": [\"aaaa\", \"bbbb\"]}\n");
    EXPECT_EQ(_assets.ReadAllText("Configs/ColumnSort/bom.json"), "{\"bom\": true}\n");
    EXPECT_EQ(_assets.TryReadAllText("Configs/Sequences/nope.json"), std::nullopt);
    // EXPECT_THROW would not do here, because the message is examined too: it has to name the path
    // that was asked for.
    try {
        _assets.ReadAllText("Configs/Sequences/nope.json");
        FAIL() << "no error for a missing file";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Configs/Sequences/nope.json"), std::string::npos) << e.what();
    }
}

TEST_F(StreamingAssetsTest, RefusesPathsThatLeaveTheRoot) {
    // The file has to be there, or the refusals below would pass merely because nothing was found.
    ASSERT_TRUE(fs::exists(StreamingFixtureRoot / "Secret.txt"));
    // The last entry needs its explicit length of 48 (27 characters, the null, then 20 more);
    // without it the string would end at the null and be an ordinary valid path.
    const std::string escapes[] = {
        "../Secret.txt",
        "Configs/../../Secret.txt",
        "..\\Secret.txt",
        "Configs\\..\\..\\Secret.txt",
        (StreamingFixtureRoot / "Secret.txt").string(),
        "/etc/passwd",
        std::string("Configs/Sequences/main.json\0/../../../Secret.txt", 48),
    };
    // To Exists and TryReadAllText a refused path looks like a missing file, but List throws for
    // it, where an absent folder inside the root gives an empty list.
    for (const auto& path : escapes) {
        EXPECT_FALSE(_assets.Exists(path)) << path;
        EXPECT_EQ(_assets.TryReadAllText(path), std::nullopt) << path;
        EXPECT_THROW(_assets.ReadAllText(path), AssetError) << path;
        EXPECT_THROW(_assets.List(path, "*", true), AssetError) << path;
    }
    // Climbing back in without leaving is harmless.
    EXPECT_TRUE(_assets.Exists("Configs/../Configs/Sequences/main.json"));
}

TEST(StreamingAssetsWildcardTest, MatchesNamesIgnoringCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A pattern has to cover the whole name, so a*b*c rejects abcd. A star may match nothing, as
    // in .json, and may run past an earlier candidate: in aXbYbc the second star can take Yb. A
    // question mark takes exactly one character.
    const Case cases[] = {
        {"level.json", "*.json", true},     {"LEVEL.JSON", "*.json", true},  {"level.json.meta", "*.json", false},
        {"json", "*.json", false},          {".json", "*.json", true},       {"a.json", "?.json", true},
        {"ab.json", "?.json", false},       {"abc", "a*b*c", true},          {"aXbYbc", "a*b*c", true},
        {"abcd", "a*b*c", false},           {"", "*", true},                 {"", "", true},
        {"x", "", false},                   {"aaaa-1.json", "a*-?.json", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StreamingAssets::MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

}  // namespace
