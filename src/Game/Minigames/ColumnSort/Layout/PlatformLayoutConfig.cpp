/*
 * Measures board layouts, lengthens them by a rod and generates them when none is configured.
 * Generate fills in platforms, the camera size and the sizes for extra rods, which
 * TryGetPlatformIndexForExtraRod later reads back through GetCameraSizeForExtraRod. Both put an
 * extra rod on the first of the shortest platforms, and the sizes match the board only while they
 * agree on that.
 */
#include "Game/Minigames/ColumnSort/Layout/PlatformLayoutConfig.h"

#include <algorithm>

namespace parlor::columnsort {

namespace {

// A platform slot is (459 − 120) ÷ 336 world units wide; a platform adds 120 ÷ 336 of edges.
constexpr float SlotWidth = 339.0f / 336.0f;
constexpr float EdgeWidth = 120.0f / 336.0f;
// Rows stand this far apart: a rod of four with its lifted run and some air.
constexpr float RowSpacing = 2.6f;

float PlatformWidth(int rods) { return SlotWidth * static_cast<float>(rods) + EdgeWidth; }

}  // namespace

int PlatformLayoutConfig::RodsCount() const {
    int count = 0;
    for (const PlatformConfig& platform : _platforms) count += platform.count;
    return count;
}

bool PlatformLayoutConfig::TryGetPlatformIndexForExtraRod(int extraRodIndex, int& platformIndex, float& cameraSize,
                                                          PlatformLayoutConfig& updatedLayout) const {
    platformIndex = 0;
    for (size_t i = 1; i < _platforms.size(); ++i)
        if (_platforms[i].count < _platforms[static_cast<size_t>(platformIndex)].count) platformIndex = static_cast<int>(i);
    cameraSize = GetCameraSizeForExtraRod(extraRodIndex);
    updatedLayout = *this;
    if (!updatedLayout._platforms.empty()) updatedLayout._platforms[static_cast<size_t>(platformIndex)].count += 1;
    return true;
}

// The index counts from zero, so 0 is the first extra rod.
float PlatformLayoutConfig::GetCameraSizeForExtraRod(int extraRodIndex) const {
    if (extraRodIndex >= 0 && static_cast<size_t>(extraRodIndex) < _verticalCameraSizesForAdditionalRods.size())
        return _verticalCameraSizesForAdditionalRods[static_cast<size_t>(extraRodIndex)];
    return _cameraSize;
}

PlatformLayoutConfig PlatformLayoutConfig::Generate(int rodCount) {
    PlatformLayoutConfig layout;
    if (rodCount <= 0) return layout;
    // Both divisions round up, which spreads the rods evenly: 11 rods need 3 rows of at most 4,
    // giving 4, 4, 3 at heights 2.0, -0.6 and -3.2.
    int rows = (rodCount + RodsPerRow - 1) / RodsPerRow;
    int perRow = (rodCount + rows - 1) / rows;
    int widest = 0;
    int left = rodCount;
    float top = (static_cast<float>(rows - 1) * RowSpacing) / 2 - 0.6f;
    for (int row = 0; row < rows; ++row) {
        int count = std::min(perRow, left);
        left -= count;
        widest = std::max(widest, count);
        layout._platforms.push_back({count, {0, top - RowSpacing * static_cast<float>(row)}});
    }
    layout._cameraSize = PlatformWidth(widest) + 0.2f;
    // Room for up to three more rods on the shortest row.
    for (int extra = 1; extra <= 3; ++extra) {
        // Counts start afresh from the base layout for each size. From 4, 4, 3 the longest row
        // becomes 4, then 5, then 5. A single row of 5 grows to 8, as RodsPerRow does not bind
        // here.
        std::vector<int> counts;
        for (const PlatformConfig& p : layout._platforms) counts.push_back(p.count);
        for (int k = 0; k < extra; ++k) ++*std::min_element(counts.begin(), counts.end());
        int longest = *std::max_element(counts.begin(), counts.end());
        layout._verticalCameraSizesForAdditionalRods.push_back(PlatformWidth(longest) + 0.2f);
    }
    return layout;
}

}  // namespace parlor::columnsort
