/*
 * Keeps the open visits in a vector whose back is the top of the stack. A visit taken off is
 * returned by value, so the caller can still report its taps, while FlushActive empties visits
 * that stay open. Configure sets the limits that TryAppendTap checks.
 */
#include "Services/AnalyticsService/ScreenTouch/ScreenTouchAggregator.h"

#include <algorithm>

namespace parlor {

void ScreenTouchAggregator::Configure(std::int32_t maxTapsPerVisit, std::int32_t debounceMs, float debouncePx) {
    _maxTapsPerVisit = std::max<std::int32_t>(1, maxTapsPerVisit);
    _debounceMs = std::max<std::int32_t>(0, debounceMs);
    // Squared once here, so TryAppendTap can compare squared distances without a root: 5 px
    // becomes 25.
    _debouncePxSqr = static_cast<double>(debouncePx) * debouncePx;
}

std::optional<ScreenTouchAggregator::Visit> ScreenTouchAggregator::PushScreen(const std::string& screenId,
                                                                              const std::string& gameState,
                                                                              bool isOverlaySurface) {
    // Taking the old visit off first keeps an id on the stack at most once.
    std::optional<Visit> replaced = PopScreen(screenId);
    Visit visit;
    visit.ScreenId = screenId;
    visit.GameState = gameState;
    visit.IsOverlaySurface = isOverlaySurface;
    _visits.push_back(std::move(visit));
    return replaced;
}

std::optional<ScreenTouchAggregator::Visit> ScreenTouchAggregator::PopScreen(const std::string& screenId) {
    for (auto it = _visits.rbegin(); it != _visits.rend(); ++it) {
        if (it->ScreenId != screenId) continue;
        Visit removed = std::move(*it);
        // A reverse iterator's base lies one element past it, so stepping on once gives the
        // forward iterator to this same visit.
        _visits.erase(std::next(it).base());
        return removed;
    }
    return std::nullopt;
}

bool ScreenTouchAggregator::TryAppendTap(engine::Vector2 position, double nowMs, std::int64_t unixMs) {
    if (_visits.empty()) return false;
    Visit& top = _visits.back();
    if (static_cast<std::int64_t>(top.Taps.size()) >= _maxTapsPerVisit) return false;
    // With 50 ms and 5 px, a tap 30 ms later and 3 by 4 px away gives 25 <= 25 and is refused; at
    // 51 ms it is kept.
    if (top.HasAccepted) {
        const double dx = static_cast<double>(position.x) - top.LastTap.x;
        const double dy = static_cast<double>(position.y) - top.LastTap.y;
        // A refused tap leaves no trace: the window stays anchored at the last tap kept.
        if (nowMs - top.LastTapMs <= _debounceMs && dx * dx + dy * dy <= _debouncePxSqr) return false;
    }
    top.Taps.push_back({position, unixMs});
    top.LastTap = position;
    top.LastTapMs = nowMs;
    top.HasAccepted = true;
    return true;
}

// The visit handed to emit lies in the vector being walked, so emit must not push or pop screens.
void ScreenTouchAggregator::FlushActive(const std::function<void(const Visit&)>& emit) {
    for (Visit& visit : _visits) {
        if (visit.Taps.empty()) continue;
        emit(visit);
        visit.Taps.clear();
        // The next tap is then kept without a debounce check, and the cap counts from zero again.
        visit.HasAccepted = false;
    }
}

}  // namespace parlor
