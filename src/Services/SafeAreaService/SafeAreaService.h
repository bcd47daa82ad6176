#pragma once

#include <optional>
#include <typeindex>

#include "Framework/Vantor/Services/VTService.h"
#include "engine/core/Math.h"

namespace parlor {

// The device's top and bottom safe-area insets in canvas units of the 1080-unit-wide portrait
// canvas, computed once when the service starts. Left and right insets are not used.
class SafeAreaService final : public VTService<> {
public:
    static constexpr engine::Vector2 CanvasResolution{1080, 1920};

    SafeAreaService() { _receivesUpdates = false; }

    // From the current device profile's screen and safe area.
    void Init(ContextBase& context) override;
    void Activate() override {}
    // The screen stack fits its screens with these offsets, so they exist before it starts.
    std::optional<std::type_index> ExecuteBefore() const override;

    // For a rect's upper-right corner: (0, -top inset).
    engine::Vector2 OffsetMax() const { return _offsetMax; }
    // For a rect's lower-left corner: (0, bottom inset).
    engine::Vector2 OffsetMin() const { return _offsetMin; }

private:
    engine::Vector2 _offsetMax;
    engine::Vector2 _offsetMin;
};

}  // namespace parlor
