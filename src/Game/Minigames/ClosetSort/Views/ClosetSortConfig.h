#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/ClosetSort/GameItem.h"
#include "Game/Minigames/ClosetSort/HiddenGameItemType.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Math.h"

namespace parlor::closetsort {

class GameItemView;
class HiddenGameItemView;

struct ItemParticles {
    std::vector<engine::Color> colors;
};

// How one kind is drawn: a sprite of the sprite library, tinted, and its match particles' colours.
struct VisualsCfg {
    std::string sprite;
    engine::Color tint = engine::Color::White();
    ItemParticles particles;
};

struct GameItemConfig {
    GameItem item = GameItem::Item1;
    VisualsCfg visuals;
};

struct GameItemViewConfig {
    Prefab<GameItemView> prefab;
    std::vector<GameItemConfig> configs;
};

struct HiddenGameItemViewConfig {
    HiddenGameItemType type = HiddenGameItemType::Box;
    Prefab<HiddenGameItemView> prefab;
};

// The item and box templates and how every kind looks, as the cell template carries it.
class ClosetSortConfig {
public:
    // The game's own: one item template, a shape and colour for each of the eight kinds, the box.
    static std::shared_ptr<const ClosetSortConfig> Default();

    // The first entry whose configs hold the kind: its template and that kind's visuals.
    bool TryGetItemView(GameItem item, Prefab<GameItemView>& itemView, VisualsCfg& visuals) const;
    // The last entry of that type.
    bool TryGetHiddenItemView(HiddenGameItemType type, Prefab<HiddenGameItemView>& itemView) const;

    std::vector<GameItemViewConfig> _items;
    std::vector<HiddenGameItemViewConfig> _hiddenItems;
};

}  // namespace parlor::closetsort
