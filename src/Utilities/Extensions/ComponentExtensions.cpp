/*
 * Passes the component to its own engine's Destroy, so callers need no engine at hand.
 */
#include "Utilities/Extensions/ComponentExtensions.h"

#include "engine/core/Engine.h"

namespace parlor {

void ComponentExtensions::Destroy(engine::Component& component) { component.GetEngine().Destroy(&component); }

}  // namespace parlor
