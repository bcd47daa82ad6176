#pragma once

#include "Ui/Components/BoosterUiEffects/BoosterUiEffectWidget.h"

namespace parlor {

// An overlay that works with the running mini-game's own board widget, of type T.
template <class T>
class MinigameBoosterUiEffectWidgetBase : public BoosterUiEffectWidget {
public:
    // False when there is no live board widget or it is of another type.
    bool TryGetGameWidget(T*& gameWidget) const {
        gameWidget = dynamic_cast<T*>(GameWidget());
        return gameWidget != nullptr;
    }
};

}  // namespace parlor
