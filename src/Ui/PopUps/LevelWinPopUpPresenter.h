#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/DailyGoalsEvent/DGEActiveGoalData.h"
#include "Ui/PopUps/LevelResultPopUpConfig.h"
#include "Ui/PopUps/LevelWinPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

class CommandService;
class DGEDataProvider;
class IAnalyticsService;
class IGameStateService;
class LevelProgressionDataProvider;
class LivesDataProvider;

// The classic win popup: the won star flies into the unlock slider, then the next and home
// buttons, or, when the star completed an unlock, the celebration and the keep-going / try-new
// choice. The daily goals this win advanced fade in beside it. Next and home close the popup and
// run the opener's commands; try-new starts the unlocked game. The tutorial-completion gift is
// offered at the sequence's gift slot, and the rate-us prompt once the star has grown.
class LevelWinPopUpPresenter final : public ScreenPresenterBase<LevelWinPopUpView> {
public:
    // The order of the daily goals on the win screens: Unique-bucket goals first, then the higher
    // progress fraction, then complete before incomplete, then the config id. A strict order over
    // goal identities, so two goals never compare equal unless they are the same goal.
    class EqualityComparer {
    public:
        explicit EqualityComparer(const DGEDataProvider& dgeDataProvider) : _dgeDataProvider(&dgeDataProvider) {}
        // Negative puts x first, 0 only for the same goal.
        int Compare(const DGEActiveGoalData& x, const DGEActiveGoalData& y) const;
        bool operator()(const DGEActiveGoalData& x, const DGEActiveGoalData& y) const { return Compare(x, y) < 0; }

        // Progress over the target; a target of zero or less counts as 1.
        float ProgressFraction(const DGEActiveGoalData& goal) const;

    private:
        const DGEDataProvider* _dgeDataProvider;
    };

    LevelWinPopUpPresenter(ContextBase& context, LevelResultPopUpConfig config);

    void ResolveServices() override;
    void ShowView(WindowCallbacks callbacks = {}) override;
    void Dispose() override;

    // The goals advanced by the win executed in `winContext`, ordered, each with its steps: one
    // entry per goal (its latest state), incomplete Unique-bucket goals left out.
    static LevelWinGoalList GatherUpdatedDailyGoals(const std::optional<CommandContext>& winContext,
                                                    const DGEDataProvider& dgeDataProvider);
    LevelWinGoalList GatherUpdatedDailyGoals() const;

    const LevelResultPopUpConfig& Config() const { return _config; }
    std::optional<MiniGameType> UnlockTarget() const { return _unlockingMiniGameType; }
    bool ShouldShowTutorialGift() const { return _shouldShowTutorialGift; }

protected:
    void BindUiEvents() override;

private:
    void ProceedBtn();
    void ProceedHomeBtn();
    void ProceedOpenUnlockGame();
    void ProceedNextButtonAppear(bool hasUnlockedGame);
    void ProceedGiftSlotReady();
    void TrackLevelResultAction(const std::string& action);
    // Unbinds the view and closes the popup: a second tap does nothing.
    void Leave();
    static void Track(IAnalyticsService& analytics, const LevelProgressionDataProvider& levels, std::optional<MiniGameType> target,
                      const std::string& action);
    // Closes the popup, reports, then starts the target and changes to its game.
    static engine::Task<void> StartUnlockGame(MiniGameType target, CommandService* commands, IGameStateService* gameStates,
                                              std::function<void()> track);

    LevelResultPopUpConfig _config;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    LivesDataProvider* _livesDataProvider = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    CommandService* _commandService = nullptr;
    DGEDataProvider* _dgeDataProvider = nullptr;
    IGameStateService* _gameStateService = nullptr;
    std::optional<MiniGameType> _unlockingMiniGameType;
    bool _shouldShowTutorialGift = false;
    bool _hasLeft = false;
    engine::Connection _nextClicked;
    engine::Connection _homeClicked;
    engine::Connection _unlockGameClicked;
    engine::Connection _nextButtonAppeared;
    engine::Connection _giftSlotReady;
};

}  // namespace parlor
