#pragma once

#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace parlor {

class BasketItemView;

// The order basket: slots that fill in order, one per won level, and the item that flies into it.
class BasketView : public engine::Component {
public:
    struct Views {
        engine::GameObject* Particles = nullptr;
        engine::RectTransform* ToPoint = nullptr;
        engine::RectTransform* FlyItemContainer = nullptr;  // optional
        BasketItemView* FlyItem = nullptr;
        std::vector<BasketItemView*> Items;  // in fill order
        std::vector<std::string> ItemSprites;  // by MiniGameType
    };

    BasketView() { _receivesUpdates = false; }
    void SetViews(const Views& views);

    // Every slot and the fly item show the game's item.
    void Configure(MiniGameType miniGameType);
    // Slot i is shown exactly when i < count.
    void ConfigureForAmount(int count);
    void EnableParticles(bool on);
    // The item flies from the container's place to the target point, then `completed` slots show.
    engine::Tween FlyToAnimation(int completed);
    engine::Tween ScaleAndBack();

    int ShownItems() const;
    engine::RectTransform* FlyItemContainer() const { return _flyItemContainer.Get(); }
    engine::GameObject* Particles() const { return _particles.Get(); }
    const std::vector<engine::Ref<BasketItemView>>& Items() const { return _items; }

private:
    engine::Ref<engine::GameObject> _particles;
    engine::Ref<engine::RectTransform> _toPoint;
    engine::Ref<engine::RectTransform> _flyItemContainer;
    engine::Ref<BasketItemView> _flyItem;
    std::vector<engine::Ref<BasketItemView>> _items;
    std::vector<std::string> _itemSprites;
};

}  // namespace parlor
