/*
 * Joins the mini-games' own gallery sections and the singleton config's extra ones into one list,
 * and reads the owned Stars from the inventory. Everything is looked up again at each call, so
 * ResolveServices has to run before the other methods.
 */
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/StarGallery/StarGalleryConfig.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

// The base call comes first; this class adds just its two providers and uses _configService
// without setting it here.
void StarGalleryDataProvider::ResolveServices(ContextBase& context) {
    VTDataProvider::ResolveServices(context);
    _inventoryDataProvider = &context.GetService<InventoryDataProvider>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

StarGalleryConfig* StarGalleryDataProvider::GetConfig() const { return _configService->GetConfigSingleton<StarGalleryConfig>(); }

std::vector<StarGalleryDataProvider::Section> StarGalleryDataProvider::GetSections() const {
    std::vector<Section> sections;
    // Mini-games with an empty section id are skipped, so the list can be shorter than the
    // mini-game list and its indices don't match.
    for (MinigameConfig* minigame : _levelProgressionDataProvider->GetMinigameConfigs())
        if (!minigame->StarGallerySection.Uuid().IsEmpty())
            sections.emplace_back(minigame, minigame->StarGallerySection.Get(_configService));
    // Without the singleton config the mini-game sections alone are returned.
    if (const StarGalleryConfig* config = GetConfig())
        for (const auto& reference : config->AfterMinigameSections) sections.emplace_back(nullptr, reference.Get(_configService));
    return sections;
}

std::int32_t StarGalleryDataProvider::GetStarCount() const {
    return _inventoryDataProvider->GetResourceAmount(ResourceConfigConstants::Stars);
}

}  // namespace parlor
