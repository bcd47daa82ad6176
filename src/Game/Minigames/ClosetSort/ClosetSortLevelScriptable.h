#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Levels/MiniGameLevelBaseScriptable.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Minigames/ClosetSort/ShelfDto.h"

namespace parlor::closetsort {

// A closet-sort level as the level editor keeps it: its shelves.
class ClosetSortLevelScriptable final : public MiniGameLevelBaseScriptable<ClosetSortLevelData> {
public:
    ClosetSortLevelScriptable(std::string levelId, std::string physicalLevelId, std::vector<ShelfDto> shelves,
                              std::optional<TutorialFlowConfigReference> tutorial = std::nullopt);

    const std::vector<ShelfDto>& Shelves() const { return _shelves; }

protected:
    // A new record under a fresh GUID with the asset's shelves.
    std::shared_ptr<ClosetSortLevelData> ToLevelData() const override;

private:
    std::vector<ShelfDto> _shelves;
};

}  // namespace parlor::closetsort
