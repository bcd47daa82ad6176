/*
 * Fills the badge ranks section with one count cell per rank from MasteryDataProvider. Prepare
 * registers SpawnCells as a prepare task, and that coroutine builds the cells one at a time
 * through the prefab factory. Both services come from Init, so it must run before Prepare.
 */
#include "Ui/Components/GameMastery/MasteryBadgesSectionWidget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Game/Modules/RedDot/RedDotIds.h"
#include "Ui/Components/GameMastery/MasteryBadgeCountCellWidgetExtensions.h"
#include "Utilities/CountText.h"
#include "engine/core/GameObject.h"

namespace parlor {

void MasteryBadgesSectionWidget::SetViews(Prefab<MasteryBadgeCountCellWidget> cellPrefab, engine::GameObject* container) {
    _cellPrefab = std::move(cellPrefab);
    _container = container;
}

void MasteryBadgesSectionWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void MasteryBadgesSectionWidget::Init(ContextBase& context) {
    _masteryDataProvider = &context.GetService<MasteryDataProvider>();
    _prefabFactoryService = &context.GetService<IPrefabFactoryService>();
}

engine::Task<void> MasteryBadgesSectionWidget::Prepare() {
    AddPrepareTask(SpawnCells(engine::Ref<MasteryBadgesSectionWidget>(this)));
    return VTWidget::Prepare();
}

// Works through a Ref, since the section may be destroyed while a cell is being made.
engine::Task<void> MasteryBadgesSectionWidget::SpawnCells(engine::Ref<MasteryBadgesSectionWidget> self) {
    MasteryBadgesSectionWidget* section = self.Get();
    if (!section) co_return;
    std::int32_t unlocked = 0;
    // This call also fills unlocked, the total that each cell's count is set against, so it has to
    // come before the loop.
    const std::vector<MasteryBadgeCount> ranks = section->_masteryDataProvider->GetMasteryBadgeCounts(unlocked);
    for (const MasteryBadgeCount& rank : ranks) {
        std::string countText = CountText::OutOf(rank.GamesAtRank, unlocked);
        // Each cell is made after the one before, so they stand in rank order.
        engine::Task<MasteryBadgeCountCellWidget*> made = MasteryBadgeCountCellWidgetExtensions::InstantiateSetupAsync(
            section->_cellPrefab, *section->_prefabFactoryService, engine::Vector3{}, section->_container.Get(), rank.Entry.BadgeSprite,
            std::move(countText), RedDotIds::MasteryBadgeRank(rank.RankIndex));
        co_await made;
        // Ends the spawning early if the section went away during the wait; otherwise the next
        // cell uses the freshly resolved pointer.
        if (!(section = self.Get())) co_return;
    }
}

}  // namespace parlor
