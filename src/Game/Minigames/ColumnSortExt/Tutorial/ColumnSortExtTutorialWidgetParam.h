#pragma once

#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "engine/core/Ref.h"

namespace parlor::columnsortext {

class ColumnSortExtGameWidget;

// The tutorial's parameters: the level's container as `Model`, the board's placement answers as
// `GameTutorialWidget`, and the board whose lifted rod its target marks follow.
struct ColumnSortExtTutorialWidgetParam : TutorialWidgetBaseParam {
    engine::Ref<ColumnSortExtGameWidget> GameWidget;
};

}  // namespace parlor::columnsortext
