#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor::columnsortext {

struct FrameWidgetParam {
    engine::Vector2 Size;
    engine::Vector3 LocalPos;
};

// The frame around a ColumnSortExt board: a background of the board's size, a strip along its
// bottom and an overlay over the rest.
class FrameWidget : public VTWidget<FrameWidgetParam> {
public:
    void Setup(engine::Vector2 size, engine::Vector3 localPos);

    // Set by the object template.
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::SpriteRenderer> overlay;
    engine::Ref<engine::SpriteRenderer> overlayBottom;
    engine::Vector2 overlayOffset{0.1f, 0.2f};

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override;
};

}  // namespace parlor::columnsortext
