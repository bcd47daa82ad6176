/*
 * Checks that the pictures named by the shipped data exist and are distinct where the player has
 * to tell things apart. The first test builds a map from the catalogue, walks each config's JSON
 * for sprite references and follows each one from address to catalogue entry to file; it then
 * checks the art manifest against the baked PNGs and their sources. The second test reads chosen
 * fields from three groups of configs and records which config owns each address.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ShippedAssets.h"
#include "support/TestPaths.h"

namespace parlor {
namespace {

namespace fs = std::filesystem;


// The shipped catalogue's sprite entries: address to file.
std::map<std::string, std::string> CataloguedSprites() {
    std::map<std::string, std::string> sprites;
    const nlohmann::json catalog = test::ReadShippedAsset("Catalog/catalog.json");
    // Other kinds of entry are left out, so an address that exists but belongs to something else
    // counts as missing in the test below. A field that is not there reads as empty text instead
    // of throwing, and if an address is listed twice the later file wins.
    for (const nlohmann::json& entry : catalog["entries"])
        if (entry.value("kind", "") == "sprite") sprites[entry.value("address", "")] = entry.value("file", "");
    return sprites;
}

// Every sprite reference of a config, as (field path, address), however deep it sits.
void CollectSpriteReferences(const nlohmann::json& node, const std::string& path, std::vector<std::pair<std::string, std::string>>& out) {
    // References are found by field name alone. A new sprite field in the configs goes unchecked
    // until its name is added here. The set is static so that the recursion builds it only once.
    static const std::set<std::string> spriteFields = {"GameSpriteRef",   "GameSpriteDisabledRef", "GameSpriteSmallRef", "FullScreenBackgroundSprite",
                                                       "TextLogoSprite",  "IconRef",               "IconHiResRef",       "IconShadowRef",
                                                       "MainProductSprite", "GoalSprite",          "BadgeSprite",        "SpriteRef",
                                                       "TagIcon"};
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (spriteFields.contains(it.key()) && it.value().is_object() && it.value().contains("uuid"))
                out.emplace_back(path + "/" + it.key(), it.value()["uuid"].get<std::string>());
            // A reference may also be stored as its bare 32 digits.
            if (spriteFields.contains(it.key()) && it.value().is_string()) out.emplace_back(path + "/" + it.key(), it.value().get<std::string>());
            // Goes on into each value, matched or not, so nested references are found as well. The
            // path grows on the way down: the second element of a list gives something like
            // Name.json/items/1/IconRef, which tells where to look when a check fails.
            CollectSpriteReferences(it.value(), path + "/" + it.key(), out);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) CollectSpriteReferences(node[i], path + "/" + std::to_string(i), out);
    }
}

// Every sprite a shipped config names is a catalogued sprite whose PNG is there, and every picture
// the art manifest lists is baked.
TEST(ShippedPicturesTest, EverySpriteAConfigNamesIsCataloguedAndItsPictureIsThere) {
    const std::map<std::string, std::string> sprites = CataloguedSprites();
    int references = 0;
    for (const auto& file : fs::recursive_directory_iterator(fs::path(PARLOR_ASSETS_DIR) / "Configs")) {
        if (file.path().extension() != ".json") continue;
        std::vector<std::pair<std::string, std::string>> found;
        // Starts the path with the file's name. A config that is not valid JSON makes parse throw,
        // which fails the test too.
        CollectSpriteReferences(nlohmann::json::parse(std::ifstream(file.path())), file.path().filename().string(), found);
        for (const auto& [field, address] : found) {
            if (address == "00000000000000000000000000000000" || address.empty()) continue;
            // Counted after the skip, so the minimum below is about references that were really
            // looked up.
            ++references;
            SCOPED_TRACE(field);
            // Has to stop the test, because at() on the next line would throw for an unknown
            // address. A missing file is only noted, so one run can list several of them.
            ASSERT_TRUE(sprites.contains(address)) << address << " is no catalogued sprite";
            EXPECT_TRUE(fs::exists(fs::path(PARLOR_ASSETS_DIR) / sprites.at(address))) << sprites.at(address);
        }
    }
    // Guards against passing on nothing: had the configs moved or the field names changed, the
    // loops would find no references and no failures.
    EXPECT_GT(references, 100);
    const nlohmann::json art = test::ReadShippedAsset("Art/art.json");
    for (const nlohmann::json& sprite : art["sprites"]) {
        const std::string name = sprite.value("sprite", "");
        // The PNG is named after the sprite and not after its source drawing, so the two are
        // checked separately.
        EXPECT_TRUE(fs::exists(fs::path(PARLOR_ASSETS_DIR) / "Sprites" / (name + ".png"))) << name << ": run parlor_art assets/Art assets/Sprites";
        EXPECT_TRUE(fs::exists(fs::path(PARLOR_ASSETS_DIR) / "Art" / sprite.value("source", ""))) << name;
    }
}

// What the player must tell apart has pictures of its own: each game its five, each booster and
// each shop product its icon, and no two of them share one. Endless lives share one heart, which
// is not the star's.
TEST(ShippedPicturesTest, GamesBoostersAndProductsEachHaveTheirOwnPictures) {
    // A folder, the start of the file names that belong to the group, and the sprite fields each
    // of its configs must have.
    struct Group {
        const char* folder;
        const char* prefix;
        std::vector<const char*> fields;
    };
    // Shared by the three groups, so a booster may not borrow a shop product's picture either, and
    // two fields of one config may not share one.
    std::map<std::string, std::string> owner;  // picture address -> the config that has it
    for (const Group& group : {Group{"Configs", "Minigame", {"GameSpriteRef", "GameSpriteDisabledRef", "GameSpriteSmallRef",
                                                             "FullScreenBackgroundSprite", "TextLogoSprite"}},
                               Group{"Configs/Resources", "Booster_", {"IconRef"}},
                               Group{"Configs/Shop", "ShopProduct", {"MainProductSprite"}}}) {
        int configs = 0;
        // Does not go into subfolders, so the group on Configs itself does not pick up files from
        // Resources or Shop.
        for (const auto& file : fs::directory_iterator(fs::path(PARLOR_ASSETS_DIR) / group.folder)) {
            const std::string name = file.path().stem().string();
            // MinigameCollection starts with the prefix of the games but is not one of them, so it
            // is left out by name.
            if (file.path().extension() != ".json" || !name.starts_with(group.prefix) || name == "MinigameCollection") continue;
            ++configs;
            const nlohmann::json config = nlohmann::json::parse(std::ifstream(file.path()));
            for (const char* field : group.fields) {
                SCOPED_TRACE(name + "." + field);
                // Must stop the test: reading a missing key from a const json object is undefined
                // behaviour.
                ASSERT_TRUE(config.contains(field));
                const std::string address = config[field].value("uuid", "");
                // The text after << is evaluated only when the check fails. The address is then
                // already in the map, so owner[address] names the first owner and adds no entry.
                EXPECT_FALSE(owner.contains(address)) << "shared with " << owner[address];
                owner[address] = name + "." + field;
            }
        }
        // Each group needs at least four configs, so a renamed folder or prefix cannot pass as an
        // empty group.
        EXPECT_GT(configs, 3) << group.folder;
    }
    const auto icon = [](const char* resource) { return test::ReadShippedAsset(fs::path("Configs/Resources") / resource)["IconRef"].value("uuid", ""); };
    EXPECT_EQ(icon("MinigameLifeEndless1h.json"), icon("MinigameLifeEndless18h.json"));
    // The two endless icons were just found equal, so comparing one of them with the star, the
    // ordinary life and the coins covers both.
    for (const char* distinct : {"Stars.json", "MinigameLife.json", "Coins.json"}) EXPECT_NE(icon("MinigameLifeEndless1h.json"), icon(distinct)) << distinct;
}

}  // namespace
}  // namespace parlor
