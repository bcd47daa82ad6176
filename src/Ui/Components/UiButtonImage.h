#pragma once

#include <string>
#include <vector>

#include "Ui/Components/UiButton.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace parlor {

// A button with an optional icon beside its label: the label moves aside while an icon shows.
class UiButtonImage : public UiButton {
public:
    // Set by the object template.
    void SetIcon(engine::GameObject* container, engine::Image* image, engine::Text* imageText);
    void SetSprites(std::vector<std::string> sprites) { _sprites = std::move(sprites); }
    // The label's lower and upper offsets with and without the icon.
    void SetLabelOffsets(engine::Vector2 withIconMin, engine::Vector2 withIconMax, engine::Vector2 withoutIconMin,
                         engine::Vector2 withoutIconMax);

    // Shows the sprite at `index` with `text` beside it; an index outside the sprites (negative
    // too) hides the icon and centres the label.
    void EnableSprite(int index, const std::string& text);

private:
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _imageText;
    engine::Vector2 _withIconMin, _withIconMax, _withoutIconMin, _withoutIconMax;
    std::vector<std::string> _sprites;
};

}  // namespace parlor
