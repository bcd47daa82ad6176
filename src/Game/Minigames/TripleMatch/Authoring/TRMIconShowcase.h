#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Rendering/OutlineMaterial.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace parlor::triplematch {

struct TRMItemModel3D;

// The authoring rig's icon maker: draws an item's mesh under the item root, seen by the rig's
// orthographic camera, offscreen through the software renderer into a square icon on a
// transparent background, outlined through the outline pass on its rendering-layer bit. Every
// path leaves the camera, the outline material and the item root as it found them.
class TRMIconShowcase final : public engine::Component {
public:
    TRMIconShowcase() { _receivesUpdates = false; }

    void SetCamera(engine::Camera* camera) { _camera = camera; }
    void SetItemRoot(engine::GameObject* itemRoot) { _itemRoot = itemRoot; }
    // Shared with the rig: its width and colour are changed while an icon renders.
    void SetOutlineMaterial(std::shared_ptr<OutlineMaterial> material) { _outlineMaterial = std::move(material); }
    void SetIconSize(int pixels) { _iconSize = pixels > 0 ? pixels : _iconSize; }
    void SetSuperSampling(int factor) { _superSampling = factor; }
    void SetApplyOutline(bool apply) { _applyOutline = apply; }
    void SetAutoFit(bool fit) { _autoFit = fit; }

    int IconSize() const { return _iconSize; }
    std::uint32_t OutlineRenderingLayerBit() const { return _outlineRenderingLayerBit; }

    // Half extents of the rotated mesh seen by the camera (horizontal, vertical, half the depth
    // range), placed as RenderIcon places it; the zero vector, with RenderIcon's error, without
    // a camera or item root.
    engine::Vector3 GetIconExtents(const TRMItemModel3D& mesh, engine::Vector3 rotationDegrees) const;
    // An IconSize square picture of the mesh turned by the Euler angles; none, with an error in
    // the log, when a reference is missing or inactive.
    std::optional<engine::Bitmap> RenderIcon(const TRMItemModel3D& mesh, const std::string& meshName, engine::Vector3 rotationDegrees);

private:
    bool CheckReferences() const;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::GameObject> _itemRoot;
    int _iconSize = 128;
    int _superSampling = 2;
    float _fitPadding = 1.2f;
    bool _autoFit = true;
    bool _applyOutline = true;
    std::uint32_t _outlineRenderingLayerBit = 2;
    std::shared_ptr<OutlineMaterial> _outlineMaterial;
    float _outlineWidthMultiplier = 2;
    engine::Color _outlineColor{1, 1, 1, 1};
};

}  // namespace parlor::triplematch
