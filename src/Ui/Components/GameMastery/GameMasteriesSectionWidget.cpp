/*
 * Fills the mastery section with one cell for each entry that MasteryDataProvider returns. Init
 * fetches the services, and Prepare then registers SpawnCells as a prepare task, so Init has to
 * run first. SpawnCells turns each entry into two sprites, a level text and a red dot id, and
 * passes them through the extension helper to the cell's Setup.
 */
#include "Ui/Components/GameMastery/GameMasteriesSectionWidget.h"

#include <memory>
#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Game/Modules/RedDot/RedDotIds.h"
#include "Ui/Components/GameMastery/GameMasteryCellWidgetExtensions.h"
#include "engine/core/GameObject.h"

namespace parlor {

void GameMasteriesSectionWidget::SetViews(Prefab<GameMasteryCellWidget> cellPrefab, engine::GameObject* container) {
    _cellPrefab = std::move(cellPrefab);
    _container = container;
}

// The section has no parameters of its own, so an empty VoidType object stands in for them.
void GameMasteriesSectionWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void GameMasteriesSectionWidget::Init(ContextBase& context) {
    _masteryDataProvider = &context.GetService<MasteryDataProvider>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _prefabFactoryService = &context.GetService<IPrefabFactoryService>();
}

engine::Task<void> GameMasteriesSectionWidget::Prepare() {
    AddPrepareTask(SpawnCells(engine::Ref<GameMasteriesSectionWidget>(this)));
    return VTWidget::Prepare();
}

// Static and given a Ref instead of using this, because the widget can be destroyed while the
// coroutine is suspended.
engine::Task<void> GameMasteriesSectionWidget::SpawnCells(engine::Ref<GameMasteriesSectionWidget> self) {
    GameMasteriesSectionWidget* section = self.Get();
    if (!section) co_return;
    // Held in a local vector so that the loop's references stay valid across each co_await.
    const std::vector<GameMasteryEntry> masteries = section->_masteryDataProvider->GetGameMasteries();
    for (const GameMasteryEntry& mastery : masteries) {
        const MinigameConfig* config = section->_levelProgressionDataProvider->GetMinigameConfig(mastery.Game);
        // A game without a config, or an entry without a current badge, still gets a cell, with a
        // default sprite reference in that place.
        VTSpriteReference gameIcon = config ? config->GameSpriteRef : VTSpriteReference{};
        VTSpriteReference badgeIcon = mastery.CurrentBadge ? mastery.CurrentBadge->BadgeSprite : VTSpriteReference{};
        // Level indexes count from zero, so index 0 reads "Level 1". Widening before the addition
        // keeps the largest 32-bit index from overflowing.
        std::string levelText = "Level " + std::to_string(std::int64_t{mastery.LevelIndex} + 1);
        std::string redDotId = RedDotIds::MasteryBadge(mastery.RankIndex, MiniGameTypeName(mastery.Game));
        // Each cell is made after the one before, so they stand in the list's order.
        engine::Task<GameMasteryCellWidget*> made = GameMasteryCellWidgetExtensions::InstantiateSetupAsync(
            section->_cellPrefab, *section->_prefabFactoryService, engine::Vector3{}, section->_container.Get(), std::move(gameIcon),
            std::move(badgeIcon), std::move(levelText), std::move(redDotId));
        co_await made;
        // The section is looked up again after each wait, and the remaining cells are dropped if
        // it has gone.
        if (!(section = self.Get())) co_return;
    }
}

}  // namespace parlor
