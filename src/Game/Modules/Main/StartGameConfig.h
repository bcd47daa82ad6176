#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/ConfigOverrideMappingConfigReference.h"
#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Services/Satori/SatoriConfigReference.h"

namespace parlor {

// What a new player starts with, the two free infinite-lives gifts, the live-operations client
// settings, the local config overrides and the feature switches. A required singleton config.
// Every field but StartResources can be overridden remotely.
class StartGameConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    // Granted by StartGameCommand with the source NewPlayerGrant.
    ResourceCollection StartResources;
    SatoriConfigReference SatoriConfig;
    std::int32_t FreeEndlessLifeGiftInSeconds = 1800;
    std::int32_t TutorialCompletionGiftInSeconds = 1800;
    // Applied at start-up after the remote overrides.
    ConfigOverrideMappingConfigReference ConfigOverride;
    // false: the older start popup plus a preload of the game's state.
    bool UseNewStartScreen = false;
    // false: the older win popup after a won level.
    bool UseNewRewardScreen = false;
    bool ShowMainMenuProgressAnimation = false;
    bool ShowMainMenuProgressBar = false;
    bool ShowStarGalleryMainMenuTab = false;
    // The profile entry button and the mastery red dot raised by a win.
    bool ShowPlayerProfile = false;
    // A won level creates a rewarded-ad slot with its rewards.
    bool IsWinLevelAdRewardEnabled = true;
    // false: the star-gallery reward command refuses.
    bool GrantStarGalleryRewards = false;
    // Games whose levels run but whose board is not drawn yet start from their cards (for their
    // development); otherwise their cards say they are coming.
    bool ShowGamesWithoutBoard = false;

    template <class V>
    void Fields(V& v) {
        v("StartResources", StartResources);
        v("SatoriConfig", SatoriConfig);
        v("FreeEndlessLifeGiftInSeconds", FreeEndlessLifeGiftInSeconds);
        v("TutorialCompletionGiftInSeconds", TutorialCompletionGiftInSeconds);
        v("ConfigOverride", ConfigOverride);
        v("UseNewStartScreen", UseNewStartScreen);
        v("UseNewRewardScreen", UseNewRewardScreen);
        v("ShowMainMenuProgressAnimation", ShowMainMenuProgressAnimation);
        v("ShowMainMenuProgressBar", ShowMainMenuProgressBar);
        v("ShowStarGalleryMainMenuTab", ShowStarGalleryMainMenuTab);
        v("ShowPlayerProfile", ShowPlayerProfile);
        v("IsWinLevelAdRewardEnabled", IsWinLevelAdRewardEnabled);
        v("GrantStarGalleryRewards", GrantStarGalleryRewards);
        v("ShowGamesWithoutBoard", ShowGamesWithoutBoard);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
