/*
 * Shows star progress on a track of three lists, for backgrounds, tube and rewards, that scroll to
 * one shared position. Prepare reads the sections, builds a StarGalleryLayout from their
 * thresholds and makes this widget the data source; the lists then call back for cell counts,
 * sizes and views, all answered from that layout. The displayed count is the owned stars less
 * those claimed but not yet given back. ApplyProgress animates a gain by returning such stars
 * while the track climbs. One indicator object moves between tube segments, and
 * _indicatorAttachedIndex remembers which one holds it.
 */
#include "Ui/Components/StarGallery/StarGalleryContentWidget.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/StarGallery/StarGallerySectionConfig.h"
#include "Ui/Components/StarGallery/StarGalleryIndicatorWidget.h"
#include "Ui/Components/StarGallery/StarGalleryPipeSegmentWidget.h"
#include "Ui/Components/StarGallery/StarGalleryRewardWidget.h"
#include "Ui/Components/StarGallery/StarGallerySectionWidget.h"
#include "Ui/Components/StarGallery/StarGalleryUnlockMinigameWidget.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

namespace {

// Keeps the width and sets only the height, since a recycled cell may come back with the height of
// its last use.
void SetCellHeight(engine::GameObject& cell, float height) {
    engine::RectTransform* rect = cell.EnsureRectTransform();
    rect->SetSizeDelta({rect->SizeDelta().x, height});
}

}  // namespace

void StarGalleryContentWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

// Must run before Prepare, which reads the data provider fetched here. The connection list is
// emptied first, so a repeated Init does not add to the earlier entries.
void StarGalleryContentWidget::Init(ContextBase& context) {
    _context = &context;
    _starGalleryDataProvider = &context.GetService<StarGalleryDataProvider>();
    _listConnections.clear();
    for (engine::RecyclingScrollList* list : {_views.BackgroundScrollView.Get(), _views.TubeScrollView.Get(), _views.RewardsScrollView.Get()})
        if (list)
            _listConnections.push_back(list->CellInstantiated().Connect([this](engine::GameObject& cell) {
                // Cells are created by the lists at any later time, so their views get the context
                // here, before GetCellView sets them up.
                if (!_context) return;
                for (VTView<>* view : cell.GetComponentsInChildren<VTView<>>(true)) view->InitAbstract(*_context);
            }));
    if (engine::RecyclingScrollList* tube = _views.TubeScrollView.Get())
        _listConnections.push_back(tube->CellRecycled().Connect([this](engine::GameObject&, int dataIndex) {
            // The indicator is a child of the segment it marks; it is hidden when that cell is
            // recycled, or it would turn up again with the cell at another index.
            if (dataIndex == _indicatorAttachedIndex) HideIndicator();
        }));
}

// A background list that is missing or disabled is left out of sourcing, reloading and scrolling;
// the other two lists carry on without it.
bool StarGalleryContentWidget::IsBackgroundLive() const {
    engine::RecyclingScrollList* list = _views.BackgroundScrollView.Get();
    return list && list->IsActiveAndEnabled();
}

float StarGalleryContentWidget::WidgetHeight() const {
    engine::RectTransform* rect = GetRectTransform();
    return rect ? rect->Size().y : 0;
}

// With 50 owned and 10 claimed this gives 40; with more claimed than owned it stops at 0.
std::int32_t StarGalleryContentWidget::GetDisplayedStarCount() const {
    const std::int32_t owned = _starGalleryDataProvider ? _starGalleryDataProvider->GetStarCount() : 0;
    return std::max(0, owned - _claimedStarAmount);
}

// The order matters: the layout needs the star count, and the lists need the finished layout,
// because their callbacks index straight into it. Lists are reloaded last, once each has its
// source.
engine::Task<void> StarGalleryContentWidget::Prepare() {
    _sections = _starGalleryDataProvider ? _starGalleryDataProvider->GetSections() : std::vector<StarGalleryDataProvider::Section>{};
    // The provider's last section becomes index 0. Layout section indices refer to this reversed
    // order, so _sections must not be reordered without a new BuildLayout.
    std::reverse(_sections.begin(), _sections.end());
    _currentStarAmount = GetDisplayedStarCount();
    HideIndicator();
    BuildLayout();
    _visibleRewardIndices = _layout.ComputeVisibleRewardIndices(_currentStarAmount);
    if (IsBackgroundLive()) _views.BackgroundScrollView->SetDataSource(this);
    if (engine::RecyclingScrollList* tube = _views.TubeScrollView.Get()) tube->SetDataSource(this);
    if (engine::RecyclingScrollList* rewards = _views.RewardsScrollView.Get()) rewards->SetDataSource(this);
    // From here on RefreshProgress may reload the lists; before this it updates only the numbers.
    _areListsSourced = true;
    ReloadAtProgress();
    return VTWidget::Prepare();
}

// Reduces the configs to plain thresholds for the layout. A section lacking either config still
// adds an entry, which keeps the indices in step with _sections.
void StarGalleryContentWidget::BuildLayout() {
    std::vector<StarGalleryLayout::Section> sections;
    for (const StarGalleryDataProvider::Section& section : _sections) {
        StarGalleryLayout::Section numbers;
        if (section.first) numbers.UnlockThreshold = section.first->StarUnlockAmount;
        if (section.second)
            for (const StarGallerySectionEntry& entry : section.second->Entries) numbers.Thresholds.push_back(entry.RequiredStarAmount);
        sections.push_back(std::move(numbers));
    }
    StarGalleryLayout::Settings settings = _views.Layout;
    settings.HasTubeStartingPiece = !_views.TubeStartingPrefab.empty();
    _layout = StarGalleryLayout(settings, sections, WidgetHeight());
    // The pixel position belongs to one layout, so a rebuilt layout needs it computed again.
    _progressPixelFromBottom = _layout.ComputeProgressFromBottom(_currentStarAmount);
}

// Reloads the lists from position 0, then scrolls them to the progress. The closing pass brings
// the fill and the indicator up to date on segments now in view.
void StarGalleryContentWidget::ReloadAtProgress() {
    for (engine::RecyclingScrollList* list : {IsBackgroundLive() ? _views.BackgroundScrollView.Get() : nullptr,
                                              _views.TubeScrollView.Get(), _views.RewardsScrollView.Get()})
        if (list) {
            list->SetScrollPosition(0);
            list->ReloadData();
        }
    ScrollTo(_progressPixelFromBottom);
    RefreshPipeSegmentsInView();
}

// One position is computed for all the lists, which keeps a reward level with its place on the
// tube.
void StarGalleryContentWidget::ScrollTo(float progressFromBottom) {
    const float position = _layout.ScrollPositionFor(progressFromBottom);
    for (engine::RecyclingScrollList* list : {IsBackgroundLive() ? _views.BackgroundScrollView.Get() : nullptr,
                                              _views.TubeScrollView.Get(), _views.RewardsScrollView.Get()})
        if (list) list->SetScrollPosition(position);
}

void StarGalleryContentWidget::RefreshProgress() {
    _currentStarAmount = GetDisplayedStarCount();
    _progressPixelFromBottom = _layout.ComputeProgressFromBottom(_currentStarAmount);
    // The rewards shown stay those of the preparation: a claim before a climb must not hide
    // the ones the climb reaches.
    if (_areListsSourced) ReloadAtProgress();
}

// Holds stars back from the displayed count without touching the owned one. With refresh false the
// track stays where it is until a later refresh or climb.
void StarGalleryContentWidget::ClaimStars(std::int32_t starAmount, bool refresh) {
    _claimedStarAmount += starAmount;
    if (StarGalleryIndicatorWidget* indicator = _views.StarGalleryIndicator.Get()) indicator->SetClaimedStarAmount(_claimedStarAmount, refresh);
    if (refresh) RefreshProgress();
}

// The reverse of ClaimStars: the indicator's number changes at once, but the track does not move,
// because during a climb SetAnimatedProgress moves it.
void StarGalleryContentWidget::RestoreStarsWithoutRefresh(std::int32_t starAmount) {
    _claimedStarAmount -= starAmount;
    if (StarGalleryIndicatorWidget* indicator = _views.StarGalleryIndicator.Get()) indicator->SetClaimedStarAmount(_claimedStarAmount, true);
}

void StarGalleryContentWidget::HideIndicator() {
    if (StarGalleryIndicatorWidget* indicator = _views.StarGalleryIndicator.Get()) indicator->GetGameObject().SetActive(false);
    // -1 matches no data index, so recycling a cell no longer concerns the indicator.
    _indicatorAttachedIndex = -1;
}

// The lists are told apart by address; a list that is none of the three gets no cells.
int StarGalleryContentWidget::GetNumberOfCells(engine::RecyclingScrollList& list) {
    // A section left out of the layout has no background cell: the lists stay in range.
    if (&list == _views.BackgroundScrollView.Get()) return static_cast<int>(std::min(_sections.size(), _layout.BackgroundSizes().size()));
    if (&list == _views.TubeScrollView.Get()) return static_cast<int>(_layout.TubeSizes().size());
    if (&list == _views.RewardsScrollView.Get()) return static_cast<int>(_layout.RewardCells().size());
    return 0;
}

float StarGalleryContentWidget::GetCellSize(engine::RecyclingScrollList& list, int dataIndex) {
    const auto index = static_cast<std::size_t>(dataIndex);
    if (&list == _views.BackgroundScrollView.Get()) return _layout.BackgroundSizes()[index];
    if (&list == _views.TubeScrollView.Get()) return _layout.TubeSizes()[index];
    if (&list == _views.RewardsScrollView.Get()) return _layout.RewardCells()[index].Height;
    return 0;
}

// Cells are reused, so each call sets height, content and visibility anew. The index must lie
// within the count GetNumberOfCells gave for the same list.
engine::GameObject* StarGalleryContentWidget::GetCellView(engine::RecyclingScrollList& list, int dataIndex) {
    const auto index = static_cast<std::size_t>(dataIndex);
    if (&list == _views.BackgroundScrollView.Get()) {
        engine::GameObject* cell = list.DequeueCell(_views.SectionPrefab);
        SetCellHeight(*cell, _layout.BackgroundSizes()[index]);
        if (auto* section = cell->GetComponent<StarGallerySectionWidget>()) section->Setup(_sections[index].second);
        return cell;
    }
    if (&list == _views.TubeScrollView.Get()) {
        // The bottom piece uses its own prefab and has no fill, so it skips UpdateTubeSegment here
        // and in the loops over visible segments.
        const bool bottom = _layout.IsBottomPiece(dataIndex);
        engine::GameObject* cell = list.DequeueCell(bottom ? _views.TubeStartingPrefab : _views.PipeSegmentPrefab);
        SetCellHeight(*cell, _layout.TubeSizes()[index]);
        if (!bottom)
            if (auto* segment = cell->GetComponent<StarGalleryPipeSegmentWidget>()) UpdateTubeSegment(*segment, dataIndex);
        if (_views.RemovePipeOverrideSorting) {
            StarGalleryIndicatorWidget* indicator = _views.StarGalleryIndicator.Get();
            // Turns override sorting off on the canvases below this widget, except one that the
            // indicator sits beneath.
            for (engine::Canvas* canvas : GetGameObject().GetComponentsInChildren<engine::Canvas>(true))
                if (!indicator || !indicator->GetGameObject().IsChildOf(canvas->GetGameObject())) canvas->SetOverrideSorting(false);
        }
        return cell;
    }
    const StarGalleryLayout::RewardCell& reward = _layout.RewardCells()[index];
    // Reaching the threshold exactly counts: at 40 stars a threshold of 40 is reached, one of 41
    // is not.
    const bool reached = _currentStarAmount >= reward.Threshold;
    engine::GameObject* cell = list.DequeueCell(reward.IsUnlock() ? _views.MinigameUnlockEntryPrefab : _views.SectionEntryPrefab);
    SetCellHeight(*cell, reward.Height);
    const StarGalleryDataProvider::Section& section = _sections[static_cast<std::size_t>(reward.SectionIndex)];
    if (reward.IsUnlock()) {
        if (auto* unlock = cell->GetComponent<StarGalleryUnlockMinigameWidget>()) unlock->Setup(section.first, reached);
    } else if (auto* widget = cell->GetComponent<StarGalleryRewardWidget>(); widget && section.second) {
        const StarGallerySectionEntry& entry = section.second->Entries[static_cast<std::size_t>(reward.EntryIndex)];
        widget->Setup(entry.Reward, entry.RequiredStarAmount, reached,
                      dataIndex % 2 == 0 ? _views.RewardHorizontalPos1 : _views.RewardHorizontalPos2);
    }
    auto* group = cell->GetComponent<engine::CanvasGroup>();
    if (!group) group = cell->AddComponent<engine::CanvasGroup>();
    // A hidden reward keeps its cell and height, so the other cells do not shift; it is only
    // transparent and lets input through. Without an index set, every reward is visible.
    const bool visible = !_visibleRewardIndices || _visibleRewardIndices->count(dataIndex) > 0;
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(visible);
    return cell;
}

// Sets a segment's fill and, if the progress line falls in it, moves the single indicator there.
void StarGalleryContentWidget::UpdateTubeSegment(StarGalleryPipeSegmentWidget& segment, int index) {
    const StarGalleryLayout::SegmentFill fill = _layout.ComputeSegmentFill(index, _progressPixelFromBottom);
    const float size = _layout.TubeSizes()[static_cast<std::size_t>(index)];
    if (fill.CarriesIndicator)
        if (StarGalleryIndicatorWidget* indicator = _views.StarGalleryIndicator.Get()) {
            engine::GameObject& object = indicator->GetGameObject();
            object.SetParent(&segment.GetGameObject(), false);
            object.SetActive(true);
            engine::RectTransform* rect = object.EnsureRectTransform();
            rect->SetAnchors({0.5f, 0}, {0.5f, 0});
            // Measured from the segment's bottom edge: a fill of 0.5 in a segment 300 high puts
            // the indicator at 150 plus the offset.
            rect->SetAnchoredPosition({0, fill.Fill * size + _views.IndicatorVerticalOffset});
            _indicatorAttachedIndex = index;
        }
    segment.Setup(fill.Fill, size);
}

void StarGalleryContentWidget::RefreshPipeSegmentsInView() {
    engine::RecyclingScrollList* tube = _views.TubeScrollView.Get();
    if (!tube) return;
    // A negative first index is raised to 0; an index without an active cell is skipped.
    for (int i = std::max(tube->FirstVisibleIndex(), 0); i <= tube->LastVisibleIndex(); ++i) {
        if (_layout.IsBottomPiece(i)) continue;
        if (engine::GameObject* cell = tube->ActiveCell(i))
            if (auto* segment = cell->GetComponent<StarGalleryPipeSegmentWidget>()) UpdateTubeSegment(*segment, i);
    }
}

void StarGalleryContentWidget::PlayGlowOnFilledTubeSegments() {
    engine::RecyclingScrollList* tube = _views.TubeScrollView.Get();
    if (!tube) return;
    for (int i = std::max(tube->FirstVisibleIndex(), 0); i <= tube->LastVisibleIndex(); ++i) {
        if (_layout.IsBottomPiece(i)) continue;
        if (engine::GameObject* cell = tube->ActiveCell(i))
            if (auto* segment = cell->GetComponent<StarGalleryPipeSegmentWidget>();
                segment && segment->Params() && segment->Params()->FilledAmount > 0)
                segment->ActivateGlow();
    }
}

// Passes a Ref instead of this, so the coroutine can notice after a wait that the widget is gone.
engine::Task<void> StarGalleryContentWidget::ApplyProgress(ResourceData get, float duration, engine::CancellationToken ct) {
    return ApplyProgressAsync(engine::Ref<StarGalleryContentWidget>(this), std::move(get), duration, std::move(ct));
}

// Climbs to the total the track should show after the gain. Claimed stars flow back on the way,
// and the claims of passed rewards are awaited before it completes. If the widget goes away during
// the climb, it ends early without an exception.
engine::Task<void> StarGalleryContentWidget::ApplyProgressAsync(engine::Ref<StarGalleryContentWidget> self, ResourceData get,
                                                                float duration, engine::CancellationToken ct) {
    StarGalleryContentWidget* widget = self.Get();
    if (!widget) co_return;
    const std::int32_t amount = get.Amount;
    // With 50 owned, 4 claimed and a gain of 10, restore is 4, the end is 46 + 4 = 50 and the
    // start is 40. Restoring never exceeds what is claimed.
    const std::int32_t restore = std::max(0, std::min(widget->_claimedStarAmount, amount));
    const std::int32_t to = widget->GetDisplayedStarCount() + restore;
    const std::int32_t start = std::max(to - amount, 0);
    // A gain of zero or less has no distance to climb.
    if (start >= to) co_return;

    widget->_currentStarAmount = start;
    widget->_progressPixelFromBottom = widget->_layout.ComputeProgressFromBottom(start);
    // The track jumps back to the start value first, so that the climb begins there.
    widget->ReloadAtProgress();

    // Shared with the tween callback, which runs while this coroutine is suspended.
    auto restored = std::make_shared<std::int32_t>(0);
    auto claimTasks = std::make_shared<std::vector<engine::Task<void>>>();
    if (duration > 0) {
        auto previous = std::make_shared<double>(start);
        engine::Tween climb = engine::Tweens::Float(static_cast<float>(start), static_cast<float>(to), duration,
                                                    [self, start, restore, restored, previous, claimTasks](float value) {
                                                        StarGalleryContentWidget* owner = self.Get();
                                                        if (!owner) return;
                                                        // The stars due back at this point of the climb;
                                                        // only the increase over those already returned is
                                                        // applied, so none is given back twice.
                                                        const std::int32_t due = StarGalleryLayout::DueStars(value, start, restore);
                                                        if (due > *restored) {
                                                            owner->RestoreStarsWithoutRefresh(due - *restored);
                                                            *restored = due;
                                                        }
                                                        owner->SetAnimatedProgress(*previous, value, *claimTasks);
                                                        *previous = value;
                                                    });
        climb.SetEase(engine::Ease::InOutSine).SetLink(widget->GetGameObject());
        // Cancelling kills the tween; the registration lasts only for this block, as long as the
        // climb.
        engine::CancellationRegistration stop = ct.Register([climb]() mutable { climb.Kill(); });
        engine::Task<void> climbing = climb.AwaitCompletion();
        co_await climbing;
        widget = self.Get();
        if (!widget) co_return;
    }
    // Gives back whatever the climb has not, or the full amount if no climb ran, so that the
    // claimed amount ends lower by exactly restore.
    if (*restored < restore) widget->RestoreStarsWithoutRefresh(restore - *restored);
    engine::Task<void> claims = engine::WhenAll(std::move(*claimTasks));
    co_await claims;
    // Cancellation is reported only now, after the stars are back and the started claims have
    // finished.
    if (ct.IsCancellationRequested()) throw engine::OperationCanceledException();
}

// One step of the climb. The new star count is stored before scrolling, so a cell that scrolls
// into view is set up with the right reached state.
void StarGalleryContentWidget::SetAnimatedProgress(double previous, double value, std::vector<engine::Task<void>>& claimTasks) {
    // Thresholds compare with whole stars, 40.7 counting as 40, while the tube fill uses the exact
    // value.
    _currentStarAmount = static_cast<std::int32_t>(std::floor(value));
    _progressPixelFromBottom = _layout.ComputeProgressFromBottom(value);
    ScrollTo(_progressPixelFromBottom);
    RefreshPipeSegmentsInView();
    engine::RecyclingScrollList* rewards = _views.RewardsScrollView.Get();
    if (!rewards) return;
    // Only rewards passed between the previous step and this one start their claim; a reward
    // without an active cell plays nothing.
    for (int k : _layout.PassedRewardCells(previous, value)) {
        engine::GameObject* cell = rewards->ActiveCell(k);
        if (!cell) continue;
        if (auto* unlock = cell->GetComponent<StarGalleryUnlockMinigameWidget>())
            claimTasks.push_back(unlock->PlayClaimAnimation());
        else if (auto* reward = cell->GetComponent<StarGalleryRewardWidget>())
            claimTasks.push_back(reward->PlayClaimAnimation());
    }
}

}  // namespace parlor
