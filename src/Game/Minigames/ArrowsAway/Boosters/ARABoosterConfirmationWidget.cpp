/*
 * Creates the widget through which the eraser gets its target, and supplies it with a handler. The
 * board arrives through the params that Setup stores, and the eraser's config through Init.
 * CreateHandlers needs both, so they must be in place before it is called.
 */
#include "Game/Minigames/ArrowsAway/Boosters/ARABoosterConfirmationWidget.h"

#include <utility>

#include "Game/Minigames/ArrowsAway/Boosters/ARAEraserBoosterConfirmationHandler.h"
#include "Game/Minigames/ArrowsAway/Views/ARAGameWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor::arrowsaway {

// The board is held by reference: it may go while the template loads.
engine::Task<ARABoosterConfirmationWidget*> ARABoosterConfirmationWidget::InstantiateSetupAsync(Prefab<ARABoosterConfirmationWidget> prefab,
                                                                                                IPrefabFactoryService& factory,
                                                                                                engine::Vector3 position,
                                                                                                engine::GameObject* parent,
                                                                                                ARAGameWidget* gameWidget) {
    engine::Ref<ARAGameWidget> board(gameWidget);
    // The callback holds a copy of the reference and resolves it only when the factory runs it, so
    // a board destroyed during loading reaches Setup as null.
    return factory.InstantiateSetupAsync<ARABoosterConfirmationWidget>(
        std::move(prefab), position, parent, [board](ARABoosterConfirmationWidget& widget) { widget.Setup(board.Get()); });
}

void ARABoosterConfirmationWidget::Setup(ARAGameWidget* gameWidget) {
    auto params = std::make_shared<Param>();
    params->GameWidget = gameWidget;
    SetParams(std::move(params));
}

void ARABoosterConfirmationWidget::Init(ContextBase& context) {
    BoosterConfirmationWidgetBase::Init(context);
    // The lookup writes to a non-const pointer, so a local receives it and _eraser is set only on
    // success.
    BoosterConfig* eraser = nullptr;
    if (auto* configs = context.TryGetService<ConfigService>(); configs && configs->TryGetConfig(BoosterConfigConstants::Booster_Eraser.Value(), eraser))
        _eraser = eraser;
}

std::vector<std::shared_ptr<IBoosterConfirmationHandler>> ARABoosterConfirmationWidget::CreateHandlers() {
    const Param* params = Params().get();
    // Missing params or a missing config give an empty list. A board that is gone still gives a
    // handler, which then works with a null board.
    if (!params || !_eraser) return {};
    return {std::make_shared<ARAEraserBoosterConfirmationHandler>(*_eraser, params->GameWidget.Get(), MenuPresenter, CameraManager)};
}

}  // namespace parlor::arrowsaway
