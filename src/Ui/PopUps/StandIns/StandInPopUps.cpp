#include "Ui/PopUps/StandIns/StandInPopUps.h"

#include <string>
#include <utility>
#include <vector>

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
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/Lives/ClaimFirstInfiniteLifeGiftCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/LevelFlowPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRegistry.h"

namespace parlor {

namespace {

// The prefix keeps these keys apart from the bare screen ids: an id "Abc" gives "StandIns/Abc".
std::string TemplateKey(const std::string& screenId) { return "StandIns/" + screenId; }

// The pointers are not owned. The table lives until the program ends, so they must point to string
// literals or other static text.
struct StandInTemplate {
    const char* screenId;
    const char* title;
    const char* primary;
    const char* secondary;
};

// Built on the first call and shared afterwards, so the returned reference stays valid. A new
// entry here is picked up by both registrations.
const std::vector<StandInTemplate>& Templates() {
    static const std::vector<StandInTemplate> templates{
        {ScreenIds::RecipySelectionPopUp, "Recipes", "Close", ""},
    };
    return templates;
}

// With no command set, StandInPopUpPresenter::Press takes the button as a plain close.
StandInPopUpPresenter::Button Closing() { return {}; }

}  // namespace

// The message is the mini-game's name. The secondary button is left at its default, which is also
// an empty one.
std::shared_ptr<StandInPopUpPresenter> StandInPopUps::RecipeSelection(ContextBase& context, MiniGameType miniGame) {
    return std::make_shared<StandInPopUpPresenter>(context, std::string(MiniGameTypeName(miniGame)), Closing());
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
