#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"

namespace parlor {

class GameMetaModelContainer;

// Reads the timed-event state of the save.
class GeneralPersonalEventDataProvider : public VTDataProvider {
public:
    void UpdateContainers() override;

    // The UTC offset stored with the save; 0 without a save.
    std::int32_t UtcOffsetSeconds() const;

private:
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
};

}  // namespace parlor
