#pragma once

#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
}

namespace parlor {

// Finds interface elements by their automation id.
class AutomatedInteractionService : public VTService<> {
public:
    using Found = std::vector<engine::Ref<AutomatedInteractionId>>;

    void Init(ContextBase&) override {}
    void Activate() override {}

    // Every element with an id equal to `id` in the loaded scenes (the scene of objects kept
    // across loads included), inactive ones too, in no particular order.
    Found GetAutomatedInteractionId(const InteractionId& id) const;
    // Asks once per frame until something is found; nothing (no error) once `ct` cancels.
    engine::Task<Found> GetAutomatedInteractionIdAsync(InteractionId id, engine::CancellationToken ct = {});

    // The search itself, for code without the service (the play script).
    static Found Find(engine::Engine& engine, const InteractionId& id);
};

}  // namespace parlor
