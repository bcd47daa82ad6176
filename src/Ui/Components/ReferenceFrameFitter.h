#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace parlor {

// Keeps a screen laid out for the 1920-unit-tall reference canvas whole on a canvas that is
// shorter than that (a tablet's, which keeps the canvas's width): its rect covers its parent, and
// on a short canvas its content is laid out at the reference height and shrunk to the real one.
// On a phone's canvas it is its parent's rect at full size.
class ReferenceFrameFitter : public engine::Component {
public:
    static constexpr float ReferenceHeight = 1920;

    // A child of `parent` that covers it and is fitted so, for the screen's content to be built under.
    static engine::GameObject& AddFrame(engine::GameObject& parent, const char* name);

    // The scale for a root canvas of that height: 1 where the reference height fits already.
    static float ScaleFor(float canvasHeight);

    void Fit();

protected:
    void Start() override { Fit(); }
    void LateUpdate(float /*dt*/) override { Fit(); }

private:
    engine::Ref<engine::RectTransform> _canvasRect;
};

}  // namespace parlor
