#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialGameItemView.h"
#include "Services/PrefabFactoryService/Prefab.h"

namespace parlor {

// The content of one game-item tutorial pop-up. A game's subclass holds a value of its own
// tutorial enumeration and answers that value's name as the key.
class TutorialPopUpItemConfigScriptable {
public:
    using Ptr = std::shared_ptr<const TutorialPopUpItemConfigScriptable>;

    virtual ~TutorialPopUpItemConfigScriptable() = default;

    // The tutorial key this pop-up belongs to.
    virtual std::string TutorialType() const = 0;

    // The first of `configs` whose key equals `type` exactly; null when there is none.
    static Ptr Find(const std::vector<Ptr>& configs, const std::string& type);
    // A shipped explanation: a game's `TConfig` of `type`, headed "New", showing `sprite`'s picture.
    template <class TConfig, class TType>
    static Ptr WithPicture(TType type, const char* header, const char* description, const char* sprite) {
        auto config = std::make_shared<TConfig>(type);
        config->Header = header;
        config->Subheader = "New";
        config->BubbleDescription = description;
        config->TutorialPrefab = PictureOf(sprite);
        return config;
    }
    // The template of a shipped item picture.
    static Prefab<TutorialGameItemView> PictureOf(const std::string& sprite);

    std::string Header = "New Item";
    std::string Subheader = "Unlocked";
    std::string BubbleDescription;
    // The item shown in the pop-up; none shows the texts alone.
    std::optional<Prefab<TutorialGameItemView>> TutorialPrefab;
};

}  // namespace parlor
