#include "Ui/Hud/HudBoosterLock.h"

#include "Ui/Components/BoosterButtonWidget.h"

namespace parlor {

void HudBoosterLock::AddButton(BoosterButtonWidget& button) {
    for (const auto& added : _buttons)
        if (added.Get() == &button) return;
    _buttons.emplace_back(&button);
    button.IsBlockedByGameView = _count > 0;
}

void HudBoosterLock::Lock(bool acquire) {
    // A stray release must not leave the count below zero, where the next take would not lock.
    if (acquire) {
        ++_count;
    } else if (_count > 0) {
        --_count;
    }
    Apply();
}

void HudBoosterLock::Reset() {
    _count = 0;
    Apply();
}

void HudBoosterLock::Apply() const {
    for (const auto& button : _buttons)
        if (button) button->IsBlockedByGameView = _count > 0;
}

}  // namespace parlor
