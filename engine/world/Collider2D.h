#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A 2D shape on a world object that pointer rays hit; the shape lives in the object's local space
// (so it follows its transform), shifted by `offset`.
class Collider2D : public Component {
public:
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }

    bool OverlapPoint(Vector2 world) const;

protected:
    Collider2D() { _receivesUpdates = false; }
    // `local` is relative to the offset.
    virtual bool ContainsLocal(Vector2 local) const = 0;

private:
    Vector2 _offset;
};

}  // namespace engine
