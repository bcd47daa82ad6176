/*
 * Registers one template per shipped item sprite, so that a pop-up can create an item picture like
 * any other prefab. For builds the key both when registering and when looking up, which keeps the
 * two in step; Register has to run before such a key is instantiated.
 */
#include "Game/Core/Tutorial/TutorialItemPictures.h"

#include "Game/Core/Tutorial/TutorialGameItemView.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

// For example, "item_hidden_box" gives the key "TutorialItems/item_hidden_box"; the name is not
// checked against Sprites.
Prefab<TutorialGameItemView> TutorialItemPictures::For(const std::string& sprite) { return {"TutorialItems/" + sprite}; }

const std::vector<std::string>& TutorialItemPictures::Sprites() {
    static const std::vector<std::string> sprites = {"item_veiled_rod",    "item_hidden_box",  "item_veiled_bottle", "item_frozen_bottle",
                                                     "item_hidden_colour", "item_mystery_box", "item_dispenser",
                                                     "item_ctc_axis_block", "item_ctc_cat_box", "item_ctc_combined_block"};
    return sprites;
}

void TutorialItemPictures::Register(engine::TemplateRegistry& templates) {
    for (const std::string& sprite : Sprites())
        templates.Register(For(sprite).Key, [sprite](engine::GameObject& root) {
            root.EnsureRectTransform()->StretchToParent();
            auto* image = root.AddComponent<engine::Image>();
            image->SetSprite(sprite);
            // The picture is for show only and must not catch taps meant for the pop-up.
            image->SetRaycastTarget(false);
            root.AddComponent<TutorialGameItemView>();
        });
}

}  // namespace parlor
