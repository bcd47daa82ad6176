#include "Ui/Components/BoosterButtonWidget.h"

#include "Contexts/ContextBase.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/UseInventoryBoosterCommand.h"
#include "Services/BoosterConfirmationService/IBoosterConfirmationService.h"
#include "Services/CommandService/CommandService.h"
#include "Ui/Components/UiButton.h"

namespace parlor {

namespace {

UseInventoryBoosterCommand& UseCommand(CommandService& commands, const BoosterButtonWidgetParam& params,
                                       std::shared_ptr<BoosterAdditionalDataBase> data) {
    return UseInventoryBoosterCommandExtensions::GetUseInventoryBoosterCommand(
        commands, params.MiniGameType, params.BoosterConfig->ResourceConfig.Uuid(), std::move(data));
}

}  // namespace

void BoosterButtonWidget::Setup(MiniGameType miniGameType, const BoosterConfig* boosterConfig) {
    auto params = std::make_shared<Param>();
    params->MiniGameType = miniGameType;
    params->BoosterConfig = boosterConfig;
    SetParams(std::move(params));
}

const BoosterConfig* BoosterButtonWidget::Booster() const { return Params() ? Params()->BoosterConfig : nullptr; }

void BoosterButtonWidget::SetButton(UiButton* button) { _boostersBtn = engine::Ref<UiButton>(button); }

void BoosterButtonWidget::Init(ContextBase& context) {
    _commandService = &context.GetService<CommandService>();
    _boosterConfirmationService = &context.GetService<IBoosterConfirmationService>();
    if (UiButton* button = _boostersBtn.Get()) SubscribeButton(*button, [this] { OnButtonClick(); });
}

void BoosterButtonWidget::OnParamsChanged() {
    _useBoosterCommand = nullptr;
    const Param* params = Params().get();
    if (!params || !params->BoosterConfig || !_commandService) return;
    _useBoosterCommand = &UseCommand(*_commandService, *params, nullptr);
}

void BoosterButtonWidget::OnButtonClick() {
    if (!_useBoosterCommand) return;
    std::shared_ptr<const UseInventoryBoosterCommand::Status> status;
    if (_useBoosterCommand->CanExecute(status, false)) {
        if (!IsBlockedByGameView) _useBoosterCommand->Execute();
        return;
    }
    if (status && status->RequiresBoosterParameters && !IsBlockedByGameView)
        RequestBoosterParams(status->MinigameApplyCommandStatus).Forget();
}

engine::Task<void> BoosterButtonWidget::RequestBoosterParams(std::shared_ptr<const IVTCommandStatus> status) {
    const BoosterConfig* booster = Booster();
    if (!booster) co_return;
    auto data = co_await _boosterConfirmationService->ConfirmBoosterAsync(*booster, std::move(status));
    // No data: the player cancelled, or the game takes no target for this booster.
    if (!data || !Params() || Params()->BoosterConfig != booster) co_return;
    UseInventoryBoosterCommand& use = UseCommand(*_commandService, *Params(), std::move(data));
    if (use.CanExecute()) use.Execute();
}

void BoosterButtonWidget::CancelConfirmation() {
    if (auto* source = _boosterConfirmationService ? _boosterConfirmationService->CompletionSource() : nullptr)
        source->TrySetCanceled();
}

}  // namespace parlor
