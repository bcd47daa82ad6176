#pragma once

#include <memory>

namespace parlor {

class IGameItemModel;

// A board widget that shows an item a booster can target.
class IBoosterHighlightable {
public:
    virtual ~IBoosterHighlightable() = default;
    virtual std::shared_ptr<const IGameItemModel> GameItemModel() const = 0;
    // One of GameObjectLayers' layers.
    virtual void SetGameObjectLayer(int layer) = 0;
};

}  // namespace parlor
