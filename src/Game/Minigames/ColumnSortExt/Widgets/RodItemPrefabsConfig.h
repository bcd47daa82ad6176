#pragma once

#include <string>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Minigames/ColumnSortExt/Widgets/ColumnSortExtWidgetTemplates.h"

namespace parlor::columnsortext {

// The object templates a ColumnSortExt rod makes its pieces from, by template key.
class RodItemPrefabsConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::string RodItemHiddenPrefab = ColumnSortExtWidgetTemplates::HiddenItem;
    std::string RodItemHintPrefab = ColumnSortExtWidgetTemplates::HintItem;
    std::string RodItemPrefab = ColumnSortExtWidgetTemplates::Item;

    template <class V>
    void Fields(V& v) {
        v("RodItemHiddenPrefab", RodItemHiddenPrefab);
        v("RodItemHintPrefab", RodItemHintPrefab);
        v("RodItemPrefab", RodItemPrefab);
    }

    void ReadJson(const nlohmann::json& asset) override;
    // Templates are asset data only: remote input is ignored.
    void ApplyOverrides(const nlohmann::json&) override {}
};

}  // namespace parlor::columnsortext
