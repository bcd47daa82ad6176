/*
 * Serves three stacked lists from one object and holds the star amounts, fill height and reward
 * filter they share. Each data source call is handed the list that asks, so one cell index can get
 * a different answer per list. Cell sizes and fill heights are worked out in StarGalleryLayout,
 * which is fed the view settings, the sections and the widget's height.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"
#include "Ui/Components/StarGallery/StarGalleryLayout.h"
#include "Vantor/VoidType.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/IRecyclingScrollListDataSource.h"

namespace engine {
class GameObject;
class RecyclingScrollList;
}  // namespace engine

namespace parlor {

class StarGalleryIndicatorWidget;
class StarGalleryPipeSegmentWidget;

// The star gallery's track: three recycling lists on top of each other (section backgrounds,
// the tube, the rewards and unlocks), always at one scroll position, with the indicator riding
// the tube at the stars shown. Climbs animate the stars a win brought.
class StarGalleryContentWidget : public VTWidget<VoidType>, public engine::IRecyclingScrollListDataSource {
public:
    struct Views {
        // The two fractions in here are shares of the widget's height: at a height of 1000 the
        // default 0.4 scroll margin becomes 400.
        StarGalleryLayout::Settings Layout;
        float IndicatorVerticalOffset = 0;
        float RewardHorizontalPos1 = 235;
        float RewardHorizontalPos2 = 540;
        bool RemovePipeOverrideSorting = false;
        // The background list may be inactive.
        engine::Ref<engine::RecyclingScrollList> BackgroundScrollView;
        engine::Ref<engine::RecyclingScrollList> TubeScrollView;
        engine::Ref<engine::RecyclingScrollList> RewardsScrollView;
        std::string PipeSegmentPrefab;
        std::string SectionPrefab;
        std::string SectionEntryPrefab;
        std::string MinigameUnlockEntryPrefab;
        // Empty: no bottom starting piece.
        std::string TubeStartingPrefab;
        engine::Ref<StarGalleryIndicatorWidget> StarGalleryIndicator;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup();
    engine::Task<void> Prepare() override;

    std::int32_t GetDisplayedStarCount() const;
    void ClaimStars(std::int32_t starAmount, bool refresh = true);
    void RestoreStarsWithoutRefresh(std::int32_t starAmount);
    void RefreshProgress();
    // Climbs from the stars shown to those `get` brings, handing the held-back ones back as it goes.
    engine::Task<void> ApplyProgress(ResourceData get, float duration, engine::CancellationToken ct = {});
    void PlayGlowOnFilledTubeSegments();

    StarGalleryIndicatorWidget* StarGalleryIndicator() const { return _views.StarGalleryIndicator.Get(); }
    const StarGalleryLayout& Layout() const { return _layout; }
    float ProgressPixelFromBottom() const { return _progressPixelFromBottom; }
    std::int32_t CurrentStarAmount() const { return _currentStarAmount; }
    std::int32_t ClaimedStarAmount() const { return _claimedStarAmount; }
    int IndicatorAttachedIndex() const { return _indicatorAttachedIndex; }
    const std::optional<std::set<int>>& VisibleRewardIndices() const { return _visibleRewardIndices; }

    // Counts differ between the lists: with a bottom starting piece the tube has one cell more
    // than the rewards, and that last tube index has no reward cell behind it.
    int GetNumberOfCells(engine::RecyclingScrollList& list) override;
    float GetCellSize(engine::RecyclingScrollList& list, int dataIndex) override;
    engine::GameObject* GetCellView(engine::RecyclingScrollList& list, int dataIndex) override;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    bool IsBackgroundLive() const;
    float WidgetHeight() const;
    void BuildLayout();
    void ReloadAtProgress();
    void ScrollTo(float progressFromBottom);
    void RefreshPipeSegmentsInView();
    void UpdateTubeSegment(StarGalleryPipeSegmentWidget& segment, int index);
    void HideIndicator();
    // Both amounts are doubles because a climb passes through fractions of a star. The caller owns
    // claimTasks, so the steps of one climb can gather their tasks in a single vector.
    void SetAnimatedProgress(double previous, double value, std::vector<engine::Task<void>>& claimTasks);
    // Static, with the widget passed as a Ref by value, so the task keeps its own handle instead
    // of relying on a bare this pointer.
    static engine::Task<void> ApplyProgressAsync(engine::Ref<StarGalleryContentWidget> self, ResourceData get, float duration,
                                                 engine::CancellationToken ct);

    Views _views;
    ContextBase* _context = nullptr;
    StarGalleryDataProvider* _starGalleryDataProvider = nullptr;
    std::vector<StarGalleryDataProvider::Section> _sections;
    // Has no setters: a change of settings, sections or widget height takes a newly built layout.
    // Until one is assigned it has no cells and a total height of 0.
    StarGalleryLayout _layout;
    std::int32_t _currentStarAmount = 0;
    std::int32_t _claimedStarAmount = 0;
    // Counted up from the gallery's bottom, whereas a scroll position counts down from the top;
    // ScrollPositionFor converts between them.
    float _progressPixelFromBottom = 0;
    // No cell has index -1, so it stands for an indicator attached nowhere.
    int _indicatorAttachedIndex = -1;
    // No value means no filter, so every reward cell shows; an empty set means that none does.
    std::optional<std::set<int>> _visibleRewardIndices;
    std::vector<engine::Connection> _listConnections;
    bool _areListsSourced = false;
};

}  // namespace parlor
