#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace parlor::art {

// One picture the game ships: the vector source it is drawn from, its pixel size and whether it
// is the greyed copy shown for something not yet reachable.
struct ArtSprite {
    std::string sprite;  // the PNG's stem under assets/Sprites, also its sprite key
    std::string source;  // the SVG, relative to assets/Art
    int width = 0;
    int height = 0;
    bool greyed = false;
};

// Rasterises the SVG sources under assets/Art (listed in assets/Art/art.json) into the sprites'
// PNGs. The same sources and library always give the same pixels.
class ArtBaker {
public:
    // The manifest's entries; throws std::runtime_error naming what is wrong with it.
    static std::vector<ArtSprite> ReadManifest(const std::filesystem::path& artDir);
    // The picture at its size, premultiplied; empty with `reason` set when the source cannot be
    // read or drawn.
    static engine::Bitmap Bake(const std::filesystem::path& artDir, const ArtSprite& sprite, std::string* reason = nullptr);
};

}  // namespace parlor::art
