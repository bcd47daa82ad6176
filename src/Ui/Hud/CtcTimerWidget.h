#pragma once

#include <cstdint>
#include <string>

#include "Framework/Vantor/Views/VTWidget.h"

namespace parlor {

struct CtcTimerWidgetParam {
    std::int32_t TotalTimeInSeconds = 0;
    std::int32_t RemainingTimeInSeconds = 0;
    bool HasTimeLimit = false;
    bool HasTimerStarted = false;
};

// The countdown of the in-level HUD. It keeps no time of its own: the level timer writes the
// clock into its parameters and asks it to redraw.
class CtcTimerWidget : public VTWidget<CtcTimerWidgetParam> {
public:
    using Param = CtcTimerWidgetParam;

    void Setup(std::int32_t totalTimeInSeconds, std::int32_t remainingTimeInSeconds, bool hasTimeLimit,
               bool hasTimerStarted);
    // Redraws from the current parameters.
    void NotifyParamsChanged() { OnParamsChanged(); }
    void PlayFreezeEffect() { _isFrozenLook = true; }
    void StopFreezeEffect() { _isFrozenLook = false; }

    // "mm:ss" as drawn; empty while hidden (no time limit).
    const std::string& Text() const { return _text; }
    bool IsShown() const { return _isShown; }
    bool IsFrozenLook() const { return _isFrozenLook; }
    int RedrawCount() const { return _redraws; }

protected:
    void Init(ContextBase& /*context*/) override {}
    void OnParamsChanged() override;

private:
    std::string _text;
    bool _isShown = false;
    bool _isFrozenLook = false;
    int _redraws = 0;
};

}  // namespace parlor
