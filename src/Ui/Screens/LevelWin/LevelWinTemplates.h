#pragma once

#include <memory>

namespace engine {
class SkeletonData;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

// The object templates of the level-win pieces: both win overlays, the play button and its looks
// per difficulty, the play footer, the unlock decision, the logo celebration and the reward
// multiplication, laid out on the 1080 x 1920 reference canvas. The win popup that places them
// together is built later; until then they are made one by one.
struct LevelWinTemplates {
    static constexpr const char* LevelOverlay = "Widgets/LevelWinLevelOverlay";
    static constexpr const char* OrderOverlay = "Widgets/LevelWinOrderOverlay";
    static constexpr const char* PlayLevelButton = "Widgets/PlayMinigameLevelButton";
    static constexpr const char* PlayButtonNormal = "Widgets/PlayMinigameButtonNormal";
    static constexpr const char* PlayButtonHard = "Widgets/PlayMinigameButtonHard";
    static constexpr const char* PlayButtonSuperHard = "Widgets/PlayMinigameButtonSuperHard";
    static constexpr const char* PlayFooter = "Widgets/PlayFooter";
    static constexpr const char* UnlockDecision = "Widgets/MinigameUnlockDecision";
    static constexpr const char* LogoCelebration = "Widgets/LogoCelebration";
    static constexpr const char* RewardMultiply = "Widgets/WinPopupRewardMultiplySequence";

    static constexpr const char* NextLevelButtonId = "LevelWin.Next";
    static constexpr const char* HomeButtonId = "LevelWin.Home";
    static constexpr const char* ContinueButtonId = "LevelWin.Continue";
    static constexpr const char* PlayLevelButtonId = "PlayLevelButton";
    static constexpr const char* PlayFooterButtonId = "PlayFooter.Play";
    static constexpr const char* KeepGoingButtonId = "UnlockDecision.KeepGoing";
    static constexpr const char* KeepGoingGameButtonId = "UnlockDecision.KeepGoingGame";
    static constexpr const char* TryNewButtonId = "UnlockDecision.TryNew";
    static constexpr const char* TryNewGameButtonId = "UnlockDecision.TryNewGame";
    static constexpr int BasketSlots = 5;

    static void Register(engine::TemplateRegistry& templates);

    // The logo's skeleton: a badge that pops in and settles, with its "animation" of 1 s.
    static std::shared_ptr<const engine::SkeletonData> LogoSkeleton();
};

}  // namespace parlor
