/*
 * Loads the block shapes, lets remote config change them, and looks them up by id or by cell
 * pattern. Both lookups walk Shapes in list order and copy the first match into the caller's
 * entry, so later duplicates are not reached.
 */
#include "Game/Minigames/CaptureCat/Configs/CtcBlockCatalog.h"

#include <algorithm>

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Game/Minigames/CaptureCat/Configs/CtcBlockCatalogReference.h"

namespace parlor::capturecat {

namespace {

// The one field remote config may tune.
struct ShapesOnly {
    std::vector<CtcBlockCatalog::BlockShapeEntry> Shapes;
    template <class V>
    void Fields(V& v) {
        v("Shapes", Shapes);
    }
};

}  // namespace

// Turns the JSON cell records into Vector2Int, keeping their order, which the pattern comparison
// depends on.
std::vector<Vector2Int> CtcBlockCatalog::BlockShapeEntry::Cells() const {
    std::vector<Vector2Int> cells;
    cells.reserve(LocalCells.size());
    for (const CtcCellFields& cell : LocalCells) cells.push_back(cell.Cell());
    return cells;
}

void CtcBlockCatalog::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void CtcBlockCatalog::ApplyOverrides(const nlohmann::json& element) {
    // Only the shape list is tuned remotely; the arrow sprites stay as authored.
    ShapesOnly shapes{Shapes};
    // The overrides work on a copy, so if applying them throws, Shapes is unchanged.
    ConfigOverrides::Apply(shapes, element);
    Shapes = std::move(shapes.Shapes);
}

bool CtcBlockCatalog::TryGetShape(const std::string& shapeId, BlockShapeEntry& entry) const {
    const auto it = std::ranges::find(Shapes, shapeId, &BlockShapeEntry::ShapeId);
    // A miss blanks the entry, so nothing from an earlier lookup remains in it.
    entry = it == Shapes.end() ? BlockShapeEntry{} : *it;
    return it != Shapes.end();
}

// The caller must normalise the cells first. A shape listed as (0, 0), (1, 0) is found by exactly
// that list; (1, 0), (0, 0) or (1, 0), (2, 0) finds nothing.
bool CtcBlockCatalog::TryGetShapeByPattern(const std::vector<Vector2Int>* normalizedCells, BlockShapeEntry& entry) const {
    entry = {};
    if (!normalizedCells) return false;
    for (const BlockShapeEntry& shape : Shapes) {
        const std::vector<Vector2Int> cells = shape.Cells();
        if (CellPatternsMatch(&cells, normalizedCells)) {
            entry = shape;
            return true;
        }
    }
    return false;
}

// A null on either side is no match, even when both are null.
bool CtcBlockCatalog::CellPatternsMatch(const std::vector<Vector2Int>* pattern1, const std::vector<Vector2Int>* pattern2) {
    return pattern1 && pattern2 && *pattern1 == *pattern2;
}

const VTSpriteReference& CtcBlockCatalog::GetArrowSprite(std::int32_t cellCount) const {
    if (cellCount == 1) return _arrowSprite1Cell;
    if (cellCount == 2) return _arrowSprite2Cell;
    return _arrowSprite3Cell;
}

CtcBlockCatalog* CtcBlockCatalog::FromGuid(const Guid& id) { return CtcBlockCatalogReference(SerializableGuid(id)).Get(); }

CtcBlockCatalogReference CtcBlockCatalog::ToReference(const CtcBlockCatalog* catalog) {
    // Null gives an empty reference.
    return catalog ? CtcBlockCatalogReference(SerializableGuid(catalog->Id())) : CtcBlockCatalogReference();
}

}  // namespace parlor::capturecat
