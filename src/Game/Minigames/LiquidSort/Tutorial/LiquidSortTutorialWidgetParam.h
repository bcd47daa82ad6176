#pragma once

#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "engine/core/Ref.h"

namespace parlor::liquidsort {

class LiquidSortGameWidget;
class LiquidSortLayoutConfig;

// The liquid-sort tutorial's parameters: the level's container as `Model`, the board's placement
// answers as `GameTutorialWidget`, and the board and layout config its target marks follow.
struct LiquidSortTutorialWidgetParam : TutorialWidgetBaseParam {
    engine::Ref<LiquidSortGameWidget> GameWidget;
    const LiquidSortLayoutConfig* LayoutConfig = nullptr;
};

}  // namespace parlor::liquidsort
