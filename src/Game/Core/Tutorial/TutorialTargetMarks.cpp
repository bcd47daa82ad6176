/*
 * Keeps a growing pool of mark images, addressed by index, and places and shows one at a time over
 * a world point. Show gets its image from Mark, which fills the pool up to that index. HideAll
 * only switches the objects off, so a later Show reuses them.
 */
#include "Game/Core/Tutorial/TutorialTargetMarks.h"

#include "Game/Core/Tutorial/TutorialView.h"
#include "Utilities/UIPositionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

engine::Image& TutorialTargetMarks::Mark(std::size_t index, TutorialView* view, engine::GameObject& fallbackParent) {
    // Asking an empty pool for index 2 makes marks 0, 1 and 2; the first two stay hidden until
    // shown themselves.
    while (_images.size() <= index) {
        // The parent is chosen when a mark is made; a different view passed later does not move
        // it.
        engine::GameObject* parent = view && view->Container() ? &view->Container()->GetGameObject() : &fallbackParent;
        engine::GameObject* object = parent->CreateChild("PossibleRodMark");
        engine::RectTransform* rect = object->EnsureRectTransform();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({110, 110});
        auto* image = object->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        object->SetActive(false);
        _images.push_back(image);
    }
    return *_images[index];
}

void TutorialTargetMarks::Show(std::size_t index, TutorialView* view, engine::GameObject& fallbackParent, const engine::Camera* camera,
                               engine::Vector3 world, const std::string& sprite) {
    engine::Image& mark = Mark(index, view, fallbackParent);
    engine::Canvas* canvas = view ? view->Canvas() : nullptr;
    // Without a canvas or camera the mark is still shown, at the place it already has.
    if (auto* rect = mark.GetGameObject().GetComponent<engine::RectTransform>(); rect && canvas && camera)
        UIPositionHelper::SetUIElementToWorldPosition(world, *rect, *canvas, *camera, view->Container());
    mark.SetSprite(sprite);
    mark.GetGameObject().SetActive(true);
}

void TutorialTargetMarks::HideAll() {
    for (auto& image : _images)
        if (engine::Image* mark = image.Get()) mark->GetGameObject().SetActive(false);
}

}  // namespace parlor
