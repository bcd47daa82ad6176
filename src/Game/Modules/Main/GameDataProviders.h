#pragma once

#include <memory>

namespace parlor {

class VTDataProviderCollection;

// The game's data providers, in their fixed order: BoosterDataProvider, DGEDataProvider,
// InventoryDataProvider, LevelProgressionDataProvider, LivesDataProvider, MasteryDataProvider,
// GeneralPersonalEventDataProvider, PlayerProfileDataProvider, PlayOnDataProvider,
// RedDotDataProvider, SeedColorVariantDataProvider, GameShopDataProvider,
// StarGalleryDataProvider, TutorialDataProvider. Each meta-game module adds its own here, in
// that place, when it is built.
struct GameDataProviders {
    static std::shared_ptr<VTDataProviderCollection> Create();
};

}  // namespace parlor
