/*
 * Turns screen signals and pointer presses into touch reports. Init finds the services and
 * Activate, which needs them, connects the handlers; from then on OnShown opens visits in the
 * aggregator and UpdateService adds taps to the top one. Hiding or replacing a visit takes it off
 * the stack and reports it, while leaving a game state or pausing reports the open visits and
 * keeps them open. Both ways end in Flush, the one place that calls the analytics service.
 */
#include "Services/AnalyticsService/ScreenTouch/ScreenTouchTrackerService.h"

#include <chrono>
#include <cstdint>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Core/Views/TouchInput.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AnalyticsService/ScreenTouch/ScreenTouchAnalyticsConfig.h"
#include "Services/AnalyticsService/ScreenTouchSignals.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/DateService/IDateService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace parlor {

void ScreenTouchTrackerService::Init(ContextBase& context) {
    _analyticsService = &context.GetService<IAnalyticsService>();
    // The config service is optional here: without it ActiveConfig finds no config and no visit is
    // opened.
    _configService = context.TryGetService<ConfigService>();
    _gameStateService = &context.GetService<IGameStateService>();
    _uiManagerService = &context.GetService<IUiManagerService>();
    _dateService = &context.GetService<IDateService>();
}

void ScreenTouchTrackerService::Activate() {
    _shown = ScreenTouchSignals::Shown().Connect([this](const std::string& id) { OnShown(id, false); });
    _hidden = ScreenTouchSignals::Hidden().Connect([this](const std::string& id) { OnHidden(id); });
    _popupShown = ScreenTouchSignals::PopupShown().Connect([this](const std::string& id) { OnShown(id, true); });
    _popupHidden = ScreenTouchSignals::PopupHidden().Connect([this](const std::string& id) { OnHidden(id); });
    _stateExited = _gameStateService->StateExited().Connect([this](GameStateType) { FlushAll(); });
    // Coming back to the foreground sends nothing: the visits go on.
    _paused = engine::Application::PauseChanged().Connect([this](bool paused) {
        if (paused) FlushAll();
    });
    _presses = TouchPressWatch::FromNow();
}

const ScreenTouchAnalyticsConfig* ScreenTouchTrackerService::ActiveConfig() {
    // A screen shown before the config assets are loaded (the boot screen) is not recorded, and
    // does not decide the run's lookup: that would switch tracking off for good.
    if (!_configResolved && _configService && !_configService->HasLoadedConfigs()) return nullptr;
    // The flag is set before the lookup and whatever its result, so a missing config is logged
    // once and not at every screen shown.
    if (!_configResolved) {
        _configResolved = true;
        if (_configService) _config = _configService->GetConfigSingleton<ScreenTouchAnalyticsConfig>();
        if (!_config) ELog::LogError(MissingConfigError);
    }
    // Enabled is read again on each call although the pointer is cached, so a switch changed in
    // the config object takes effect at the next screen.
    return _config && _config->Enabled ? _config : nullptr;
}

void ScreenTouchTrackerService::OnShown(const std::string& screenId, bool isOverlaySurface) {
    const ScreenTouchAnalyticsConfig* config = ActiveConfig();
    if (!config) return;
    // Read at every visit, so that a remote change counts from the next one.
    _aggregator.Configure(config->MaxTapsPerVisit, config->DebounceMs, config->DebouncePx);
    // The state's name is fixed when the visit opens, so its report carries that state even if the
    // game has moved on by the time it is sent.
    const std::string state(EnumName(_gameStateService->CurrentState()));
    if (auto replaced = _aggregator.PushScreen(screenId, state, isOverlaySurface)) Flush(*replaced);
}

// The config is not asked here, so a visit opened before tracking was switched off is still taken
// off and reported. An id with no open visit does nothing.
void ScreenTouchTrackerService::OnHidden(const std::string& screenId) {
    if (auto removed = _aggregator.PopScreen(screenId)) Flush(*removed);
}

void ScreenTouchTrackerService::FlushAll() {
    _aggregator.FlushActive([this](const ScreenTouchAggregator::Visit& visit) { Flush(visit); });
}

void ScreenTouchTrackerService::UpdateService(float) {
    // Taken before the early returns, so that a press made with no visit open, or on a bare board,
    // is used up in its own frame and not counted for a later visit.
    const bool pressed = _presses.TakePress();
    if (!_aggregator.HasActiveScreen()) return;
    // A bare board takes its own taps; a window or popup over it makes them the visit's.
    if (static_cast<std::int32_t>(_gameStateService->CurrentState()) > static_cast<std::int32_t>(GameStateType::Main) &&
        !_uiManagerService->IsAnyWindowOpened() && !_aggregator.IsTopVisitOverlay())
        return;
    if (!pressed) return;
    // Two clocks are used: the engine's unscaled time, turned from seconds to milliseconds,
    // measures the debounce window, and the date service's UTC time goes into the report.
    const double nowMs = engine::Engine::Current().GetTime().UnscaledTime() * 1000.0;
    const auto unixMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(_dateService->UtcNow().time_since_epoch()).count();
    _aggregator.TryAppendTap(TouchInput::LastPressedPosition(), nowMs, static_cast<std::int64_t>(unixMs));
}

void ScreenTouchTrackerService::Flush(const ScreenTouchAggregator::Visit& visit) {
    // A visit without taps sends no record, which also covers one hidden right after FlushAll
    // emptied it.
    if (visit.Taps.empty()) return;
    std::vector<double> xs, ys;
    std::vector<std::int64_t> times;
    xs.reserve(visit.Taps.size());
    ys.reserve(visit.Taps.size());
    times.reserve(visit.Taps.size());
    // The three lists run in parallel: index i in each describes the same tap.
    for (const ScreenTouchAggregator::TapSample& tap : visit.Taps) {
        xs.push_back(tap.Position.x);
        ys.push_back(tap.Position.y);
        times.push_back(tap.UnixMs);
    }
    // Without a main camera the canvas's default size is reported as the screen size.
    engine::Vector2 screen = engine::Canvas::DefaultScreenSize;
    if (engine::Camera* camera = engine::Camera::Main(engine::Engine::Current())) screen = camera->ScreenSize();
    _analyticsService->TrackScreenTouched(visit.ScreenId, visit.GameState, screen.x, screen.y, xs, ys, times);
}

}  // namespace parlor
