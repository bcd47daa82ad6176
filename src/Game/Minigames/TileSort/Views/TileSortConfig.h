#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Minigames/TileSort/TileShape.h"
#include "Game/Minigames/TileSort/TileType.h"
#include "engine/core/Math.h"

namespace parlor::tilesort {

struct ItemParticles {
    std::vector<engine::Color> colors;
};

// How one icon is drawn: the stone and the icon (sprite-library shapes), the icon's colour, the
// tray glow and the match particles.
struct StoneSprites {
    std::string stone;
    std::string shape;
    engine::Color shapeColor = engine::Color::White();
    float shapeRotation = 0;
    engine::Color trayGlowColor = engine::Color::White();
    ItemParticles particles;
};

struct TileConfig {
    TileShape shape = TileShape::Icon01;
    StoneSprites sprites;
};

struct TileViewConfig {
    TileType type = TileType::Stone;
    // The tile view's object template.
    std::string templateKey;
    std::optional<std::vector<TileConfig>> sprites;
};

// A board backdrop: a sprite-library sprite and its tint.
struct TileSortBackground {
    std::string sprite;
    engine::Color color = engine::Color::White();
};

// The tile templates and looks by type and icon, the covered tiles' tint and the backgrounds.
class TileSortConfig {
public:
    static constexpr int DefaultBackgroundLevelCycle = 14;

    // The game's own: every type and all 48 icons, drawn from sprite-library shapes.
    static std::shared_ptr<const TileSortConfig> Default();

    // Why the config cannot serve a level (no background, a cycle below 1); none when it can.
    std::optional<std::string> Refusal() const;
    // Every icon of the Stone entries that list sprites, in config order (duplicates kept).
    std::vector<TileShape> GetAvailableStoneShapes() const;
    // The first entry of the type with a look for the icon: its template and that look.
    bool TryGetItemView(TileType type, TileShape shape, std::string& templateKey, StoneSprites& sprites) const;
    // Each background serves `_backgroundLevelCycle` levels in turn; none for a refused config.
    const TileSortBackground* GetBackground(int levelIndex) const;

    engine::Color inactiveTint{0.55f, 0.55f, 0.6f, 1};
    int _backgroundLevelCycle = DefaultBackgroundLevelCycle;
    std::vector<TileSortBackground> _backgrounds;
    std::vector<TileViewConfig> items;
};

}  // namespace parlor::tilesort
