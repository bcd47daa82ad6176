#pragma once

#include "Vantor/AbstractVTAssetReference.h"

namespace parlor {

// A reference to any catalogue asset, most often a config.
class VTAssetReference : public AbstractVTAssetReference {
public:
    VTAssetReference() = default;
    VTAssetReference(SerializableGuid uuid) : AbstractVTAssetReference(std::move(uuid)) {}
};

}  // namespace parlor
