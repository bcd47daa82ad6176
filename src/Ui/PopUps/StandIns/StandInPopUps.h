#pragma once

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

// The least stand-ins of the popups the level flow, the main menu and the HUD open before the
// designed ones exist, each under its real screen id. Every opener builds its presenter here, so
// a designed popup replaces one factory and one registration line.
struct StandInPopUps {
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
