#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Services/AnalyticsService/AnalyticsParameters.h"
#include "Services/AnalyticsService/LevelItemClick.h"
#include "Utilities/Vector2Int.h"

namespace parlor {

// One level attempt's progression report and the telemetry gathered while it plays; replaced at
// every level start.
class LevelProgressionEvent {
public:
    // The fields in the order they were set: a later set of a key keeps the key's place.
    using Fields = std::vector<std::pair<std::string, AnalyticsValue>>;

    LevelProgressionEvent(std::int32_t levelId, std::int32_t attemptNumber, std::int64_t startAtSeconds);
    LevelProgressionEvent(const LevelProgressionEvent&);
    LevelProgressionEvent& operator=(const LevelProgressionEvent&);
    ~LevelProgressionEvent();

    // "Level_" and the level's global number.
    std::string EventName() const;
    void SetField(const std::string& key, AnalyticsValue value);
    const AnalyticsValue* FindField(const std::string& key) const;
    const Fields& GetFields() const { return fields; }
    nlohmann::json FieldsJson() const;

    std::int32_t levelId;
    std::int32_t attemptNumber;
    std::int64_t startAtSeconds;
    std::int64_t lastScreenClickTimeMs = 0;
    Fields fields;
    std::vector<Vector2Int> tableMoves;
    std::vector<std::pair<std::int32_t, std::int32_t>> columnMoves;
    std::vector<std::pair<Vector2Int, Vector2Int>> closetMoves;
    // Each coordinate of 0..1 from the screen's top left.
    std::vector<std::pair<double, double>> screenClicks;
    std::vector<std::int64_t> screenClickIntervalMs;
    std::vector<LevelItemClick> itemClicks;
};

}  // namespace parlor
