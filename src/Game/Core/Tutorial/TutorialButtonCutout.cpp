/*
 * Reduces the tutorial view to an overlay with one hole and a hand, and aims both at a button.
 * Instantiate prepares the view and leaves it switched off; Show switches it on and places the
 * hole and the hand. The hole is given in the overlay's viewport units, the hand in window pixels.
 * A view without an overlay or a hand just goes without that part.
 */
#include "Game/Core/Tutorial/TutorialButtonCutout.h"

#include <algorithm>
#include <utility>

#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

TutorialView* TutorialButtonCutout::Instantiate(engine::GameObject& parent) {
    engine::GameObject* object = parent.GetEngine().Templates().Instantiate(TutorialView::TemplateKey, &parent);
    auto* tutorial = object->GetComponent<TutorialView>();
    for (engine::GameObject* part : {tutorial->Bubble(), tutorial->simpleMessage.Get(), tutorial->TapToContinueText()})
        if (part) part->SetActive(false);
    if (TutorialOverlay* overlay = tutorial->Overlay()) overlay->GetGameObject().SetActive(true);
    if (engine::RectTransform* hand = tutorial->Hand()) hand->GetGameObject().SetActive(true);
    // Only the root goes off; the overlay and hand stay on beneath it, so Show has a single switch
    // to turn.
    object->SetActive(false);
    return tutorial;
}

void TutorialButtonCutout::Show(TutorialView& tutorial, const engine::RectTransform& button, float scale, std::function<void()> onClick) {
    tutorial.GetGameObject().SetActive(true);
    // World corners are window pixels, y down: the lower-left one has the larger y.
    const auto corners = button.GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites; with y values 300 and 200, the lower-left corner
    // gets 300 and the upper-right 200.
    const engine::Vector2 lowerLeft{std::min(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
    const engine::Vector2 upperRight{std::max(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)};
    if (TutorialOverlay* overlay = tutorial.Overlay()) {
        if (auto* holes = overlay->GetGameObject().GetComponent<engine::HoleOverlay>()) {
            // Enlarged about the button's middle, so the hole stays centred on it.
            const engine::Vector2 origin = holes->ToViewport(lowerLeft);
            const engine::Vector2 far = holes->ToViewport(upperRight);
            // A button from 0.4 to 0.6 with scale 1.5 gives size 0.3 about centre 0.5, so the hole
            // runs from 0.35 to 0.65.
            const engine::Vector2 size{(far.x - origin.x) * scale, (far.y - origin.y) * scale};
            const engine::Vector2 center{(origin.x + far.x) * 0.5f, (origin.y + far.y) * 0.5f};
            overlay->ConfigureCutout(center, size, std::move(onClick));
        }
    }
    if (engine::RectTransform* hand = tutorial.Hand()) {
        const engine::Vector2 middle{(lowerLeft.x + upperRight.x) * 0.5f, (lowerLeft.y + upperRight.y) * 0.5f};
        hand->SetPosition({middle.x, middle.y, 0});
    }
}

}  // namespace parlor
