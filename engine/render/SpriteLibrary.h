#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites by key. Starts with the procedural set; a PNG of the same key from an assets folder
// replaces one. An unknown key gives a magenta placeholder, logged once per key.
class SpriteLibrary {
public:
    // `size`: texels along the longer side of the procedural sprites.
    explicit SpriteLibrary(int size = 128);

    // The library the running host draws with, for code that needs a sprite's size; null without
    // a host.
    static const SpriteLibrary* Current();
    static void SetCurrent(const SpriteLibrary* library);

    const Sprite& Get(std::string_view key) const;
    // Null for an unknown key, without a log.
    const Sprite* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    std::vector<std::string> Keys() const;

    // Adds or replaces a sprite; `border` in texels (left, bottom, right, top).
    void Add(std::string key, Bitmap image, std::array<float, 4> border = {0, 0, 0, 0});
    // Loads every *.png in `folder` under its file stem. A replaced procedural sprite keeps its
    // slice border, scaled to the new image. Returns how many were loaded; a missing folder is 0.
    int LoadOverrides(const std::filesystem::path& folder);

private:
    std::map<std::string, Sprite, std::less<>> _sprites;
    Sprite _placeholder;
    mutable std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace engine
