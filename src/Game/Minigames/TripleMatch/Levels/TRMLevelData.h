#pragma once

#include <cstdint>
#include <vector>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Minigames/TripleMatch/Levels/ItemDto.h"
#include "Game/Minigames/TripleMatch/Levels/ObjectiveDto.h"
#include "Game/Minigames/TripleMatch/Levels/TRMItemCategory.h"

namespace parlor::triplematch {

// A triple-match level file: the pile's items, the objectives and the generator's parameters
// (which play never reads). A member the file leaves out keeps its default: 120 seconds of time,
// 0 for the other numbers, no categories, no items, no objectives.
class TRMLevelData : public AbstractMiniGameLevelData {
public:
    static constexpr std::int32_t DefaultTimeLimit = 120;

    // A record for the level reader to fill; the level's GUID comes from the file.
    TRMLevelData() : AbstractMiniGameLevelData(MiniGameType::TripleMatch) {}
    explicit TRMLevelData(const Guid& levelId) : AbstractMiniGameLevelData(levelId, MiniGameType::TripleMatch) {}

    // The base's members, then this record's own.
    void ReadJson(const nlohmann::json& json) override;
    void WriteJson(nlohmann::json& json) const override;

    // Seconds; above 0 the level is timed, 0 or less untimed.
    std::int32_t TimeLimit = DefaultTimeLimit;
    std::int32_t TotalItemCount = 0;
    std::int32_t DistinctTypes = 0;
    std::int32_t ColorSimilarity = 0;
    std::int32_t ShapeSimilarity = 0;
    std::int32_t TargetBurial = 0;
    std::int32_t TripletSpread = 0;
    std::int32_t TargetCount = 0;
    std::int32_t LayerDepth = 0;
    TRMItemCategory Categories = TRMItemCategory::None;
    std::vector<ItemDto> ItemDtos;
    std::vector<ObjectiveDto> ObjectiveDtos;
};

}  // namespace parlor::triplematch
