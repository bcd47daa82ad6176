#include "Ui/PopUps/StandIns/StandInPopUps.h"

#include <string>
#include <utility>
#include <vector>

#include "Commands/ActionCommand.h"
#include "Commands/ChangeGameStateCommand.h"
#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CommandBase.h"
#include "Commands/CompositeCommand.h"
#include "Commands/LivesCenterPopUpCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Lives/ClaimFirstInfiniteLifeGiftCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/LevelFlowPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRegistry.h"

namespace parlor {

namespace {

std::string TemplateKey(const std::string& screenId) { return "StandIns/" + screenId; }

struct StandInTemplate {
    const char* screenId;
    const char* title;
    const char* primary;
    const char* secondary;
};

const std::vector<StandInTemplate>& Templates() {
    static const std::vector<StandInTemplate> templates{
        {ScreenIds::ShopPopUp, "Shop", "Close", ""},
        {ScreenIds::LevelGoalsPopUp, "Goal", "Skip", ""},
        {ScreenIds::NewRecipyPopUp, "A new recipe", "Close", ""},
        {ScreenIds::RecipySelectionPopUp, "Recipes", "Close", ""},
        {ScreenIds::MainMenuSettingsPopUp, "Settings", "Close", ""},
        {ScreenIds::GameMenuSettingsPopUp, "Settings", "Close", ""},
        {ScreenIds::GameMenuSettingsScreen, "Settings", "Close", ""},
        {StandInPopUps::MasteryUpgradePopupId, "Mastery up!", "Continue", ""},
        {StandInPopUps::WinMinigamePopupId, "Level complete!", "Next", "Home"},
        {StandInPopUps::EditProfilePopupId, "Profile", "Close", ""},
    };
    return templates;
}

StandInPopUpPresenter::Button Closing() { return {}; }

StandInPopUpPresenter::Button Running(std::shared_ptr<ICommand> command) { return {std::move(command), false}; }

StandInPopUpPresenter::Button ClosingThen(std::shared_ptr<ICommand> command) { return {std::move(command), true}; }

}  // namespace

std::shared_ptr<StandInPopUpPresenter> StandInPopUps::Shop(ContextBase& context, std::function<void()> callback) {
    return std::make_shared<StandInPopUpPresenter>(
        context, "The shop is not open yet", callback ? ClosingThen(std::make_shared<ActionCommand>(std::move(callback))) : Closing());
}

std::shared_ptr<StandInPopUpPresenter> StandInPopUps::NewRecipe(ContextBase& context, MiniGameType miniGame,
                                                                engine::Transform* /*recipeFlyFrom*/) {
    return std::make_shared<StandInPopUpPresenter>(context, std::string(MiniGameTypeName(miniGame)), Closing());
}

std::shared_ptr<StandInPopUpPresenter> StandInPopUps::RecipeSelection(ContextBase& context, MiniGameType miniGame) {
    return std::make_shared<StandInPopUpPresenter>(context, std::string(MiniGameTypeName(miniGame)), Closing());
}

std::shared_ptr<StandInPopUpPresenter> StandInPopUps::Settings(ContextBase& context, const char* /*screenId*/) {
    return std::make_shared<StandInPopUpPresenter>(context, "Music, sounds and vibrations come here", Closing());
}

StandInPopUps::LevelGoalsPresenter::LevelGoalsPresenter(ContextBase& context, MiniGameType miniGame)
    : LevelGoalsPresenter(context, miniGame, engine::TaskCompletionSource<void>{}) {}

// The skip button only reports the skip: the opener closes the popup.
StandInPopUps::LevelGoalsPresenter::LevelGoalsPresenter(ContextBase& context, MiniGameType miniGame,
                                                        engine::TaskCompletionSource<void> skip)
    : StandInPopUpPresenter(context, std::string(MiniGameTypeName(miniGame)),
                            Running(std::make_shared<ActionCommand>([skip]() mutable { skip.TrySetResult(); }))),
      _skip(skip),
      _skipped(_skip.GetTask()) {}

bool StandInPopUps::LevelGoalsPresenter::IsViewAnimating() const {
    const LevelFlowPopUpView* view = View();
    return view && view->IsAnimating();
}

void StandInPopUps::LevelGoalsPresenter::Dispose() {
    _skip.TrySetResult();
    StandInPopUpPresenter::Dispose();
}

std::shared_ptr<StandInPopUps::LevelGoalsPresenter> StandInPopUps::LevelGoals(ContextBase& context, MiniGameType miniGame) {
    return std::make_shared<LevelGoalsPresenter>(context, miniGame);
}

void StandInPopUps::RegisterTemplates(engine::TemplateRegistry& templates) {
    for (const StandInTemplate& entry : Templates())
        LevelFlowPopUpView::RegisterTemplate(templates, TemplateKey(entry.screenId), entry.screenId, entry.title, entry.primary,
                                             entry.secondary);
}

void StandInPopUps::RegisterScreens(IUiManagerService& screens) {
    for (const StandInTemplate& entry : Templates()) screens.RegisterWindowPrefab(entry.screenId, TemplateKey(entry.screenId));
}

}  // namespace parlor
