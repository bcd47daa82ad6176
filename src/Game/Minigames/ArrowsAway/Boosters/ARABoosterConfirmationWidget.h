/*
 * Declares the arrows-away widget for boosters that need a target, together with the parameter
 * that carries the board to it. InstantiateSetupAsync creates the widget and calls Setup on it,
 * Init fetches the eraser's config, and CreateHandlers combines the two.
 */
#pragma once

#include <memory>
#include <vector>

#include "Game/Core/Boosters/BoosterConfirmationWidgetBase.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Ref.h"

namespace parlor::arrowsaway {

class ARAGameWidget;

// The board is not owned here, so readers must expect the reference to resolve to null.
struct ARABoosterConfirmationWidgetParam {
    engine::Ref<ARAGameWidget> GameWidget;
};

// The arrows-away board's targeted boosters: the eraser, which waits for an arrow.
class ARABoosterConfirmationWidget final : public BoosterConfirmationWidgetBase<ARABoosterConfirmationWidgetParam> {
public:
    using Param = ARABoosterConfirmationWidgetParam;

    void Setup(ARAGameWidget* gameWidget);
    static engine::Task<ARABoosterConfirmationWidget*> InstantiateSetupAsync(Prefab<ARABoosterConfirmationWidget> prefab,
                                                                             IPrefabFactoryService& factory, engine::Vector3 position,
                                                                             engine::GameObject* parent, ARAGameWidget* gameWidget);

protected:
    void Init(ContextBase& context) override;
    std::vector<std::shared_ptr<IBoosterConfirmationHandler>> CreateHandlers() override;

private:
    // Stays null when Init finds no eraser config, and then no handler is created.
    const BoosterConfig* _eraser = nullptr;
};

}  // namespace parlor::arrowsaway
