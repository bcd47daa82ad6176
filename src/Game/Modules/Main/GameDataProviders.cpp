/*
 * Creates the game's data provider collection from a single list of types. The types are passed as
 * template arguments and no constructor arguments are given, so a provider joins by having its
 * header included above and its type added to the list in Create. The list includes the inventory
 * and level progression providers, which the progression commands request from their context.
 */
#include "Game/Modules/Main/GameDataProviders.h"

#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"
#include "Game/Modules/Booster/BoosterDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"
#include "Game/Modules/PlayOn/PlayOnDataProvider.h"
#include "Game/Modules/PlayerProfile/PlayerProfileDataProvider.h"
#include "Game/Modules/RedDot/RedDotDataProvider.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantDataProvider.h"
#include "Game/Modules/Shop/GameShopDataProvider.h"
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"
#include "Game/Modules/Tutorial/TutorialDataProvider.h"

namespace parlor {

// Returns a newly created collection on each call, shared with the caller; code that needs the
// same providers has to pass this pointer on rather than call again.
std::shared_ptr<VTDataProviderCollection> GameDataProviders::Create() {
    // The modules not built yet take their places in the order when they are.
    return VTDataProviderCollection::Create<InventoryDataProvider, LevelProgressionDataProvider, LivesDataProvider,
                                            MasteryDataProvider, GeneralPersonalEventDataProvider, DGEDataProvider,
                                            PlayerProfileDataProvider, RedDotDataProvider, StarGalleryDataProvider,
                                            TutorialDataProvider, BoosterDataProvider, PlayOnDataProvider,
                                            SeedColorVariantDataProvider, GameShopDataProvider>();
}

}  // namespace parlor
