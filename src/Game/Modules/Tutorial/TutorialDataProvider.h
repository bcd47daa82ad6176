#pragma once

#include <memory>
#include <string>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"

namespace parlor {

class GameMetaModelContainer;

// Reads which tutorials the player has seen.
class TutorialDataProvider : public VTDataProvider {
public:
    void UpdateContainers() override;

    // False without a save.
    bool HasViewedTutorial(const std::string& tutorialKey) const;

private:
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
};

}  // namespace parlor
