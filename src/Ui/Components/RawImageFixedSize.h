#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class RawImage;
class RectTransform;
}  // namespace engine

namespace parlor {

// Tiles a raw image's texture at a fixed size: one tile per reference size of canvas units,
// whatever the rect's size. Refreshed when enabled and whenever the rect's size changes.
class RawImageFixedSize : public engine::Component {
public:
    RawImageFixedSize() { _receivesUpdates = false; }

    void SetReferenceSize(engine::Vector2 size) { _referenceSize = size; }
    void UpdateUvRect();

protected:
    void Awake() override;
    void OnEnable() override { UpdateUvRect(); }

private:
    engine::Vector2 _referenceSize{100, 100};
    engine::Ref<engine::RawImage> _rawImage;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Connection _sizeChanged;
};

}  // namespace parlor
