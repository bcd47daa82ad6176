#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"

namespace parlor {

class InventoryDataProvider;
class LevelProgressionDataProvider;
class MinigameConfig;
class StarGalleryConfig;
class StarGallerySectionConfig;

// Reads the star gallery: its sections along the owned Stars total. Keeps no state of its own.
class StarGalleryDataProvider : public VTDataProvider {
public:
    // A section with the mini-game it belongs to (null for the gallery's extra sections). The
    // section is null when its reference names no loaded config.
    using Section = std::pair<MinigameConfig*, StarGallerySectionConfig*>;

    void ResolveServices(ContextBase& context) override;
    void UpdateContainers() override {}

    StarGalleryConfig* GetConfig() const;
    // The sections of the mini-games that name one, in play order, then the extra sections.
    std::vector<Section> GetSections() const;
    std::int32_t GetStarCount() const;

private:
    InventoryDataProvider* _inventoryDataProvider = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

}  // namespace parlor
