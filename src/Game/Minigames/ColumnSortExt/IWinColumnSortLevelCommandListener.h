/*
 * Passes the win check's result to an implementer, which may be deleted through this interface.
 */
#pragma once

#include "Game/Minigames/ColumnSortExt/WinColumnSortLevelCommand.h"

namespace parlor::columnsortext {

class IWinColumnSortLevelCommandListener {
public:
    virtual ~IWinColumnSortLevelCommandListener() = default;
    virtual void OnWinColumnSortLevel(const WinColumnSortLevelCommand::Result& result) = 0;
};

}  // namespace parlor::columnsortext
