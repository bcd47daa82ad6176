#pragma once

#include <vector>

#include "Ui/PopUps/MiniGamePopUpContent.h"

namespace engine {
class TemplateRegistry;
}

namespace parlor {

class IUiManagerService;

// The popups that end or continue a level: play-on and its second ask, win, lose and quit, the lives
// center and the infinite-lives gift, with each game's own play-on content and lose text.
struct LevelEndPopUps {
    static void RegisterTemplates(engine::TemplateRegistry& templates, const std::vector<MiniGamePopUpContent>& contents);
    static void RegisterScreens(IUiManagerService& screens);
};

}  // namespace parlor
