#pragma once

#include "Game/Minigames/TripleMatch/Authoring/TRMColorMap.h"
#include "Game/Minigames/TripleMatch/Authoring/TRMShape.h"
#include "Game/Minigames/TripleMatch/Authoring/TRMSize.h"
#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "Game/Minigames/TripleMatch/Levels/TRMItemCategory.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace parlor::triplematch {

// What an item template is, for the authoring tools: its colour, shape and size classes, its
// category and its kind. Play never reads it.
class TRMGameItemImportSettings : public engine::Component {
public:
    static constexpr engine::Color GizmoColor{0, 0, 0, 0.9f};

    TRMGameItemImportSettings() { _receivesUpdates = false; }

    TRMColorMap color = TRMColorMap::Brown;
    TRMShape shape = TRMShape::Round;
    TRMSize size = TRMSize::XS;
    TRMItemCategory category = TRMItemCategory::None;
    bool HasType = false;
    TRMGameItemType Type = TRMGameItemType::Item1;
    engine::Vector3 CustomBounds;
};

}  // namespace parlor::triplematch
