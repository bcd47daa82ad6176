/*
 * Looks up the drawn colour and gradient map of a colour id. Each lookup takes the first entry
 * with that id, and a colour missing from the list still yields something to draw with.
 */
#include "Game/Minigames/CaptureCat/Configs/CtcColorPalette.h"

#include <algorithm>

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Game/Minigames/CaptureCat/Configs/CtcColorPaletteReference.h"

namespace parlor::capturecat {

void CtcColorPalette::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

// The palette can be passed whole, since the colour list is the only member in its field list.
void CtcColorPalette::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

engine::Color CtcColorPalette::GetColor(CtcColor colorId) const {
    engine::Color color;
    // The result can be ignored because a miss also writes the colour.
    TryGetColor(colorId, color);
    return color;
}

bool CtcColorPalette::TryGetColor(CtcColor colorId, engine::Color& color) const {
    const auto it = std::ranges::find(Colors, colorId, &ColorEntry::ColorId);
    // White on a miss; only the return value tells this from an entry that is white.
    color = it == Colors.end() ? engine::Color{1, 1, 1, 1} : it->Color;
    return it != Colors.end();
}

const VTSpriteReference* CtcColorPalette::GetGradientMap(CtcColor colorId) const {
    const auto it = std::ranges::find(Colors, colorId, &ColorEntry::ColorId);
    if (it == Colors.end() || AbstractVTAssetReference::IsNullEquivalent(&it->GradientMap)) return nullptr;
    // Points into Colors, so it must not be kept across a change to the list.
    return &it->GradientMap;
}

CtcColorPalette* CtcColorPalette::FromGuid(const Guid& id) { return CtcColorPaletteReference(SerializableGuid(id)).Get(); }

CtcColorPaletteReference CtcColorPalette::ToReference(const CtcColorPalette* palette) {
    return palette ? CtcColorPaletteReference(SerializableGuid(palette->Id())) : CtcColorPaletteReference();
}

}  // namespace parlor::capturecat
