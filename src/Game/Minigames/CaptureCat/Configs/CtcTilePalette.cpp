/*
 * Loads the tile palette and finds a tile by its field name. The lookup runs over the same field
 * list as the loader's keys, so there is no separate table from name to member.
 */
#include "Game/Minigames/CaptureCat/Configs/CtcTilePalette.h"

#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Game/Minigames/CaptureCat/Configs/CtcTilePaletteReference.h"

namespace parlor::capturecat {

void CtcTilePalette::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

const std::array<std::string_view, CtcTilePalette::TileCount>& CtcTilePalette::TileNames() {
    // Each name must equal its key in Fields letter for letter, or Tile returns null for it. The
    // compiler rejects more than TileCount names, but with fewer the last ones would be empty.
    static constexpr std::array<std::string_view, TileCount> Names{"Floor", "Top", "Bottom", "Left", "Right", "BtmCornerTL", "BtmCornerTR", "TopCornerBL", "TopCornerBR", "CornerEdgesTopLeft", "CornerEdgesTopRight", "CornerEdgesBtmLeft", "CornerEdgesBtmRight", "HMiddle", "HMiddleLeft", "HMiddleRight", "VMiddle", "VMiddleBtm", "VMiddleUp", "Inner", "CornersAll", "CornersBottom", "CornersTop", "CornersLeft", "CornersRight", "TopEdgeCornerBtmLeft", "TopEdgeCornerBtmRight", "TopEdgeCornerRightAndLeftBottom", "BtmEdgeCornerTopLeft", "BtmEdgeCornerTopRight", "BottomEdgeCornerRightAndLeftTop", "LeftEdgeCornerBottomRight", "LeftEdgeCornerTopRight", "LeftEdgeCornerTopAndBottomRight", "RightEdgeCornerBottomLeft", "RightEdgeCornerTopLeft", "RightEdgeTopAndBottomLeft", "CornerEdgesTopLeftCornerBottomRight", "CornerEdgesTopRightCornerBottomLeft", "CornerEdgesBottomLeftCornerTopRight", "CornerEdgesBottomRightCornerTopLeft"};
    return Names;
}

const VTSpriteReference* CtcTilePalette::Tile(std::string_view name) const {
    const VTSpriteReference* found = nullptr;
    // Called once for each field; it keeps the address of the one whose key matches. The walk does
    // not stop at a match, which is harmless as the keys are all different.
    auto visit = [&](std::string_view field, const VTSpriteReference& tile) {
        if (field == name) found = &tile;
    };
    // Fields is non-const so that it can also be used to fill the members. The visitor takes the
    // tile as const and only notes its address, so the palette is not changed.
    const_cast<CtcTilePalette*>(this)->Fields(visit);
    return found;
}

CtcTilePalette* CtcTilePalette::FromGuid(const Guid& id) { return CtcTilePaletteReference(SerializableGuid(id)).Get(); }

CtcTilePaletteReference CtcTilePalette::ToReference(const CtcTilePalette* palette) {
    return palette ? CtcTilePaletteReference(SerializableGuid(palette->Id())) : CtcTilePaletteReference();
}

}  // namespace parlor::capturecat
