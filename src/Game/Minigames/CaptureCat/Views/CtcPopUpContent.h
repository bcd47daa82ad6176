#pragma once

#include "Ui/PopUps/MiniGamePopUpContent.h"

namespace engine {
class TemplateRegistry;
}

namespace parlor::capturecat {

// Capture cat in the level-end popups: the clock of the extra time as the play-on content of a
// level whose time ran out.
struct CtcPopUpContent {
    static constexpr const char* OutOfTimeContent = "CaptureCat/PlayOnOutOfTimeContent";

    // Registers the content template.
    static MiniGamePopUpContent Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor::capturecat
