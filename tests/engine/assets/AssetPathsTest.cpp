#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "../storage/TempFolder.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetPaths;

class AssetPathsTest : public ::testing::Test {
protected:
    void MakeAssets(const fs::path& folder) { enginetest::WriteFile(folder / "Catalog" / "catalog.json", "{\"entries\":[]}"); }

    enginetest::TempFolder _tree{"asset-paths"};
};

TEST_F(AssetPathsTest, OverrideWinsAndMustExist) {
    const fs::path custom = _tree.Path() / "custom";
    fs::create_directories(custom);
    EXPECT_EQ(AssetPaths::FindRoot(custom.string()), custom);
    try {
        AssetPaths::FindRoot((_tree.Path() / "missing").string());
        FAIL() << "a missing override was accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos) << e.what();
    }
}

TEST_F(AssetPathsTest, DefaultsToTheSourceTreeAssets) {
    EXPECT_EQ(AssetPaths::FindRoot(), fs::path(PARLOR_SOURCE_DIR) / "assets");
}

TEST_F(AssetPathsTest, FallsBackToFoldersNextToTheExecutable) {
    const fs::path exe = _tree.Path() / "install" / "bin" / "parlor";
    const fs::path noCatalog = _tree.Path() / "checkout";
    fs::create_directories(noCatalog / "assets");  // no catalogue: does not count

    AssetPaths::Search search{"", noCatalog, exe};
    EXPECT_THROW(AssetPaths::FindRoot(search), engine::AssetError);

    MakeAssets(_tree.Path() / "install" / "bin" / "assets");
    EXPECT_EQ(AssetPaths::FindRoot(search), _tree.Path() / "install" / "bin" / "assets");
    MakeAssets(_tree.Path() / "install" / "assets");
    EXPECT_EQ(AssetPaths::FindRoot(search), _tree.Path() / "install" / "assets");
    MakeAssets(noCatalog / "assets");
    EXPECT_EQ(AssetPaths::FindRoot(search), noCatalog / "assets");
}

TEST(AssetPathsResolveTest, KeepsPathsInsideTheRoot) {
    const fs::path root = "/assets/StreamingAssets";
    struct Case {
        const char* relative;
        const char* expected;  // nullptr: refused
    };
    const Case cases[] = {
        {"Configs/a.json", "/assets/StreamingAssets/Configs/a.json"},
        {"Configs\\a.json", "/assets/StreamingAssets/Configs/a.json"},
        {"./Configs//a.json", "/assets/StreamingAssets/Configs/a.json"},
        {"Configs/x/../a.json", "/assets/StreamingAssets/Configs/a.json"},
        {"", "/assets/StreamingAssets"},
        {".", "/assets/StreamingAssets"},
        {"..", nullptr},
        {"../StreamingAssets/a.json", nullptr},
        {"Configs/../../a.json", nullptr},
        {"/etc/passwd", nullptr},
        {"\\etc\\passwd", nullptr},
    };
    for (const auto& c : cases) {
        const auto resolved = AssetPaths::ResolveInside(root, c.relative);
        if (c.expected) {
            EXPECT_EQ(resolved, fs::path(c.expected)) << c.relative;
        } else {
            EXPECT_EQ(resolved, std::nullopt) << c.relative;
        }
    }
}

}  // namespace
