#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawList;
struct DrawItem;
class RectTransform;

// A UI component that draws inside its RectTransform. raycastTarget makes it catch pointers.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    RectTransform& Rect() const;
    // Whether a pointer at `screen` (window pixels, inside the rectangle) hits this graphic; a
    // graphic with see-through parts says no there and the pointer falls to what lies beneath.
    virtual bool IsRaycastLocationValid(Vector2 /*screen*/) const { return true; }

    // Appends this graphic's draw items; `alpha` is the inherited canvas-group alpha.
    virtual void Populate(DrawList& list, float alpha) const = 0;

protected:
    Graphic() { _receivesUpdates = false; }
    void Awake() override;
    // A quad over the rectangle's world corners in the graphic's colour times `alpha`.
    DrawItem MakeQuad(float alpha) const;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
