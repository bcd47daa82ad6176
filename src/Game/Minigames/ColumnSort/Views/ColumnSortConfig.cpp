/*
 * Supplies the default look of the pieces and looks up templates and sprites by kind and colour.
 * Default turns the colour table into one donut entry with a sprite set per listed colour, and
 * adds a box entry and the hint template. The two lookups scan those lists in order and tell by
 * their result whether the outputs hold a match.
 */
#include "Game/Minigames/ColumnSort/Views/ColumnSortConfig.h"

#include "Game/Minigames/ColumnSort/Views/ColumnSortViewTemplates.h"

namespace parlor::columnsort {

namespace {

struct Palette {
    RodItemColor color;
    std::uint32_t rgb;
};

// Distinct hues, told apart by lightness too.
constexpr Palette Colors[] = {
    {RodItemColor::Blue, 0x2F6FE0}, {RodItemColor::Brown, 0x8A5A34},   {RodItemColor::Green, 0x3DAA4A},
    {RodItemColor::Orange, 0xF28C28}, {RodItemColor::Pink, 0xF27BC0},  {RodItemColor::Purple, 0x8A4FD8},
    {RodItemColor::Red, 0xE03A3A},  {RodItemColor::White, 0xF4F1EA},   {RodItemColor::Yellow, 0xF5D63D},
    {RodItemColor::LightBlue, 0x8FD3F7}, {RodItemColor::Bordoaux, 0x7A1F3D}, {RodItemColor::Cyan, 0x27C6C6},
    {RodItemColor::Maroon, 0x5A2A1A}, {RodItemColor::Teal, 0x1E7F7A},  {RodItemColor::Emerald, 0x1FA36B},
    {RodItemColor::Crimson, 0xB0122E},
};

// Shifts the colour up one byte and fills the low byte with full alpha: 0x2F6FE0 becomes
// 0x2F6FE0FF.
engine::Color Rgb(std::uint32_t rgb) { return RodItemSprites::ToColor((rgb << 8) | 0xFFu); }

}  // namespace

std::shared_ptr<const ColumnSortConfig> ColumnSortConfig::Default() {
    // Built on the first call and then shared, so callers get the same const object and must not
    // expect a copy of their own.
    static const std::shared_ptr<const ColumnSortConfig> config = [] {
        auto c = std::make_shared<ColumnSortConfig>();
        c->_hintItemPrefab = {ColumnSortViewTemplates::HintItem};
        RodItemViewConfig donuts{RodItem::Donut, {ColumnSortViewTemplates::Item}, {}};
        for (const Palette& p : Colors) {
            RodItemSprites sprites;
            sprites.front = "capsule";
            sprites.back = "capsule";
            sprites.preview = "circle";
            sprites.tint = Rgb(p.rgb);
            sprites.veilHueMaterial = Rgb(p.rgb);
            // The same packing as in Rgb, but with alpha 0x60, about 38 % opaque.
            sprites.activeSpriteGlowColor = (p.rgb << 8) | 0x60u;
            sprites.activeSpriteOutlineGlowColor = 0xFFFFFF90u;
            donuts.sprites.push_back({p.color, sprites});
        }
        c->_items.push_back(std::move(donuts));
        c->_hiddenItems.push_back({RodHiddenItem::Box, {ColumnSortViewTemplates::HiddenItem}});
        return c;
    }();
    return config;
}

// An entry of the right kind without the colour does not end the search, so one kind may spread
// its colours over several entries.
bool ColumnSortConfig::TryGetItemView(RodItem type, RodItemColor color, Prefab<RodItemView>& itemView,
                                      RodItemSprites& sprites) const {
    for (const RodItemViewConfig& entry : _items) {
        if (entry.type != type) continue;
        for (const RodItemConfig& item : entry.sprites)
            if (item.color == color) {
                itemView = entry.prefab;
                sprites = item.sprites;
                return true;
            }
    }
    // Clears both outputs on a miss, so values left from an earlier lookup cannot be taken for a
    // match.
    itemView = {};
    sprites = {};
    return false;
}

bool ColumnSortConfig::TryGetHiddenItemView(RodHiddenItem type, Prefab<RodHiddenItemView>& itemView) const {
    for (const RodHiddenItemViewConfig& entry : _hiddenItems)
        if (entry.type == type) {
            itemView = entry.prefab;
            return true;
        }
    itemView = {};
    return false;
}

}  // namespace parlor::columnsort
