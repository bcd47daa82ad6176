#pragma once

#include "Game/Minigames/ColumnSort/Views/RodItemSprites.h"
#include "engine/async/Task.h"

namespace parlor {
class ConfigService;
}

namespace parlor::columnsortext {

class RodItemConfig;
class RodItemConfigReference;

// A ColumnSortExt item kind drawn by the column-sort piece views: its front, back and veil
// preview sprites loaded through the asset references, and its glow colours.
struct RodItemSpritesLoader {
    // The kind's config, or null when the reference names none.
    static const RodItemConfig* Find(const RodItemConfigReference& kind, ConfigService* configs);
    static engine::Task<columnsort::RodItemSprites> LoadAsync(const RodItemConfig& config);
};

}  // namespace parlor::columnsortext
