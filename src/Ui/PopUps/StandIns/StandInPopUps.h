#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Game/Core/MiniGameType.h"
#include "Ui/PopUps/LevelResultPopUpConfig.h"
#include "Ui/PopUps/StandIns/StandInPopUpPresenter.h"
#include "engine/async/Task.h"

namespace engine {
class TemplateRegistry;
class Transform;
}  // namespace engine

namespace parlor {

class ContextBase;
class ICommand;
class IUiManagerService;

// Why the lose popup is shown.
enum class LevelQuitSource { LevelLose = 0, LevelQuit = 1 };

// The least stand-ins of the popups the level flow, the main menu and the HUD open before the
// designed ones exist, each under its real screen id. Every opener builds its presenter here, so
// a designed popup replaces one factory and one registration line.
struct StandInPopUps {
    // "LevelWinPopUp": next and home close it, then run the config's commands.
    class LevelWinPresenter final : public StandInPopUpPresenter {
    public:
        LevelWinPresenter(ContextBase& context, LevelResultPopUpConfig config);
        const LevelResultPopUpConfig& Config() const { return _config; }

    private:
        LevelResultPopUpConfig _config;
    };
    static std::shared_ptr<LevelWinPresenter> LevelWin(ContextBase& context, LevelResultPopUpConfig config);
    // "LevelLosePopUp": try again ends a playing level and restarts the mini-game (tearing the
    // level down first), then runs `tryAgain`; a start refused for lives opens the lives popup,
    // any other refusal does nothing. Home ends a playing level and runs `home` (by default:
    // close, then the main menu).
    static std::shared_ptr<StandInPopUpPresenter> LevelLose(ContextBase& context, MiniGameType miniGame, LevelQuitSource source,
                                                            std::shared_ptr<ICommand> tryAgain, std::shared_ptr<ICommand> home);
    // "LevelQuitPopUp": the level number and its coins; the buttons only run the opener's commands.
    static std::shared_ptr<StandInPopUpPresenter> LevelQuit(ContextBase& context, std::int32_t nextLevelIndex,
                                                            std::int32_t coinsReward, MiniGameType miniGame,
                                                            std::shared_ptr<ICommand> next, std::shared_ptr<ICommand> home);
    // "LivesCenterPopUp": closes.
    static std::shared_ptr<StandInPopUpPresenter> LivesCenter(ContextBase& context);
    // "LivesGiftPopUp": claims the one-time infinite-lives gift and closes.
    static std::shared_ptr<StandInPopUpPresenter> LivesGift(ContextBase& context);
    // "ShopPopUp": closing runs the callback.
    static std::shared_ptr<StandInPopUpPresenter> Shop(ContextBase& context, std::function<void()> callback);
    // "NewRecipyPopUp" and "RecipySelectionPopUp": close.
    static std::shared_ptr<StandInPopUpPresenter> NewRecipe(ContextBase& context, MiniGameType miniGame,
                                                            engine::Transform* recipeFlyFrom);
    static std::shared_ptr<StandInPopUpPresenter> RecipeSelection(ContextBase& context, MiniGameType miniGame);
    // "MainMenuSettingsPopUp", "GameMenuSettingsPopUp", "GameMenuSettingsScreen": closes.
    static std::shared_ptr<StandInPopUpPresenter> Settings(ContextBase& context, const char* screenId);

    // The stand-in level-goals popup: done once its show has ended or the player skipped it.
    class LevelGoalsPresenter final : public StandInPopUpPresenter {
    public:
        LevelGoalsPresenter(ContextBase& context, MiniGameType miniGame);
        void Dispose() override;
        bool IsViewAnimating() const;
        engine::Task<void> SkipAnimationTask() const { return _skipped; }

    private:
        LevelGoalsPresenter(ContextBase& context, MiniGameType miniGame, engine::TaskCompletionSource<void> skip);

        engine::TaskCompletionSource<void> _skip;
        engine::Task<void> _skipped;
    };
    static std::shared_ptr<LevelGoalsPresenter> LevelGoals(ContextBase& context, MiniGameType miniGame);

    // The framework reward popups' stand-ins open under these ids.
    static constexpr const char* MasteryUpgradePopupId = "MasteryUpgradePopup";
    static constexpr const char* WinMinigamePopupId = "WinMinigamePopup";
    static constexpr const char* EditProfilePopupId = "EditProfilePopup";

    static void RegisterTemplates(engine::TemplateRegistry& templates);
    static void RegisterScreens(IUiManagerService& screens);
};

}  // namespace parlor
