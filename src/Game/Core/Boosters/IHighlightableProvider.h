#pragma once

namespace parlor {

class IBoosterHighlightable;
class IGameItemModel;

// Finds the board widget that shows an item.
class IHighlightableProvider {
public:
    virtual ~IHighlightableProvider() = default;
    // False when no live widget shows the item.
    virtual bool TryGetById(const IGameItemModel& item, IBoosterHighlightable*& widget) const = 0;
};

}  // namespace parlor
