#include "Game/Modules/LevelProgression/LevelStartRefusal.h"

#include <memory>

#include <fmt/format.h>

#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CommandBase.h"
#include "Contexts/ContextBase.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/ErrorPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void LevelStartRefusal::Tell(ContextBase& context, MiniGameType game, std::string_view reason, std::string_view source) {
    ELog::LogError(fmt::format("{} {} cannot start: {}", source, MiniGameTypeName(game), reason));
    auto* ui = ServiceLocator::Global().TryGet<IUiManagerService>();
    if (!ui) return;
    ErrorPopUpConfig config(Title, Description, ButtonText, CommandBase::Create<CloseTopWindowCommand>(false));
    ui->OpenScreen(ScreenIds::ErrorPopUp, std::make_shared<ErrorPopUpPresenter>(context, std::move(config)));
}

}  // namespace parlor
