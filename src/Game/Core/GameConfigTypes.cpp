/*
 * Makes one typed Register call on the given registry for each config class and keeps no state of
 * its own. StartGameConfig alone is Required; every other class is Optional, so code that uses one
 * has to cope with its absence. The classes are template arguments, so a new one needs its header
 * included above as well as a line in Register.
 */
#include "Game/Core/GameConfigTypes.h"

#include "Framework/Vantor/Configs/ConfigOverrideMappingConfig.h"
#include "Framework/Vantor/Configs/ConfigTypeRegistry.h"
#include "Game/Core/Camera/GameCameraConfig.h"
#include "Game/Core/Tutorial/Steps/TutorialStepCollection.h"
#include "Game/Core/Tutorial/TutorialFlowConfig.h"
#include "Game/Minigames/ColumnSort/Layout/ColumnSortLayoutConfig.h"
#include "Game/Minigames/ColumnSortExt/RodItemConfig.h"
#include "Game/Minigames/LiquidSort/Models/BottleItemConfig.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfig.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"
#include "Game/Minigames/CaptureCat/Configs/CtcBlockCatalog.h"
#include "Game/Minigames/CaptureCat/Configs/CtcColorPalette.h"
#include "Game/Minigames/CaptureCat/Configs/CtcTilePalette.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "Game/Modules/Booster/AddExtraTimeBoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/Inventory/ResourceCategoryConfig.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/LevelProgression/MinigameCollectionConfig.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/LevelProgression/MinigameLevelRewardsConfig.h"
#include "Game/Modules/LevelProgression/SwidgetConfig.h"
#include "Ui/Screens/Configs/TransitionScreenConfigScriptable.h"
#include "Game/Modules/Lives/LifeRegenerationConfig.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Services/Satori/SatoriConfig.h"
#include "Game/Modules/Mastery/MasteryProgressionConfig.h"
#include "Game/Modules/PlayOn/PlayOnConfig.h"
#include "Game/Modules/PlayerProfile/PlayerProfileConfig.h"
#include "Game/Modules/RateUs/RateUsConfig.h"
#include "Ui/LosePopUpConfig.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantConfig.h"
#include "Game/Modules/Shop/ShopPageLayoutConfig.h"
#include "Game/Modules/Shop/ShopPageSectionConfig.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Game/Modules/StarGallery/StarGalleryConfig.h"
#include "Game/Modules/StarGallery/StarGallerySectionConfig.h"
#include "Services/AdsService/AdServiceConfig.h"
#include "Services/AnalyticsService/ScreenTouch/ScreenTouchAnalyticsConfig.h"

namespace parlor {

void GameConfigTypes::Register(ConfigTypeRegistry& registry) {
    using Requirement = ConfigTypeRegistry::Requirement;
    // Optional: a build without an override mapping is still a valid setup.
    registry.Register<ConfigOverrideMappingConfig>(Requirement::Optional);
    // The single Required entry. Changing it to Optional would let the game go on without its
    // start config, and marking another class Required makes that class's asset a condition for
    // running.
    registry.Register<StartGameConfig>(Requirement::Required);
    registry.Register<MinigameCollectionConfig>(Requirement::Optional);
    registry.Register<MinigameConfig>(Requirement::Optional);
    // A resource and its category are separate classes with separate entries, and neither line
    // covers the other.
    registry.Register<ResourceConfig>(Requirement::Optional);
    registry.Register<ResourceCategoryConfig>(Requirement::Optional);
    registry.Register<LifeRegenerationConfig>(Requirement::Optional);
    registry.Register<SwidgetConfig>(Requirement::Optional);
    registry.Register<MinigameLevelRewardsConfig>(Requirement::Optional);
    // The gallery and its sections are registered one by one, so a section type is not implied by
    // the gallery's entry.
    registry.Register<StarGalleryConfig>(Requirement::Optional);
    registry.Register<StarGallerySectionConfig>(Requirement::Optional);
    registry.Register<PlayerProfileConfig>(Requirement::Optional);
    registry.Register<RateUsConfig>(Requirement::Optional);
    registry.Register<TransitionScreenConfigScriptable>(Requirement::Optional);
    registry.Register<LosePopUpConfig>(Requirement::Optional);
    registry.Register<AdServiceConfig>(Requirement::Optional);
    registry.Register<SatoriConfig>(Requirement::Optional);
    registry.Register<ScreenTouchAnalyticsConfig>(Requirement::Optional);
    registry.Register<MasteryProgressionConfig>(Requirement::Optional);
    // The flow and the step collection are independent entries; either can be absent without the
    // other.
    registry.Register<TutorialFlowConfig>(Requirement::Optional);
    registry.Register<TutorialStepCollection>(Requirement::Optional);
    registry.Register<GameCameraConfig>(Requirement::Optional);
    // The extra-time booster's config has its own line below, because registration names one exact
    // class at a time.
    registry.Register<BoosterConfig>(Requirement::Optional);
    registry.Register<AddExtraTimeBoosterConfig>(Requirement::Optional);
    registry.Register<PlayOnConfig>(Requirement::Optional);
    registry.Register<SeedColorVariantConfig>(Requirement::Optional);
    // The mini-games' configs live in namespaces of their own, so they are qualified here. This
    // one belongs to columnsortext, not to columnsort, whose layout config is registered further
    // down.
    registry.Register<columnsortext::RodItemConfig>(Requirement::Optional);
    registry.Register<liquidsort::BottleItemConfig>(Requirement::Optional);
    registry.Register<liquidsort::LiquidSortViewConfig>(Requirement::Optional);
    registry.Register<liquidsort::LiquidSortLayoutConfig>(Requirement::Optional);
    registry.Register<triplematch::TRMConfig>(Requirement::Optional);
    // Capture cat.
    registry.Register<capturecat::CaptureCatConfig>(Requirement::Optional);
    registry.Register<capturecat::CtcBlockCatalog>(Requirement::Optional);
    registry.Register<capturecat::CtcColorPalette>(Requirement::Optional);
    registry.Register<capturecat::CtcTilePalette>(Requirement::Optional);
    // Arrows away.
    registry.Register<arrowsaway::ARAConfig>(Requirement::Optional);
    // Page layout, section and product are three separate entries, each Optional by itself.
    registry.Register<ShopPageLayoutConfig>(Requirement::Optional);
    registry.Register<ShopPageSectionConfig>(Requirement::Optional);
    registry.Register<ShopProductConfig>(Requirement::Optional);
    registry.Register<columnsort::ColumnSortLayoutConfig>(Requirement::Optional);
    // The event and its goals are likewise two config classes, so both lines are needed for both
    // to be read.
    registry.Register<DGEEventConfig>(Requirement::Optional);
    registry.Register<DGEGoalConfig>(Requirement::Optional);
}

}  // namespace parlor
