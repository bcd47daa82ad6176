#pragma once

#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Game/Core/Views/TouchPressWatch.h"
#include "Services/AnalyticsService/ScreenTouch/ScreenTouchAggregator.h"
#include "Services/GameStateService/GameStateType.h"
#include "engine/core/Signal.h"

namespace parlor {

class ConfigService;
class IAnalyticsService;
class IDateService;
class IGameStateService;
class IUiManagerService;
class ScreenTouchAnalyticsConfig;

// Records where the player taps while a screen or a popup is on top, one list of taps per visit,
// and reports each visit's taps as one ScreenTouched record when the visit is hidden or replaced,
// when a game state is left or when the application goes to the background. The taps stay in
// memory until then. A bare mini-game board is not a visit's: its taps are the board's own.
class ScreenTouchTrackerService final : public VTService<> {
public:
    static constexpr const char* MissingConfigError =
        "[ScreenTouchTracker] ScreenTouchAnalyticsConfig singleton not registered in ConfigService — ScreenTouched analytics "
        "disabled.";

    void Init(ContextBase& context) override;
    void Activate() override;
    // Samples the pointer: at most one tap a frame, the press that went down in it.
    void UpdateService(float dt) override;

    const ScreenTouchAggregator& Aggregator() const { return _aggregator; }

private:
    void OnShown(const std::string& screenId, bool isOverlaySurface);
    void OnHidden(const std::string& screenId);
    void FlushAll();
    void Flush(const ScreenTouchAggregator::Visit& visit);
    // Looked up once, at the first visit after the config assets loaded; null when missing or
    // switched off.
    const ScreenTouchAnalyticsConfig* ActiveConfig();

    IAnalyticsService* _analyticsService = nullptr;
    ConfigService* _configService = nullptr;
    IGameStateService* _gameStateService = nullptr;
    IUiManagerService* _uiManagerService = nullptr;
    IDateService* _dateService = nullptr;
    ScreenTouchAggregator _aggregator;
    const ScreenTouchAnalyticsConfig* _config = nullptr;
    bool _configResolved = false;
    TouchPressWatch _presses;
    engine::Connection _shown;
    engine::Connection _hidden;
    engine::Connection _popupShown;
    engine::Connection _popupHidden;
    engine::Connection _stateExited;
    engine::Connection _paused;
};

}  // namespace parlor
