#pragma once

#include <string>

#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace parlor::triplematch {

// The field's object templates: the level's root view (field, walls, floor, heap) and one
// procedural item template per kind of the item table, under the catalogue address the config's
// item table names.
struct TRMFieldTemplates {
    static constexpr const char* ViewTemplate = "TripleMatch/GameView";
    // Kinds Item1 to Item<ItemKinds> have templates.
    static constexpr int ItemKinds = 18;

    // "7e1a0000aa0040008000000000001" followed by the kind's number as 3 digits (Item1: ...001).
    static std::string ItemAddress(TRMGameItemType kind);
    static void Register(engine::TemplateRegistry& templates);
    // Builds an item of `kind` on `root`: widget, model renderer and tap area.
    static void BuildItem(engine::GameObject& root, TRMGameItemType kind);
};

}  // namespace parlor::triplematch
