/*
 * Looks up pop-up content by tutorial key, skipping null entries, so the earlier of two configs
 * with the same key wins. PictureOf is defined here so that the header needs no include of
 * TutorialItemPictures.
 */
#include "Game/Core/Tutorial/TutorialPopUpItemConfigScriptable.h"

#include "Game/Core/Tutorial/TutorialItemPictures.h"

namespace parlor {

TutorialPopUpItemConfigScriptable::Ptr TutorialPopUpItemConfigScriptable::Find(const std::vector<Ptr>& configs,
                                                                               const std::string& type) {
    for (const Ptr& config : configs)
        if (config && config->TutorialType() == type) return config;
    return nullptr;
}

Prefab<TutorialGameItemView> TutorialPopUpItemConfigScriptable::PictureOf(const std::string& sprite) { return TutorialItemPictures::For(sprite); }

}  // namespace parlor
