/*
 * Boots the game to the main menu and checks the shipped booster content and the services around
 * it: configs and their stock, the boosters offered per mini-game, play-on offers, colour
 * variants, and refusals while no level runs. Each test calls Boot() first and then reads live
 * services through Find or the global locator. The shipped configs are the input, so a change to
 * game data alone can make these tests fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Booster/AddExtraTimeBoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Booster/BoosterDataProvider.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Game/Modules/Booster/UseInventoryBoosterCommand.h"
#include "Game/Modules/Inventory/BoosterResourceTrait.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/PlayOn/PlayOnCommand.h"
#include "Game/Modules/PlayOn/PlayOnConfig.h"
#include "Game/Modules/PlayOn/PlayOnDataProvider.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantConfig.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantDataProvider.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "support/BootSceneFixture.h"

namespace parlor {
namespace {

using B = BoosterConfigConstants;

// The shipped game, booted as `parlor` boots it.
class BoosterBootTest : public test::BootSceneTest {
protected:
    // A failed ASSERT_LT returns from this helper only, since a fatal googletest assertion leaves
    // just the function it stands in.
    void Boot() {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
    }
    // Looks the service up without demanding it, so a test can assert on a null pointer and name
    // the service that is absent.
    template <class T>
    T* Provider() {
        return ServiceLocator::Global().TryGet<T>();
    }
};

TEST_F(BoosterBootTest, EveryWellKnownBoosterShipsWithItsIdAndItsStock) {
    Boot();
    auto& configs = Find<ConfigService>();
    // This list has to be complete: the last check compares its size with the number of loaded
    // booster configs. A booster added to the shipped data needs an entry here too.
    const std::vector<SerializableGuid> all{B::Booster_ExtraSpace, B::Booster_ExtraTime,       B::Booster_Hint,
                                            B::Booster_Magnet,     B::Booster_RestoreAttempts, B::Booster_ShowGrid,
                                            B::Booster_Shuffle,    B::Booster_Undo,            B::Booster_Balloon,
                                            B::Booster_TimeFreeze, B::Booster_Eraser,          B::Booster_MagicWand};
    // Follows the links in a circle: booster id to config, config to stock resource, resource to
    // its booster trait, and trait back to the same id. A stock resource that names another
    // booster breaks the circle.
    for (const SerializableGuid& id : all) {
        BoosterConfig* booster = nullptr;
        ASSERT_TRUE(configs.TryGetConfig(id.Value(), booster)) << id.ToString();
        EXPECT_FALSE(booster->MinigameBoosterButtons.empty()) << booster->Name() << " is offered somewhere";
        const ResourceConfig* stock = booster->ResourceConfig.Get(&configs);
        ASSERT_NE(stock, nullptr) << booster->Name();
        const auto* trait = stock->GetTrait<BoosterResourceTrait>();
        ASSERT_NE(trait, nullptr) << booster->Name();
        EXPECT_EQ(trait->BoosterConfig.Uuid(), id) << "the stock points back at " << booster->Name();
        EXPECT_FALSE(booster->GetDescriptionForMinigame(booster->MinigameBoosterButtons[0].MiniGameType, false, &configs).empty());
    }
    AddExtraTimeBoosterConfig* extraTime = nullptr;
    // The loop read this id through the base type. Here it also has to resolve as the derived
    // class, the one that carries AddedSeconds.
    ASSERT_TRUE(configs.TryGetConfig(B::Booster_ExtraTime.Value(), extraTime)) << "an extra-time config";
    EXPECT_GT(extraTime->AddedSeconds, 0);
    EXPECT_EQ(configs.GetConfigs<BoosterConfig>().size(), all.size());
}

TEST_F(BoosterBootTest, TheBoosterPlayOnAndColourVariantServicesAreLive) {
    Boot();
    auto* boosters = Provider<BoosterDataProvider>();
    auto* playOn = Provider<PlayOnDataProvider>();
    auto* variants = Provider<SeedColorVariantDataProvider>();
    ASSERT_NE(boosters, nullptr);
    ASSERT_NE(playOn, nullptr);
    ASSERT_NE(variants, nullptr);
    ASSERT_NE(ServiceLocator::Global().TryGet<BoosterDispatchService>(), nullptr);

    // Keeps the provider's order, so the comparisons below fix the order of the buttons as well as
    // the set. It dereferences boosters, so it must stay behind the null checks.
    const auto offered = [&](MiniGameType game) {
        std::vector<std::string> ids;
        for (const BoosterConfig* config : boosters->GetBoostersForMinigame(game)) ids.push_back(config->ToStringId());
        return ids;
    };
    EXPECT_EQ(offered(MiniGameType::LiquidSort), (std::vector<std::string>{B::Booster_Undo.ToString(), B::Booster_ExtraSpace.ToString(),
                                                                          B::Booster_Shuffle.ToString()}));
    // Tile sort's three buttons are undo, extra space and shuffle: a fourth would be dropped unseen.
    EXPECT_EQ(offered(MiniGameType::TileSort), (std::vector<std::string>{B::Booster_Undo.ToString(), B::Booster_ExtraSpace.ToString(),
                                                                        B::Booster_Shuffle.ToString()}));
    // Closet sort has no boosters: nothing offers one there, so no buy pop-up lists it either.
    EXPECT_EQ(offered(MiniGameType::ClosetSort), std::vector<std::string>{});
    // Extra time and the tray's reset are play-ons only: they take no button of the HUD.
    EXPECT_EQ(offered(MiniGameType::TripleMatch), (std::vector<std::string>{B::Booster_Shuffle.ToString(), B::Booster_Magnet.ToString(),
                                                                           B::Booster_TimeFreeze.ToString()}));

    const PlayOnConfig* offers = playOn->GetConfig();
    ASSERT_NE(offers, nullptr);
    // An offer needs both a price and a booster config that can be loaded; the mini-game name in
    // the message tells which entry failed.
    for (const PlayOnBoosterEntry& entry : offers->PlayOnBoosters) {
        EXPECT_FALSE(entry.CostAmountPerUse.empty()) << MiniGameTypeName(entry.MiniGameType);
        EXPECT_NE(entry.BoosterConfig.Get(&Find<ConfigService>()), nullptr) << MiniGameTypeName(entry.MiniGameType);
    }
    EXPECT_NE(playOn->GetPlayOnConfig(MiniGameType::ColumnSort, MiniGameFailReason::OutOfAttempts), nullptr);
    EXPECT_NE(variants->GetConfig(), nullptr);
    // The two calls differ only in the last argument: 2 turns the variant on and 1 does not.
    EXPECT_TRUE(variants->IsVariantActive(MiniGameType::ColumnSort, 3, 2));
    EXPECT_FALSE(variants->IsVariantActive(MiniGameType::ColumnSort, 3, 1)) << "retries only";
}

TEST_F(BoosterBootTest, OutsideALevelABoosterOrAContinueIsRefusedWithNothingPaid) {
    Boot();
    auto& commands = Find<CommandService>();
    auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
    ASSERT_NE(meta, nullptr);
    // Index 8 is past the level lock, which BoosterCommandsTest shows ending at index 5, so the
    // lock cannot be what refuses the booster.
    meta->LevelProgressionModel.GetMinigameProgression(MiniGameType::ColumnSort)->CurrentLevelIndex = 8;
    // Only the model says that column sort is being played. No level was started, and that
    // mismatch is what both commands have to notice.
    meta->LevelProgressionModel.CurrentlyPlayingMiniGameType = MiniGameType::ColumnSort;

    auto& use = UseInventoryBoosterCommandExtensions::GetUseInventoryBoosterCommand(
        commands, MiniGameType::ColumnSort, ResourceConfigConstants::Booster_Undo, std::shared_ptr<BoosterAdditionalDataBase>());
    // CanExecute fills the status on a refusal too, which is why its fields can be read after a
    // false result.
    std::shared_ptr<const UseInventoryBoosterCommand::Status> status;
    EXPECT_FALSE(use.CanExecute(status, true));
    // The use command puts its own prefix in front of the inner refusal, hence the repeated words.
    EXPECT_EQ(status->ReasonMessage, "Can't apply booster: Can't apply booster. No game running");
    // The use would have been free, yet the dictionary stays empty: checking a command does not
    // spend the free use.
    EXPECT_TRUE(status->IsFree);
    EXPECT_TRUE(meta->BoosterModel.FreeBoosterUsageDict.empty());

    auto& playOn = PlayOnCommandExtensions::GetPlayOnCommand(commands, MiniGameFailReason::OutOfAttempts);
    std::shared_ptr<const PlayOnCommand::Status> playOnStatus;
    EXPECT_FALSE(playOn.CanExecute(playOnStatus, true));
    // A continue is refused for the same state, with the play-on command's own constant as its
    // text.
    EXPECT_EQ(playOnStatus->ReasonMessage, PlayOnCommand::NotPlayingMessage);
}

}  // namespace
}  // namespace parlor
