#pragma once

#include <cstdint>
#include <vector>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Minigames/ArrowsAway/Levels/ArrowData.h"

namespace parlor::arrowsaway {

// An arrows-away level file: the grid's size, its arrows in level order (an arrow's id is its
// index) and the time limit. A member the file leaves out reads 0 or empty.
class ARALevelData : public AbstractMiniGameLevelData {
public:
    ARALevelData() : AbstractMiniGameLevelData(MiniGameType::ArrowsAway) {}
    explicit ARALevelData(const Guid& levelId) : AbstractMiniGameLevelData(levelId, MiniGameType::ArrowsAway) {}

    void ReadJson(const nlohmann::json& json) override;
    void WriteJson(nlohmann::json& json) const override;

    std::int32_t XSize = 0;
    std::int32_t YSize = 0;
    std::vector<ArrowData> Arrows;
    // Seconds; 0 or less is untimed.
    std::int32_t TimeLimit = 0;
};

}  // namespace parlor::arrowsaway
