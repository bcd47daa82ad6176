/*
 * Renders one icon per item kind in a scene built for that alone, then saves the images as PNG
 * files. Bake sets up the camera, item root and showcase and collects the bitmaps in memory; Write
 * calls it and stores each under a path made from the kind's sprite key, so key and file name stay
 * in step.
 */
#include "TRMIconBaker.h"

#include <memory>
#include <set>
#include <stdexcept>

#include "Game/Minigames/TripleMatch/Authoring/TRMIconShowcase.h"
#include "Game/Minigames/TripleMatch/Views/TRMItemModel3D.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace parlor::triplematch {

std::string TRMIconBaker::SpriteKey(TRMGameItemType kind) { return "TRMItemIcon_" + TRMGameItemTypeName(kind); }

std::string TRMIconBaker::RelativeFile(TRMGameItemType kind) { return std::string(Folder) + "/" + SpriteKey(kind) + ".png"; }

std::vector<TRMIconBaker::Icon> TRMIconBaker::Bake() const {
    // An engine of its own, so no scene of the caller is drawn into an icon.
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().CreateScene("TRMIconRig");
    auto* camera = scene.CreateObject("IconCamera")->AddComponent<engine::Camera>();
    engine::GameObject* root = scene.CreateObject("ItemRoot");
    auto* showcase = scene.CreateObject("IconShowcase")->AddComponent<TRMIconShowcase>();
    // Camera, root and outline are set once, before the loop, and serve each icon.
    showcase->SetCamera(camera);
    showcase->SetItemRoot(root);
    showcase->SetOutlineMaterial(std::make_shared<OutlineMaterial>(OutlineMaterial{{1, 1, 1, 1}, OutlineWidth}));

    std::vector<Icon> icons;
    std::set<TRMGameItemType> done;
    for (const GameItemEditorData& item : _items.GameItems()) {
        // A kind listed twice keeps the name and rotation of its first entry; later ones are
        // skipped.
        if (!done.insert(item.ItemType).second) continue;
        // The tray pose turned a little about the vertical, so that a box shows a side.
        const engine::Vector3 pose{item.OnTrayRotation.x, item.OnTrayRotation.y + IconYaw, item.OnTrayRotation.z};
        std::optional<engine::Bitmap> image = showcase->RenderIcon(TRMGameItemsEditorConfig::Mesh(item.ItemType), item.ItemName, pose);
        // One refused kind ends the whole bake, so no partial list is returned.
        if (!image) throw std::runtime_error("the icon showcase refused " + TRMGameItemTypeName(item.ItemType));
        icons.push_back({item.ItemType, std::move(*image)});
    }
    return icons;
}

std::vector<std::filesystem::path> TRMIconBaker::Write(const std::filesystem::path& assetsRoot) const {
    std::filesystem::create_directories(assetsRoot / Folder);
    std::vector<std::filesystem::path> written;
    // Bake finishes before the first file is saved, so a refused icon leaves existing images as
    // they were. A failed save throws midway, and the files written before it stay.
    for (const Icon& icon : Bake()) {
        const std::filesystem::path file = assetsRoot / RelativeFile(icon.Kind);
        std::string reason;
        if (!icon.Image.SavePng(file.string(), &reason)) throw std::runtime_error("cannot write " + file.string() + ": " + reason);
        written.push_back(file);
    }
    return written;
}

}  // namespace parlor::triplematch
