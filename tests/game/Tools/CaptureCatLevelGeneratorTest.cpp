/*
 * Exercises the Capture Cat level tools from search to shipped files. Small hand-drawn boards pin
 * down what the solver answers, how its moves are written out and which faults the checker names.
 * The generator is then run twice on one seed, and the shipped levels are checked, solved and
 * replayed through the game's own commands, so a solver that disagreed with the game would show.
 * The last tests cover the order of the shipped sequence, its first tutorial step and a converted
 * level loaded through the provider.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/GameLevelTypes.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"
#include "Services/JsonConfigService/GameLevelProvider.h"
#include "Services/JsonConfigService/LevelTypeMap.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "game/Game/Minigames/CaptureCat/CtcCommandFixture.h"
#include "game/Game/Minigames/CaptureCat/CtcLevelFixture.h"
#include "support/CaptureCatReplay.h"
#include "support/ShippedAssets.h"
#include "support/ShippedSequenceCheck.h"
#include "support/TestPaths.h"
#include "tools/capturecat/CtcLevelChecker.h"
#include "tools/capturecat/CtcLevelGenerator.h"
#include "tools/capturecat/CtcLevelRecipe.h"
#include "tools/capturecat/CtcSolver.h"
#include "tools/capturecat/PouncewellLevelConverter.h"

namespace parlor::capturecat {
namespace {

namespace fs = std::filesystem;
using parlor::test::ReadText;
using parlor::test::ShippedConfigs;
using test::B;
using test::Block;
using test::DrawLevel;
using test::R;

// The shipped sequence's levels, read as the game reads them.
std::vector<std::shared_ptr<CaptureCatLevelData>> ShippedLevels() {
    LevelTypeMap map;
    // The map has to be filled before Find below can hand out this game's reader.
    GameLevelTypes::RegisterAll(map);
    const auto sequence = nlohmann::json::parse(ReadText(ShippedConfigs / "Sequences/CaptureCatLevelsSequence.json"));
    std::vector<std::shared_ptr<CaptureCatLevelData>> levels;
    for (const auto& entry : sequence.at("levels")) {
        const auto json = nlohmann::json::parse(ReadText(ShippedConfigs / "CaptureCat" / ("CaptureCat_" + entry.at("uuid").get<std::string>() + ".json")));
        // A record of another type casts to null and still takes its place in the list, so
        // positions keep matching level numbers. The test that plays the levels asserts against
        // null first.
        levels.push_back(std::dynamic_pointer_cast<CaptureCatLevelData>(map.Find(MiniGameType::CaptureCat)->Read(json)));
    }
    return levels;
}

// Two blocks under their cats, and a box above the floor giving red, red, then blue.
CaptureCatLevelData BoxLevel() {
    // Rows are drawn from the top down while y counts up, so the box D stands at (1, 3) and opens
    // onto (1, 2). Block 0 is blue with room for one cat and block 1 is red with room for two,
    // which matches the box's cats colour by colour. The tests below rely on these indices and
    // positions.
    CaptureCatLevelData level = DrawLevel({" D ", "...", "...", "..."});
    level.CatBoxes[0].Cats = {{{}, R, CtcCatState::Idle}, {{}, R, CtcCatState::Idle}, {{}, B, CtcCatState::Idle}};
    level.Blocks = {Block({{0, 0}}, B, 1), Block({{1, 0}}, R, 2)};
    return level;
}

// A red block locked to its column can never reach the red cat; the blue block roams the rest of
// the floor, so only a search of every board says so.
CaptureCatLevelData LockedAwayLevel() {
    CaptureCatLevelData level = DrawLevel({"r...", "....", "..b.", "...."});
    // Red can visit only (3, 0) to (3, 3), while its cat sits at (0, 3).
    level.Blocks = {test::Locked(Block({{3, 0}}, R, 1), CtcOrientation::Vertical), Block({{0, 0}}, B, 1)};
    return level;
}

TEST(CtcSolverTest, AnswersWithTheDragsAndTheWaitsAtABox) {
    CaptureCatLevelData open = DrawLevel({"r.b", "...", "..."});
    // Each block starts two cells straight below its cat, so one upward drag apiece is enough and
    // the answer has two moves.
    open.Blocks = {Block({{0, 0}}, R, 1), Block({{2, 0}}, B, 1)};
    const auto plain = CtcSolver::Solve(open);
    ASSERT_EQ(plain.Outcome, CtcSolver::Status::Solved);
    EXPECT_EQ(plain.Moves.size(), 2u);

    const auto boxed = CtcSolver::Solve(BoxLevel());
    ASSERT_EQ(boxed.Outcome, CtcSolver::Status::Solved);
    // Red arrives under the opening, takes one cat at once and waits for the second; blue then
    // goes up and across to take the box's last cat.
    EXPECT_EQ(CtcSolver::MovesText(boxed.Moves), "1:U2+1 0:U1 0:UR1");
    // Only the +1 after 1:U2 is a wait; the drags without a suffix add nothing to the sum.
    EXPECT_EQ(CtcSolver::Waits(boxed.Moves), 1);
}

TEST(CtcSolverTest, WritesPlayableDragsAsPlayScriptStepsACellEachWithTheWaitsAtABox) {
    const CaptureCatLevelData level = BoxLevel();
    // Under this stricter rule blue's last step, from (0, 1) to (1, 2), needs both (1, 1) and (0,
    // 2) free. Red has left the first behind and nothing stands on the second, so the diagonal is
    // still allowed.
    const auto boxed = CtcSolver::Solve(level, {}, CtcSolver::Diagonals::BothSidesFree);
    ASSERT_EQ(boxed.Outcome, CtcSolver::Status::Solved);
    // Cells are written x.y, and each line names the cell left and the cell entered, so red's U2
    // from (1, 0) becomes 1.0 to 1.1 and then 1.1 to 1.2. The first wait has to come before blue's
    // drags because they end on (1, 2), the cell where red was filling up.
    EXPECT_EQ(CtcSolver::PlayScriptDrags(level, boxed.Moves, 36),
              "drag id:CtcCell:1.0 id:CtcCell:1.1\n"
              "drag id:CtcCell:1.1 id:CtcCell:1.2\n"
              "wait 54\n"
              "drag id:CtcCell:0.0 id:CtcCell:0.1\n"
              "drag id:CtcCell:0.1 id:CtcCell:1.2\n"
              "wait 40\n")
        << "each spent block is let shrink away";
    // A drag the board refuses (into the wall) writes nothing.
    EXPECT_EQ(CtcSolver::PlayScriptDrags(level, {{0, {-1, 0}, 1, 0}}, 36), "");
}

TEST(CtcSolverTest, AFingersDiagonalNeedsBothStraightSidesFree) {
    // Red goes up-right past a blue cat beside it: the rules free the diagonal cell, a finger's
    // drag stops at the cat.
    CaptureCatLevelData level = DrawLevel({"..r", ".b.", "..."});
    // Red at (1, 0) heads for (2, 1). Of the two cells beside that diagonal, (2, 0) is free and
    // (1, 1) holds the blue cat.
    level.Blocks = {Block({{1, 0}}, R, 1), Block({{0, 0}}, B, 1)};
    CtcBoardModel board;
    board.InitializeFromLevel(level);
    CtcBlockMovementCalculator calculator;
    EXPECT_EQ(CtcSolver::DragStep(board, calculator, 0, {1, 1}, CtcSolver::Diagonals::BothSidesFree), CtcSolver::StepOutcome::Blocked);
    // Same board, same step, default rule: only the diagonal setting separates this result from
    // the one above.
    EXPECT_EQ(CtcSolver::DragStep(board, calculator, 0, {1, 1}), CtcSolver::StepOutcome::Moved);
}

TEST(CtcSolverTest, UnsolvableOnlyAfterEveryBoardAndUnknownWhenTheBudgetRunsOut) {
    const auto full = CtcSolver::Solve(LockedAwayLevel());
    EXPECT_EQ(full.Outcome, CtcSolver::Status::Unsolvable);
    EXPECT_GT(full.StatesVisited, 10) << "the blue block's boards were all tried";
    // A budget of 3 boards ends the search of the same level early. Unsolvable is a proof and may
    // not be claimed then, so the answer is Unknown and StoppedBy names the limit that was hit.
    const auto cut = CtcSolver::Solve(LockedAwayLevel(), {.StateBudget = 3});
    EXPECT_EQ(cut.Outcome, CtcSolver::Status::Unknown);
    EXPECT_EQ(cut.StoppedBy, SearchLimit::StateBudget);
    // Blue cannot pass red, and red cannot pass the blue cat.
    CaptureCatLevelData wall = DrawLevel({"rb.."});
    wall.Blocks = {Block({{2, 0}}, R, 1), Block({{3, 0}}, B, 1)};
    EXPECT_EQ(CtcSolver::Solve(wall).Outcome, CtcSolver::Status::Unsolvable);
}

TEST(CtcLevelCheckerTest, RefusesEachKindOfFault) {
    // Each case spoils its own fresh BoxLevel, and reason is the beginning of a message the
    // checker must then give.
    struct Case {
        const char* name;
        std::function<void(CaptureCatLevelData&)> spoil;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"too few red cats", [](CaptureCatLevelData& l) { l.Blocks[1].Capacity = 4; }, "The Red blocks take 4 cats; the level has 2."},
        {"an opening off the floor", [](CaptureCatLevelData& l) { l.CatBoxes[0].Direction = CtcDirection::Up; },
         "Cat box 0 opens onto (1, 4), which is no floor."},
        {"a group of one", [](CaptureCatLevelData& l) { l.Blocks[0].CombinedGroupId = 3; }, "Combined group 3 has only 1 member(s)"},
        {"a shape the catalog lacks", [](CaptureCatLevelData& l) { l.Blocks[0].Cells = {{0, 0}, {2, 0}}; },
         "Block 0 has a shape the block catalog lacks."},
        {"a block off the floor", [](CaptureCatLevelData& l) { l.Blocks[0].Cells = {{-1, 0}}; }, "Block 0 has cell (-1, 0) off the floor."},
    };
    // The untouched level must pass first; otherwise a complaint below could not be put down to
    // the edit.
    EXPECT_EQ(CtcLevelChecker::Check(BoxLevel(), CtcLevelChecker::ShippedCatalog()), std::vector<std::string>{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureCatLevelData level = BoxLevel();
        c.spoil(level);
        const auto reasons = CtcLevelChecker::Check(level, CtcLevelChecker::ShippedCatalog());
        // One edit may break several rules at once, so the expected reason may stand anywhere in
        // the list, and only its beginning is compared.
        EXPECT_TRUE(std::ranges::any_of(reasons, [&](const std::string& r) { return r.starts_with(c.reason); }))
            << ::testing::PrintToString(reasons);
    }
}

TEST(CtcLevelGeneratorTest, TheGeneratorIsDeterministicUnderItsSeed) {
    const CtcLevelGenerator generator(CtcLevelGenerator::Shipped());
    const auto recipe = CtcLevelRecipe::Sequence()[17];
    std::optional<GeneratedCtcLevel> first;
    // The loop steps seed once more after a success: a level made from 712 leaves seed at 713.
    // That is why the repeat uses seed - 1, and why the search for a different level can start at
    // seed itself.
    int seed = 700;
    for (; !first && seed < 760; ++seed) first = generator.Generate(recipe, seed, 18);
    ASSERT_TRUE(first);
    const auto again = generator.Generate(recipe, seed - 1, 18);
    ASSERT_TRUE(again);
    EXPECT_EQ(first->Level->ToJsonText(2), again->Level->ToJsonText(2));
    EXPECT_EQ(CtcSolver::MovesText(first->Proof.Moves), CtcSolver::MovesText(again->Proof.Moves));
    // Some seeds make no level, so up to 60 more are tried. The first that succeeds decides the
    // test and returns, which leaves the failure below for the case where none did.
    for (int other = seed; other < seed + 60; ++other)
        if (const auto next = generator.Generate(recipe, other, 18)) {
            EXPECT_NE(next->Level->ToJsonText(2), first->Level->ToJsonText(2));
            return;
        }
    ADD_FAILURE() << "no other seed made a level";
}

// Adds nothing to the command fixture; it gives these tests a suite name of their own.
class CtcShippedLevelsTest : public test::CtcCommandTest {};

TEST_F(CtcShippedLevelsTest, EveryShippedLevelIsProvenAndItsDragsWinThroughTheCommands) {
    const auto levels = ShippedLevels();
    ASSERT_GE(levels.size(), 30u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        ASSERT_NE(levels[i], nullptr);
        EXPECT_EQ(CtcLevelChecker::Check(*levels[i], CtcLevelChecker::ShippedCatalog()), std::vector<std::string>{});
        const auto proof = CtcSolver::Solve(*levels[i]);
        ASSERT_EQ(proof.Outcome, CtcSolver::Status::Solved) << CtcSolver::StatusName(proof.Outcome);
        // The least time allowed is worked out from the moves just found, so a solver that finds a
        // longer answer can fail a level whose file did not change.
        EXPECT_GE(levels[i]->TimeLimit, CtcLevelGenerator::TimeLimit(proof.Moves)) << "the clock leaves room";
        // The level must be set up before the replay, since Commands() and Board() are the
        // fixture's and have to stand at this level's start.
        SetUpLevel(*levels[i]);
        EXPECT_EQ(parlor::test::ReplayCaptureCatDrags(Commands(), Board(), proof.Moves), "");
        EXPECT_TRUE(Container()->IsLevelSolved());
    }
    // The box level is played as well, so a drag that includes a wait goes through the commands
    // whatever the shipped levels hold.
    SetUpLevel(BoxLevel());
    EXPECT_EQ(parlor::test::ReplayCaptureCatDrags(Commands(), Board(), CtcSolver::Solve(BoxLevel()).Moves), "");
    EXPECT_TRUE(Container()->IsLevelSolved());
}

// What each level brings that none before it had.
std::vector<std::string> FirstComers(const CaptureCatLevelData& level) {
    // Looks at this one level only and names each kind at most once. Leaving out the kinds met
    // earlier is up to the caller, which remembers them across levels.
    std::vector<std::string> found;
    if (std::ranges::any_of(level.Blocks, [](const CtcBlock& b) { return b.Gimmicks && !b.Gimmicks->empty(); })) found.push_back("BlockWithDirection");
    if (!level.CatBoxes.empty()) found.push_back("CatBox");
    if (std::ranges::any_of(level.Blocks, [](const CtcBlock& b) { return b.CombinedGroupId > 0; })) found.push_back("CombinedBlock");
    return found;
}

TEST(CtcShippedSequenceTest, NormalLevelsNeverGetEasierAndEachPopUpTutorialShowsOneNewThing) {
    // Difficulty is measured afresh by reading and solving each level, so a change to the solver
    // or to the weighing can upset the order without any level file changing.
    parlor::test::ExpectShippedSequenceFollowsRecipes("CaptureCat", CtcLevelRecipe::Sequence(), [](const nlohmann::json& json) {
        CaptureCatLevelData level;
        level.ReadJson(json);
        return CtcLevelGenerator::Difficulty(level, CtcSolver::Solve(level));
    });
    const auto levels = ShippedLevels();
    std::map<std::string, std::size_t> firstAt;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::vector<std::string> fresh;
        for (const std::string& kind : FirstComers(*levels[i]))
            if (firstAt.emplace(kind, i).second) fresh.push_back(kind);
        EXPECT_LE(fresh.size(), 1u) << "level " << i + 1 << " brings " << ::testing::PrintToString(fresh);
        EXPECT_GT(levels[i]->TimeLimit, 0) << "level " << i + 1 << ": balloon and magnet need a running clock";
    }
    // Without this, a sequence that never used one of the three kinds would pass the loop
    // unnoticed.
    EXPECT_EQ(firstAt.size(), 3u);
}

// The onboarding's first phase is the colour of the highest cat (the rightmost of a row) that a
// block has; its block is that colour's first in the list.
TEST(CtcShippedSequenceTest, TheFirstLevelsBlockingStepNamesTheOnboardingsFirstBlock) {
    // Copies the shared_ptr out of a temporary vector, which keeps the level alive; a reference to
    // the element would dangle after this statement.
    const auto level = ShippedLevels().front();
    ASSERT_TRUE(level->TutorialSteps() && !level->TutorialSteps()->empty());
    const TutorialStep& step = level->TutorialSteps()->front();
    EXPECT_TRUE(step.isBlocking);
    EXPECT_TRUE(step.enableHand);
    std::optional<CtcCat> top;
    for (const CtcCat& cat : level->Cats) {
        const bool hasBlock = std::ranges::any_of(level->Blocks, [&](const CtcBlock& b) { return b.Color == cat.Color; });
        // Height decides first and x only breaks ties: among cats at (0, 3), (2, 3) and (3, 2) the
        // one at (2, 3) wins. Cats whose colour no block has are skipped.
        if (hasBlock && (!top || cat.Position.y > top->Position.y || (cat.Position.y == top->Position.y && cat.Position.x > top->Position.x)))
            top = cat;
    }
    ASSERT_TRUE(top);
    // The search cannot run off the end, because top was only taken from colours that some block
    // has. The hand's x is that block's index in the list, not a board column.
    const auto first = std::ranges::find_if(level->Blocks, [&](const CtcBlock& b) { return b.Color == top->Color; });
    EXPECT_EQ(step.handTarget.x, first - level->Blocks.begin());
    EXPECT_EQ(step.handTarget.y, 0);
    std::set<CtcColor> colors;
    for (const CtcBlock& b : level->Blocks) colors.insert(b.Color);
    EXPECT_EQ(colors.size(), 2u) << "two phases";
}

TEST(PouncewellLevelConverterTest, AConvertedFixtureFiledUnderTheProvidersNameLoadsAndPassesTheChecker) {
    // The process id keeps test processes running at the same time out of each other's directory,
    // and the remove_all clears anything an earlier run left under the same id.
    const fs::path dir = fs::temp_directory_path() / ("parlor-ctc-provider-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::ifstream in(fs::path(PARLOR_TEST_FIXTURES) / "Levels/CaptureCat/Outside/outside_level.json");
    const CaptureCatLevelData converted = PouncewellLevelConverter::Load(std::string(std::istreambuf_iterator<char>(in), {}));
    // The provider is asked for the level by id further down, so the file name has to carry that
    // id, in the same pattern ShippedLevels reads.
    const std::string id = converted.LevelGuid().ToString('D');
    const fs::path configs = dir / "StreamingAssets/Configs";
    fs::create_directories(configs / "CaptureCat");
    PouncewellLevelConverter::SaveLevel(converted, configs / "CaptureCat" / ("CaptureCat_" + id + ".json"));
    // Points the streaming assets at the temporary tree before the provider is built and used.
    StreamingAssetsFileUtil::Initialize(dir / "StreamingAssets");
    LevelTypeMap map;
    GameLevelTypes::RegisterAll(map);
    const GameLevelProvider provider(configs.string(), map);
    const auto loaded = std::dynamic_pointer_cast<CaptureCatLevelData>(provider.GetLevelData(converted.LevelGuid(), MiniGameType::CaptureCat));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LevelGuid(), converted.LevelGuid()) << "the file keeps the level's own identity";
    EXPECT_EQ(loaded->Blocks, converted.Blocks);
    // Checks the level as it was read back, so anything the checker needs that got lost in saving
    // or loading shows here.
    EXPECT_EQ(CtcLevelChecker::Check(*loaded, CtcLevelChecker::ShippedCatalog()), std::vector<std::string>{});
    fs::remove_all(dir);
}

}  // namespace
}  // namespace parlor::capturecat
