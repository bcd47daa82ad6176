/*
 * Loads the shipped asset catalog into a ConfigService, without booting the whole game, and checks
 * the start config and the mini-game collection found there. The fixture registers the config
 * types, and the test then supplies the catalog and the singleton references before it preloads.
 */
#include "Game/GameRegistrations.h"
#include "Game/Modules/Main/StartGameConfig.h"

#include <gtest/gtest.h>

#include "Game/Modules/LevelProgression/MinigameCollectionConfig.h"
#include "Game/Modules/Main/GameSingletonConfigs.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "engine/assets/AssetCatalog.h"
#include "support/GlobalContextFixture.h"
#include "support/TestPaths.h"

namespace parlor {
namespace {

class ShippedStartConfigTest : public test::GlobalContextTest {
protected:
    // The services and config types are added before Boot, so they are in place when the context
    // starts.
    ShippedStartConfigTest() {
        AddService<CrashlyticsService>();
        configService = &AddService<ConfigService>();
        GameRegistrations::RegisterConfigs(*configService);
        Boot();
    }
    ConfigService* configService = nullptr;
};

TEST_F(ShippedStartConfigTest, TheShippedAssetsHoldTheStartConfigWithItsDefaultsAndEveryMiniGame) {
    engine::AssetCatalog shipped{PARLOR_ASSETS_DIR};
    // Both the catalog and the references must be set before PreloadConfigs, which uses them to
    // find and load the singletons.
    configService->SetAssetCatalog(&shipped);
    configService->SetSingletonConfigRefs(GameSingletonConfigs::Refs());
    auto task = configService->PreloadConfigs();
    // Checked straight after the call with no ticking between, so the preload has to finish within
    // the call itself.
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << "the required start config is shipped";
    ASSERT_TRUE(task.Result());

    const auto* start = configService->GetConfigSingleton<StartGameConfig>();
    ASSERT_NE(start, nullptr);
    // 1800 seconds, or 30 minutes, for this gift and the next.
    EXPECT_EQ(start->FreeEndlessLifeGiftInSeconds, 1800);
    EXPECT_EQ(start->TutorialCompletionGiftInSeconds, 1800);
    EXPECT_TRUE(start->IsWinLevelAdRewardEnabled);
    // Every finished screen ships switched on, the newer start and reward screens with them.
    EXPECT_TRUE(start->ShowMainMenuProgressAnimation && start->ShowMainMenuProgressBar && start->ShowStarGalleryMainMenuTab &&
                start->ShowPlayerProfile && start->GrantStarGalleryRewards && start->UseNewStartScreen && start->UseNewRewardScreen);
    EXPECT_NE(start->ConfigOverride.Get(configService), nullptr) << "names the shipped override mapping";

    const auto* collection = configService->GetConfigSingleton<MinigameCollectionConfig>();
    ASSERT_NE(collection, nullptr);
    // Guards the indexing below, which reads entries 0 to 8.
    ASSERT_EQ(collection->Minigames.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const MinigameConfig* game = collection->Minigames[i].Get(configService);
        ASSERT_NE(game, nullptr) << i;
        // Position and enum value must agree, for instance entry 3 must hold the game numbered 3,
        // so reordering the shipped list fails here.
        EXPECT_EQ(static_cast<int>(game->MiniGameType), i);
    }
}

}  // namespace
}  // namespace parlor
