#pragma once

#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "Vantor/VTPrefabReference.h"
#include "Vantor/VTSpriteReference.h"

namespace parlor::triplematch {

// One entry of the item table: how a kind looks on the field and in the objectives bar.
struct GameItemData {
    VTPrefabReference<> PrefabRef;
    VTSpriteReference SpriteRef;
    TRMGameItemType ItemType = TRMGameItemType::Item1;

    template <class V>
    void Fields(V& v) {
        v("PrefabRef", PrefabRef);
        v("SpriteRef", SpriteRef);
        v("ItemType", ItemType);
    }
};

}  // namespace parlor::triplematch
