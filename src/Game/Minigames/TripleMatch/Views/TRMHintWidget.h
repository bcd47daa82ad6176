#pragma once

#include <bitset>
#include <memory>

#include "Game/Core/Views/GameWidgetBase.h"
#include "Game/Minigames/TripleMatch/Configs/TRMHintConfig.h"
#include "Game/Minigames/TripleMatch/Hints/ITRMHintTargets.h"
#include "Game/Minigames/TripleMatch/Hints/TRMHintEngine.h"
#include "Game/Minigames/TripleMatch/Hints/TRMHintPauseReason.h"
#include "Game/Minigames/TripleMatch/Views/ITRMHintWidget.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {
class IUiManagerService;
class LevelProgressionDataProvider;
}  // namespace parlor

namespace parlor::triplematch {

class TRMGameFieldWidget;
class TRMModelContainer;
class TRMTrayWidget;

struct TRMHintWidgetParam {
    TRMModelContainer* ModelContainer = nullptr;
    std::shared_ptr<ITRMHintTargets> Targets;
};

// The idle hint: after the idle time without a collect it pulses the engine's next set, waits
// the cycle interval and goes on, until the player collects, something pauses it or the level
// ends. Pauses are kept by reason (popup, tutorial, shuffle, background): hints come back only
// when none is left, so a popup closing during a tutorial step does not restart them.
class TRMHintWidget final : public GameWidgetBase<TRMHintWidgetParam>, public ITRMHintWidget {
public:
    using Param = TRMHintWidgetParam;

    void Setup(TRMModelContainer* modelContainer, TRMGameFieldWidget* gameFieldWidget, TRMTrayWidget* trayWidget) override;
    void Setup(TRMModelContainer* modelContainer, std::shared_ptr<ITRMHintTargets> targets);

    // The level is shown: hints belong to this play from now on.
    void StartIdleWatch() override;
    void Pause(TRMHintPauseReason reason);
    void Resume(TRMHintPauseReason reason);
    void Stop();
    // The game widget's hold while a booster moves the field.
    void Pause() override { Pause(TRMHintPauseReason::Shuffle); }
    void Unpause() override { Resume(TRMHintPauseReason::Shuffle); }

    bool IsActive() const override { return _isActive; }
    bool IsPaused() const override { return _pauses.any(); }
    bool IsPausedBy(TRMHintPauseReason reason) const { return _pauses.test(static_cast<std::size_t>(reason)); }
    // A pulse or the wait between two is running.
    bool IsCycling() const { return _cycleCts && !_cycleCts->IsCancellationRequested() && _cycling; }
    const TRMHintEngine* Engine() const { return _engine.get(); }

protected:
    void InitInternal() override;
    void InitializeResultHandlers(CommandResultDispatcher& dispatcher) override;
    void OnParamsChanged() override;
    void UpdateWidget(float dt) override;
    void Dispose() override;

private:
    void StartIdleWatchInternal();
    void CancelAll();
    void ResetIdle();
    void EndPlay();
    void PlayOn();
    bool CanWatch() const { return _isActive && !IsPaused() && _engine; }
    engine::Task<void> IdleWatchAsync(engine::CancellationToken token);
    engine::Task<void> RunCycleAsync(engine::CancellationToken token);
    engine::Task<void> PlayHintSetAsync(std::shared_ptr<TRMHintSet> set, engine::CancellationToken token);

    TRMHintConfig _config;
    LevelProgressionDataProvider* _levelProgression = nullptr;
    IUiManagerService* _uiManagerService = nullptr;
    std::unique_ptr<TRMHintEngine> _engine;
    std::unique_ptr<engine::CancellationTokenSource> _idleCts;
    std::unique_ptr<engine::CancellationTokenSource> _cycleCts;
    engine::CancellationToken _destroyCt;
    bool _isActive = false;
    bool _cycling = false;
    bool _waitingForWindowsToClose = false;
    std::bitset<4> _pauses;
    engine::Connection _popUpOpened;
    engine::Connection _popUpClosed;
    engine::Connection _applicationPause;
};

}  // namespace parlor::triplematch
