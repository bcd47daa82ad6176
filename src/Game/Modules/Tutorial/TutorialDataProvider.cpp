/*
 * Answers from the save container fetched in UpdateContainers, so until that has run, or when it
 * yields null, no tutorial counts as viewed.
 */
#include "Game/Modules/Tutorial/TutorialDataProvider.h"

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void TutorialDataProvider::UpdateContainers() {
    _gameMetaModelContainer = _modelContainerService->GetContainer<GameMetaModelContainer>();
}

bool TutorialDataProvider::HasViewedTutorial(const std::string& tutorialKey) const {
    return _gameMetaModelContainer && _gameMetaModelContainer->TutorialModel.ViewedTutorialKeys.contains(tutorialKey);
}

}  // namespace parlor
