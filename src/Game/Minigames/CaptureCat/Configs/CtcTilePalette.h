/*
 * Holds one sprite reference for each board tile and makes them reachable both as members and by
 * name. The members, the field list and the name table describe the same tiles in the same order
 * and have to be changed together. ReadJson fills the members; Tile then finds one by running a
 * visitor through Fields.
 */
#pragma once

#include <array>
#include <string_view>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Vantor/VTSpriteReference.h"

namespace parlor::capturecat {

// Only declared, since its header includes this one.
class CtcTilePaletteReference;

// The floor tile and the wall tile of every neighbourhood a wall cell can have. Asset data only:
// no remote key changes it. An empty tile is drawn procedurally by the board view.
class CtcTilePalette : public VTConfig {
public:
    using BaseConfig = VTConfig;
    // The floor and 40 wall tiles. Adding a tile means raising this and adding a member, a line in
    // Fields and a name in TileNames.
    static constexpr std::size_t TileCount = 41;

    // The order from here on is the order TileNames promises: Floor is index 0 and
    // CornerEdgesBottomRightCornerTopLeft is index 40.
    VTSpriteReference Floor;
    VTSpriteReference Top;
    VTSpriteReference Bottom;
    VTSpriteReference Left;
    VTSpriteReference Right;
    // Both Btm and Bottom occur in the names of this palette. Lookups compare exact strings, so
    // the spelling cannot be interchanged: "BtmCornerTL" finds this tile, "BottomCornerTL" finds
    // none.
    VTSpriteReference BtmCornerTL;
    VTSpriteReference BtmCornerTR;
    VTSpriteReference TopCornerBL;
    VTSpriteReference TopCornerBR;
    VTSpriteReference CornerEdgesTopLeft;
    VTSpriteReference CornerEdgesTopRight;
    VTSpriteReference CornerEdgesBtmLeft;
    VTSpriteReference CornerEdgesBtmRight;
    VTSpriteReference HMiddle;
    VTSpriteReference HMiddleLeft;
    VTSpriteReference HMiddleRight;
    VTSpriteReference VMiddle;
    VTSpriteReference VMiddleBtm;
    // Ends in Up where other names say Top, so "VMiddleTop" is not a valid name.
    VTSpriteReference VMiddleUp;
    VTSpriteReference Inner;
    VTSpriteReference CornersAll;
    VTSpriteReference CornersBottom;
    VTSpriteReference CornersTop;
    VTSpriteReference CornersLeft;
    VTSpriteReference CornersRight;
    VTSpriteReference TopEdgeCornerBtmLeft;
    VTSpriteReference TopEdgeCornerBtmRight;
    VTSpriteReference TopEdgeCornerRightAndLeftBottom;
    VTSpriteReference BtmEdgeCornerTopLeft;
    VTSpriteReference BtmEdgeCornerTopRight;
    // Spelled Bottom, while the two members before it start with Btm.
    VTSpriteReference BottomEdgeCornerRightAndLeftTop;
    VTSpriteReference LeftEdgeCornerBottomRight;
    VTSpriteReference LeftEdgeCornerTopRight;
    VTSpriteReference LeftEdgeCornerTopAndBottomRight;
    VTSpriteReference RightEdgeCornerBottomLeft;
    VTSpriteReference RightEdgeCornerTopLeft;
    // Has no Corner in its name, unlike its left-hand counterpart LeftEdgeCornerTopAndBottomRight;
    // a name built by swapping Left and Right would miss it.
    VTSpriteReference RightEdgeTopAndBottomLeft;
    VTSpriteReference CornerEdgesTopLeftCornerBottomRight;
    VTSpriteReference CornerEdgesTopRightCornerBottomLeft;
    VTSpriteReference CornerEdgesBottomLeftCornerTopRight;
    VTSpriteReference CornerEdgesBottomRightCornerTopLeft;

    void ReadJson(const nlohmann::json& asset) override;
    // Ignores the element entirely, so the sprites stay as ReadJson left them.
    void ApplyOverrides(const nlohmann::json&) override {}

    // The field names in declaration order.
    static const std::array<std::string_view, TileCount>& TileNames();
    // The tile field of that name; null for a name that is none of them.
    const VTSpriteReference* Tile(std::string_view name) const;

    static CtcTilePalette* FromGuid(const Guid& id);
    // A null palette gives an empty reference.
    static CtcTilePaletteReference ToReference(const CtcTilePalette* palette);

    // Calls the visitor once per tile with the key and the member. The key is both the name in the
    // asset's JSON and the one Tile compares, so renaming it affects asset files as well as
    // callers. The visitor is taken by non-const reference, so it has to be a named object, as in
    // Tile, and may gather a result as it goes.
    template <class V>
    void Fields(V& v) {
        v("Floor", Floor);
        v("Top", Top);
        v("Bottom", Bottom);
        v("Left", Left);
        v("Right", Right);
        v("BtmCornerTL", BtmCornerTL);
        v("BtmCornerTR", BtmCornerTR);
        v("TopCornerBL", TopCornerBL);
        v("TopCornerBR", TopCornerBR);
        v("CornerEdgesTopLeft", CornerEdgesTopLeft);
        v("CornerEdgesTopRight", CornerEdgesTopRight);
        v("CornerEdgesBtmLeft", CornerEdgesBtmLeft);
        v("CornerEdgesBtmRight", CornerEdgesBtmRight);
        v("HMiddle", HMiddle);
        v("HMiddleLeft", HMiddleLeft);
        v("HMiddleRight", HMiddleRight);
        v("VMiddle", VMiddle);
        v("VMiddleBtm", VMiddleBtm);
        v("VMiddleUp", VMiddleUp);
        // The position in the list does not matter to Tile, but keeping it equal to the member
        // order makes a missing line easy to spot: this is the 20th in all three places.
        v("Inner", Inner);
        v("CornersAll", CornersAll);
        v("CornersBottom", CornersBottom);
        v("CornersTop", CornersTop);
        v("CornersLeft", CornersLeft);
        v("CornersRight", CornersRight);
        v("TopEdgeCornerBtmLeft", TopEdgeCornerBtmLeft);
        v("TopEdgeCornerBtmRight", TopEdgeCornerBtmRight);
        v("TopEdgeCornerRightAndLeftBottom", TopEdgeCornerRightAndLeftBottom);
        v("BtmEdgeCornerTopLeft", BtmEdgeCornerTopLeft);
        v("BtmEdgeCornerTopRight", BtmEdgeCornerTopRight);
        v("BottomEdgeCornerRightAndLeftTop", BottomEdgeCornerRightAndLeftTop);
        v("LeftEdgeCornerBottomRight", LeftEdgeCornerBottomRight);
        v("LeftEdgeCornerTopRight", LeftEdgeCornerTopRight);
        v("LeftEdgeCornerTopAndBottomRight", LeftEdgeCornerTopAndBottomRight);
        v("RightEdgeCornerBottomLeft", RightEdgeCornerBottomLeft);
        v("RightEdgeCornerTopLeft", RightEdgeCornerTopLeft);
        v("RightEdgeTopAndBottomLeft", RightEdgeTopAndBottomLeft);
        v("CornerEdgesTopLeftCornerBottomRight", CornerEdgesTopLeftCornerBottomRight);
        v("CornerEdgesTopRightCornerBottomLeft", CornerEdgesTopRightCornerBottomLeft);
        v("CornerEdgesBottomLeftCornerTopRight", CornerEdgesBottomLeftCornerTopRight);
        v("CornerEdgesBottomRightCornerTopLeft", CornerEdgesBottomRightCornerTopLeft);
    }
};

}  // namespace parlor::capturecat
