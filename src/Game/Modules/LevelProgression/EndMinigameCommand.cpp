/*
 * Clears what a played level leaves behind: its model container, the cached commands that hold its
 * items and finally the playing entry. The check insists on an entry with level data, because the
 * execution reads the game type from it without testing again.
 */
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"

#include <typeindex>
#include <vector>

#include "Game/Containers/AbstractMinigameModelContainer.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Minigames/TripleMatch/Commands/TRMCollectItemCommand.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

bool EndMinigameCommand::CanExecuteInternal(const Params&, Status& status) {
    if (_gameMetaModelContainer) {
        const auto& entry = _gameMetaModelContainer->LevelProgressionModel.CurrentlyPlayingSequenceEntry;
        if (entry && entry->LevelData) return true;
    }
    status.ReasonMessage = NoLevelPlayingMessage;
    return false;
}

void EndMinigameCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    auto& levels = _gameMetaModelContainer->LevelProgressionModel;
    const MiniGameType type = levels.CurrentlyPlayingSequenceEntry->LevelData->Minigame();
    if (HasLevelSetupCommand(type) && _containerService) {
        // The types are gathered first and destroyed in a second loop, so that no container goes
        // away while the list is being walked.
        std::vector<std::type_index> owned;
        for (const auto& container : _containerService->GetAllContainers()) {
            // Only a container whose level belongs to the ending game qualifies. Since the class
            // is polymorphic, typeid of the object gives the concrete container type and not the
            // abstract base.
            const auto* level = dynamic_cast<const AbstractMinigameModelContainer*>(container.get());
            if (level && level->LevelDataInterface() && level->LevelDataInterface()->Minigame() == type)
                owned.emplace_back(typeid(*level));
        }
        for (std::type_index containerType : owned) DestroyContainer(containerType);
    }
    // A collect is cached per item and holds it: without this every attempt's items stay for the
    // session. Those of the running chain stay until the next level's end.
    if (type == MiniGameType::TripleMatch && _commandService)
        _commandService->ReleaseCommands(typeid(triplematch::TRMCollectItemCommand), nullptr);
    levels.CurrentlyPlayingSequenceEntry.reset();
}

}  // namespace parlor
