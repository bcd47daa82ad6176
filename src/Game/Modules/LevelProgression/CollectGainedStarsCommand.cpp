/*
 * Hands over the stars waiting for the main menu and sets their counter to zero. The check copies
 * the count into the status first, because the execution wipes it from the model.
 */
#include "Game/Modules/LevelProgression/CollectGainedStarsCommand.h"

#include "Game/Containers/GameMetaModelContainer.h"

namespace parlor {

bool CollectGainedStarsCommand::CanExecuteInternal(const Params&, Status& status) {
    const std::int32_t stars = _gameMetaModelContainer ? _gameMetaModelContainer->LevelProgressionModel.UncollectedMainMenuStars : 0;
    if (stars == 0) {
        status.ReasonMessage = NothingToCollectMessage;
        return false;
    }
    status.CollectedStars = stars;
    return true;
}

void CollectGainedStarsCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    _gameMetaModelContainer->LevelProgressionModel.UncollectedMainMenuStars = 0;
}

}  // namespace parlor
