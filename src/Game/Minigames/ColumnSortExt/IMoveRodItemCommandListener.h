/*
 * Passes a move command's result to an implementer, which may be deleted through this interface.
 */
#pragma once

#include "Game/Minigames/ColumnSortExt/MoveRodItemCommand.h"

namespace parlor::columnsortext {

class IMoveRodItemCommandListener {
public:
    virtual ~IMoveRodItemCommandListener() = default;
    virtual void OnMoveRodItem(const MoveRodItemCommand::Result& result) = 0;
};

}  // namespace parlor::columnsortext
