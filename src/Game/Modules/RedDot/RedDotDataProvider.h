#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"

namespace parlor {

class GameMetaModelContainer;

// Reads which red dots are showing. A badge asks for its own id and sees every id under it.
class RedDotDataProvider : public VTDataProvider {
public:
    void UpdateContainers() override;

    // The saved list; empty without a save.
    const std::vector<std::string>& Entries() const;
    bool HasRedDot(std::string_view id) const;
    std::int32_t RedDotCount(std::string_view id) const;
    // A new list of the entries under the id, in stored order.
    std::vector<std::string> GetRedDots(std::string_view id) const;

private:
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
};

}  // namespace parlor
