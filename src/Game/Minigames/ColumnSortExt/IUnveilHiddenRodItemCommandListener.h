/*
 * Passes the result of unveiling a hidden item to an implementer, which may be deleted through
 * this interface.
 */
#pragma once

#include "Game/Minigames/ColumnSortExt/UnveilHiddenRodItemCommand.h"

namespace parlor::columnsortext {

class IUnveilHiddenRodItemCommandListener {
public:
    virtual ~IUnveilHiddenRodItemCommandListener() = default;
    virtual void OnUnveilHiddenRodItem(const UnveilHiddenRodItemCommand::Result& result) = 0;
};

}  // namespace parlor::columnsortext
