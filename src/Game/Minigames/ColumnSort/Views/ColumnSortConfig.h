#pragma once

#include <memory>
#include <vector>

#include "Game/Minigames/ColumnSort/RodHiddenItem.h"
#include "Game/Minigames/ColumnSort/RodItem.h"
#include "Game/Minigames/ColumnSort/RodItemColor.h"
#include "Game/Minigames/ColumnSort/Views/RodItemSprites.h"
#include "Services/PrefabFactoryService/Prefab.h"

namespace parlor::columnsort {

class RodHiddenItemView;
class RodHintItemView;
class RodItemView;

struct RodItemConfig {
    RodItemColor color = RodItemColor::Blue;
    RodItemSprites sprites;
};

struct RodItemViewConfig {
    RodItem type = RodItem::Donut;
    Prefab<RodItemView> prefab;
    std::vector<RodItemConfig> sprites;
};

struct RodHiddenItemViewConfig {
    RodHiddenItem type = RodHiddenItem::Box;
    Prefab<RodHiddenItemView> prefab;
};

// The piece templates and the sprites of every kind and colour, as the rod template carries it.
class ColumnSortConfig {
public:
    // The game's own: the piece, box and hint templates and a sprite set for every colour.
    static std::shared_ptr<const ColumnSortConfig> Default();

    // The first entry of that kind whose sprites list the colour: its template and those sprites.
    bool TryGetItemView(RodItem type, RodItemColor color, Prefab<RodItemView>& itemView, RodItemSprites& sprites) const;
    // The template of the first hidden-piece entry of that kind.
    bool TryGetHiddenItemView(RodHiddenItem type, Prefab<RodHiddenItemView>& itemView) const;

    const Prefab<RodHintItemView>& HintItemPrefab() const { return _hintItemPrefab; }
    const std::vector<RodItemViewConfig>& Items() const { return _items; }

    Prefab<RodHintItemView> _hintItemPrefab;
    std::vector<RodItemViewConfig> _items;
    std::vector<RodHiddenItemViewConfig> _hiddenItems;
};

}  // namespace parlor::columnsort
