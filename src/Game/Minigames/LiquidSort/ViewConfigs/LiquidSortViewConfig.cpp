/*
 * Finds the colour config for an item kind and colour by a linear search in authored order, and
 * converts between view configs, their ids and references to them.
 */
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfig.h"

#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfigReference.h"

namespace parlor::liquidsort {

void LiquidSortViewConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

bool LiquidSortViewConfig::TryGetItemView(columnsort::RodItem kind, columnsort::RodItemColor color, BottleItemConfig*& config,
                                          ConfigService* configService) const {
    config = nullptr;
    for (const BottleItemViewConfig& item : _items) {
        if (item.type != kind) continue;
        for (const BottleItemSubConfig& sub : item.configs) {
            if (sub.color != color) continue;
            // The first colour match ends the search even when its reference does not resolve. A
            // kind entry that lacks the colour does not, so a later entry of the same kind can
            // still supply it.
            config = sub.data.Get(configService);
            return config != nullptr;
        }
    }
    return false;
}

LiquidSortViewConfig* LiquidSortViewConfig::FromGuid(const Guid& id) { return LiquidSortViewConfigReference(SerializableGuid(id)).Get(); }

LiquidSortViewConfigReference LiquidSortViewConfig::ToReference(const LiquidSortViewConfig* config) {
    return config ? LiquidSortViewConfigReference(SerializableGuid(config->Id())) : LiquidSortViewConfigReference();
}

}  // namespace parlor::liquidsort
