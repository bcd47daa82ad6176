/*
 * Builds the handlers through which the magnet and the balloon ask for their target. Setup hands
 * over the game widget as a parameter, Init looks up the two booster configs, and CreateHandlers
 * combines them. A booster whose config was not found gets no handler, and without a game widget
 * the list is empty.
 */
#include "Game/Minigames/CaptureCat/Boosters/ZKPBoosterConfirmationWidget.h"

#include <utility>

#include "Game/Minigames/CaptureCat/Boosters/BalloonBoosterConfirmationHandler.h"
#include "Game/Minigames/CaptureCat/Boosters/MagnetBoosterConfirmationHandler.h"
#include "Game/Minigames/CaptureCat/Views/CaptureCatGameWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor::capturecat {

void ZKPBoosterConfirmationWidget::Setup(CaptureCatGameWidget* gameWidget) {
    auto params = std::make_shared<Param>();
    params->GameWidget = gameWidget;
    SetParams(std::move(params));
}

void ZKPBoosterConfirmationWidget::Init(ContextBase& context) {
    BoosterConfirmationWidgetBase::Init(context);
    // Cleared first, so a repeated Init cannot keep a config from an earlier context.
    _magnet = _balloon = nullptr;
    auto* configs = context.TryGetService<ConfigService>();
    if (!configs) return;
    BoosterConfig* config = nullptr;
    if (configs->TryGetConfig(BoosterConfigConstants::Booster_Magnet.Value(), config)) _magnet = config;
    // Reset so the balloon's lookup does not start out with the magnet's config.
    config = nullptr;
    if (configs->TryGetConfig(BoosterConfigConstants::Booster_Balloon.Value(), config)) _balloon = config;
}

std::vector<std::shared_ptr<IBoosterConfirmationHandler>> ZKPBoosterConfirmationWidget::CreateHandlers() {
    const Param* params = Params().get();
    // The parameters hold the widget by reference, so it may have gone since Setup.
    CaptureCatGameWidget* gameWidget = params ? params->GameWidget.Get() : nullptr;
    if (!gameWidget) return {};
    std::vector<std::shared_ptr<IBoosterConfirmationHandler>> handlers;
    // The magnet's handler is given the board and the game widget separately, while the balloon's
    // reaches the board through the game widget.
    if (_magnet)
        handlers.push_back(std::make_shared<MagnetBoosterConfirmationHandler>(*_magnet, gameWidget->BoardWidget(), MenuPresenter, CameraManager, gameWidget));
    if (_balloon) handlers.push_back(std::make_shared<BalloonBoosterConfirmationHandler>(*_balloon, gameWidget, MenuPresenter, CameraManager));
    return handlers;
}

}  // namespace parlor::capturecat
