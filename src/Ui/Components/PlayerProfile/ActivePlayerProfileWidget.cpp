/*
 * Keeps an image showing the player's selected avatar. Prepare loads it before the first display,
 * and a handler connected in Init loads it again after an avatar selection command has run.
 */
#include "Ui/Components/PlayerProfile/ActivePlayerProfileWidget.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/PlayerProfile/PlayerProfileDataProvider.h"
#include "Game/Modules/PlayerProfile/SelectAvatarCommand.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/CommandService/CommandService.h"
#include "engine/ui/Image.h"

namespace parlor {

void ActivePlayerProfileWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void ActivePlayerProfileWidget::Init(ContextBase& context) {
    _playerProfileDataProvider = &context.GetService<PlayerProfileDataProvider>();
    _commandService = &context.GetService<CommandService>();
    _commandExecuted = _commandService->CommandExecuted.Connect([this](const VTCommand<>::Result& result, const CommandContext&) {
        // Results of other commands fail the cast and are ignored. The load is started without
        // waiting, since the signal handler cannot await it.
        if (dynamic_cast<const SelectAvatarCommand::Result*>(&result)) LoadAvatar().Forget();
    });
}

void ActivePlayerProfileWidget::Dispose() {
    VTWidget::Dispose();
    // The handler captures this widget, so it must not stay connected once the widget is disposed.
    _commandExecuted.Disconnect();
}

// Reads the selection afresh on each call. With no provider or no selected avatar it returns a
// finished task and leaves the image as it is.
engine::Task<void> ActivePlayerProfileWidget::LoadAvatar() {
    const ResourceConfig* avatar = _playerProfileDataProvider ? _playerProfileDataProvider->GetSelectedAvatar() : nullptr;
    if (!avatar) return engine::Task<void>::CompletedTask();
    return AssetReferencesExtensions::LoadIntoImage(avatar->IconRef, _avatarImage);
}

engine::Task<void> ActivePlayerProfileWidget::Prepare() {
    AddPrepareTask(LoadAvatar());
    return VTWidget::Prepare();
}

}  // namespace parlor
