#pragma once

#include <memory>
#include <vector>

#include "Game/Core/Boosters/BoosterConfirmationWidgetBase.h"
#include "engine/core/Ref.h"

namespace parlor::capturecat {

class CaptureCatGameWidget;

struct ZKPBoosterConfirmationWidgetParam {
    engine::Ref<CaptureCatGameWidget> GameWidget;
};

// Capture cat's targeted boosters: the magnet waits for a block, the balloon for a cat.
class ZKPBoosterConfirmationWidget final : public BoosterConfirmationWidgetBase<ZKPBoosterConfirmationWidgetParam> {
public:
    using Param = ZKPBoosterConfirmationWidgetParam;

    void Setup(CaptureCatGameWidget* gameWidget);

protected:
    void Init(ContextBase& context) override;
    std::vector<std::shared_ptr<IBoosterConfirmationHandler>> CreateHandlers() override;

private:
    const BoosterConfig* _magnet = nullptr;
    const BoosterConfig* _balloon = nullptr;
};

}  // namespace parlor::capturecat
