/*
 * Fills the lower block of the widgets demo with widgets that read the running game's own services
 * and configs. It first makes a rewarded ad and a slot available, then builds a scaled box and
 * places the widgets in it, so the ad button finds its slot already created. The star count and
 * the game configs are read once and captured by the setup callbacks, so the cells show the state
 * at the time of the call. If a required service is missing, nothing is placed and no state is
 * changed.
 */
#include "ProfileGalleryDemo.h"

#include <optional>
#include <utility>

#include "DemoPlacement.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/AdsReward/AdRewardSlotId.h"
#include "Game/Modules/AdsReward/CreateAdRewardSlotCommand.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"
#include "Services/AdsService/AdsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Components/Ads/RewardedAdButtonWidget.h"
#include "Ui/Components/GameMastery/GameMasteryProgressWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayerProfile/EditProfileButtonWidget.h"
#include "Ui/Components/PlayerProfile/YourStatsWidget.h"
#include "Ui/Components/StarGallery/StarGalleryRewardWidget.h"
#include "Ui/Components/StarGallery/StarGalleryUnlockMinigameWidget.h"

namespace parlor::app {

namespace {
// Applied to the box as a whole, so offsets inside it shrink too: 1350 by 787 covers 1080 by about
// 630 on the canvas.
constexpr float BlockScale = 0.8f;
// Serves both as the price shown on the reward cell and as the threshold that decides whether it
// is reached, so the two cannot disagree.
constexpr int RewardPrice = 10;
}  // namespace

void PlaceProfileAndGalleryWidgets(engine::GameObject& canvas, engine::Vector2 centre) {
    ServiceLocator& services = ServiceLocator::Global();
    auto* factory = services.TryGet<IPrefabFactoryService>();
    auto* commands = services.TryGet<CommandService>();
    auto* progression = services.TryGet<LevelProgressionDataProvider>();
    auto* gallery = services.TryGet<StarGalleryDataProvider>();
    auto* configs = services.TryGet<ConfigService>();
    if (!factory || !commands || !progression || !gallery || !configs) return;

    // An ad ready and a slot waiting for it: the button shows, and a tap grants the slot.
    if (auto* ads = services.TryGet<AdsService>()) {
        // This changes the live ads service, not a copy made for the demo. Without an ads service
        // the step is skipped and the widgets are still placed.
        ads->SetRewardedAdReady(true);
        const ResourceCollection rewards({ResourceData(ResourceConfigConstants::Coins, 50)});
        // The slot id has to match the one given to the rewarded-ad button below, or the button
        // would look at a different slot.
        CreateAdRewardSlotCommandExtensions::ExecuteCreateAdRewardSlotCommand(*commands, AdRewardSlotId::TestOrCheat, rewards);
    }

    engine::GameObject* block = Box(&canvas, "ProfileAndGallery", centre, {1350, 787});
    block->GetTransform().SetLocalScale({BlockScale, BlockScale, 1});
    engine::GameObject& at = *block;
    using T = MetaWidgetTemplates;

    const MiniGameType playing = progression->CurrentlyPlayingMinigame();
    const MinigameConfig* playingGame = progression->GetMinigameConfig(playing);
    // The ladder is null when the game has no config, and the mastery widget's Setup then receives
    // that null.
    const MasteryProgressionConfig* ladder = playingGame ? playingGame->MasteryConfig.Get(configs) : nullptr;
    Place<GameMasteryProgressWidget>(*factory, at, T::GameMasteryProgress, {-215, 240},
                                     [playing, ladder](GameMasteryProgressWidget& w) { w.Setup(playing, ladder); });
    Place<EditProfileButtonWidget>(*factory, at, T::EditProfileButton, {455, 320});
    Place<RewardedAdButtonWidget>(*factory, at, T::RewardedAdButton, {455, 165},
                                  [](RewardedAdButtonWidget& w) { w.Setup(AdRewardSlotId::TestOrCheat, std::nullopt); });

    const int stars = gallery->GetStarCount();
    Place<StarGalleryRewardWidget>(*factory, at, T::StarGalleryReward, {-520, -70}, [stars](StarGalleryRewardWidget& w) {
        // With 12 stars, 12 >= 10 marks the cell as reached; with 9 it would not be.
        w.Setup(ResourceData(ResourceConfigConstants::Coins, 100), RewardPrice, stars >= RewardPrice, 0);
    });
    const MinigameConfig* locked = progression->GetMinigameConfig(MiniGameType::CaptureCat);
    Place<StarGalleryUnlockMinigameWidget>(*factory, at, T::StarGalleryUnlockMinigame, {-250, -70},
                                           [locked, stars](StarGalleryUnlockMinigameWidget& w) {
                                               // The null test comes first, so a missing config
                                               // counts as not reached and its StarUnlockAmount is
                                               // not read.
                                               w.Setup(locked, locked && stars >= locked->StarUnlockAmount);
                                           });
    // Light lines: they sit on the star gallery's section.
    for (auto [text, y] : {std::pair{"mastery track, name button,", 40.0f}, {"ad ready (tap it), gallery", -10.0f},
                           {"reward and unlock cells, stats", -60.0f}})
        Label(&at, "Caption", text, 36, {300, y}, {700, 46}, false)->SetColor({0.97f, 0.95f, 0.9f, 1});
    Place<YourStatsWidget>(*factory, at, T::YourStats, {0, -300});
}

}  // namespace parlor::app
