#pragma once

#include "Game/Core/Boosters/FreezeBoosterUiEffectWidget.h"
#include "Game/Minigames/CaptureCat/Views/CaptureCatGameWidget.h"

namespace parlor::capturecat {

// The time freeze's screen effect over the capture-cat board: once the board looks frozen, it
// shakes.
class ZKPFreezeBoosterUiEffectWidget final : public FreezeBoosterUiEffectWidget<CaptureCatGameWidget> {
public:
    static constexpr const char* TemplateKey = "CaptureCat/FreezeBoosterUiEffect";

    static void RegisterTemplate(engine::TemplateRegistry& templates) {
        FreezeBoosterUiEffectWidget<CaptureCatGameWidget>::RegisterTemplate<ZKPFreezeBoosterUiEffectWidget>(templates, TemplateKey);
    }

protected:
    void OnEffectApplied() override;
};

}  // namespace parlor::capturecat
