/*
 * Builds the default table of tile looks and backgrounds and answers lookups in it. Looks fills
 * one list of icons per stone sprite, Default puts these lists under the tile types, and the
 * lookups walk items in order, so an earlier entry wins over a later one. GetBackground relies on
 * Refusal to turn away a config it could not divide by.
 */
#include "Game/Minigames/TileSort/Views/TileSortConfig.h"

#include <array>

#include "Game/Minigames/TileSort/Views/TileSortViewTemplates.h"

namespace parlor::tilesort {

namespace {

// Twelve icon silhouettes (the shipped pictures, drawn white and tinted) in four colours make the
// 48 icons.
constexpr std::array<const char*, 12> IconShapes = {"tile_leaf",  "tile_flower", "tile_apple",    "tile_fish",
                                                    "tile_moon",  "tile_sun",    "tile_drop",     "tile_bell",
                                                    "tile_mushroom", "tile_cherry", "tile_diamond", "tile_clover"};
const std::array<engine::Color, 4> IconColors = {engine::Color{0.86f, 0.22f, 0.24f}, engine::Color{0.18f, 0.52f, 0.9f},
                                                 engine::Color{0.2f, 0.68f, 0.3f}, engine::Color{0.62f, 0.3f, 0.78f}};

// Icon i takes shape i % 12 and colour i / 12: icon 29 is shape 5, tile_sun, in colour 2, the
// green. The four colours cover 48 icons, so a larger TileIconCount needs more colours or shapes
// first.
std::vector<TileConfig> Looks(const char* stone) {
    std::vector<TileConfig> looks;
    for (int i = 0; i < TileIconCount; ++i) {
        const engine::Color color = IconColors[static_cast<std::size_t>(i / 12)];
        TileConfig look;
        look.shape = static_cast<TileShape>(i);
        look.sprites.stone = stone;
        look.sprites.shape = IconShapes[static_cast<std::size_t>(i % 12)];
        look.sprites.shapeColor = color;
        look.sprites.trayGlowColor = {color.r, color.g, color.b, 0.8f};
        look.sprites.particles.colors = {color, engine::Color::White()};
        looks.push_back(look);
    }
    return looks;
}

}  // namespace

std::shared_ptr<const TileSortConfig> TileSortConfig::Default() {
    static const std::shared_ptr<const TileSortConfig> config = [] {
        auto c = std::make_shared<TileSortConfig>();
        c->items.push_back({TileType::Stone, TileSortViewTemplates::Tile, Looks("rounded_rect")});
        c->items.push_back({TileType::Blocker, TileSortViewTemplates::Tile, Looks("panel")});
        c->_backgrounds = {{"white", {0.93f, 0.86f, 0.74f, 1}}, {"white", {0.78f, 0.88f, 0.92f, 1}}, {"white", {0.86f, 0.9f, 0.78f, 1}}};
        return c;
    }();
    return config;
}

// Reports the first problem found, so a config with both names only the missing background.
std::optional<std::string> TileSortConfig::Refusal() const {
    if (_backgrounds.empty()) return std::string("the config lists no background");
    if (_backgroundLevelCycle < 1)
        return "the background cycle is " + std::to_string(_backgroundLevelCycle) + ", below 1";
    return std::nullopt;
}

std::vector<TileShape> TileSortConfig::GetAvailableStoneShapes() const {
    std::vector<TileShape> shapes;
    for (const TileViewConfig& item : items) {
        // An entry without a sprite list is passed over here and in TryGetItemView, so a later
        // entry of the same type can still serve.
        if (item.type != TileType::Stone || !item.sprites) continue;
        for (const TileConfig& look : *item.sprites)
            if (look.shape != TileShape::Random) shapes.push_back(look.shape);
    }
    return shapes;
}

bool TileSortConfig::TryGetItemView(TileType type, TileShape shape, std::string& templateKey, StoneSprites& sprites) const {
    for (const TileViewConfig& item : items) {
        if (item.type != type || !item.sprites) continue;
        for (const TileConfig& look : *item.sprites) {
            if (look.shape != shape) continue;
            templateKey = item.templateKey;
            sprites = look.sprites;
            return true;
        }
    }
    // On a miss both outputs are emptied, so a caller reusing its variables does not draw the
    // previous tile's look.
    templateKey.clear();
    sprites = {};
    return false;
}

const TileSortBackground* TileSortConfig::GetBackground(int levelIndex) const {
    if (Refusal()) return nullptr;
    // Negative levels count as 0. With a cycle of 14 and three backgrounds, levels 0 to 13 get the
    // first, 14 to 27 the second, 28 to 41 the third, and 42 starts over. The returned pointer
    // leads into this config's own list.
    const int round = (levelIndex < 0 ? 0 : levelIndex) / _backgroundLevelCycle;
    return &_backgrounds[static_cast<std::size_t>(round) % _backgrounds.size()];
}

}  // namespace parlor::tilesort
