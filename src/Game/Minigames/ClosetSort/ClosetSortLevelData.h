#pragma once

#include <vector>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Minigames/ClosetSort/ShelfDto.h"

namespace parlor::closetsort {

// A closet-sort level file: its shelves, in the order that gives each its index. Taken as it
// stands; the level reader refuses a board that cannot be set up.
class ClosetSortLevelData : public AbstractMiniGameLevelData {
public:
    // A record for the level reader to fill; the level's GUID comes from the file.
    ClosetSortLevelData();
    explicit ClosetSortLevelData(const Guid& levelId);

    // The base's members, then "shelves"; a missing member keeps no shelves.
    void ReadJson(const nlohmann::json& json) override;
    void WriteJson(nlohmann::json& json) const override;

    std::vector<ShelfDto> Shelves;
};

}  // namespace parlor::closetsort
