/*
 * Walks all root objects and describes the pictures that would look wrong to a player. An
 * interface image first passes filters for visibility, place and size, then gets at most one line:
 * unknown sprite, stretched corners or white block, tested in that order. World sprites are tested
 * for an unknown sprite only. The helpers above supply the object's path, its group fading and the
 * two appearance tests.
 */
#include "Services/Automation/PictureCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor {

namespace {

// Names the object and at most three parents: Icon in Canvas/Panel/Row/Cell gives
// Panel/Row/Cell/Icon.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    int depth = 0;
    for (const engine::GameObject* parent = object.Parent(); parent && depth < 3; parent = parent->Parent(), ++depth)
        path = parent->Name() + "/" + path;
    return path;
}

// The alpha the canvas groups above leave the object.
float GroupAlpha(const engine::GameObject& object) {
    // Factors multiply, so two groups at 0.5 leave 0.25. A group that ignores its parents still
    // counts itself, then ends the climb.
    float alpha = 1;
    for (const engine::GameObject* o = &object; o; o = o->Parent())
        if (const auto* group = o->GetComponent<engine::CanvasGroup>()) {
            alpha *= group->Alpha();
            if (group->IgnoreParentGroups()) break;
        }
    return alpha;
}

// A sprite made to be sliced drawn whole at more than twice its size: its rounded corners grow
// with it, soft and out of step with every other panel's.
bool StretchesItsCorners(const engine::Image& image, const engine::Sprite& sprite, float width, float height) {
    if (image.Type() != engine::ImageMode::Simple || !sprite.HasBorder()) return false;
    // One side is enough: a sprite 100 wide may be drawn 200 wide, but not 201.
    return width > 2.0f * static_cast<float>(sprite.Width()) || height > 2.0f * static_cast<float>(sprite.Height());
}

bool IsWhite(engine::Color color) { return color.r >= 0.9f && color.g >= 0.9f && color.b >= 0.9f && color.a >= 0.5f; }

}  // namespace

std::vector<std::string> PictureCheck::MissingPictures(engine::Engine& engine, engine::Vector2 window, float minimumSide) {
    std::vector<std::string> missing;
    // Without a library no sprite can be called unknown or stretched, and only the white block
    // test still works.
    const engine::SpriteLibrary* library = engine::SpriteLibrary::Current();
    const auto unknown = [library](const std::string& sprite) { return library && !sprite.empty() && !library->Has(sprite); };
    const auto visit = [&](engine::GameObject& root) {
        for (engine::Image* image : root.GetComponentsInChildren<engine::Image>()) {
            if (!image->IsActiveAndEnabled() || image->GetColor().a <= 0) continue;
            engine::GameObject& object = image->GetGameObject();
            if (GroupAlpha(object) < 0.05f) continue;
            const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.GetTransform());
            if (!rect) continue;
            const auto corners = rect->GetWorldCorners();
            // A flipped rectangle swaps its corners, so the sides are sorted before they are
            // compared.
            const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
            const float top = std::min(corners[0].y, corners[2].y), bottom = std::max(corners[0].y, corners[2].y);
            // Only images wholly outside are skipped; one that shows in part is checked.
            if (right <= 0 || bottom <= 0 || left >= window.x || top >= window.y) continue;
            if (right - left < minimumSide || bottom - top < minimumSide) continue;
            const std::string& sprite = image->Sprite();
            const engine::Sprite* drawn = library && !sprite.empty() ? library->Find(sprite) : nullptr;
            if (unknown(sprite))
                missing.push_back(PathOf(object) + " (no sprite \"" + sprite + "\")");
            else if (drawn && StretchesItsCorners(*image, *drawn, right - left, bottom - top))
                missing.push_back(PathOf(object) + " (\"" + sprite + "\" stretched whole: its corners blur)");
            else if ((sprite.empty() || sprite == "white") && IsWhite(image->GetColor()) && GroupAlpha(object) >= 0.5f)
                missing.push_back(PathOf(object) + " (a white block)");
        }
        // World sprites have no rectangle here, so neither the frame nor minimumSide filters them.
        for (engine::SpriteRenderer* renderer : root.GetComponentsInChildren<engine::SpriteRenderer>())
            if (renderer->IsActiveAndEnabled() && renderer->GetColor().a > 0 && unknown(renderer->Sprite()))
                missing.push_back(PathOf(renderer->GetGameObject()) + " (no sprite \"" + renderer->Sprite() + "\")");
    };
    for (engine::Scene* scene : engine.Scenes().LoadedScenes())
        for (engine::GameObject* root : scene->RootObjects()) visit(*root);
    for (engine::GameObject* root : engine.Scenes().DontDestroyOnLoadScene().RootObjects()) visit(*root);
    return missing;
}

}  // namespace parlor
