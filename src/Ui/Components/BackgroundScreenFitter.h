#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace parlor {

// Sizes a background image to cover the whole root canvas without distortion: it overflows on one
// axis and keeps its sprite's aspect. Runs when it starts and every frame.
class BackgroundScreenFitter : public engine::Component {
public:
    // Template set-up; the rect defaults to the object's own.
    void SetRectTransform(engine::RectTransform* rect);
    void SetImage(engine::Image* image);

    engine::Vector2 Size() const;
    // The root of the canvas on the object or its ancestors; null without one.
    engine::Canvas* RootCanvas() const;
    // Nothing unless the rect, the image, its sprite and the root canvas's rect all exist.
    void AdjustSize();

protected:
    void Start() override { AdjustSize(); }
    void Update(float /*dt*/) override { AdjustSize(); }

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::RectTransform> _rootCanvasRt;  // looked up once
};

}  // namespace parlor
