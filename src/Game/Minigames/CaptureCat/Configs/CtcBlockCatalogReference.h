/*
 * Typed reference to a CtcBlockCatalog, resolved by its base class from the asset id.
 */
#pragma once

#include "Game/Minigames/CaptureCat/Configs/CtcBlockCatalog.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor::capturecat {

class CtcBlockCatalogReference : public VTAssetReferenceConfig<CtcBlockCatalog> {
public:
    CtcBlockCatalogReference() = default;
    // Implicit on purpose of use: a SerializableGuid can stand wherever a reference is expected.
    CtcBlockCatalogReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor::capturecat
