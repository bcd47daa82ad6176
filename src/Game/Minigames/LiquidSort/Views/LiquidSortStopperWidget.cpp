/*
 * Supplies the cork's two entry points: Setup publishes the sorting order as a fresh params
 * object, and InstantiateSetupAsync has the factory build the prefab and run that same Setup.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortStopperWidget.h"

#include <memory>
#include <utility>

namespace parlor::liquidsort {

void LiquidSortStopperWidget::Setup(int sortingOrder) {
    auto params = std::make_shared<Param>();
    params->SortingOrder = sortingOrder;
    SetParams(std::move(params));
}

engine::Task<LiquidSortStopperWidget*> LiquidSortStopperWidget::InstantiateSetupAsync(Prefab<LiquidSortStopperWidget> prefab,
                                                                                      IPrefabFactoryService& factory,
                                                                                      engine::Vector3 globalPosition,
                                                                                      engine::GameObject* parent, int sortingOrder) {
    // The order is captured by value, since this function may have returned before the factory
    // runs the callback.
    return factory.InstantiateSetupAsync<LiquidSortStopperWidget>(std::move(prefab), globalPosition, parent,
                                                                  [sortingOrder](LiquidSortStopperWidget& cork) { cork.Setup(sortingOrder); });
}

}  // namespace parlor::liquidsort
