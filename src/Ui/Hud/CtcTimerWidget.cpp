#include "Ui/Hud/CtcTimerWidget.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace parlor {

void CtcTimerWidget::Setup(std::int32_t totalTimeInSeconds, std::int32_t remainingTimeInSeconds, bool hasTimeLimit,
                           bool hasTimerStarted) {
    auto params = std::make_shared<Param>();
    params->TotalTimeInSeconds = totalTimeInSeconds;
    params->RemainingTimeInSeconds = remainingTimeInSeconds;
    params->HasTimeLimit = hasTimeLimit;
    params->HasTimerStarted = hasTimerStarted;
    SetParams(std::move(params));
}

void CtcTimerWidget::OnParamsChanged() {
    ++_redraws;
    const Param* params = Params().get();
    _isShown = params && params->HasTimeLimit;
    if (!_isShown) {
        _text.clear();
        return;
    }
    const std::int32_t seconds = std::max<std::int32_t>(0, params->RemainingTimeInSeconds);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
    _text = buffer;
}

}  // namespace parlor
