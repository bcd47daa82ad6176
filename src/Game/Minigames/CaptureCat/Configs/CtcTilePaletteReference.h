/*
 * Typed reference to a CtcTilePalette, resolved by its base class from the asset id.
 */
#pragma once

#include "Game/Minigames/CaptureCat/Configs/CtcTilePalette.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor::capturecat {

class CtcTilePaletteReference : public VTAssetReferenceConfig<CtcTilePalette> {
public:
    CtcTilePaletteReference() = default;
    // Allows an implicit conversion from SerializableGuid to a reference.
    CtcTilePaletteReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor::capturecat
