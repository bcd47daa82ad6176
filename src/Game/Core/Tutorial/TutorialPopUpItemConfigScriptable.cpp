#include "Game/Core/Tutorial/TutorialPopUpItemConfigScriptable.h"

namespace parlor {

TutorialPopUpItemConfigScriptable::Ptr TutorialPopUpItemConfigScriptable::Find(const std::vector<Ptr>& configs,
                                                                               const std::string& type) {
    for (const Ptr& config : configs)
        if (config && config->TutorialType() == type) return config;
    return nullptr;
}

}  // namespace parlor
