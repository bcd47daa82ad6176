#pragma once

#include "engine/core/Math.h"

namespace parlor {

// How an outline looks: its colour and how far, in window pixels, it reaches beyond the
// silhouette it surrounds.
struct OutlineMaterial {
    engine::Color color{1, 0.85f, 0.2f, 1};
    float width = 6;
};

}  // namespace parlor
