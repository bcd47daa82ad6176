#pragma once

#include "Game/Core/ManagerBase.h"

namespace parlor {

class GameViewBase;

// Creates and tears down a game's board view.
class ViewManagerBase : public ManagerBase {
public:
    // The current view; null when there is none.
    virtual GameViewBase* BaseView() const = 0;
    virtual void TearDownView() = 0;
    virtual void CreateView() = 0;
};

}  // namespace parlor
