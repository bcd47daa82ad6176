#pragma once

#include <string>
#include <vector>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/LiquidController.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"
#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::liquidsort::test {

// Where the drawn layers of a bottle disagree with its units, or "": as many layers as units,
// a hidden marker on each hidden unit, and the units of one colour drawn alike. With `level`,
// the board draws the level's own bottles, one widget a bottle.
inline std::string DrawnLiquidSortBoardMismatch(LiquidSortGameWidget& board, const LiquidSortModelContainer* level = nullptr) {
    struct Unit {
        int bottle;
        const BottleItemModel* model;
        LiquidController* layer;
    };
    std::vector<Unit> units;
    if (level && board.BottleWidgets().size() != level->Bottles.size())
        return "the board draws " + std::to_string(board.BottleWidgets().size()) + " bottles for the level's " +
               std::to_string(level->Bottles.size());
    for (const auto& ref : board.BottleWidgets()) {
        LiquidSortBottleWidget* bottle = ref.Get();
        if (!bottle || !bottle->Params() || !bottle->Params()->Model) return "a bottle without its model";
        if (level && !level->IsValidIndex(bottle->Index())) return "bottle " + std::to_string(bottle->Index()) + " is not the level's";
        const BottleModel& model = level ? *level->Bottles[static_cast<std::size_t>(bottle->Index())] : *bottle->Params()->Model;
        std::vector<const BottleItemModel*> items;  // the poured units, bottom first
        for (const BottleItemModel& item : model.Items)
            if (!item.IsEmpty()) items.push_back(&item);
        const std::vector<LiquidController*> layers = bottle->Controller()->LiquidLayers();
        if (layers.size() != items.size())
            return "bottle " + std::to_string(bottle->Index()) + " draws " + std::to_string(layers.size()) + " layers for " +
                   std::to_string(items.size()) + " units";
        for (std::size_t k = 0; k < items.size(); ++k) {
            const bool marked = layers[k]->HiddenSprite() && layers[k]->HiddenSprite()->GetGameObject().ActiveSelf();
            if (marked != items[k]->IsHidden) return "bottle " + std::to_string(bottle->Index()) + " unit " + std::to_string(k) + "'s marker";
            units.push_back({bottle->Index(), items[k], layers[k]});
        }
    }
    // Units of one colour are drawn in one colour (the test levels' colours may all look alike).
    for (const Unit& a : units)
        for (const Unit& b : units) {
            if (a.model->IsHidden || b.model->IsHidden || !a.model->SameColor(*b.model)) continue;
            const engine::Color ca = a.layer->liquidColor, cb = b.layer->liquidColor;
            if (ca.r != cb.r || ca.g != cb.g || ca.b != cb.b)
                return "bottles " + std::to_string(a.bottle) + " and " + std::to_string(b.bottle) + " draw one colour apart";
        }
    return "";
}

}  // namespace parlor::liquidsort::test
