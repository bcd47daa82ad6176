/*
 * Renders one item mesh into a square bitmap. RenderIcon checks the rig, hangs a temporary child
 * under the item root, gives it the mesh flattened to shaded 2D triangles, adjusts the camera,
 * builds a draw list through a pipeline of its own and rasterises that list in software. Placed
 * supplies the same turned and centred vertices to the drawing and to the extents that the camera
 * is fitted to, so the two agree. A Restore object, made before the first change, undoes the
 * changes to camera, material and scene on each way out.
 */
#include "Game/Minigames/TripleMatch/Authoring/TRMIconShowcase.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "Game/Minigames/TripleMatch/Views/TRMFaceShading.h"
#include "Game/Minigames/TripleMatch/Views/TRMItemModel3D.h"
#include "Rendering/RenderPipeline.h"
#include "Rendering/StencilOutlineFeature.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer2D.h"

namespace parlor::triplematch {

namespace {

// From the upper left front, as the field lights its items.
const engine::Vector3 LightDirection{-0.4f, 0.7f, 0.6f};

// The mesh's vertices turned by the rotation, centred on their bounds.
std::vector<engine::Vector3> Placed(const TRMItemModel3D& mesh, engine::Vector3 rotationDegrees) {
    const engine::Quaternion rotation = engine::Quaternion::Euler(rotationDegrees);
    std::vector<engine::Vector3> turned;
    // The bounds start inverted, so the first vertex sets both corners.
    engine::Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& v : mesh.vertices) {
        const engine::Vector3 t = rotation * v;
        turned.push_back(t);
        low = {std::min(low.x, t.x), std::min(low.y, t.y), std::min(low.z, t.z)};
        high = {std::max(high.x, t.x), std::max(high.y, t.y), std::max(high.z, t.z)};
    }
    // Vertices reaching from x = 1 to x = 5 have their centre at 3 and end up from -2 to 2. An
    // empty mesh has nothing to shift.
    const engine::Vector3 centre{(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2};
    for (engine::Vector3& t : turned) t = t - centre;
    return turned;
}

// Restores what a render changed, whichever way it leaves.
class Restore {
public:
    Restore(engine::Camera& camera, std::shared_ptr<OutlineMaterial> material)
        : _camera(camera), _depth(camera.Depth()), _background(camera.BackgroundColor()), _size(camera.OrthographicSize()),
          _material(std::move(material)) {
        // The material is shared through its pointer, so its contents are copied; keeping the
        // pointer alone would keep the changed values.
        if (_material) _saved = *_material;
    }
    ~Restore() {
        _camera.SetDepth(_depth);
        _camera.SetBackgroundColor(_background);
        _camera.SetOrthographicSize(_size);
        if (_material) *_material = _saved;
        if (_temporary) _temporary->GetEngine().DestroyImmediate(_temporary);
    }
    // A copy's destructor would destroy the temporary object a second time.
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;
    void Temporary(engine::GameObject* object) { _temporary = object; }

private:
    engine::Camera& _camera;
    int _depth;
    engine::Color _background;
    float _size;
    std::shared_ptr<OutlineMaterial> _material;
    OutlineMaterial _saved;
    engine::GameObject* _temporary = nullptr;
};

}  // namespace

bool TRMIconShowcase::CheckReferences() const {
    engine::Camera* camera = _camera.Get();
    engine::GameObject* root = _itemRoot.Get();
    if (!camera || !root) {
        ELog::LogError("TRMIconShowcase on '" + GetGameObject().Name() + "' is missing Camera or ItemRoot reference.");
        return false;
    }
    if (!camera->GetGameObject().ActiveInHierarchy()) {
        ELog::LogError("TRMIconShowcase camera '" + camera->GetGameObject().Name() +
                       "' is inactive in hierarchy. Activate the showcase rig to render icons.");
        return false;
    }
    if (!root->ActiveInHierarchy()) {
        ELog::LogError("TRMIconShowcase item root '" + root->Name() + "' is inactive in hierarchy. Activate the showcase rig to render icons.");
        return false;
    }
    return true;
}

// Needs the two references but not an active rig, since it only measures.
engine::Vector3 TRMIconShowcase::GetIconExtents(const TRMItemModel3D& mesh, engine::Vector3 rotationDegrees) const {
    if (!_camera.Get() || !_itemRoot.Get()) {
        ELog::LogError("TRMIconShowcase on '" + GetGameObject().Name() + "' is missing Camera or ItemRoot reference.");
        return {};
    }
    // The root's offset from the camera counts towards the extents, in world axes: a mesh from x =
    // -1 to 1 under a root 0.5 to the right gives an x extent of 1.5, not 1.
    const engine::Vector3 offset = _itemRoot->GetTransform().Position() - _camera->GetGameObject().GetTransform().Position();
    engine::Vector3 extents;
    float nearest = 1e9f, farthest = -1e9f;
    for (const engine::Vector3& v : Placed(mesh, rotationDegrees)) {
        const engine::Vector3 p = v + offset;
        extents.x = std::max(extents.x, std::abs(p.x));
        extents.y = std::max(extents.y, std::abs(p.y));
        nearest = std::min(nearest, p.z);
        farthest = std::max(farthest, p.z);
    }
    // Without vertices, nearest and farthest still hold their inverted starting values and would
    // give a huge negative depth.
    extents.z = mesh.vertices.empty() ? 0 : (farthest - nearest) / 2;
    return extents;
}

std::optional<engine::Bitmap> TRMIconShowcase::RenderIcon(const TRMItemModel3D& mesh, const std::string& meshName,
                                                          engine::Vector3 rotationDegrees) {
    // Leaves before Restore exists, as nothing has been changed yet.
    if (!CheckReferences()) return std::nullopt;
    engine::Camera& camera = *_camera.Get();
    engine::GameObject& root = *_itemRoot.Get();
    Restore restore(camera, _outlineMaterial);

    // The mesh drawn facing the camera (it looks down −z), culled at its back faces.
    engine::GameObject* item = root.CreateChild("Showcase Item: " + meshName);
    // Handed over at once, so the child is destroyed even when a later step throws.
    restore.Temporary(item);
    const std::vector<engine::Vector3> placed = Placed(mesh, rotationDegrees);
    // The camera looks down −z: faces whose normal points to +z are seen.
    TRMFaceShading::Mesh faces = TRMFaceShading::VisibleFaces(
        mesh, {0, 0, 1}, LightDirection, [&placed](std::uint32_t index) { return placed[index]; },
        [](engine::Vector3 point) { return engine::Vector2{point.x, point.y}; });
    auto* renderer = item->AddComponent<engine::MeshRenderer2D>();
    renderer->SetMesh(std::move(faces.vertices), std::move(faces.indices), std::move(faces.colors));
    // The bit is added to the renderer's own layers rather than replacing them; the outline
    // feature below is given the same bit and so finds this item.
    if (_applyOutline) renderer->SetRenderingLayerMask(renderer->RenderingLayerMask() | _outlineRenderingLayerBit);

    // The rig's camera alone draws, on a transparent background.
    camera.SetDepth(INT_MAX);
    camera.SetBackgroundColor({0, 0, 0, 0});
    // The width is multiplied in place, so the restore matters: with a multiplier of 2, a width of
    // 1 would be 2 for this icon and 4 for the next.
    if (_outlineMaterial) {
        _outlineMaterial->width *= _outlineWidthMultiplier;
        _outlineMaterial->color = _outlineColor;
    }
    if (_autoFit) {
        const engine::Vector3 extents = GetIconExtents(mesh, rotationDegrees);
        // The picture is square, so the larger half extent serves both axes: 0.5 by 0.8 with a
        // padding of 1.2 gives a size of 0.96.
        const float fit = std::max(extents.x, extents.y) * _fitPadding;
        // A mesh without extent keeps the camera's own size instead of setting it to 0.
        if (fit > 0) camera.SetOrthographicSize(fit);
    }

    // Factors below 1 count as 1. An icon of 128 pixels with a factor of 2 is drawn at 256.
    const int factor = std::max(1, _superSampling);
    const int side = _iconSize * factor;
    engine::SpriteLibrary sprites(32);
    engine::TextService text;
    RenderPipeline pipeline{sprites, text};
    StencilOutlineFeature outline;
    if (_applyOutline && _outlineMaterial) {
        // The outline reaches as far in the icon as in a window of the icon's own size.
        OutlineMaterial scaled = *_outlineMaterial;
        // Scales the local copy, so the shared material does not take on the supersampling factor.
        scaled.width *= static_cast<float>(factor);
        outline.SetOutlineMaterial(scaled);
        outline.SetOutlineRenderingLayerMask(_outlineRenderingLayerBit);
    }
    pipeline.AddFeature(outline);
    engine::DrawList list;
    pipeline.BuildFrame(GetEngine(), list, side, side);
    // The list is built by now, so the feature is no longer needed. It is declared after the
    // pipeline and destroyed before it, hence it is detached while both exist.
    pipeline.RemoveFeature(outline);
    engine::SoftwareRenderer software(sprites, text);
    software.SetThreadCount(1);
    software.Render(list);

    // Halved while at least twice the icon's size: for 128 pixels, a factor of 4 goes 512, 256,
    // 128 and is done, while a factor of 3 goes from 384 to 192 and stops there.
    engine::Bitmap picture = software.GetBitmap();
    while (picture.Width() >= 2 * _iconSize) picture = picture.Downsampled();
    if (picture.Width() == _iconSize) return picture;
    // A factor that is no power of two: the nearest pixel of what is left.
    engine::Bitmap icon(_iconSize, _iconSize);
    // The integer division rounds down and keeps the index inside the picture: with 192 pixels
    // left for 128, x = 127 reads column 190.
    for (int y = 0; y < _iconSize; ++y)
        for (int x = 0; x < _iconSize; ++x) icon.SetPixel(x, y, picture.Pixel(x * picture.Width() / _iconSize, y * picture.Height() / _iconSize));
    return icon;
}

}  // namespace parlor::triplematch
