/*
 * Keeps a text equal to the player's display name and passes the button's clicks on through its
 * own signal. ShowName is the one place that writes the text; it runs from Prepare and again after
 * a name change. Init must come first, as it fetches the provider the name is read from.
 */
#include "Ui/Components/PlayerProfile/EditProfileButtonWidget.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Modules/PlayerProfile/ChangePlayerNameCommand.h"
#include "Game/Modules/PlayerProfile/PlayerProfileDataProvider.h"
#include "Services/CommandService/CommandService.h"
#include "Ui/Components/UiButton.h"
#include "engine/ui/Text.h"

namespace parlor {

void EditProfileButtonWidget::SetViews(UiButton* button, engine::Text* nameText) {
    _button = button;
    _nameText = nameText;
}

void EditProfileButtonWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void EditProfileButtonWidget::Init(ContextBase& context) {
    _playerProfileDataProvider = &context.GetService<PlayerProfileDataProvider>();
    _commandService = &context.GetService<CommandService>();
    // The handler gets results as the base type, so the cast lets only name changes through. It
    // captures this, which is why Dispose has to disconnect it.
    _commandExecuted = _commandService->CommandExecuted.Connect([this](const VTCommand<>::Result& result, const CommandContext&) {
        if (dynamic_cast<const ChangePlayerNameCommand::Result*>(&result)) ShowName();
    });
    if (UiButton* button = _button.Get()) SubscribeButton(*button, [this] { _clicked.Emit(); });
}

void EditProfileButtonWidget::Dispose() {
    VTWidget::Dispose();  // drops the button's subscription too
    _commandExecuted.Disconnect();
}

void EditProfileButtonWidget::ShowName() {
    if (engine::Text* name = _nameText.Get(); name && _playerProfileDataProvider) name->SetText(_playerProfileDataProvider->GetDisplayName());
}

engine::Task<void> EditProfileButtonWidget::Prepare() {
    ShowName();
    return VTWidget::Prepare();
}

}  // namespace parlor
