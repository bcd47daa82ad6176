/*
 * Turns a bottle count into rows and then answers where those rows, their bottles and the tutorial
 * elements go. Loading rejects incomplete lists, and the getters rely on that while still covering
 * row counts and lengths beyond the authored entries with computed or last-entry values. Choosing
 * rows goes from the layout id to the authored layouts to an even split, and a candidate from the
 * first two is accepted only when its sizes add up to the bottle count.
 */
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor::liquidsort {

namespace {

// The row spacing when fewer than three row-position entries are authored.
constexpr float DefaultRowSpacing = 8.4f;

engine::Vector3 ToVector(const columnsort::LayoutVector3& v) { return {v.x, v.y, v.z}; }

}  // namespace

void LiquidSortLayoutConfig::ReadJson(const nlohmann::json& asset) {
    VTConfigJson::Read(*this, asset);
    if (_bottleSpaces.empty()) throw FieldJsonError("BottleSpaces", "the spacing of at least one row length is needed");
    // Entry r serves r + 1 rows, so it needs at least r + 1 positions; extra ones are accepted.
    // This lets GetPlatformPosition find an authored place for every valid row index of an
    // authored row count.
    for (std::size_t r = 0; r < _platformPositions.size(); ++r)
        if (_platformPositions[r]._positions.size() < r + 1)
            throw FieldJsonError("PlatformPositions[" + std::to_string(r) + "].Positions",
                                 "entry " + std::to_string(r) + " is for " + std::to_string(r + 1) + " rows and needs a position for each");
    for (std::size_t i = 0; i < _layouts.size(); ++i)
        if (_layouts[i]._layouts.empty())
            throw FieldJsonError("Layouts[" + std::to_string(i) + "].Layouts", "a bottle count needs at least one layout");
}

PlatformLayoutConfig LiquidSortLayoutConfig::GetLayout(int bottleCount, std::string_view layoutId, int seed) const {
    PlatformLayoutConfig parsed = PlatformLayoutConfig::FromLayoutId(layoutId);
    // The id itself can spell the rows: "4;3" is taken as it stands for 7 bottles, but with 8
    // bottles the sum differs and the same text is then tried as the id of an authored layout.
    if (!parsed.IsEmpty() && PlatformsSum(&parsed._platforms) == bottleCount) return parsed;
    for (const LiquidSortBottlesLayoutConfig& entry : _layouts) {
        if (entry.RodsCount() != bottleCount || entry.Layouts().empty()) continue;
        PlatformLayoutConfig authored = entry.GetLayoutByIdOrSeed(layoutId, seed);
        // The first entry for this count that has layouts decides alone. If its pick does not add
        // up to the count, the search stops and the default split is used, without trying later
        // entries.
        if (PlatformsSum(&authored._platforms) == bottleCount) return authored;
        break;
    }
    const std::vector<int> rows = ComputeDefaultDistribution(bottleCount, DefaultMostPerRow, DefaultMostRows);
    return PlatformLayoutConfig::FromPlatforms(&rows);
}

std::vector<int> LiquidSortLayoutConfig::ComputeDefaultDistribution(int count, int mostPerRow, int mostRows) {
    if (count < 1) return {0};
    // Division rounded up: 14 bottles at 6 per row give (14 + 5) / 6 = 3 rows. The row cap wins
    // over the row length, so 50 bottles need 9 rows, get 8, and some rows then hold 7.
    int rows = mostPerRow > 0 ? (count + mostPerRow - 1) / mostPerRow : 1;
    rows = std::max(1, std::min(rows, mostRows));
    std::vector<int> sizes(static_cast<std::size_t>(rows), count / rows);
    // The remainder goes to the first rows one by one, which keeps the sum equal to count: 14 over
    // 3 rows starts as 4, 4, 4 and becomes 5, 5, 4.
    for (int i = 0; i < count % rows; ++i) ++sizes[static_cast<std::size_t>(i)];
    return sizes;
}

int LiquidSortLayoutConfig::PlatformsSum(const std::vector<int>* platforms) {
    return platforms ? std::accumulate(platforms->begin(), platforms->end(), 0) : 0;
}

int LiquidSortLayoutConfig::TryGetPlatformInÍdexForExtraRod(std::string_view, const std::vector<int>& sizes) {
    if (sizes.empty()) return 0;
    std::size_t chosen = sizes.size() - 1;
    // The test lowers i before the body runs, so the walk starts at the second-last row. The
    // strict comparison leaves ties with the later row: 4, 3, 3 picks index 2, while 3, 4 picks
    // index 0.
    for (std::size_t i = sizes.size() - 1; i-- > 0;)
        if (sizes[i] < sizes[chosen]) chosen = i;
    // The chosen row is the shortest, so when it is full all rows are. The row count returned then
    // is one past the last index, which AddBottleToPlaform answers by appending a row.
    return sizes[chosen] < MaxBottleOnThePlatform ? static_cast<int>(chosen) : static_cast<int>(sizes.size());
}

engine::Vector3 LiquidSortLayoutConfig::GetPlatformPosition(int index, int rows) const {
    if (rows >= 1 && rows - 1 < static_cast<int>(_platformPositions.size())) {
        const auto& positions = _platformPositions[static_cast<std::size_t>(rows - 1)]._positions;
        if (index >= 0 && index < static_cast<int>(positions.size())) return ToVector(positions[static_cast<std::size_t>(index)]);
    }
    return ComputeAlgorithmicPlatformPosition(index, rows);
}

engine::Vector3 LiquidSortLayoutConfig::ComputeAlgorithmicPlatformPosition(int index, int rows) const {
    const float spacing = _platformPositions.size() < 3 ? DefaultRowSpacing : GetAlgorithmicRowSpacing();
    // Centres the rows on y = 0 with row 0 on top: 4 rows at a spacing of 8.4 stand at 12.6, 4.2,
    // -4.2 and -12.6.
    return {0, static_cast<float>(rows - 1) * 0.5f * spacing - spacing * static_cast<float>(index), 0};
}

float LiquidSortLayoutConfig::GetAlgorithmicRowSpacing() const {
    if (_platformPositions.empty() || _platformPositions.back()._positions.size() < 2) return DefaultRowSpacing;
    const auto& last = _platformPositions.back()._positions;
    // Only the height difference of the first two rows of the last entry counts, and the absolute
    // value makes their vertical order irrelevant.
    return std::abs(last[0].y - last[1].y);
}

float LiquidSortLayoutConfig::GetSpaceBetweenBottles(int bottlesOnRow) const {
    if (_bottleSpaces.empty()) return 0;
    if (bottlesOnRow < 1 || bottlesOnRow > static_cast<int>(_bottleSpaces.size())) return _bottleSpaces.back();
    return _bottleSpaces[static_cast<std::size_t>(bottlesOnRow - 1)];
}

float LiquidSortLayoutConfig::GetCameraSizeForLayout(int rows) const {
    if (rows <= 3) return _cameraSize;
    // The size grows with the row span but never drops below the configured one: 4 rows give 3 *
    // 8.4 * 0.55 + 8 = 21.86. The default spacing is used here even when the authored rows stand
    // at another distance.
    return std::max(_cameraSize, static_cast<float>(rows - 1) * DefaultRowSpacing * 0.55f + 8);
}

bool LiquidSortLayoutConfig::AdjustCameraSize(int bottlesOnRow, float& size) const {
    size = bottlesOnRow > 6 ? _cameraSizeExtra : 0;
    return bottlesOnRow > 6;
}

engine::Vector3 LiquidSortLayoutConfig::GetBubblePos(int rows) const {
    const int authored = static_cast<int>(_bubblePositions.size());
    if (rows >= 1 && rows - 1 < authored) return ToVector(_bubblePositions[static_cast<std::size_t>(rows - 1)]);
    if (authored == 0) return {0, static_cast<float>(rows) * 4 + 6, 0};
    engine::Vector3 position = ToVector(_bubblePositions.back());
    // Each row beyond the authored entries lifts the last position by 4, so 5 rows with 3 entries
    // place the bubble 8 higher.
    position.y += static_cast<float>(rows - authored) * 4;
    return position;
}

engine::Vector3 LiquidSortLayoutConfig::GetHandPositionForBottle(engine::Vector3 originalPosition) const {
    return originalPosition + ToVector(_handPositionOffset);
}

engine::Vector3 LiquidSortLayoutConfig::GetHintPositionForBottle(engine::Vector3 originalPosition) const {
    return originalPosition + ToVector(_hintPositionOffset);
}

}  // namespace parlor::liquidsort
