/*
 * Keeps a map of entries that are either finished sprites or just a key with perhaps a PNG path,
 * and turns the second kind into the first at lookup. Find leads to that step through Built, and
 * Get adds the placeholder for unknown keys. The constructor and AddFolder register unbuilt
 * entries, while Add and GradientMapped store finished ones. LoadOverrides and LoadFile decode at
 * once and end in Add, which records replacements for ReplacedSince.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>

#include "engine/core/Console.h"
#include "engine/render/ProceduralSprites.h"

namespace engine {

namespace {

// Halves until neither side exceeds 4: a 128 x 128 image gives 64, 32, 16, 8 and 4, and one of 4 x
// 4 or less gives no mips. `level` is set again after each push_back because a growing vector
// moves the bitmaps it points to.
std::vector<Bitmap> MakeMips(const Bitmap& image) {
    std::vector<Bitmap> mips;
    const Bitmap* level = &image;
    while (level->Width() > 4 || level->Height() > 4) {
        mips.push_back(level->Downsampled());
        level = &mips.back();
    }
    return mips;
}

}  // namespace

namespace {
SpriteLibrary* g_currentLibrary = nullptr;
}  // namespace

const SpriteLibrary* SpriteLibrary::Current() { return g_currentLibrary; }

SpriteLibrary* SpriteLibrary::CurrentForLoading() { return g_currentLibrary; }

// The pointer is borrowed: whoever sets it must pass null or another library before this one is
// destroyed.
void SpriteLibrary::SetCurrent(SpriteLibrary* library) { g_currentLibrary = library; }

SpriteLibrary::SpriteLibrary(int size) : _size(size) {
    for (auto key : ProceduralSprites::Keys()) {
        Entry& entry = _sprites[std::string(key)];
        entry.sprite.key = key;
    }
    _placeholder.key = "placeholder";
    _placeholder.image = Bitmap(8, 8);
    _placeholder.image.Fill({255, 0, 255, 255});
    _placeholder.placeholder = true;
}

// Const, yet it fills the entry in place, which the mutable map allows. `built` is set even when
// the file failed to load, so a bad PNG is tried once and its entry keeps the placeholder's image.
const Sprite& SpriteLibrary::Built(Entry& entry) const {
    if (!entry.built) {
        Bitmap image;
        std::array<float, 4> border{};
        if (entry.file.empty()) {
            ProceduralSprites::Make(entry.sprite.key, _size, image, border);
        } else if (std::optional<Bitmap> read = Bitmap::Load(entry.file)) {
            image = std::move(*read);
        } else {
            image = _placeholder.image;  // Bitmap::Load has logged why
        }
        entry.sprite.mips = MakeMips(image);
        entry.sprite.image = std::move(image);
        entry.sprite.border = border;
        entry.built = true;
    }
    return entry.sprite;
}

const Sprite* SpriteLibrary::Find(std::string_view key) const {
    auto it = _sprites.find(key);
    return it == _sprites.end() ? nullptr : &Built(it->second);
}

// Added, overridden and gradient-mapped sprites count too, since they are stored as built.
size_t SpriteLibrary::BuiltCount() const {
    size_t built = 0;
    for (auto& [key, entry] : _sprites) built += entry.built ? 1 : 0;
    return built;
}

const Sprite& SpriteLibrary::Get(std::string_view key) const {
    if (const Sprite* sprite = Find(key)) return *sprite;
    if (_reportedMissing.insert(std::string(key)).second)
        Console::LogWarning("SpriteLoadFailed: no sprite \"" + std::string(key) + "\"");
    return _placeholder;
}

std::vector<std::string> SpriteLibrary::Keys() const {
    std::vector<std::string> keys;
    for (auto& [key, sprite] : _sprites) keys.push_back(key);
    return keys;
}

Bitmap SpriteLibrary::ApplyGradientMap(const Bitmap& image, const Bitmap& gradient) {
    Bitmap out(image.Width(), image.Height());
    if (gradient.Empty()) return image;
    const int row = gradient.Height() / 2;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba8 texel = image.Pixel(x, y);
            if (texel.a == 0) continue;
            const float brightness = (0.299f * texel.r + 0.587f * texel.g + 0.114f * texel.b) / 255.0f;
            // Pure green has brightness 0.587, which on a 256-wide map gives 0.587 * 255 = 149.7,
            // so column 150.
            const int column = static_cast<int>(std::lround(brightness * static_cast<float>(gradient.Width() - 1)));
            const Rgba8 mapped = gradient.Pixel(std::clamp(column, 0, gradient.Width() - 1), row);
            // Integer division rounds down: alphas of 128 and 128 give 16384 / 255 = 64.
            out.SetPixel(x, y, {mapped.r, mapped.g, mapped.b, static_cast<uint8_t>(texel.a * mapped.a / 255)});
        }
    return out;
}

std::string SpriteLibrary::GradientMapped(std::string_view sprite, std::string_view gradient) const {
    std::string key = std::string(sprite) + "@gradient:" + std::string(gradient);
    if (_sprites.contains(key)) return key;
    // This reference survives the second Get and the insert below, because std::map does not move
    // its nodes.
    const Sprite& source = Get(sprite);
    Sprite mapped;
    mapped.key = key;
    mapped.image = ApplyGradientMap(source.image, Get(gradient).image);
    mapped.mips = MakeMips(mapped.image);
    mapped.border = source.border;
    _sprites.insert_or_assign(key, Entry{std::move(mapped), true, {}});
    return key;
}

void SpriteLibrary::Add(std::string key, Bitmap image, std::array<float, 4> border) {
    Sprite sprite;
    sprite.key = key;
    sprite.mips = MakeMips(image);
    sprite.image = std::move(image);
    sprite.border = border;
    _reportedMissing.erase(key);
    auto it = _sprites.find(key);
    // An unbuilt entry cannot have been handed out, so replacing one leaves the generation alone.
    // The check has to come before insert_or_assign, which overwrites the old `built` and moves
    // the key away.
    if (it != _sprites.end() && it->second.built) _replacedAt[key] = ++_generation;
    _sprites.insert_or_assign(std::move(key), Entry{std::move(sprite), true, {}});
}

// A key is stored with its latest generation only: one replaced at 3 and again at 5 is listed for
// 4 but not for 5.
std::vector<std::string> SpriteLibrary::ReplacedSince(uint64_t generation) const {
    std::vector<std::string> keys;
    for (const auto& [key, at] : _replacedAt)
        if (at > generation) keys.push_back(key);
    return keys;
}

int SpriteLibrary::AddFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return 0;
    int added = 0;
    for (auto& file : std::filesystem::directory_iterator(folder, ec)) {
        if (!file.is_regular_file() || file.path().extension() != ".png") continue;
        std::string key = file.path().stem().string();
        // Whoever registered a key first keeps it, procedural sprites included.
        if (_sprites.contains(key)) continue;
        Entry entry;
        entry.sprite.key = key;
        entry.file = file.path().string();
        _sprites.emplace(std::move(key), std::move(entry));
        ++added;
    }
    return added;
}

int SpriteLibrary::LoadOverrides(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return 0;
    int loaded = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        auto image = Bitmap::Load(entry.path().string());
        if (!image) continue;  // Bitmap::Load has logged why
        std::string key = entry.path().stem().string();
        std::array<float, 4> border{0, 0, 0, 0};
        // The border is known only once the old sprite is built, so Find builds it here, and Add
        // then counts a replacement and raises the generation.
        if (const Sprite* old = Find(key); old && old->HasBorder()) {
            // A 128-wide sprite with a left border of 32, replaced by a 256-wide PNG, gives sx = 2
            // and a left border of 64.
            float sx = static_cast<float>(image->Width()) / old->Width();
            float sy = static_cast<float>(image->Height()) / old->Height();
            border = {old->border[0] * sx, old->border[1] * sy, old->border[2] * sx, old->border[3] * sy};
        }
        Add(std::move(key), std::move(*image), border);
        ++loaded;
    }
    return loaded;
}

bool SpriteLibrary::LoadFile(std::string key, const std::filesystem::path& png) {
    // For a known key this also builds its sprite, and the PNG is not looked at.
    if (Find(key)) return true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(png, ec)) return false;
    auto image = Bitmap::Load(png.string());
    if (!image) return false;
    Add(std::move(key), std::move(*image));
    return true;
}

}  // namespace engine
