/*
 * Declares the confirmation widget and the parameter type through which the board reaches its
 * handlers.
 */
#pragma once

#include <memory>
#include <vector>

#include "Game/Core/Boosters/BoosterConfirmationWidgetBase.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Ref.h"

namespace parlor::liquidsort {

class LiquidSortGameWidget;

// Holds the board by reference, not ownership, so these parameters don't keep it alive.
struct LQSBoosterConfirmationWidgetParam {
    engine::Ref<LiquidSortGameWidget> GameWidget;
};

// The liquid-sort board's targeted boosters: the shuffle, which waits for a bottle.
class LQSBoosterConfirmationWidget final : public BoosterConfirmationWidgetBase<LQSBoosterConfirmationWidgetParam> {
public:
    using Param = LQSBoosterConfirmationWidgetParam;

    void Setup(LiquidSortGameWidget* gameWidget);
    static engine::Task<LQSBoosterConfirmationWidget*> InstantiateSetupAsync(Prefab<LQSBoosterConfirmationWidget> prefab,
                                                                             IPrefabFactoryService& factory, engine::Vector3 globalPosition,
                                                                             engine::GameObject* parent, LiquidSortGameWidget* gameWidget);

protected:
    // Looks up the shuffle config, which CreateHandlers depends on.
    void Init(ContextBase& context) override;
    std::vector<std::shared_ptr<IBoosterConfirmationHandler>> CreateHandlers() override;

private:
    // Not owned, and dereferenced when the handler is made. Null means that no shuffle config was
    // found, and then no handler is offered.
    const BoosterConfig* _shuffle = nullptr;
};

}  // namespace parlor::liquidsort
