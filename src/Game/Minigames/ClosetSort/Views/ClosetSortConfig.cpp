/*
 * Holds the default look of the closet's items and finds the template and visuals for a kind.
 * Default builds one configuration on first use and shares it as const, so every cell made from it
 * reads the same data. The lookups copy their result into the caller's variables and leave them
 * untouched when they return false.
 */
#include "Game/Minigames/ClosetSort/Views/ClosetSortConfig.h"

#include <algorithm>

#include "Game/Minigames/ClosetSort/Views/ClosetSortViewTemplates.h"

namespace parlor::closetsort {

std::shared_ptr<const ClosetSortConfig> ClosetSortConfig::Default() {
    static const std::shared_ptr<const ClosetSortConfig> config = [] {
        auto c = std::make_shared<ClosetSortConfig>();
        struct Look {
            const char* sprite;
            engine::Color tint;
        };
        // Eight garments told apart by shape as well as colour; the pictures are white, so the
        // tint is their colour.
        const Look looks[] = {
            {"closet_shirt", {0.93f, 0.33f, 0.3f, 1}},   {"closet_cap", {1.0f, 0.8f, 0.2f, 1}},
            {"closet_dress", {0.95f, 0.45f, 0.7f, 1}},   {"closet_sock", {0.3f, 0.55f, 0.95f, 1}},
            {"closet_trousers", {0.35f, 0.8f, 0.4f, 1}}, {"closet_boot", {0.98f, 0.58f, 0.2f, 1}},
            {"closet_bow_tie", {0.62f, 0.42f, 0.9f, 1}}, {"closet_mitten", {0.45f, 0.85f, 0.9f, 1}},
        };
        GameItemViewConfig items;
        items.prefab = {ClosetSortViewTemplates::Item};
        // The position in looks is the numeric value of the GameItem, so reordering the table
        // changes which garment a kind shows. Each kind's particles mix its own tint with white.
        for (int k = 0; k < 8; ++k) {
            const Look& look = looks[k];
            items.configs.push_back({static_cast<GameItem>(k), {look.sprite, look.tint, {{look.tint, engine::Color::White()}}}});
        }
        c->_items.push_back(std::move(items));
        c->_hiddenItems.push_back({HiddenGameItemType::Box, {ClosetSortViewTemplates::Box}});
        return c;
    }();
    return config;
}

bool ClosetSortConfig::TryGetItemView(GameItem item, Prefab<GameItemView>& itemView, VisualsCfg& visuals) const {
    for (const GameItemViewConfig& entry : _items) {
        const auto it = std::ranges::find_if(entry.configs, [item](const GameItemConfig& c) { return c.item == item; });
        // Keep searching: a kind missing from this template's list may be held by a later one.
        if (it == entry.configs.end()) continue;
        itemView = entry.prefab;
        visuals = it->visuals;
        return true;
    }
    return false;
}

bool ClosetSortConfig::TryGetHiddenItemView(HiddenGameItemType type, Prefab<HiddenGameItemView>& itemView) const {
    bool found = false;
    for (const HiddenGameItemViewConfig& entry : _hiddenItems) {
        // No early return, so a later entry of the same type overrides an earlier one.
        if (entry.type != type) continue;
        itemView = entry.prefab;
        found = true;
    }
    return found;
}

}  // namespace parlor::closetsort
