#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Minigames/ColumnSort/RodData.h"
#include "Game/Minigames/ColumnSort/RodItemColor.h"

namespace parlor::columnsort {

// A column-sort level file: a row of rods with the pool random colours are drawn from. Column
// sort, its command-based variant and liquid sort read this one record. It is taken as it
// stands; ColumnSortLevelValidator says whether the board can be set up and won.
class ColumnSortLevelData : public AbstractMiniGameLevelData {
public:
    static constexpr int DefaultRodCount = 3;
    static constexpr int DefaultRodCapacity = 4;

    // A record for the level reader to fill; the level's GUID comes from the file.
    ColumnSortLevelData();
    explicit ColumnSortLevelData(const Guid& levelId);

    // The base's members, then "rods", "random_colors", "cover_ucc" and "layout_id"; a missing
    // member keeps the default of a new record.
    void ReadJson(const nlohmann::json& json) override;
    // The base's members, then this record's four.
    void WriteJson(nlohmann::json& json) const override;

    // Makes this record an independent copy of `levelData`'s board: rods, pool (none stays
    // none), layout id, seed, cover limit and served-layout count.
    void CopyFrom(const ColumnSortLevelData& levelData);

    // The rods in board order; a rod's index here is its index everywhere else.
    std::vector<RodData> Rods;
    // The pool random colours are drawn from; none or empty means every colour.
    std::optional<std::vector<RodItemColor>> RandomColors = std::vector<RodItemColor>{};
    // The most distinct colours random veils may use together; 0 means no limit.
    int CoverUcc = 0;
    // Which board layout of the level's rod count to use; empty means that count's first.
    std::string LayoutId;

protected:
    // For records that derive from this one.
    explicit ColumnSortLevelData(MiniGameType miniGameType);
    ColumnSortLevelData(const Guid& levelId, MiniGameType miniGameType);

private:
    static std::vector<RodData> DefaultRods();
};

}  // namespace parlor::columnsort
