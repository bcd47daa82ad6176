#pragma once

#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Services/CommandService/CommandContext.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace parlor::liquidsort {

class LiquidSortBottleWidget;
class LiquidSortGameWidget;

// One move's animation on the board: the source pours into the target; once the target's fill
// from this pour lands, a completed bottle celebrates and the bottles the move unveiled or thawed
// show it; after the pour a hidden unit the move uncovered on the source is revealed. Completes
// when all of it has played, or at once when the board or a bottle has gone.
class LiquidSortPourAnimation {
public:
    static engine::Task<void> Play(engine::Ref<LiquidSortGameWidget> board, MoveBottleItemCommand::Result result,
                                   CommandContext context, engine::Ref<LiquidSortBottleWidget> to,
                                   engine::Ref<LiquidSortBottleWidget> from);
};

}  // namespace parlor::liquidsort
