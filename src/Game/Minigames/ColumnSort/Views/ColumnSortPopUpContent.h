#pragma once

#include "Ui/PopUps/MiniGamePopUpContent.h"

namespace engine {
class TemplateRegistry;
}

namespace parlor::columnsort {

// Column sort in the level-end popups: an extra rod as the play-on content of a level out of
// moves, and its own lose title.
struct ColumnSortPopUpContent {
    static constexpr const char* PlayOnContent = "ColumnSort/PlayOnContent";

    // Registers the content template.
    static MiniGamePopUpContent Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor::columnsort
