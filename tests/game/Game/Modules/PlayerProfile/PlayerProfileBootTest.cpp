/*
 * Boots the whole game to the main menu and checks the profile and a level inside it, with the
 * services the boot registers. One test follows a new player's name from the profile to the local
 * back end and the stored stamp, then relaunches to show that the stamp prevents a second send.
 * The other places a level in the container service and moves an item with the real command.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"
#include "Game/Minigames/ColumnSortExt/MoveRodItemCommand.h"
#include "Game/Modules/PlayerProfile/PlayerProfileDataProvider.h"
#include "Game/Modules/PlayerProfile/PlayerProfileNameSync.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/SatoriService.h"
#include "Services/StorageService/IStorageService.h"
#include "support/BootSceneFixture.h"

namespace parlor {
namespace {

class PlayerProfileBootTest : public test::BootSceneTest {};

TEST_F(PlayerProfileBootTest, TheMainMenuNamesANewPlayerAndMirrorsTheNameToTheBackEnd) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    // The name travels to the back end over later frames, so the checks wait a few ticks after the
    // menu appears.
    Tick(5);
    auto& profile = Context().GetService<PlayerProfileDataProvider>();
    ASSERT_TRUE(profile.IsProfileInitialized());
    const std::string name = profile.GetDisplayName();
    EXPECT_FALSE(profile.IsCustomName());
    auto& satori = Find<SatoriService>();
    const auto sent = satori.LocalBackend().UserProperties(satori.GetPlayerId().value_or(""));
    ASSERT_TRUE(sent.contains("playerName"));
    EXPECT_EQ(sent.at("playerName"), name);
    EXPECT_EQ(sent.at("playerNameType"), "default");
    // The stamp joins the name type and the name, so a change of either one makes it differ and
    // calls for a new send.
    EXPECT_EQ(Find<IStorageService>().Get<std::string>(PlayerProfileNameSync::LastSyncedNameStorageKey, ""), "default:" + name);

    // The same player is the same name on the next launch, and nothing is sent again.
    Relaunch();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(5);
    EXPECT_EQ(Context().GetService<PlayerProfileDataProvider>().GetDisplayName(), name);
    // Services are looked up again because the references above belong to the launch before. The
    // request count starts afresh with the new launch, so 0 means the stored stamp matched.
    EXPECT_EQ(Find<SatoriService>().LocalBackend().Requests(LiveOpsOperation::UpdateProperties), 0);
}

TEST_F(PlayerProfileBootTest, TheBootedGameKeepsAColumnSortExtLevelAndPlaysItsMoves) {
    using namespace columnsortext;
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    const RodItemConfigReference kind(SerializableGuid(std::string(32, 'a')));
    ColumnSortExtLevelConfig config;
    config.Rods.resize(2);
    // Each rod has one item and one empty slot. Moving rod 0's item to rod 1 leaves rod 0 empty
    // and fills rod 1 with two of the same kind, which completes it.
    config.Rods[0].Items = {RodItemModel(kind, false), RodItemModel()};
    config.Rods[1].Items = {RodItemModel(kind, false), RodItemModel()};
    auto level = std::make_shared<ColumnSortExtModelContainer>(config, nullptr);
    auto& containers = Find<IModelContainerService>();
    // The command receives rod indexes but no level, so the container must be set before it runs.
    // The test keeps its own pointer to see the moved items.
    containers.SetContainer(level);
    auto& commands = Find<CommandService>();
    MoveRodItemCommandExtensions::ExecuteMoveRodItemCommand(commands, 0, 1);
    EXPECT_TRUE(level->Rods[0].IsEmpty());
    EXPECT_TRUE(level->Rods[1].IsCompleted);
}

}  // namespace
}  // namespace parlor
