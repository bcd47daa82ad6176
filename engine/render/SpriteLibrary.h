#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites by key. Starts with the procedural set, each drawn (with its mip chain) the first time
// it is asked for; a PNG of the same key from an assets folder replaces one. An unknown key
// gives a magenta placeholder, logged once per key. Main thread only.
class SpriteLibrary {
public:
    // `size`: texels along the longer side of the procedural sprites.
    explicit SpriteLibrary(int size = 128);

    // The library the running host draws with, for code that needs a sprite's size; null without
    // a host.
    static const SpriteLibrary* Current();
    // The same library, for the asset loader that adds the catalogue's sprite files to it.
    static SpriteLibrary* CurrentForLoading();
    static void SetCurrent(SpriteLibrary* library);

    const Sprite& Get(std::string_view key) const;
    // Null for an unknown key, without a log.
    const Sprite* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    std::vector<std::string> Keys() const;
    // Procedural sprites drawn so far; the others cost nothing until first asked for.
    size_t BuiltCount() const;
    // Changes whenever a sprite that may have been handed out is replaced, so caches of what
    // was drawn from it (a renderer's textures) know to let go.
    uint64_t Generation() const { return _generation; }
    // The keys of the sprites replaced since `generation` (an earlier Generation()): a cache need
    // let go of only what it drew from those.
    std::vector<std::string> ReplacedSince(uint64_t generation) const;

    // The key of `sprite` recoloured through the gradient map `gradient`: each texel's brightness
    // picks the colour across the map's middle row; the texel keeps its alpha times the map's.
    // Made on first use, so every renderer draws the same texels.
    std::string GradientMapped(std::string_view sprite, std::string_view gradient) const;
    static Bitmap ApplyGradientMap(const Bitmap& image, const Bitmap& gradient);

    // Adds or replaces a sprite; `border` in texels (left, bottom, right, top).
    void Add(std::string key, Bitmap image, std::array<float, 4> border = {0, 0, 0, 0});
    // Loads every *.png in `folder` under its file stem. A replaced procedural sprite keeps its
    // slice border, scaled to the new image. Returns how many were loaded; a missing folder is 0.
    int LoadOverrides(const std::filesystem::path& folder);
    // Adds the PNG under `key` unless the key has a sprite already; whether it has one after.
    // False, without a log, for a file that does not exist; false (Bitmap::Load logs why) for
    // one that does not decode.
    bool LoadFile(std::string key, const std::filesystem::path& png);
    // Adds every *.png in `folder` under its file stem, unless that key is known already. Each is
    // read when first asked for, so a run that never draws one never loads the image library.
    // Returns how many were added; a missing folder is 0. An unreadable file draws the placeholder.
    int AddFolder(const std::filesystem::path& folder);

private:
    struct Entry {
        Sprite sprite;
        bool built = false;  // false: a procedural sprite not drawn yet, or a file not read yet
        std::string file;    // read from this PNG instead of drawn
    };
    const Sprite& Built(Entry& entry) const;

    int _size;
    uint64_t _generation = 0;
    std::map<std::string, uint64_t, std::less<>> _replacedAt;  // the generation each replaced key was last replaced at
    mutable std::map<std::string, Entry, std::less<>> _sprites;
    Sprite _placeholder;
    mutable std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace engine
