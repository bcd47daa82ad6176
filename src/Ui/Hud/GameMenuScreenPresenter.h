#pragma once

#include <memory>
#include <utility>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/HudBoosterLockHold.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Canvas;
}

namespace parlor {

class BoosterButtonWidget;
class BoosterConfig;
class BoosterConfirmationUiWidget;
class BoosterUiEffectsWidget;
class CommandService;
class CtcTimerWidget;
class GameManagerBase;
class HudBoosterLock;
class ICommand;
class JsonConfigService;
class LevelObjectivesUiWidget;
class LevelProgressionDataProvider;

// The in-level HUD as every mini-game sees it, found in the game scene's locator: booster
// application and the reference-counted booster lock, the confirmation bubble, the countdown,
// attempts, the margins the board keeps free, and the popup events raised around the popups the
// HUD's own buttons open, on which level timers pause. GameMenuScreenInstaller drives it with
// the scene's GameMenuScreen; a scene without that screen gets a facade without a view, whose
// parts are handed in by whoever builds them.
class GameMenuScreenPresenter : public ScreenPresenterBase<GameMenuScreen> {
public:
    using CommandResult = VTCommand<>::Result;

    // Without a view.
    GameMenuScreenPresenter();
    GameMenuScreenPresenter(ContextBase& context, GameMenuScreen& view, engine::Canvas* canvas);
    ~GameMenuScreenPresenter() override;

    void SetView(UiScreen& view) override;
    // The base's services (which initialise the view), then the game manager, level progression,
    // level files and command service.
    void ResolveServices() override;
    // The base's, then the view's events and the executed-command listener are unbound.
    void Dispose() override;

    engine::Canvas* Canvas() const { return _canvas.Get(); }
    engine::Signal<>& OnPopUpOpened() { return *_popUpOpened; }
    engine::Signal<>& OnPopUpClosed() { return *_popUpClosed; }

    // The HUD's countdown; null in a HUD without one (or once it was destroyed).
    CtcTimerWidget* TimerWidget() const;
    void SetTimerWidget(CtcTimerWidget* widget);
    // The HUD's goals bar, for the games whose levels have goals; null in a HUD without one.
    LevelObjectivesUiWidget* LevelObjectivesWidget() const;
    void SetLevelObjectivesWidget(LevelObjectivesUiWidget* widget);

    // The HUD's buttons, in the order the HUD shows them.
    void AddBoosterButton(BoosterButtonWidget& button);
    void ClearBoosterButtons();
    // The first button whose booster is that config; null when none.
    BoosterButtonWidget* GetButtonForBooster(const BoosterConfig* booster) const;

    // Runs ConfigureView again (after a relaunch of the level).
    void RefreshView();
    engine::Signal<>& OnRefreshed() { return _refreshed; }
    void BeforeWinLosePopUp();
    void SetHudVisible(bool visible);
    void LoseAttempt(int attemptsLeft);
    void ResetAttempts(int attemptsCount);
    // Canvas units the board keeps free at the top and bottom.
    void GetOffsets(float& top, float& bottom) const;
    void SetDeltaForTimer(int newSortingOrder);
    // Lifts the goals bar's cells once they exist; given up when the HUD goes.
    void SetDeltaForObjectives(int sortingOrderDelta);

    // While the count is above 0 the booster buttons ignore taps that would use a booster.
    void LockBoostersUsage(bool isLocked);
    int BoosterLockCount() const;
    bool IsBoosterUsageLocked() const { return BoosterLockCount() > 0; }
    // One count of the lock until the hold is released or destroyed; safe to outlive the HUD.
    HudBoosterLockHold HoldBoostersUsage() { return HudBoosterLockHold(_boosterLock); }

    // Takes one lock and shows the confirmation bubble over the booster's button; a bubble still
    // open is closed first.
    engine::Task<void> BoosterConfirmationStarted(const BoosterConfig& booster);
    // Hides the bubble, then releases one lock.
    engine::Task<void> BoosterConfirmationEnded();
    // The booster whose confirmation bubble is shown, or null.
    const BoosterConfig* ConfirmationBubbleBooster() const { return _confirmationBubbleBooster; }
    BoosterConfirmationUiWidget* ConfirmationBubble() const;

    // Shows the booster's overlay for the command result that applied it (read before the first
    // wait only); with the flag it first takes one lock, which a failing overlay gives back.
    engine::Task<void> ApplyBooster(const BoosterConfig& booster, const CommandResult& result, bool lockBoosterUsage);
    // Hides the overlay; with the flag it then releases one lock, also when the hide fails.
    engine::Task<void> FinishBooster(const BoosterConfig& booster, bool lockBoosterUsage);
    void SetBoosterEffects(BoosterUiEffectsWidget* effects);

    void NotifyPopUpOpened() { _popUpOpened->Emit(); }
    void NotifyPopUpClosed() { _popUpClosed->Emit(); }

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    GameMenuScreenData BuildData() const;
    // Every running overlay finished, the lock at 0 and every button unblocked: a level ended.
    void PrepareForNewLevel();
    void OnBackClicked();
    void OnSettingsClicked();
    void OpenPopUpAndAwaitClose(std::shared_ptr<ICommand> command, const char* screenId);
    void SetButtonsSubscribed(bool subscribed);

    engine::Ref<engine::Canvas> _canvas;
    GameManagerBase* _gameManager = nullptr;
    LevelProgressionDataProvider* _levelProgressionProvider = nullptr;
    JsonConfigService* _jsonConfigService = nullptr;
    CommandService* _commandService = nullptr;
    // Shared with the HUD's running flows, which may outlive it.
    std::shared_ptr<engine::Signal<>> _popUpOpened;
    std::shared_ptr<engine::Signal<>> _popUpClosed;
    std::shared_ptr<HudBoosterLock> _boosterLock;
    engine::Signal<> _refreshed;
    engine::Ref<CtcTimerWidget> _timerWidget;
    engine::Ref<LevelObjectivesUiWidget> _levelObjectivesWidget;
    engine::Ref<BoosterUiEffectsWidget> _boosterEffects;
    engine::Ref<BoosterConfirmationUiWidget> _boosterConfirmation;
    const BoosterConfig* _confirmationBubbleBooster = nullptr;
    engine::Connection _settingsClicked;
    engine::Connection _backClicked;
    engine::Connection _commandExecuted;
};

}  // namespace parlor
