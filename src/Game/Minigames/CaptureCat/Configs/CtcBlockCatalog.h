#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Minigames/CaptureCat/Configs/CtcCellFields.h"
#include "Vantor/VTSpriteReference.h"

namespace parlor::capturecat {

class CtcBlockCatalogReference;

// The block shapes the board can draw, each in normalised form (shifted to (0, 0), sorted by y
// then x), so a rotation or mirror image is a shape of its own. Sprites may be left empty: the
// block view then draws the body from the cells.
class CtcBlockCatalog : public VTConfig {
public:
    using BaseConfig = VTConfig;

    struct BlockShapeEntry {
        std::string ShapeId;
        VTSpriteReference Sprite;
        VTSpriteReference OutlineSprite;
        std::vector<CtcCellFields> LocalCells;

        std::vector<Vector2Int> Cells() const;
        template <class V>
        void Fields(V& v) {
            v("ShapeId", ShapeId);
            v("Sprite", Sprite);
            v("OutlineSprite", OutlineSprite);
            v("LocalCells", LocalCells);
        }
    };

    std::vector<BlockShapeEntry> Shapes;

    void ReadJson(const nlohmann::json& asset) override;
    // "Shapes" takes the list deltas.
    void ApplyOverrides(const nlohmann::json& element) override;

    bool TryGetShape(const std::string& shapeId, BlockShapeEntry& entry) const;
    bool TryGetShapeByPattern(const std::vector<Vector2Int>* normalizedCells, BlockShapeEntry& entry) const;
    // Same length and equal in order.
    static bool CellPatternsMatch(const std::vector<Vector2Int>* pattern1, const std::vector<Vector2Int>* pattern2);
    // 1 and 2 their own sprites; any other count the three-cell one.
    const VTSpriteReference& GetArrowSprite(std::int32_t cellCount) const;

    static CtcBlockCatalog* FromGuid(const Guid& id);
    static CtcBlockCatalogReference ToReference(const CtcBlockCatalog* catalog);

    VTSpriteReference _arrowSprite1Cell;
    VTSpriteReference _arrowSprite2Cell;
    VTSpriteReference _arrowSprite3Cell;

    template <class V>
    void Fields(V& v) {
        v("Shapes", Shapes);
        v("_arrowSprite1Cell", _arrowSprite1Cell);
        v("_arrowSprite2Cell", _arrowSprite2Cell);
        v("_arrowSprite3Cell", _arrowSprite3Cell);
    }
};

}  // namespace parlor::capturecat
