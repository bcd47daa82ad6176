#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Models/ISaveRoot.h"
#include "Framework/Vantor/Models/VTModelContainer.h"
#include "Game/Modules/AdsReward/AdsRewardModel.h"
#include "Game/Modules/Booster/BoosterModel.h"
#include "Game/Modules/Inventory/InventoryModel.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Modules/Lives/LivesModel.h"
#include "Game/Modules/Main/DailyLoginModel.h"
#include "Game/Modules/PersonalEvents/PersonalEventsModel.h"
#include "Game/Modules/PlayOn/PlayOnModel.h"
#include "Game/Modules/PlayerProfile/PlayerProfileModel.h"
#include "Game/Modules/RateUs/RateUsModel.h"
#include "Game/Modules/RedDot/RedDotModel.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantModel.h"
#include "Game/Modules/Shop/GameShopModel.h"
#include "Game/Modules/Tutorial/TutorialModel.h"
#include "Vantor/VTTimestamp.h"

namespace parlor {

// The meta-game save: the models the player keeps between levels, with the save's own
// bookkeeping. A new container starts empty; it is registered globally while loaded.
class GameMetaModelContainer : public VTModelContainer, public ISaveRoot {
public:
    // Stamped with the game clock's UTC time at every save, also while the save is frozen.
    VTTimestamp SaveTimestamp;
    // While true, only the save-freeze command's own chain writes the store.
    bool IsSaveGameFrozen = false;
    // Names of the save migrations already applied, in the order applied.
    std::vector<std::string> AppliedMigrations;

    // The meta-game models, in the save's member order; a new container holds a fresh one of each.
    parlor::PersonalEventsModel PersonalEventsModel;
    parlor::LevelProgressionModel LevelProgressionModel;
    parlor::InventoryModel InventoryModel;
    parlor::LivesModel LivesModel;
    parlor::DailyLoginModel DailyLoginModel;
    parlor::PlayOnModel PlayOnModel;
    parlor::BoosterModel BoosterModel;
    parlor::RateUsModel RateUsModel;
    parlor::AdsRewardModel AdsRewardModel;
    parlor::TutorialModel TutorialModel;
    GameShopModel ShopModel;
    parlor::SeedColorVariantModel SeedColorVariantModel;
    parlor::PlayerProfileModel PlayerProfileModel;
    parlor::RedDotModel RedDotModel;

    bool RegisterToContext() const override { return true; }
    void StampSave(VTTimestamp now) override { SaveTimestamp = now; }
    bool IsSaveFrozen() const override { return IsSaveGameFrozen; }
    void ToJson(nlohmann::json& json) const override;
    void FromJson(const nlohmann::json& json) override;
    std::vector<std::string> FromJsonKeepingSound(const nlohmann::json& json) override;

    template <class V>
    void Fields(V& v) {
        v("SaveTimestamp", SaveTimestamp);
        v("IsSaveGameFrozen", IsSaveGameFrozen);
        v("AppliedMigrations", AppliedMigrations);
        v("PersonalEventsModel", PersonalEventsModel);
        v("LevelProgressionModel", LevelProgressionModel);
        v("InventoryModel", InventoryModel);
        v("LivesModel", LivesModel);
        v("DailyLoginModel", DailyLoginModel);
        v("PlayOnModel", PlayOnModel);
        v("BoosterModel", BoosterModel);
        v("RateUsModel", RateUsModel);
        v("AdsRewardModel", AdsRewardModel);
        v("TutorialModel", TutorialModel);
        v("ShopModel", ShopModel);
        v("SeedColorVariantModel", SeedColorVariantModel);
        v("PlayerProfileModel", PlayerProfileModel);
        v("RedDotModel", RedDotModel);
    }
};

}  // namespace parlor
