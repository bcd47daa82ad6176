#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Minigames/CaptureCat/Configs/CtcRgbaFields.h"
#include "Game/Minigames/CaptureCat/Levels/CtcColor.h"
#include "Vantor/VTSpriteReference.h"
#include "engine/core/Math.h"

namespace parlor::capturecat {

class CtcColorPaletteReference;

// The drawn colour of each block and cat colour, and the gradient its sprites are tinted with.
class CtcColorPalette : public VTConfig {
public:
    using BaseConfig = VTConfig;

    struct ColorEntry {
        CtcColor ColorId = CtcColor::White;
        // Empty: the views tint with Color alone.
        VTSpriteReference GradientMap;
        engine::Color Color{1, 1, 1, 1};

        template <class V>
        void Fields(V& v) {
            CtcRgbaFields rgba{Color};
            v("ColorId", ColorId);
            v("GradientMap", GradientMap);
            v("Color", rgba);
        }
    };

    std::vector<ColorEntry> Colors;

    void ReadJson(const nlohmann::json& asset) override;
    // "Colors" takes the list deltas.
    void ApplyOverrides(const nlohmann::json& element) override;

    // White when the palette lacks the colour.
    engine::Color GetColor(CtcColor colorId) const;
    bool TryGetColor(CtcColor colorId, engine::Color& color) const;
    // Null when the palette lacks the colour or has no map for it.
    const VTSpriteReference* GetGradientMap(CtcColor colorId) const;

    static CtcColorPalette* FromGuid(const Guid& id);
    static CtcColorPaletteReference ToReference(const CtcColorPalette* palette);

    template <class V>
    void Fields(V& v) {
        v("Colors", Colors);
    }
};

}  // namespace parlor::capturecat
