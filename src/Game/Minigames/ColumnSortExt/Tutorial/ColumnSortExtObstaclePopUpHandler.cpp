/*
 * Decides from the level's current rods whether the pop-up of one obstacle applies. The obstacle
 * given to the constructor both names the pop-up for the base class and selects the test that
 * ShouldShowTutorial runs.
 */
#include "Game/Minigames/ColumnSortExt/Tutorial/ColumnSortExtObstaclePopUpHandler.h"

#include <algorithm>
#include <string>

#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"

namespace parlor::columnsortext {

ColumnSortExtObstaclePopUpHandler::ColumnSortExtObstaclePopUpHandler(columnsort::ColumnSortGameItemTutorial obstacle,
                                                                     ITutorialWidget& widget)
    : TutorialPopUpHandlerBaseExt(std::string(columnsort::ColumnSortGameItemTutorialName(obstacle)), widget), _obstacle(obstacle) {}

bool ColumnSortExtObstaclePopUpHandler::ShouldShowTutorial(const VTModelContainer* model) const {
    // The cast gives null for a null model as well as for another container type, so both end in
    // false.
    const auto* level = dynamic_cast<const ColumnSortExtModelContainer*>(model);
    if (!level) return false;
    // Any obstacle other than the veil falls through to the hidden-piece test.
    if (_obstacle == columnsort::ColumnSortGameItemTutorial::Veil)
        return std::ranges::any_of(level->Rods, [](const RodModel& rod) { return rod.IsCovered(); });
    // Boxes under a veil are explained by the veil.
    return std::ranges::any_of(level->Rods, [](const RodModel& rod) {
        return !rod.IsCovered() && std::ranges::any_of(rod.Items, [](const RodItemModel& item) { return item.IsHidden; });
    });
}

}  // namespace parlor::columnsortext
