#pragma once

#include "engine/ui/Graphic.h"

namespace parlor {

// An invisible graphic that only catches touches: it draws nothing but still takes part in
// pointer ray-casting.
class UiEmptyGraphics : public engine::Graphic {
public:
    void Populate(engine::DrawList& list, float alpha) const override;
};

}  // namespace parlor
