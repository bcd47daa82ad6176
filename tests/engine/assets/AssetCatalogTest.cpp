#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../storage/TempFolder.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetError.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetCatalog;
using engine::AssetEntry;
using engine::AssetError;
using engine::AssetKind;

const fs::path FixtureRoot = fs::path(PARLOR_TEST_FIXTURES) / "assets";

std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const AssetError& e) {
        return e.what();
    }
    return "<no AssetError>";
}

TEST(AssetCatalogTest, FindsEntriesByAddressAndLabel) {
    const AssetCatalog catalog(FixtureRoot);
    const AssetEntry* lives = catalog.Find("7d3c5b1e2f4a4c8e9b0a1d2e3f405162");
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->kind, AssetKind::Config);
    EXPECT_EQ(lives->file, "Configs/Lives.json");
    EXPECT_EQ(catalog.FilePath(*lives), FixtureRoot / "Configs" / "Lives.json");
    EXPECT_EQ(catalog.Find("Scenes/Boot")->kind, AssetKind::Scene);
    EXPECT_EQ(catalog.Find("nope"), nullptr);

    EXPECT_EQ(catalog.AddressesWithLabel("texts"), (std::vector<std::string>{"config-notes", "welcome"}));
    EXPECT_EQ(catalog.AddressesWithLabel("shop"), (std::vector<std::string>{"a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5"}));
    const auto configs = catalog.AddressesWithLabel("configs");
    ASSERT_EQ(configs.size(), 10u);
    EXPECT_EQ(configs.front(), "7d3c5b1e2f4a4c8e9b0a1d2e3f405162") << "catalogue order";
    EXPECT_EQ(configs.back(), "a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5");
}

TEST(AssetCatalogTest, ReadsTextWithoutByteOrderMark) {
    const AssetCatalog catalog(FixtureRoot);
    EXPECT_EQ(catalog.ReadText("welcome"), "Welcome to the parlor!\n");
    EXPECT_EQ(catalog.TryReadText("welcome"), "Welcome to the parlor!\n");
}

TEST(AssetCatalogTest, ErrorsNameWhatIsMissing) {
    AssetCatalog catalog(FixtureRoot);
    const std::string catalogFile = (FixtureRoot / AssetCatalog::CatalogPath).string();
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"unknown address", [&] { catalog.Get("no-such-asset"); }, {"no-such-asset", catalogFile}},
        {"unknown label", [&] { catalog.AddressesWithLabel("no-such-label"); }, {"no-such-label", catalogFile}},
        {"missing file", [&] { catalog.ReadText("missing-file"); }, {"missing-file", "Configs/Missing.json"}},
        {"read unknown address", [&] { catalog.ReadText("no-such-asset"); }, {"no-such-asset"}},
        {"scene has no file", [&] { catalog.ReadText("Scenes/Boot"); }, {"Scenes/Boot", "no file"}},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.call);
        for (const auto& part : c.parts) EXPECT_NE(error.find(part), std::string::npos) << c.name << ": " << error;
    }
    EXPECT_EQ(catalog.TryAddressesWithLabel("no-such-label"), std::nullopt);
    EXPECT_EQ(catalog.TryReadText("missing-file"), std::nullopt);
    EXPECT_EQ(catalog.TryReadText("no-such-asset"), std::nullopt);
    EXPECT_EQ(catalog.TryReadText("Scenes/Boot"), std::nullopt);
}

TEST(AssetCatalogTest, MalformedCatalogueNamesTheFileAndAddsNothing) {
    enginetest::TempFolder folder("catalog");
    struct Case {
        const char* text;
        const char* part;
    };
    const Case cases[] = {
        {"{\"entries\": [", "not valid JSON"},
        {"[]", "\"entries\" array"},
        {"{\"entries\": {}}", "\"entries\" array"},
        {R"({"entries": [42]})", "entry 0: not an object"},
        {R"({"entries": [{"kind": "config", "file": "a.json"}]})", "entry 0: no \"address\""},
        {R"({"entries": [{"address": "", "kind": "scene"}]})", "empty address"},
        {R"({"entries": [{"address": "a", "file": "a.json"}]})", "no \"kind\""},
        {R"({"entries": [{"address": "a", "kind": "movie", "file": "a.json"}]})", "unknown kind 'movie'"},
        {R"({"entries": [{"address": "a", "kind": "config"}]})", "needs a file"},
        {R"({"entries": [{"address": "a", "kind": "text", "file": "/etc/passwd"}]})", "not a path inside"},
        {R"({"entries": [{"address": "a", "kind": "text", "file": "../../outside.txt"}]})", "not a path inside"},
        {R"({"entries": [{"address": "a", "kind": "text", "file": "a.txt", "labels": "texts"}]})", "not an array"},
        {R"({"entries": [{"address": "a", "kind": "text", "file": "a.txt", "labels": [1]}]})", "label is not a string"},
        {R"({"entries": [{"address": "a", "kind": "scene"}, {"address": "a", "kind": "scene"}]})", "entry 1 ('a')"},
        {R"({"entries": [{"address": "Scenes/Boot", "kind": "scene"}]})", "already in the catalogue"},
    };
    for (const auto& c : cases) {
        AssetCatalog catalog(FixtureRoot);
        const std::size_t before = catalog.Size();
        const fs::path file = folder.Path() / "catalog.json";
        enginetest::WriteFile(file, c.text);
        const std::string error = ErrorOf([&] { catalog.LoadFromFile(file); });
        EXPECT_NE(error.find(file.string()), std::string::npos) << c.text << " -> " << error;
        EXPECT_NE(error.find(c.part), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(catalog.Size(), before) << c.text;
    }
    const std::string missing = ErrorOf([&] { AssetCatalog catalog(folder.Path() / "nowhere"); });
    EXPECT_NE(missing.find((folder.Path() / "nowhere" / AssetCatalog::CatalogPath).string()), std::string::npos) << missing;
}

TEST(AssetCatalogTest, EntriesCanBeRegisteredInCode) {
    AssetCatalog catalog;
    catalog.Register({"Scenes/MainMenu", {"scenes"}, AssetKind::Scene, ""});
    catalog.Register({"Popups/Settings", {}, AssetKind::Template, ""});
    EXPECT_EQ(catalog.Get("Scenes/MainMenu").kind, AssetKind::Scene);
    EXPECT_EQ(catalog.AddressesWithLabel("scenes"), (std::vector<std::string>{"Scenes/MainMenu"}));
    const AssetEntry* first = catalog.Find("Scenes/MainMenu");
    for (int i = 0; i < 100; ++i) catalog.Register({"extra" + std::to_string(i), {}, AssetKind::Scene, ""});
    EXPECT_EQ(first, catalog.Find("Scenes/MainMenu")) << "entries stay where they are";

    EXPECT_THROW(catalog.Register({"Scenes/MainMenu", {}, AssetKind::Scene, ""}), std::invalid_argument);
    EXPECT_THROW(catalog.Register({"", {}, AssetKind::Scene, ""}), std::invalid_argument);
    EXPECT_THROW(catalog.Register({"cfg", {}, AssetKind::Config, ""}), std::invalid_argument);
    EXPECT_THROW(catalog.Register({"cfg", {}, AssetKind::Config, "../x.json"}), std::invalid_argument);
}

TEST(AssetCatalogTest, TheShippedCatalogueLoads) {
    EXPECT_NO_THROW(AssetCatalog(fs::path(PARLOR_ASSETS_DIR)));
}

}  // namespace
