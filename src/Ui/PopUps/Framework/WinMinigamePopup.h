#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Vantor/Views/VTPopup.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/DailyGoalsEvent/DGEActiveGoalData.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Services/CommandService/CommandContext.h"
#include "Utilities/TestSeam.h"
#include "Vantor/VoidType.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class RectTransform;
class TemplateRegistry;
class UiParticleEmitter;
}  // namespace engine

namespace parlor {

class CommandService;
class ConfigService;
class DGEDataProvider;
class GameManagerBase;
class GameMenuScreenPresenter;
class IAnalyticsService;
class IGameStateService;
class IGlobalAudio;
class IHapticsService;
class IPrefabFactoryService;
class IUiManagerService;
class InventoryDataProvider;
class LevelProgressionDataProvider;
class LogoCelebrationWidget;
class PlayMinigameLevelButtonWidget;
class ResourceDataWidget;
class RewardSequenceWidget;
class RewardedAdButtonWidget;
class StarGalleryContentWidget;
class StepSequence;
class UiButton;
class WinPopupRewardMultiplySequenceWidget;
struct GrantAdRewardSlotCommandResult;

struct WinMinigamePopupParam {
    WinMinigameCommandResult WinCommandResult;
    CommandContext WinCommandContext;
    engine::Ref<GameManagerBase> GameManager;
    ::parlor::GameMenuScreenPresenter* GameMenuScreenPresenter = nullptr;
};

// The reward screen of a won level: the game's logo, the reveal of what the level gave (counted
// up from the normal reward on a hard level), the daily goals it advanced, the claim or the ad
// that doubles it, the fly-in into the counters and the stars climbing the star gallery, then the
// choice: the next level, home, or the game the win unlocked. One timed sequence of named steps;
// closing drops the doubling offer that was not watched.
class WinMinigamePopup : public VTPopup<WinMinigamePopupParam, VoidType> {
public:
    using Param = WinMinigamePopupParam;
    using Result = VoidType;
    // The counted goals with the number of results that counted each, in display order.
    using CountedGoals = std::vector<std::pair<DGEActiveGoalData, std::int32_t>>;

    static constexpr const char* ScreenIdText = "WinMinigamePopup";
    static constexpr const char* ClaimButtonId = "WinMinigamePopup.Claim";
    static constexpr const char* HomeButtonId = "WinMinigamePopup.Home";
    static constexpr const char* NextButtonId = "WinMinigamePopup.Next";
    static constexpr const char* RevealTrigger = "Reveal";
    // The reveal raises this where the reward cells come on screen.
    static constexpr const char* ShowCellsEvent = "ShowCells";
    static constexpr const char* StarIncrementClip = "StarIncrementClean";
    static constexpr const char* FirstStarsBubbleTemplate = "Widgets/WinFirstStarsBubble";
    static constexpr const char* LevelCompleteText = "Level complete!";

    static constexpr float RevealSeconds = 1.5f;
    static constexpr float ButtonSeconds = 0.45f;
    static constexpr float ButtonShownY = 100;
    static constexpr float BubbleSeconds = 0.3f;
    // The gallery waits off the screen's right edge, clear of the daily goals, and slides in to
    // the centre.
    static constexpr float TubeStartX = 800;
    static constexpr float TubeSeconds = 0.55f;
    static constexpr float GalleryDelaySeconds = 0.24f;
    static constexpr float CaptionFadeSeconds = 0.4f;
    static constexpr float ClimbSeconds = 0.5f;
    static constexpr float DecisionDelaySeconds = 1;

    // The steps of the main sequence, as StepLog() names them.
    struct Steps {
        static constexpr const char* Logo = "Logo";
        static constexpr const char* Reveal = "Reveal";
        static constexpr const char* FirstStarsBubble = "FirstStarsBubble";
        static constexpr const char* DifficultyBonus = "DifficultyBonus";
        static constexpr const char* DailyGoals = "DailyGoals";
        static constexpr const char* RateUs = "RateUs";
        static constexpr const char* Buttons = "Buttons";
        static constexpr const char* ClaimWait = "ClaimWait";
        static constexpr const char* Claimed = "Claimed";
        static constexpr const char* FlyIn = "FlyIn";
        static constexpr const char* GalleryTube = "Gallery.Tube";
        static constexpr const char* GalleryStars = "Gallery.Stars";
        static constexpr const char* GalleryFirstStar = "Gallery.FirstStar";
        static constexpr const char* GalleryGlow = "Gallery.Glow";
        static constexpr const char* GalleryRewards = "GalleryRewards";
        static constexpr const char* Choice = "Choice";
        static constexpr const char* UnlockDecision = "UnlockDecision";
        static constexpr const char* ContinueButtons = "ContinueButtons";
        static constexpr const char* AdDoubling = "AdDoubling";
    };

    // Set by the object template; the two numbers have defaults.
    struct Views {
        engine::Ref<LogoCelebrationWidget> LogoCelebration;
        engine::Ref<engine::Animator> RewardAnimator;
        engine::Ref<ResourceDataWidget> CoinWidget;
        engine::Ref<ResourceDataWidget> StarWidget;
        engine::Ref<UiButton> ClaimButton;
        engine::Ref<UiButton> HomeButton;
        engine::Ref<engine::GameObject> HomeButtonNewGamesText;
        engine::Ref<PlayMinigameLevelButtonWidget> PlayNextMinigame;
        engine::Ref<RewardSequenceWidget> RewardSequence;
        engine::Ref<StarGalleryContentWidget> StarGalleryContent;
        std::string DailyGoalsTemplate;
        engine::Ref<engine::GameObject> DailyGoalsContainer;
        engine::Ref<engine::CanvasGroup> DailyGoalsFadeGroup;
        std::string UnlockDecisionTemplate;
        engine::Ref<engine::GameObject> UnlockDecisionContainer;
        engine::Ref<engine::CanvasGroup> RewardsScrollViewFadeGroup;
        engine::Ref<engine::RectTransform> TubeScrollViewRt;
        float TubeFinalXPos = 0;
        engine::Ref<engine::CanvasGroup> LevelCompleteText;
        engine::Ref<engine::CanvasGroup> LevelCompleteHardText;
        engine::Ref<engine::CanvasGroup> LevelCompleteSuperHardText;
        engine::Ref<RewardedAdButtonWidget> RewardedAdButton;
        engine::Ref<WinPopupRewardMultiplySequenceWidget> AdRewardSequence;
        engine::Ref<WinPopupRewardMultiplySequenceWidget> DifficultyRewardSequence;
        engine::Ref<engine::UiParticleEmitter> StarParticles;
        engine::Ref<engine::UiParticleEmitter> StarDepartureParticles;
        engine::Ref<engine::UiParticleEmitter> StarTransferArriveParticles1;
        engine::Ref<engine::UiParticleEmitter> StarTransferArriveParticles2;
        engine::Ref<engine::UiParticleEmitter> StarTransferArriveParticles3;
        engine::Ref<engine::Animator> StarTransferAnimation;
        engine::Ref<engine::UiParticleEmitter> NormalRewardSequenceCoinParticles;
        engine::Ref<engine::UiParticleEmitter> WinScreenCoinParticles;
        engine::Ref<engine::UiParticleEmitter> HardLevelParticleIncreaseStars;
        engine::Ref<engine::UiParticleEmitter> HardLevelParticleIncreaseCoins;
        std::string SuperHardParticleSprite;
        float ButtonOutOfScreenPos = -500;
        std::string StarTutorialBubbleTemplate;
        engine::Ref<engine::GameObject> StarTutorialBubbleContainer;
    };
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    // The goals the win's chain advanced that are shown: every goal outside the Unique bucket and
    // every complete one, counted once per progress result, each in its latest state, ordered as
    // the classic win popup orders them.
    static CountedGoals CountDailyGoals(const CommandContext& winContext, const DGEDataProvider& goals);
    // The star-gallery rewards among a chain's added resources.
    static ResourceCollection StarGalleryRewards(const CommandContext& chain);

    std::string ScreenId() const override { return ScreenIdText; }

    // The named steps and parts in the order they started; the last is the one playing.
    PARLOR_TEST_SEAM(const std::vector<std::string>& StepLog() const { return _stepLog; })
    PARLOR_TEST_SEAM(bool HasStarted(const std::string& step) const;)
    bool IsClaimed() const { return _isClaimed; }
    bool IsUnlockPending() const { return _willUnlock; }
    std::optional<MiniGameType> UnlockingMinigame() const { return _unlockingMinigame; }
    const ResourceData& StarReward() const { return _starReward; }
    const ResourceCollection& CollectedStarGalleryRewards() const { return _collectedStarGalleryRewards; }
    const CountedGoals& DailyGoals() const { return _countedGoals; }
    engine::GameObject* TutorialBubble() const { return _tutorialBubble.Get(); }
    bool IsActionTaken() const { return _actionTaken; }

    // The exits, as their buttons take them.
    void OnPlayNextClicked();
    void OnHomeClicked();
    void OnTryNewClicked();
    void OnClaimClicked();

protected:
    void Init(ContextBase& context) override;
    engine::Task<void> PrepareInternal() override;
    void OnOpenFinished() override;
    void OnViewDestroyed() override;

private:
    using Part = std::function<engine::Task<void>(engine::CancellationToken)>;

    void BuildMainSequence();
    Part Named(const char* name, Part part);
    std::function<void()> NamedCallback(const char* name, std::function<void()> callback);
    void Mark([[maybe_unused]] const char* name) { PARLOR_TEST_SEAM(_stepLog.emplace_back(name);) }
    void OnRewardGranted(const GrantAdRewardSlotCommandResult& granted, const CommandContext& chain);
    void ReleasePreloadedUnlockState();
    void Report(const std::string& action);
    void CompleteClaim();

    static engine::Task<void> PlayMain(engine::Ref<WinMinigamePopup> self, std::shared_ptr<StepSequence> sequence,
                                       engine::CancellationToken ct);
    static engine::Task<void> SpawnDailyGoals(engine::Ref<WinMinigamePopup> self, engine::CancellationToken ct);
    static engine::Task<void> RateUs(engine::Ref<WinMinigamePopup> self, engine::CancellationToken ct);
    static engine::Task<void> WaitForClaim(engine::Ref<WinMinigamePopup> self, engine::CancellationToken ct);
    static engine::Task<void> PlayChoice(engine::Ref<WinMinigamePopup> self, engine::CancellationToken ct);
    static engine::Task<void> ShowUnlockDecision(engine::Ref<WinMinigamePopup> self, engine::CancellationToken ct);
    static engine::Task<void> PlayAdDoubling(engine::Ref<WinMinigamePopup> self, ResourceCollection won, ResourceCollection final);

    Views _views;
    ContextBase* _context = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    IPrefabFactoryService* _prefabFactoryService = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    InventoryDataProvider* _inventoryDataProvider = nullptr;
    DGEDataProvider* _dgeDataProvider = nullptr;
    engine::Ref<CommandService> _commandService;
    IGameStateService* _gameStateService = nullptr;
    IHapticsService* _hapticsService = nullptr;
    IGlobalAudio* _globalAudio = nullptr;
    IUiManagerService* _uiManagerService = nullptr;
    ConfigService* _configService = nullptr;

    std::shared_ptr<StepSequence> _mainSequence;
    engine::TaskCompletionSource<void> _claimWait;
    bool _isClaimed = false;
    engine::Ref<engine::GameObject> _tutorialBubble;
    std::optional<MiniGameType> _unlockingMinigame;
    bool _willUnlock = false;
    ResourceData _starReward;
    ResourceCollection _collectedStarGalleryRewards;
    CountedGoals _countedGoals;
    bool _actionTaken = false;
    PARLOR_TEST_SEAM(std::vector<std::string> _stepLog;)
    engine::Connection _playNextClicked;
    engine::Connection _rewardGranted;
    engine::Connection _revealEvent;
};

}  // namespace parlor
