/*
 * Names the tile-sort templates and registers their builders. The strings are the keys objects are
 * created by, so callers should use these constants, and Register has to run before a template is
 * asked for.
 */
#pragma once

namespace engine {
class TemplateRegistry;
}

namespace parlor::tilesort {

// The tile-sort object templates, drawn from sprite-library shapes.
class TileSortViewTemplates {
public:
    static constexpr const char* View = "TileSort/View";
    static constexpr const char* Tile = "TileSort/Tile";
    static constexpr const char* TrayCell = "TileSort/TrayCell";
    static constexpr const char* Divider = "TileSort/Divider";
    static constexpr const char* Background = "TileSort/Background";
    static constexpr const char* Audio = "TileSort/Audio";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor::tilesort
