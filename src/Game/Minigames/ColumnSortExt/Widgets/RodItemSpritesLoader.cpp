/*
 * Resolves a kind reference to its config and turns that config into the sprite bundle the piece
 * views draw. Callers go through the lookup first, because loading takes a config by reference and
 * so needs one that exists.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemSpritesLoader.h"

#include <cstdint>

#include "Game/Minigames/ColumnSortExt/RodItemConfig.h"
#include "Game/Minigames/ColumnSortExt/RodItemConfigReference.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"

namespace parlor::columnsortext {

namespace {

// The piece views take 0xRRGGBBAA.
std::uint32_t Rgba(const VTColor& color) {
    // Each channel is widened before its shift, so a red of 128 or more cannot run into the sign
    // bit of an int. Red 255, green 128, blue 0, alpha 255 pack to 0xFF8000FF.
    return static_cast<std::uint32_t>(color.r) << 24 | static_cast<std::uint32_t>(color.g) << 16 |
           static_cast<std::uint32_t>(color.b) << 8 | static_cast<std::uint32_t>(color.a);
}

}  // namespace

const RodItemConfig* RodItemSpritesLoader::Find(const RodItemConfigReference& kind, ConfigService* configs) {
    return kind.IsSet() ? kind.Get(configs) : nullptr;
}

engine::Task<columnsort::RodItemSprites> RodItemSpritesLoader::LoadAsync(const RodItemConfig& config) {
    // Copied first: the config may be replaced while the sprites load.
    const VTSpriteReference front = config.FrontSprite;
    const VTSpriteReference back = config.BackSprite;
    const VTSpriteReference preview = config.VeilPreview;
    columnsort::RodItemSprites sprites;
    sprites.tint = config.Tint.ToColor();
    sprites.veilHueMaterial = sprites.tint;
    sprites.activeSpriteGlowColor = Rgba(config.ActiveSpriteGlowColor);
    sprites.activeSpriteOutlineGlowColor = Rgba(config.ActiveSpriteOutlineGlowColor);
    // Each load is awaited before the next begins, and from here on the config is not read again.
    sprites.front = co_await AssetReferencesExtensions::Load(front);
    sprites.back = co_await AssetReferencesExtensions::Load(back);
    sprites.preview = co_await AssetReferencesExtensions::Load(preview);
    co_return sprites;
}

}  // namespace parlor::columnsortext
