/*
 * Looks up the layout for a rod count and guarantees that the one handed out holds exactly that
 * many rods. GetLayout takes the first entry for the count, lets it choose by id and passes the
 * choice through EnsureFits; both failure paths log an error and fall back to
 * PlatformLayoutConfig::Generate.
 */
#include "Game/Minigames/ColumnSort/Layout/ColumnSortLayoutConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Utilities/Logging/ELog.h"

namespace parlor::columnsort {

void ColumnSortLayoutConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void ColumnSortLayoutConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

PlatformLayoutConfig ColumnSortLayoutConfig::GetLayout(int rodCount, std::string_view layoutId) const {
    for (const ColumnSortRodsLayoutConfig& entry : _layoutsNew) {
        if (entry.RodsCount() != rodCount) continue;
        // Leaving the loop here reports the layout as missing; an empty layout passed on would be
        // reported as a mismatch instead.
        if (entry.Layouts().empty()) break;
        return EnsureFits(entry.GetLayoutByIdOrDefault(layoutId), rodCount);
    }
    ELog::LogError(std::string("[ColumnSortLayoutConfig] ") + LayoutMissingTitle + ": no layout for " +
                   std::to_string(rodCount) + " rods; using a generated one");
    return PlatformLayoutConfig::Generate(rodCount);
}

std::vector<std::string> ColumnSortLayoutConfig::GetAvailableLayoutIds(int rodCount) const {
    std::vector<std::string> ids;
    for (const ColumnSortRodsLayoutConfig& entry : _layoutsNew) {
        if (entry.RodsCount() != rodCount) continue;
        for (const PlatformLayoutConfig& layout : entry.Layouts())
            if (!layout._id.empty()) ids.push_back(layout._id);
        // Stops at the same entry GetLayout uses, so ids that only a later duplicate entry has are
        // not offered.
        break;
    }
    return ids;
}

PlatformLayoutConfig ColumnSortLayoutConfig::EnsureFits(PlatformLayoutConfig layout, int rodCount) {
    // Platforms of 4 and 3 rods on a board of 8 sum to 7, so a generated 4 and 4 replaces them.
    if (layout.RodsCount() == rodCount) return layout;
    ELog::LogError(std::string("[ColumnSortLayoutConfig] ") + LayoutMismatchTitle + ": layout \"" + layout._id + "\" holds " +
                   std::to_string(layout.RodsCount()) + " rods, the board has " + std::to_string(rodCount) +
                   "; using a generated one");
    return PlatformLayoutConfig::Generate(rodCount);
}

}  // namespace parlor::columnsort
