/*
 * Ties the shared freeze effect to the triple-match game widget, and registers this concrete class
 * under its own key by handing itself to the base's template registration as the type argument.
 */
#pragma once

#include "Game/Core/Boosters/FreezeBoosterUiEffectWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameWidget.h"

namespace parlor::triplematch {

// The time freeze's screen effect over the triple-match board.
class TRMFreezeBoosterUiEffectWidget final : public FreezeBoosterUiEffectWidget<TRMGameWidget> {
public:
    static constexpr const char* TemplateKey = "TripleMatch/FreezeBoosterUiEffect";

    static void RegisterTemplate(engine::TemplateRegistry& templates) {
        FreezeBoosterUiEffectWidget<TRMGameWidget>::RegisterTemplate<TRMFreezeBoosterUiEffectWidget>(templates, TemplateKey);
    }
};

}  // namespace parlor::triplematch
