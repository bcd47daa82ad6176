#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace parlor {

// The star gallery's track as numbers: its cells from the top of the gallery to the bottom, the
// height of the tube for an amount of stars, which reward cells show, how each pipe segment is
// filled and when a climb hands stars back. Nothing here draws.
class StarGalleryLayout {
public:
    // A star is handed back once a climb's value is this far on the way to it.
    static constexpr double RestoreStarProgressThreshold = 0.85;

    struct Settings {
        float RewardCellHeight = 150;
        float MinigameUnlockCellHeight = 150;
        float FirstSectionRewardExtraHeight = 0;
        float RewardLineOffset = 0;
        float MinigameUnlockLineOffset = 0;
        float MinCellSize = 1;
        float ScrollProgressMarginFraction = 0.4f;
        float TubeBottomMarginFraction = 0.3f;
        // Without a bottom starting piece the tube has no bottom margin.
        bool HasTubeStartingPiece = false;
        // Negative: all.
        std::int32_t MaxNotYetReachedRewards = -1;
        std::int32_t MaxReachedRewards = -1;
        bool OnlyShowFirstMinigameUnlockWhenReached = false;
    };
    // One section, top section first: its game's unlock threshold, when it has a game, and the
    // RequiredStarAmount of each entry in entry order.
    struct Section {
        std::optional<std::int32_t> UnlockThreshold;
        std::vector<std::int32_t> Thresholds;
    };
    struct RewardCell {
        int SectionIndex = 0;
        int EntryIndex = 0;  // -1: the section's game unlock
        std::int32_t Threshold = 0;
        float Height = 0;
        bool IsUnlock() const { return EntryIndex == -1; }
    };
    struct SegmentFill {
        float Fill = 0;
        bool CarriesIndicator = false;
    };

    StarGalleryLayout() = default;
    // A section with neither game nor entries is logged and left out.
    StarGalleryLayout(const Settings& settings, const std::vector<Section>& sections, float widgetHeight);

    const std::vector<RewardCell>& RewardCells() const { return _rewardCells; }
    const std::vector<float>& BackgroundSizes() const { return _backgroundSizes; }
    const std::vector<float>& TubeSizes() const { return _tubeSizes; }
    const std::vector<float>& TubeCumOffsets() const { return _tubeCellCumOffsets; }
    float TotalContentHeight() const { return _totalContentHeight; }
    float TubeBottomMarginHeight() const { return _tubeBottomMarginHeight; }
    float ScrollProgressMargin() const { return _scrollProgressMargin; }
    // The last tube cell is the bottom starting piece.
    bool HasBottomPiece() const { return _tubeBottomMarginHeight > 0; }
    bool IsBottomPiece(int tubeIndex) const;

    // Height of the tube's fill for `starAmount`, from the bottom of the gallery.
    float ComputeProgressFromBottom(double starAmount) const;
    float ComputeEffectiveCellSize(int cellIndex) const;
    // None: every cell shows.
    std::optional<std::set<int>> ComputeVisibleRewardIndices(double starAmount) const;
    // The lists' scroll position that shows this fill the margin below the view's top.
    float ScrollPositionFor(float progressFromBottom) const;
    SegmentFill ComputeSegmentFill(int tubeIndex, float progressFromBottom) const;
    // The reward cells whose threshold a climb passed going from `previous` to `current`.
    std::vector<int> PassedRewardCells(double previous, double current) const;

    // How many of `restore` stars a climb from `start` has handed back at `value`.
    static std::int32_t DueStars(double value, std::int32_t start, std::int32_t restore);

private:
    float LineOffset(int cellIndex) const;

    Settings _settings;
    std::vector<RewardCell> _rewardCells;
    std::vector<float> _backgroundSizes;
    std::vector<float> _tubeSizes;
    std::vector<float> _tubeCellCumOffsets;
    float _totalContentHeight = 0;
    float _tubeBottomMarginHeight = 0;
    float _scrollProgressMargin = 0;
};

}  // namespace parlor
