/*
 * Typed reference to a CtcColorPalette, resolved by its base class from the asset id.
 */
#pragma once

#include "Game/Minigames/CaptureCat/Configs/CtcColorPalette.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor::capturecat {

class CtcColorPaletteReference : public VTAssetReferenceConfig<CtcColorPalette> {
public:
    CtcColorPaletteReference() = default;
    // Left non-explicit, so a SerializableGuid can be passed where a reference is wanted.
    CtcColorPaletteReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor::capturecat
