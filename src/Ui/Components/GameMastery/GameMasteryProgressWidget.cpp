/*
 * Drives a recycling scroll list that shows a game's mastery ladder and acts as the list's data
 * source. Prepare starts ShowCurrentBadge, which attaches the widget to the list, loads the cells,
 * waits a frame and then scrolls to the current badge. The list calls back for cell counts, sizes
 * and views, which are answered from the current parameters.
 */
#include "Ui/Components/GameMastery/GameMasteryProgressWidget.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Game/Modules/Mastery/MasteryProgressionConfig.h"
#include "Ui/Components/GameMastery/MasteryBadgeWidget.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RecyclingScrollList.h"

namespace parlor {

void GameMasteryProgressWidget::Setup(MiniGameType miniGameType, const MasteryProgressionConfig* config) {
    SetParams(std::make_shared<Param>(Param{miniGameType, config}));
}

void GameMasteryProgressWidget::Init(ContextBase& context) {
    _context = &context;
    _masteryDataProvider = &context.GetService<MasteryDataProvider>();
    // The list makes its own cells, so the views inside them get their context here.
    // MasteryBadgeWidget needs its providers before it can refresh, so this connection must exist
    // before the list creates its first cell.
    if (engine::RecyclingScrollList* list = _views.ProgressScroller.Get())
        _cellInstantiated = list->CellInstantiated().Connect([this](engine::GameObject& cell) {
            if (!_context) return;
            for (VTView<>* view : cell.GetComponentsInChildren<VTView<>>(true)) view->InitAbstract(*_context);
        });
}

// Before ShowCurrentBadge has attached the data source there is nothing to reload, and its own
// ReloadData will pick up the latest parameters.
void GameMasteryProgressWidget::OnParamsChanged() {
    // A list already showing this track follows the new one at once.
    if (engine::RecyclingScrollList* list = _views.ProgressScroller.Get(); list && _isListSourced) list->ReloadData();
}

// The start cell takes the place of entry 0, so the cell count equals the entry count: five
// entries give one start cell and four badge cells.
int GameMasteryProgressWidget::GetNumberOfCells(engine::RecyclingScrollList&) {
    const std::shared_ptr<Param>& params = Params();
    return params && params->Config ? static_cast<int>(params->Config->Entries.size()) : 0;
}

// With the default sizes, cell 0 is 175 wide and each later cell is 30.
float GameMasteryProgressWidget::GetCellSize(engine::RecyclingScrollList&, int dataIndex) {
    return dataIndex == 0 ? _views.StartBadgeWidth : _views.BadgeProgressBarSize;
}

engine::GameObject* GameMasteryProgressWidget::GetCellView(engine::RecyclingScrollList& list, int dataIndex) {
    if (dataIndex == 0) return list.DequeueCell(_views.BadgeStartPrefab.Key);
    engine::GameObject* cell = list.DequeueCell(_views.BadgeProgressPrefab.Key);
    const std::shared_ptr<Param>& params = Params();
    auto* badge = cell->GetComponent<MasteryBadgeWidget>();
    if (badge && params && params->Config) {
        const std::vector<MasteryProgressionEntry>& entries = params->Config->Entries;
        const auto index = static_cast<std::size_t>(dataIndex);
        // Cell 3 shows the stretch from entry 2 to entry 3. Index 0 has returned above, so index -
        // 1 cannot wrap around.
        badge->Setup(params->MiniGameType, entries[index - 1], entries[index], dataIndex);
    }
    return cell;
}

engine::Task<void> GameMasteryProgressWidget::Prepare() {
    AddPrepareTask(ShowCurrentBadge(engine::Ref<GameMasteryProgressWidget>(this)));
    return VTWidget::Prepare();
}

// Takes a Ref because the widget may be destroyed during the one-frame wait; both the widget and
// the list are looked up again afterwards.
engine::Task<void> GameMasteryProgressWidget::ShowCurrentBadge(engine::Ref<GameMasteryProgressWidget> self) {
    GameMasteryProgressWidget* widget = self.Get();
    engine::RecyclingScrollList* list = widget ? widget->_views.ProgressScroller.Get() : nullptr;
    if (!list) co_return;
    // The source has to be set before ReloadData, which needs it to ask for cells.
    list->SetDataSource(widget);
    widget->_isListSourced = true;
    list->ReloadData();
    co_await engine::NextFrame();  // the list's layout settles first
    widget = self.Get();
    if (!widget || !(list = widget->_views.ProgressScroller.Get())) co_return;

    std::int32_t current = 0;
    if (const std::shared_ptr<Param>& params = widget->Params(); params && widget->_masteryDataProvider)
        widget->_masteryDataProvider->GetCurrentlyUnlockedBadge(params->MiniGameType, current);
    if (current < 0) current = 0;  // a game without a ladder stays at the start
    list->JumpToDataIndex(current, 0, 0, true);
    // The start cell needs no extra shift. For any later badge the list moves on by the padding,
    // 30 by default, after the jump.
    if (current != 0) list->SetScrollPosition(list->ScrollPosition() + widget->_views.ProgressScrollerPadding);
}

}  // namespace parlor
