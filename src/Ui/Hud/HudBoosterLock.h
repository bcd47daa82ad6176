#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace parlor {

class BoosterButtonWidget;

// The HUD's reference-counted booster lock: while the count is above 0 every booster button is
// blocked. Shared with the HUD's running flows, so a flow that ends after the HUD has gone
// releases into nothing instead of freed memory.
class HudBoosterLock {
public:
    void AddButton(BoosterButtonWidget& button);
    void ClearButtons() { _buttons.clear(); }
    const std::vector<engine::Ref<BoosterButtonWidget>>& Buttons() const { return _buttons; }

    // +1 or -1; never below 0.
    void Lock(bool acquire);
    // Back to 0: every button unblocked.
    void Reset();
    int Count() const { return _count; }

private:
    void Apply() const;

    std::vector<engine::Ref<BoosterButtonWidget>> _buttons;
    int _count = 0;
};

}  // namespace parlor
