/*
 * Runs the colour variant and the level set-up on a booted game, with the real services, configs
 * and saved progress. Each variant run recolours the level it is given and leaves a record in the
 * meta container, which the next run consults, so the order of runs within a test matters. The
 * set-up test then shows the whole path: the variant recolours the level, group faults are logged,
 * and a board is built from the result and kept in a container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CtcLevelFixture.h"
#include "Framework/Vantor/Commands/CommandCantExecuteException.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/SetupCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPApplyColorVariantCommand.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantConfig.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "support/BootSceneFixture.h"

namespace parlor::capturecat {
namespace {

using test::Block;
using test::R;
using test::B;
using test::G;

// A level of one block per colour given and a free cat of each; the same GUID on every start,
// as every start reads the same file again.
std::shared_ptr<CaptureCatLevelData> Level(const std::vector<CtcColor>& colors, Guid id = Guid::Parse("0c7c0000-0000-4000-8000-00000000aa01")) {
    // The map has two rows of eight cells: cats go in row 0 and blocks in row 1, both at column i,
    // so at most eight colours fit. Cat i and block i start with the same colour, which lets a
    // test see whether both were recoloured alike.
    auto level = std::make_shared<CaptureCatLevelData>(test::DrawLevel({"........", "........"}));
    level->SetLevelGuid(id);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        level->Blocks.push_back(Block({{static_cast<int>(i), 1}}, colors[i]));
        level->Cats.push_back({{static_cast<int>(i), 0}, colors[i], CtcCatState::Idle});
    }
    return level;
}

std::vector<CtcColor> BlockColors(const CaptureCatLevelData& level) {
    std::vector<CtcColor> colors;
    for (const CtcBlock& block : level.Blocks) colors.push_back(block.Color);
    return colors;
}

// Boots the game to its main menu and gives the tests short ways to the live models. Boot has to
// come first in each test, since the accessors look up services and containers of the running
// game.
class CaptureCatSetupTest : public parlor::test::BootSceneTest {
protected:
    void Boot(bool onlyOnRetry = false) {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        auto* variants = Find<ConfigService>().GetConfigSingleton<SeedColorVariantConfig>();
        ASSERT_NE(variants, nullptr);
        // Both the general switch and the game's own entry are turned on, so that a refusal in a
        // test comes from the condition it sets up and not from the shipped config.
        variants->VariantEnabled = true;
        for (auto& entry : variants->MiniGameSeedColorVariants)
            if (entry.MiniGameType == MiniGameType::CaptureCat) {
                entry.VariantEnabled = true;
                entry.ApplyOnlyOnRetry = onlyOnRetry;
                entry.VariantStartLevel = 1;
            }
        // Index 0 satisfies a start level of 1. Attempt 1 stands for a first start, which a
        // retry-only variant refuses; the tests raise the count to 2 for a retry.
        Progression().CurrentLevelIndex = 0;
        Progression().AttemptCount = 1;
    }
    std::shared_ptr<GameMetaModelContainer> Meta() { return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }
    // Returns a reference into the live model, so assigning to its fields changes what the next
    // command sees.
    LevelProgressionSequenceModel& Progression() { return *Meta()->LevelProgressionModel.GetMinigameProgression(MiniGameType::CaptureCat); }
    std::shared_ptr<CaptureCatModelContainer> Container() { return Find<IModelContainerService>().GetContainer<CaptureCatModelContainer>(); }
    // One start's variant over a fresh read of the level; its refusal text, empty when it ran.
    std::string Vary(const std::shared_ptr<CaptureCatLevelData>& level) {
        // The level is changed in place when the command runs, so callers inspect the same object
        // afterwards. A refusal returns before Execute and leaves the level as it was.
        auto& variant = ZKPApplyColorVariantCommandExtensions::GetZKPApplyColorVariantCommand(Find<CommandService>(), level);
        std::shared_ptr<const ZKPApplyColorVariantCommand::Status> status;
        if (!variant.CanExecute(status, true)) return status->ReasonMessage;
        variant.Execute();
        return {};
    }
    const SeedColorVariantModel& Record() { return Meta()->SeedColorVariantModel; }
};

TEST_F(CaptureCatSetupTest, TwoColoursAlternateOverStartsAndAnotherLevelsRecordIsIgnored) {
    Boot();
    std::vector<std::vector<CtcColor>> seen;
    for (int start = 0; start < 3; ++start) {
        // A new level each time, because recolouring the already changed one would hide which
        // mapping was drawn. With two colours the only mappings are swap and keep: after a swap,
        // avoiding a repeat leaves only the file's own colours.
        auto level = Level({R, B});
        EXPECT_EQ(Vary(level), "");
        seen.push_back(BlockColors(*level));
        EXPECT_EQ(level->Cats[0].Color, level->Blocks[0].Color) << "cats and blocks change together";
    }
    EXPECT_EQ(seen, (std::vector<std::vector<CtcColor>>{{B, R}, {R, B}, {B, R}})) << "swap, the file's, swap";
    EXPECT_EQ(Record().LastVariantLevelId.Value(), Level({R, B})->LevelGuid());

    // The last start of the first level recorded a swap. Were that record counted here, this level
    // would have to keep {R, B}; getting {B, R} shows that the GUID is compared.
    auto other = Level({R, B}, Guid::Parse("0c7c0000-0000-4000-8000-00000000aa02"));
    EXPECT_EQ(Vary(other), "");
    EXPECT_EQ(BlockColors(*other), (std::vector<CtcColor>{B, R})) << "the record of another level is no previous mapping";
}

TEST_F(CaptureCatSetupTest, ThreeColoursNeverGiveTheFilesNorThePreviousMapping) {
    Boot();
    std::vector<std::int32_t> previous;
    // Three colours have six orders. With the file's own and the previous one ruled out, four
    // remain, so both rules can hold on every start, unlike with two colours. On the first pass
    // the previous mapping is empty and differs from any drawn one.
    for (int start = 0; start < 30; ++start) {
        auto level = Level({R, B, G});
        ASSERT_EQ(Vary(level), "");
        // Taken as a copy, since Record refers to the live model and the next start overwrites it.
        const std::vector<std::int32_t> mapping = Record().LastVariantMapping;
        EXPECT_NE(mapping, (std::vector<std::int32_t>{0, 1, 2}));
        EXPECT_NE(mapping, previous);
        EXPECT_NE(BlockColors(*level), (std::vector<CtcColor>{R, B, G}));
        previous = mapping;
    }
    // [2, 0, 1]: Red takes the third colour, Blue the first, Green the second.
    bool found = false;
    for (std::uint64_t seed = 1; seed < 200 && !found; ++seed) {
        // Clearing the level id makes the earlier mapping count as another level's, so each seed
        // draws without being limited by the seed before it.
        Meta()->SeedColorVariantModel.LastVariantLevelId = SerializableGuid(Guid::Empty);
        engine::Random::InitState(seed);
        auto level = Level({R, B, G});
        ASSERT_EQ(Vary(level), "");
        if (Record().LastVariantMapping != std::vector<std::int32_t>{2, 0, 1}) continue;
        found = true;
        EXPECT_EQ(Record().LastVariantMapPairs, "Red>Green,Blue>Red,Green>Blue");
        EXPECT_EQ(BlockColors(*level), (std::vector<CtcColor>{G, R, B}));
        EXPECT_EQ(Record().LastVariantAttemptNumber, 1);
    }
    EXPECT_TRUE(found) << "some seed draws [2, 0, 1]";
}

TEST_F(CaptureCatSetupTest, ARefusedVariantLeavesTheColoursAndTheRecord) {
    Boot(true);
    EXPECT_EQ(Vary(Level({R, B})), "Seed color variant is not active for this level/attempt") << "a retry-only variant skips the first start";
    // The retry rule no longer applies from here, so the next refusals come from the level itself:
    // two blocks of one colour, then no level at all.
    Progression().AttemptCount = 2;
    EXPECT_EQ(Vary(Level({R, R})), "Level uses fewer than two colors");
    // Still empty after two refusals, as only a variant that runs writes the record.
    EXPECT_EQ(Record().LastVariantMapPairs, "");
    EXPECT_EQ(Vary(nullptr), "No level data");
    EXPECT_EQ(Vary(Level({R, B})), "") << "the retry";
}

TEST_F(CaptureCatSetupTest, TheSetUpBuildsTheContainerFromTheRecolouredLevelAndLogsGroupFaults) {
    Boot();
    auto level = Level({R, B});
    level->TimeLimit = 45;
    level->Blocks[0].CombinedGroupId = 4;  // a group of one
    level->Blocks[1].CombinedGroupId = 5;
    // Its partner is in column 1 of the same row and this block is in column 7, so they share no
    // edge. Group 5 thus has enough members and fails only on connection.
    level->Blocks.push_back(Block({{7, 1}}, B, 1, 5));  // not touching its partner
    // Has to exist before the command runs, or the group messages would be missed.
    engine::ConsoleCapture console;
    SetupCaptureCatLevelCommandExtensions::ExecuteSetupCaptureCatLevelCommand(Find<CommandService>(), level);
    std::vector<std::string> logged;
    // Only lines with the group prefix are kept, so other output of the set-up cannot upset the
    // exact comparison, which also fixes the order: group 4, then group 5.
    for (const auto& line : console.Lines())
        if (line.text.starts_with(SetupCaptureCatLevelCommand::GroupLogPrefix)) logged.push_back(line.text);
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "[CaptureCat] Combined group validation: Combined group 4 has only 1 member(s); groups must have at least 2 members.",
                          "[CaptureCat] Combined group validation: Combined group 5 is not connected; members must touch via at least one shared cell edge.",
                      }));

    auto container = Container();
    ASSERT_NE(container, nullptr) << "the level builds in any case";
    // Compares pointers: the container holds the very level passed in, which is why the recoloured
    // blocks can be read from it below.
    EXPECT_EQ(container->LevelData, level);
    EXPECT_EQ(container->Config, Find<ConfigService>().GetConfigSingleton<CaptureCatConfig>());
    EXPECT_NE(container->Config, nullptr) << "the shipped config";
    EXPECT_EQ(container->InitialTimeInSeconds(), 45);
    // The remaining time starts at the full limit and the timer is not yet running.
    EXPECT_EQ(container->RemainingTimeInSeconds(), 45);
    EXPECT_FALSE(container->HasTimerStarted());
    EXPECT_FALSE(container->IsFrozen());
    ASSERT_EQ(container->Board->Blocks().size(), 3u);
    EXPECT_EQ(BlockColors(*level), (std::vector<CtcColor>{B, R, R})) << "the variant ran before the board";
    // The level went in as {R, B, B} and came out as {B, R, R}. A board built before the swap
    // would still show the old colours and fail here.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(container->Board->Blocks()[i]->Color, level->Blocks[i].Color);
    EXPECT_EQ(container->Board->Cats()[0]->Color, level->Cats[0].Color);

    // The first container is still registered, so a second set-up is refused by an exception whose
    // text names the container key.
    try {
        SetupCaptureCatLevelCommandExtensions::ExecuteSetupCaptureCatLevelCommand(Find<CommandService>(), Level({R}));
        ADD_FAILURE() << "a second container";
    } catch (const CommandCantExecuteException& error) {
        EXPECT_TRUE(std::string(error.what()).find("Container with key") != std::string::npos) << error.what();
    }
    // A null level is refused without a message, whereas the variant command answers the same case
    // with a text.
    auto& none = SetupCaptureCatLevelCommandExtensions::GetSetupCaptureCatLevelCommand(Find<CommandService>(), nullptr);
    EXPECT_FALSE(none.CanExecute());
    EXPECT_EQ(none.GetStatus()->ReasonMessage, "");
}

}  // namespace
}  // namespace parlor::capturecat
