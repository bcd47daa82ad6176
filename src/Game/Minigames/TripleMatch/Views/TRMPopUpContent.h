#pragma once

#include "Ui/PopUps/MiniGamePopUpContent.h"

namespace engine {
class TemplateRegistry;
}

namespace parlor::triplematch {

// Triple match in the level-end popups: the clock of the extra time as the play-on content of a
// level whose time ran out.
struct TRMPopUpContent {
    static constexpr const char* OutOfTimeContent = "TripleMatch/PlayOnOutOfTimeContent";

    // Registers the content template.
    static MiniGamePopUpContent Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor::triplematch
