#pragma once

#include "Game/Modules/Inventory/ResourceCollection.h"

namespace parlor {

// A command result that changed holdings. Views listening to executed commands refresh when
// the changed resources hold the resource they show.
class IResourceChangedResult {
public:
    virtual ~IResourceChangedResult() = default;
    virtual const ResourceCollection& GetChangedResources() const = 0;
};

}  // namespace parlor
