/*
 * Turns sections and their star thresholds into cell heights, then answers questions about fill,
 * scroll position and visibility from those numbers. The constructor fills the vectors once and
 * the other methods just read them. Index 0 is the top cell throughout, while fill heights count
 * up from the bottom, so many loops run backwards. Reward cells and tube cells are cut at
 * different places but are meant to add up to the same total height.
 */
#include "Ui/Components/StarGallery/StarGalleryLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Console.h"

namespace parlor {

StarGalleryLayout::StarGalleryLayout(const Settings& settings, const std::vector<Section>& sections, float widgetHeight)
    : _settings(settings) {
    _scrollProgressMargin = settings.ScrollProgressMarginFraction * widgetHeight;
    _tubeBottomMarginHeight = settings.HasTubeStartingPiece ? settings.TubeBottomMarginFraction * widgetHeight : 0;

    for (std::size_t s = 0; s < sections.size(); ++s) {
        const Section& section = sections[s];
        if (!section.UnlockThreshold && section.Thresholds.empty()) {
            engine::Console::LogError("[StarGallery] Section at index " + std::to_string(s) +
                                      " has no entries \xE2\x80\x94 columns will misalign.");
            continue;
        }
        // Each pair is a threshold and the entry's index in its section, with -1 for the game
        // unlock. The index survives the sort, so a cell still leads back to its entry.
        std::vector<std::pair<std::int32_t, int>> pairs;
        for (std::size_t i = 0; i < section.Thresholds.size(); ++i) pairs.emplace_back(section.Thresholds[i], static_cast<int>(i));
        if (section.UnlockThreshold) pairs.emplace_back(*section.UnlockThreshold, -1);
        // The unlock was added last and the sort is stable, so at an equal threshold it stays
        // behind the reward and ends up above it in the gallery.
        std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto firstReward = std::find_if(pairs.begin(), pairs.end(), [](const auto& pair) { return pair.second != -1; });
        // The reward with the section's lowest threshold gets the extra height. -2 matches no
        // entry, which keeps a section with just an unlock from taking -1 and giving the extra to
        // the unlock.
        const int firstRewardEntry = firstReward == pairs.end() ? -2 : firstReward->second;

        float sectionHeight = 0;
        // Backwards, because cells are stored from the top down and the highest threshold sits on
        // top.
        for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
            const bool unlock = pair->second == -1;
            float height = unlock ? settings.MinigameUnlockCellHeight : settings.RewardCellHeight;
            if (pair->second == firstRewardEntry) height += settings.FirstSectionRewardExtraHeight;
            // Clamped before it is added to the section's height, so the background is as high as
            // the cells in front of it.
            height = std::max(height, settings.MinCellSize);
            _rewardCells.push_back({static_cast<int>(s), pair->second, pair->first, height});
            sectionHeight += height;
        }
        if (!(sectionHeight > 0)) sectionHeight = settings.MinCellSize;
        _backgroundSizes.push_back(sectionHeight);
        _totalContentHeight += sectionHeight;
    }

    float running = 0;
    const int n = static_cast<int>(_rewardCells.size());
    for (int k = 0; k < n; ++k) {
        const float height = _rewardCells[static_cast<std::size_t>(k)].Height;
        const float next = k + 1 < n ? LineOffset(k + 1) : 0;
        // A tube cell ends at the next reward cell's line, not at its edge, so each takes in the
        // next cell's line offset and gives up its own. Two cells of 150 with an offset of 30 give
        // 180 and 120, again 300 in all. The top cell gives up nothing and reaches the gallery's
        // top.
        const float size = k == 0 ? height + next : std::max(height - LineOffset(k) + next, settings.MinCellSize);
        _tubeSizes.push_back(size);
        running += size;
        _tubeCellCumOffsets.push_back(running);
    }

    // All three lists must grow by the margin to keep scrolling together: the last background and
    // the last reward cell are stretched, while the tube gets a cell of its own.
    if (_tubeBottomMarginHeight > 0) {
        if (!_backgroundSizes.empty()) _backgroundSizes.back() += _tubeBottomMarginHeight;
        if (!_rewardCells.empty()) _rewardCells.back().Height += _tubeBottomMarginHeight;
        _tubeSizes.push_back(_tubeBottomMarginHeight);
        _tubeCellCumOffsets.push_back(_totalContentHeight + _tubeBottomMarginHeight);
        _totalContentHeight += _tubeBottomMarginHeight;
    }
}

float StarGalleryLayout::LineOffset(int cellIndex) const {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(_rewardCells.size())) return 0;
    return _rewardCells[static_cast<std::size_t>(cellIndex)].IsUnlock() ? _settings.MinigameUnlockLineOffset : _settings.RewardLineOffset;
}

bool StarGalleryLayout::IsBottomPiece(int tubeIndex) const {
    return HasBottomPiece() && tubeIndex == static_cast<int>(_tubeSizes.size()) - 1;
}

// Gives the tube size that belongs to reward cell k. The last cell's height includes the bottom
// margin, which is taken off again because the tube holds it in a separate cell. Here n is the
// last index, not the count.
float StarGalleryLayout::ComputeEffectiveCellSize(int k) const {
    const int n = static_cast<int>(_rewardCells.size()) - 1;
    float height = _rewardCells[static_cast<std::size_t>(k)].Height;
    if (k == n) height -= _tubeBottomMarginHeight;
    if (k == 0) return n < 1 ? height : height + LineOffset(1);
    const float next = k == n ? 0 : LineOffset(k + 1);
    return std::max(height - LineOffset(k) + next, _settings.MinCellSize);
}

// Walks up from the bottom, adding whole cells for reached thresholds and a share of the first
// unreached one. With thresholds 10 and 20 and cells of 150 without offsets, 15 stars give 150 +
// 150 * 5 / 10 = 225. It stops at that cell, so thresholds must rise from bottom to top across
// sections too; the constructor sorts within a section.
float StarGalleryLayout::ComputeProgressFromBottom(double starAmount) const {
    double sum = 0;
    for (int k = static_cast<int>(_rewardCells.size()) - 1; k >= 0; --k) {
        const double threshold = _rewardCells[static_cast<std::size_t>(k)].Threshold;
        const double below = k + 1 < static_cast<int>(_rewardCells.size()) ? _rewardCells[static_cast<std::size_t>(k + 1)].Threshold : 0;
        const double effective = ComputeEffectiveCellSize(k);
        if (starAmount >= threshold) {
            sum += effective;
            continue;
        }
        // Equal neighbouring thresholds never divide by zero: an amount short of the threshold is
        // then not above the one below either.
        if (starAmount > below) sum += effective * (starAmount - below) / (threshold - below);
        break;
    }
    // The margin is added even at 0 stars, so the bottom piece counts as filled from the start.
    return static_cast<float>(sum) + _tubeBottomMarginHeight;
}

std::optional<std::set<int>> StarGalleryLayout::ComputeVisibleRewardIndices(double starAmount) const {
    const int count = static_cast<int>(_rewardCells.size());
    // Looks at the lowest unlock alone. Until it is reached it is the one cell shown; after that
    // the limits below apply.
    if (_settings.OnlyShowFirstMinigameUnlockWhenReached)
        for (int k = count - 1; k >= 0; --k) {
            const RewardCell& cell = _rewardCells[static_cast<std::size_t>(k)];
            if (!cell.IsUnlock()) continue;
            if (starAmount < cell.Threshold) return std::set<int>{k};
            break;
        }
    const std::int32_t maxUnreached = _settings.MaxNotYetReachedRewards, maxReached = _settings.MaxReachedRewards;
    if (maxUnreached < 0 && maxReached < 0) return std::nullopt;
    std::set<int> visible;
    std::int32_t unreached = 0, reached = 0;
    // Unreached cells are taken from the bottom up and reached ones from the top down, so both
    // limits keep those nearest the current stars. With thresholds 10 to 40 in tens, 20 stars and
    // both limits at 1, the cells for 30 and 20 show.
    for (int k = count - 1; k >= 0; --k)
        if (_rewardCells[static_cast<std::size_t>(k)].Threshold > starAmount && (maxUnreached < 0 || unreached < maxUnreached)) {
            visible.insert(k);
            ++unreached;
        }
    for (int k = 0; k < count; ++k)
        if (_rewardCells[static_cast<std::size_t>(k)].Threshold <= starAmount && (maxReached < 0 || reached < maxReached)) {
            visible.insert(k);
            ++reached;
        }
    return visible;
}

float StarGalleryLayout::ScrollPositionFor(float progressFromBottom) const {
    // With a height of 1000, a fill of 300 and a margin of 200 this gives 500: the fill line lies
    // 700 from the top, 200 into the view. It is not clamped, so a fill near the top can give a
    // negative position.
    return _totalContentHeight - progressFromBottom - _scrollProgressMargin;
}

StarGalleryLayout::SegmentFill StarGalleryLayout::ComputeSegmentFill(int i, float progressFromBottom) const {
    if (i < 0 || i >= static_cast<int>(_tubeSizes.size())) return {};
    const float total = _totalContentHeight;
    const float bottom = total - _tubeCellCumOffsets[static_cast<std::size_t>(i)];
    const float top = total - (i == 0 ? 0 : _tubeCellCumOffsets[static_cast<std::size_t>(i - 1)]);
    const float size = _tubeSizes[static_cast<std::size_t>(i)];
    const float h = std::clamp(progressFromBottom, 0.0f, total);
    SegmentFill result;
    if (h < bottom)
        result.Fill = 0;
    else if (h >= top)
        result.Fill = 1;
    else
        result.Fill = size > 0 ? (h - bottom) / size : 1;
    const bool within = h >= bottom && h <= top;
    // On a shared edge the lower segment is full and lets go of the indicator, and the upper one
    // takes it at fill 0. The top segment has none above it, so it keeps the indicator when full.
    result.CarriesIndicator = (within && result.Fill < 1) || (result.Fill >= 1 && i == 0);
    return result;
}

std::vector<int> StarGalleryLayout::PassedRewardCells(double previous, double current) const {
    std::vector<int> passed;
    for (std::size_t k = 0; k < _rewardCells.size(); ++k) {
        const double threshold = _rewardCells[k].Threshold;
        // Leaves out previous and includes current, so steps that follow on from each other report
        // a cell once: 9.9 to 10 passes threshold 10, 10 to 10.1 does not.
        if (previous < threshold && threshold <= current) passed.push_back(static_cast<int>(k));
    }
    return passed;
}

std::int32_t StarGalleryLayout::DueStars(double value, std::int32_t start, std::int32_t restore) {
    // A hair of slack so that a climb landing on x.85 exactly hands its star back there.
    const double reached = std::floor(value + 1 - RestoreStarProgressThreshold + 1e-9);
    // A running total, not the stars of one step. From 10 with 3 to restore, 10.84 gives 0, 10.85
    // gives 1 and 12.85 gives 3, where it stays. A negative restore counts as 0, which keeps the
    // clamp's bounds in order.
    const double due = reached - start;
    return static_cast<std::int32_t>(std::clamp(due, 0.0, static_cast<double>(std::max(restore, 0))));
}

}  // namespace parlor
