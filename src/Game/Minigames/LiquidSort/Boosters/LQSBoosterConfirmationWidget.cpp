#include "Game/Minigames/LiquidSort/Boosters/LQSBoosterConfirmationWidget.h"

#include "Game/Minigames/LiquidSort/Boosters/ShuffleBoosterConfirmationHandler.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor::liquidsort {

void LQSBoosterConfirmationWidget::Setup(LiquidSortGameWidget* gameWidget) {
    auto params = std::make_shared<Param>();
    params->GameWidget = gameWidget;
    SetParams(std::move(params));
}

void LQSBoosterConfirmationWidget::Init(ContextBase& context) {
    BoosterConfirmationWidgetBase::Init(context);
    BoosterConfig* shuffle = nullptr;
    if (auto* configs = context.TryGetService<ConfigService>();
        configs && configs->TryGetConfig(BoosterConfigConstants::Booster_Shuffle.Value(), shuffle))
        _shuffle = shuffle;
}

std::vector<std::shared_ptr<IBoosterConfirmationHandler>> LQSBoosterConfirmationWidget::CreateHandlers() {
    const Param* params = Params().get();
    if (!params || !_shuffle) return {};
    return {std::make_shared<ShuffleBoosterConfirmationHandler>(*_shuffle, params->GameWidget.Get(), MenuPresenter, CameraManager)};
}

}  // namespace parlor::liquidsort
