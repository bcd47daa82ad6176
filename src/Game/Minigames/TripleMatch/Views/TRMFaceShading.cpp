/*
 * Turns one triangle into a lit colour or into nothing, working from the cross product of its
 * edges.
 */
#include "Game/Minigames/TripleMatch/Views/TRMFaceShading.h"

#include <algorithm>

#include "Utilities/MathUtils.h"

namespace parlor::triplematch {

std::optional<engine::Color> TRMFaceShading::Shade(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 toViewer,
                                                   engine::Vector3 light, float lightLength, engine::Color color) {
    const engine::Vector3 normal = MathUtils::Cross(b - a, c - a);
    const float length = normal.Length();
    // Only the dot's sign counts, so toViewer may have any length; the negated test also drops a
    // NaN normal.
    if (!(length > 0) || MathUtils::Dot(normal, toViewer) <= 0) return std::nullopt;
    const float lit = std::max(0.0f, MathUtils::Dot(normal, light) / (length * lightLength));
    // Lit side 0.5 to 1: a cosine of 0.5 gives 0.75.
    const float shade = 0.5f + 0.5f * lit;
    return engine::Color{color.r * shade, color.g * shade, color.b * shade, color.a};
}

}  // namespace parlor::triplematch
