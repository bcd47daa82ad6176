/*
 * Checks the reading, listing and path handling of files below one root folder set by Initialize.
 * The fixture writes a small tree into a temporary folder, with files inside the root, beside it
 * and in a sibling folder whose name begins like the root's. Paths that cannot be served give an
 * empty optional, false or an empty list instead of an exception. The root is shared by the static
 * functions, so the fixture sets it anew before each of its tests.
 */
#include "Utilities/StreamingAssetsFileUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempAssetFolder.h"

namespace parlor::streamingassetstest {

class StreamingAssetsFileUtilTest : public ::testing::Test {
protected:
    StreamingAssetsFileUtilTest() {
        // This folder holds a near miss for each rule of the listing: an extension in capitals, a
        // second extension, another extension and a nested folder.
        assets.Write("StreamingAssets/Configs/Sequences/main.json", "{\"a\": 1}");
        assets.Write("StreamingAssets/Configs/Sequences/Event.JSON", "{}");
        assets.Write("StreamingAssets/Configs/Sequences/main.json.meta", "meta");
        assets.Write("StreamingAssets/Configs/Sequences/notes.txt", "text");
        assets.Write("StreamingAssets/Configs/Sequences/Nested/inner.json", "{}");
        // The three leading bytes are the UTF-8 byte-order mark. The last escape ends at the brace
        // because that is not a hex digit.
        assets.Write("StreamingAssets/Configs/bom.json", "\xEF\xBB\xBF{\"b\": 2}");
        // The folder's path begins with the whole text of the root's path, so comparing only the
        // beginnings would take it for a place inside the root.
        assets.Write("StreamingAssets2/secret.json", "secret");
        assets.Write("outside.json", "outside");
        StreamingAssetsFileUtil::Initialize(assets.Root() / "StreamingAssets");
        root = StreamingAssetsFileUtil::StreamingAssetsPath();
    }

    test::TempAssetFolder assets{"streaming"};
    std::string root;
};

TEST_F(StreamingAssetsFileUtilTest, ReadsFilesUnderTheRootByFullPath) {
    EXPECT_EQ(root, (assets.Root() / "StreamingAssets").generic_string());
    EXPECT_EQ(StreamingAssetsFileUtil::TryReadStreamingAsset(root + "/Configs/Sequences/main.json"), "{\"a\": 1}");
    EXPECT_EQ(StreamingAssetsFileUtil::TryReadStreamingAsset(root + "/Configs/bom.json"), "{\"b\": 2}")
        << "the byte-order mark is skipped";

    // Mixes separators, since root itself is spelled with forward slashes; both kinds must lead to
    // the same file.
    std::string backslashed = root + "\\Configs\\Sequences\\main.json";
    EXPECT_EQ(StreamingAssetsFileUtil::TryReadStreamingAsset(backslashed), "{\"a\": 1}");
    EXPECT_TRUE(StreamingAssetsFileUtil::StreamingAssetExists(backslashed));
    // The doubled slash collapses, so the relative path does not begin with a separator.
    EXPECT_EQ(StreamingAssetsFileUtil::GetStreamingAssetsRelativePath(root + "//Configs/bom.json"), "Configs/bom.json");
}

TEST_F(StreamingAssetsFileUtilTest, AnythingElseReadsAsNothingWithoutThrowing) {
    // Each of these must neither read nor exist. The folder and the root are real entries on disk,
    // but only files count.
    const std::string paths[] = {
        "",
        root + "/Configs/missing.json",
        root + "/Configs",                                        // a folder
        root + "/",                                               // the root itself
        root + "/../outside.json",                                // climbs out
        (assets.Root() / "outside.json").generic_string(),        // exists, but outside the root
        (assets.Root() / "StreamingAssets2/secret.json").generic_string(),  // a sibling named like the root
    };
    for (const auto& path : paths) {
        EXPECT_EQ(StreamingAssetsFileUtil::TryReadStreamingAsset(path), std::nullopt) << path;
        EXPECT_FALSE(StreamingAssetsFileUtil::StreamingAssetExists(path)) << path;
    }
    EXPECT_EQ(StreamingAssetsFileUtil::GetStreamingAssetsRelativePath(""), std::nullopt);
    EXPECT_EQ(StreamingAssetsFileUtil::GetStreamingAssetsRelativePath((assets.Root() / "StreamingAssets2/x").generic_string()),
              std::nullopt);
    // TryReadFile is not bound to the root: the outside.json refused above is read here.
    EXPECT_EQ(StreamingAssetsFileUtil::TryReadFile((assets.Root() / "outside.json").generic_string()), "outside");
    EXPECT_EQ(StreamingAssetsFileUtil::TryReadFile((assets.Root() / "none.json").generic_string()), std::nullopt);
    EXPECT_EQ(StreamingAssetsFileUtil::TryReadFile(""), std::nullopt);
}

TEST_F(StreamingAssetsFileUtilTest, ListsAFolderByExtensionInAnyCase) {
    // The folder is given relative to the root, and the names come back sorted and without their
    // extension. Nested/inner.json is left out because subfolders are not entered, and
    // main.json.meta because its extension is .meta.
    EXPECT_EQ(StreamingAssetsFileUtil::GetStreamingAssetFileNames("Configs/Sequences", ".json"),
              (std::vector<std::string>{"Event", "main"}));
    EXPECT_TRUE(StreamingAssetsFileUtil::GetStreamingAssetFileNames("Configs/Missing", ".json").empty());
    EXPECT_TRUE(StreamingAssetsFileUtil::GetStreamingAssetFileNames("../..", ".json").empty());
}

TEST(StreamingAssetsFileUtilNamesTest, RecognisesThirdPartyCompressedAssets) {
    struct Case {
        const char* path;
        bool compressed;
    };
    // Letter case does not matter, as classes.DEX shows. The name scripts.json contains .js
    // without ending in it, and so does not count.
    const Case cases[] = {
        {"", false},
        {"Plugins/AD-VIEWER/index.html", true},
        {"audience_network/x.bin", true},
        {"web/app.js", true},
        {"lib/classes.DEX", true},
        {"Configs/LiquidSort/LiquidSort_1.json", false},
        {"scripts.json", false},
    };
    for (const auto& c : cases) EXPECT_EQ(StreamingAssetsFileUtil::IsThirdPartyCompressedAsset(c.path), c.compressed) << c.path;
}

}  // namespace parlor::streamingassetstest
