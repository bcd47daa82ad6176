#pragma once

#include "Framework/Vantor/Services/VTService.h"

namespace parlor {

// A component that lives for the whole run below the global context, to host per-frame
// routines. No part of the game resolves it.
class RoutineHostService : public VTService<> {
public:
    void Init(ContextBase&) override {}
    void Activate() override {}
};

}  // namespace parlor
