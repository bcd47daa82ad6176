#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace parlor {

// One cell of an order basket: the picture of the game the item came from.
class BasketItemView : public engine::Component {
public:
    BasketItemView() { _receivesUpdates = false; }

    void SetImage(engine::Image* image);
    void SetSprite(const std::string& sprite);
    engine::Image* Image() const { return _image.Get(); }

private:
    engine::Ref<engine::Image> _image;
};

}  // namespace parlor
