/*
 * Collects every reason to refuse a level instead of stopping at the first, so that one run shows
 * them all. Check adds its own findings to the level validator's list, and the level itself is
 * left unchanged. ShippedCatalog supplies the catalog to check shapes against, read from disk
 * once.
 */
#include "CtcLevelChecker.h"

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Game/Minigames/CaptureCat/Configs/CtcBlockCatalog.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelValidator.h"
#include "Game/Minigames/CaptureCat/Models/CtcCatBoxModel.h"
#include "Game/Minigames/CaptureCat/Models/CtcCombinedGroupValidator.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockShapeMatcher.h"
#include "engine/assets/TextFile.h"

namespace parlor::capturecat {

std::vector<std::string> CtcLevelChecker::Check(const CaptureCatLevelData& level, const CtcBlockCatalog& catalog) {
    std::vector<std::string> reasons = CaptureCatLevelValidator::Validate(level);
    // Needed sums the capacities of a colour's blocks; cats counts those on the floor and those
    // queued in boxes alike.
    std::map<CtcColor, int> needed, cats;
    for (const CtcBlock& block : level.Blocks) needed[block.Color] += block.Capacity;
    for (const CtcCat& cat : level.Cats) ++cats[cat.Color];
    for (const CtcCatBox& box : level.CatBoxes)
        for (const CtcCat& cat : box.Cats) ++cats[cat.Color];
    // Only a shortage is reported: red blocks taking 2 and 3 with 4 red cats fail, with 6 they
    // pass. Indexing cats with a colour it lacks yields 0.
    for (const auto& [color, count] : needed)
        if (count > cats[color])
            reasons.push_back(fmt::format("The {} blocks take {} cats; the level has {}.", CtcColorName(color), count, cats[color]));

    std::set<Vector2Int> floors;
    for (const CtcFloor& floor : level.Floors) floors.insert(floor.Position);
    for (std::size_t j = 0; j < level.CatBoxes.size(); ++j) {
        const Vector2Int opening = CtcCatBoxModel::FromLevelData(level.CatBoxes[j], 0, 0).OpeningCell();
        if (!floors.contains(opening))
            reasons.push_back(fmt::format("Cat box {} opens onto ({}, {}), which is no floor.", j, opening.x, opening.y));
    }

    CtcCombinedGroupValidator::Validate(&level, reasons);

    for (std::size_t i = 0; i < level.Blocks.size(); ++i) {
        CtcBlockCatalog::BlockShapeEntry entry;
        // A block without cells is skipped here, as it has no shape to look up.
        if (!level.Blocks[i].Cells.empty() && !CtcBlockShapeMatcher::TryIdentifyShape(level.Blocks[i].Cells, catalog, entry))
            reasons.push_back(fmt::format("Block {} has a shape the block catalog lacks.", i));
    }
    return reasons;
}

// Throws when the file cannot be read or parsed. A throw leaves the static unset, so the next call
// tries again.
const CtcBlockCatalog& CtcLevelChecker::ShippedCatalog() {
    static const CtcBlockCatalog catalog = [] {
        const std::filesystem::path path = std::filesystem::path(PARLOR_CTC_ASSETS_DIR) / "Configs/CaptureCat/CtcBlockCatalog.json";
        std::string reason;
        const auto text = engine::TextFile::TryRead(path, &reason);
        if (!text) throw std::runtime_error("cannot read " + path.string() + ": " + reason);
        CtcBlockCatalog read;
        read.ReadJson(nlohmann::json::parse(*text));
        return read;
    }();
    return catalog;
}

}  // namespace parlor::capturecat
