#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Minigames/ColumnSort/Layout/ColumnSortRodsLayoutConfig.h"

namespace parlor::columnsort {

// Where the rods of a column-sort board stand, per rod count.
class ColumnSortLayoutConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    static constexpr const char* LayoutMissingTitle = "ColumnSortLayoutMissing";
    static constexpr const char* LayoutMismatchTitle = "ColumnSortLayoutMismatch";

    std::vector<ColumnSortRodsLayoutConfig> _layoutsNew;

    template <class V>
    void Fields(V& v) {
        v("LayoutsNew", _layoutsNew);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;

    // The first entry for the rod count gives its layout of that id (or its first). A rod count
    // without a usable layout (no entry, no layouts, or platforms that do not hold exactly
    // rodCount rods) is reported and gets a generated layout, so every level can be drawn.
    PlatformLayoutConfig GetLayout(int rodCount, std::string_view layoutId) const;
    // The non-empty ids of the first entry for the rod count, in order.
    std::vector<std::string> GetAvailableLayoutIds(int rodCount) const;

    // The generated layout in place of one whose platforms do not hold `rodCount` rods, reported;
    // the layout itself otherwise.
    static PlatformLayoutConfig EnsureFits(PlatformLayoutConfig layout, int rodCount);
};

}  // namespace parlor::columnsort
