#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Game/Minigames/TripleMatch/Views/TRMItemModel3D.h"
#include "engine/core/Math.h"

namespace parlor::triplematch {

// A convex item model as one camera sees it: faces turned away are dropped (what is left never
// overlaps) and each face takes the model's colour, darkened by its slope to the light. The
// field's items and the icon tool draw through the same loop, each with its own camera's light.
class TRMFaceShading {
public:
    struct Mesh {
        std::vector<engine::Vector2> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<engine::Color> colors;
    };

    // The face's colour, or none when it is turned away from `toViewer` or has no area.
    // `lightLength`: the length of `light`, worked out once a mesh.
    static std::optional<engine::Color> Shade(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 toViewer,
                                              engine::Vector3 light, float lightLength, engine::Color color);

    // `corner(vertexIndex)` places a model vertex where the camera sees it; `drawn(point)` gives
    // that point's position in the renderer's plane.
    template <class Corner, class Drawn>
    static Mesh VisibleFaces(const TRMItemModel3D& model, engine::Vector3 toViewer, engine::Vector3 light, Corner&& corner,
                             Drawn&& drawn) {
        Mesh mesh;
        mesh.vertices.reserve(model.triangles.size());
        const float lightLength = light.Length();
        for (std::size_t i = 0; i + 2 < model.triangles.size(); i += 3) {
            const engine::Vector3 face[3] = {corner(model.triangles[i]), corner(model.triangles[i + 1]), corner(model.triangles[i + 2])};
            const std::optional<engine::Color> shaded = Shade(face[0], face[1], face[2], toViewer, light, lightLength, model.color);
            if (!shaded) continue;
            for (const engine::Vector3& point : face) {
                mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
                mesh.vertices.push_back(drawn(point));
                mesh.colors.push_back(*shaded);
            }
        }
        return mesh;
    }
};

}  // namespace parlor::triplematch
