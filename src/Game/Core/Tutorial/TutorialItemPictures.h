#pragma once

#include <string>
#include <vector>

#include "Services/PrefabFactoryService/Prefab.h"

namespace engine {
class TemplateRegistry;
}

namespace parlor {

class TutorialGameItemView;

// The items of the one-time item explanations drawn as one picture each: a template per sprite,
// filling the pop-up's item box.
class TutorialItemPictures {
public:
    // The template of `sprite`'s picture; registered by Register for the shipped ones.
    static Prefab<TutorialGameItemView> For(const std::string& sprite);
    // The shipped items' sprites, one template each.
    static const std::vector<std::string>& Sprites();
    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor
