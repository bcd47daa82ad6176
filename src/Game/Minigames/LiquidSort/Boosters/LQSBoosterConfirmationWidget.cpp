/*
 * Sets up the board's booster confirmation widget and supplies its shuffle handler. Two things
 * have to be in place before CreateHandlers can give one: the parameters, which Setup stores, and
 * the shuffle config, which Init looks up. If either is missing the handler list is empty.
 */
#include "Game/Minigames/LiquidSort/Boosters/LQSBoosterConfirmationWidget.h"

#include <utility>

#include "Game/Minigames/LiquidSort/Boosters/ShuffleBoosterConfirmationHandler.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor::liquidsort {

// The board is held by reference: it may go while the template loads.
engine::Task<LQSBoosterConfirmationWidget*> LQSBoosterConfirmationWidget::InstantiateSetupAsync(Prefab<LQSBoosterConfirmationWidget> prefab,
                                                                                                IPrefabFactoryService& factory,
                                                                                                engine::Vector3 globalPosition,
                                                                                                engine::GameObject* parent,
                                                                                                LiquidSortGameWidget* gameWidget) {
    engine::Ref<LiquidSortGameWidget> board(gameWidget);
    // The board is resolved only when the setup callback runs, so a board lost in the meantime
    // arrives in Setup as null.
    return factory.InstantiateSetupAsync<LQSBoosterConfirmationWidget>(
        std::move(prefab), globalPosition, parent, [board](LQSBoosterConfirmationWidget& widget) { widget.Setup(board.Get()); });
}

void LQSBoosterConfirmationWidget::Setup(LiquidSortGameWidget* gameWidget) {
    auto params = std::make_shared<Param>();
    params->GameWidget = gameWidget;
    SetParams(std::move(params));
}

void LQSBoosterConfirmationWidget::Init(ContextBase& context) {
    BoosterConfirmationWidgetBase::Init(context);
    // The member is set only when both the config service and the shuffle entry are found;
    // otherwise it keeps its null.
    BoosterConfig* shuffle = nullptr;
    if (auto* configs = context.TryGetService<ConfigService>();
        configs && configs->TryGetConfig(BoosterConfigConstants::Booster_Shuffle.Value(), shuffle))
        _shuffle = shuffle;
}

std::vector<std::shared_ptr<IBoosterConfirmationHandler>> LQSBoosterConfirmationWidget::CreateHandlers() {
    const Param* params = Params().get();
    if (!params || !_shuffle) return {};
    // The board may be null here; the handler and its provider check for that themselves when they
    // use it.
    return {std::make_shared<ShuffleBoosterConfirmationHandler>(*_shuffle, params->GameWidget.Get(), MenuPresenter, CameraManager)};
}

}  // namespace parlor::liquidsort
