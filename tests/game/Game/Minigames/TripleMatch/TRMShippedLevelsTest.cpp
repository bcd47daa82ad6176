/*
 * Plays, solves and regenerates the level files in the assets folder, so that files, item
 * database, solver and generator cannot come apart unnoticed. The replay tests find a solution on
 * the solver's board, then collect the same items through the game's own commands and compare both
 * trays after each move. The file tests read the levels as plain data and check counts, bounds,
 * tutorial steps and the assets that a kind needs. The generator tests rebuild levels from recipe
 * and seed, and the last tests feed small hand-made piles to the solver and the board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/TripleMatch/Authoring/TRMGameItemsEditorConfig.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldTemplates.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "TRMIconBaker.h"
#include "TRMLevelGenerator.h"
#include "TRMPileBoard.h"
#include "TRMPileSolver.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/TextFile.h"
#include "game/Game/Minigames/TripleMatch/TRMLevelFixture.h"
#include "support/TestPaths.h"

namespace parlor::triplematch {
namespace {

namespace fs = std::filesystem;

const fs::path Configs = fs::path(PARLOR_ASSETS_DIR) / "StreamingAssets/Configs";

// A missing file is recorded as a failure and yields an empty object, so the caller goes on
// without the data; EXPECT is used because ASSERT needs a function returning void. Text that is
// not valid JSON makes parse throw, which fails the running test.
nlohmann::json ReadJsonFile(const fs::path& path) {
    const auto text = engine::TextFile::TryRead(path);
    EXPECT_TRUE(text.has_value()) << path;
    return text ? nlohmann::json::parse(*text) : nlohmann::json::object();
}

// Levels come back in the order of the sequence file, so index 0 is level 1 and tests can compare
// neighbours. Each call reads the files again and hands out new objects, so a test that gives a
// level to the game shares none with another test.
std::vector<std::shared_ptr<TRMLevelData>> ShippedLevels() {
    const auto sequence = ReadJsonFile(Configs / "Sequences/TripleMatchLevelsSequence.json").get<LevelSequenceData>();
    std::vector<std::shared_ptr<TRMLevelData>> levels;
    for (const LevelSequenceEntry& entry : sequence.Levels) {
        auto level = std::make_shared<TRMLevelData>();
        level->ReadJson(ReadJsonFile(Configs / "TripleMatch" / ("TripleMatch_" + entry.UuidText() + ".json")));
        levels.push_back(level);
    }
    return levels;
}

TRMGameItemsEditorConfig ShippedItems() {
    return TRMGameItemsEditorConfig::Load(fs::path(PARLOR_ASSETS_DIR) / TRMGameItemsEditorConfig::AssetPath);
}

// The shipped levels played through the game's own commands, on the meta game.
class TRMShippedLevelsTest : public test::TRMLevelTest {
protected:
    // Sets the level up as the playing one and collects the solution's items in order; "" when
    // the last collect won the level, else what went wrong. Each collect is also checked
    // against the solver's board, so the two rules cannot drift apart unseen.
    std::string Replay(const std::shared_ptr<TRMLevelData>& level, const std::vector<TRMPileSolver::Move>& moves,
                       const TRMGameItemsEditorConfig& items) {
        containers->DestroyContainer<TRMModelContainer>();
        Play(MiniGameType::TripleMatch);
        // Play has to come first, as it provides the sequence entry written here. A won replay
        // leaves that entry null again, which the cache test below checks.
        Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry->LevelData = level;
        TRMSetupLevelCommandExtensions::ExecuteTRMSetupLevelCommand(Commands(), level);
        const std::shared_ptr<TRMModelContainer> container = Current();
        if (!container) return "the set-up made no level";
        // Move.Item is an index into the level's items in spawn order. The list is copied so that
        // these indices keep meaning the same items whatever the collects do to the container's
        // own list.
        const std::vector<std::shared_ptr<GameItemModel>> spawned = container->Items;
        TRMPileBoard board(*level, items);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const int index = moves[i].Item;
            if (container->IsLevelSolved() || container->IsLevelFailed()) return "the level ended before collect " + std::to_string(i);
            if (!board.IsFree(index)) return "collect " + std::to_string(i) + " takes a covered item";
            TRMCollectItemCommandExtensions::ExecuteTRMCollectItemCommand(Commands(), spawned[static_cast<std::size_t>(index)]);
            // The board repeats the move just made in the game, and the two tray counts are
            // compared after it. A third item of a kind should free its slots on both sides, so a
            // difference in merging shows at the move that caused it.
            board.Collect(index);
            if (board.TrayCount() != container->ElementsCountInTray())
                return "tray after collect " + std::to_string(i) + ": board " + std::to_string(board.TrayCount()) + ", game " +
                       std::to_string(container->ElementsCountInTray());
        }
        if (container->IsLevelFailed()) return "the level failed";
        return container->IsLevelSolved() ? "" : "the level is not won";
    }
};

TEST_F(TRMShippedLevelsTest, EveryLevelIsProvenSolvableAndItsSolutionWinsThroughTheCollectCommand) {
    StartTriple();
    const TRMGameItemsEditorConfig items = ShippedItems();
    const auto levels = ShippedLevels();
    ASSERT_GE(levels.size(), 30u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        EXPECT_EQ(levels[i]->Minigame(), MiniGameType::TripleMatch);
        const TRMPileSolver::Result proof = TRMPileSolver::Solve(TRMPileBoard(*levels[i], items), TRMLevelGenerator::Shipped().Solver);
        // An ASSERT, because without a solved result there are no winning moves to replay. The
        // replay below uses EXPECT, so a level that does not win still lets the later ones be
        // checked.
        ASSERT_EQ(TRMPileSolver::StatusName(proof.Outcome), "solved");
        EXPECT_EQ(Replay(levels[i], proof.Moves, items), "");
    }
}

// A session of levels and retries: the collects cached for one attempt's items go with its end,
// so the cache does not grow with the levels played.
TEST_F(TRMShippedLevelsTest, ALevelsEndLetsGoOfItsCachedCollects) {
    StartTriple();
    const TRMGameItemsEditorConfig items = ShippedItems();
    const auto levels = ShippedLevels();
    ASSERT_GE(levels.size(), 3u);
    // The second round plays the same three levels again, as a retry would. After each of the six
    // wins the bound below is the same, where a cache that kept its collects would grow with the
    // moves of each level.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", level " << i + 1);
            const TRMPileSolver::Result proof = TRMPileSolver::Solve(TRMPileBoard(*levels[i], items), TRMLevelGenerator::Shipped().Solver);
            ASSERT_EQ(Replay(levels[i], proof.Moves, items), "");
            // The winning collect's chain ended the level: only that collect, still running, stays.
            EXPECT_FALSE(Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry);
            EXPECT_LE(Commands().CountCommands<TRMCollectItemCommand>(), 1u);
        }
    // A level ended outside any chain keeps none.
    Play(MiniGameType::TripleMatch);
    // The level is put into the entry but not set up or played, and the end command runs on its
    // own. No collect is in progress, so the count has to be exactly zero here.
    Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry->LevelData = levels[0];
    EndMinigameCommandExtensions::ExecuteEndMinigameCommand(Commands());
    EXPECT_EQ(Commands().CountCommands<TRMCollectItemCommand>(), 0u);
}

TEST(TRMShippedLevelsFilesTest, TheLevelsRiseInDifficultyAndFollowTheFormulasLimits) {
    const auto levels = ShippedLevels();
    ASSERT_GE(levels.size(), 30u);
    // A default-constructed config, so the bounds below come from the defaults in code and not
    // from TRMConfig.json.
    const TRMConfig field;
    // The rectangle comes back as depth, then width. Positions are taken as centred on the origin,
    // which is why each is compared with half the extent: a width of 4 would allow X from −2 to 2.
    const auto [depth, width] = field.GenerateSpawnRect();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const TRMLevelData& level = *levels[i];
        EXPECT_EQ(level.TotalItemCount, static_cast<int>(level.ItemDtos.size()));
        EXPECT_EQ(level.TotalItemCount % 3, 0);
        EXPECT_EQ(static_cast<int>(level.ObjectiveDtos.size()), level.TargetCount);
        std::set<TRMGameItemType> kinds;
        for (const ItemDto& item : level.ItemDtos) {
            kinds.insert(item.ItemType);
            EXPECT_GE(item.Layer, 0);
            EXPECT_LT(item.Layer, level.LayerDepth);
            EXPECT_LE(std::abs(item.Position.X), width / 2);
            EXPECT_LE(std::abs(item.Position.Z), depth / 2);
        }
        EXPECT_EQ(static_cast<int>(kinds.size()), level.DistinctTypes);
        // Stricter than the total above: counts of 4 and 2 add up to 6 and pass there, but would
        // leave items that can never merge, so each kind must come in threes by itself.
        for (const TRMGameItemType kind : kinds)
            EXPECT_EQ(std::ranges::count(level.ItemDtos, kind, &ItemDto::ItemType) % 3, 0) << TRMGameItemTypeName(kind);
        // Level 2 is not compared with level 1. Level 3 is the first to be compared, with level 2
        // before it. Equal values pass, so the curve may stay flat but not drop.
        if (i < 2) continue;
        const TRMLevelData& previous = *levels[i - 1];
        EXPECT_GE(level.TargetBurial, previous.TargetBurial);
        EXPECT_GE(level.LayerDepth, previous.LayerDepth);
        EXPECT_GE(level.TotalItemCount, previous.TotalItemCount);
        EXPECT_GE(level.DistinctTypes, previous.DistinctTypes);
    }
    EXPECT_EQ(levels.back()->TargetBurial, 10) << "the sequence reaches the top of the formula";
}

TEST(TRMShippedLevelsFilesTest, TheFirstTwoLevelsCarryTheTutorialSteps) {
    const auto levels = ShippedLevels();
    ASSERT_GE(levels.size(), 2u);
    const auto& first = levels[0]->TutorialSteps();
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(first->size(), 2u);
    // The step's hand target carries the item kind in x. It is read from the file and used to
    // rebuild the expected vector, so the kind may change while y and z must stay 1.
    const TRMGameItemType highlighted = static_cast<TRMGameItemType>((*first)[0].handTarget.x);
    EXPECT_EQ((*first)[0].handTarget, (Vector3Int{static_cast<int>(highlighted), 1, 1}));
    EXPECT_EQ((*first)[1].handTarget, (Vector3Int{0, 1, 2}));
    EXPECT_EQ(levels[0]->ObjectiveDtos.front().ItemType, highlighted) << "the highlighted kind is an objective";
    // The blocking first step lets only that kind be taken: every item of it must be free.
    const TRMPileBoard board(*levels[0], ShippedItems());
    for (int item = 0; item < board.ItemCount(); ++item)
        if (board.KindOf(item) == highlighted) {
            EXPECT_TRUE(board.IsFree(item)) << item;
        }
    const auto& second = levels[1]->TutorialSteps();
    ASSERT_TRUE(second.has_value());
    ASSERT_EQ(second->size(), 1u);
    EXPECT_EQ((*second)[0].handTarget.y, 2);
    EXPECT_GT(levels[1]->TimeLimit, 0) << "the timer tutorial needs a clock";
    for (std::size_t i = 2; i < levels.size(); ++i) EXPECT_FALSE(levels[i]->TutorialSteps().has_value()) << i + 1;
}

TEST(TRMShippedLevelsFilesTest, EveryKindUsedHasADatabaseEntryATemplateATableEntryAndABakedIcon) {
    const TRMGameItemsEditorConfig items = ShippedItems();
    const engine::AssetCatalog catalog(PARLOR_ASSETS_DIR);
    TRMConfig config;
    config.ReadJson(ReadJsonFile(fs::path(PARLOR_ASSETS_DIR) / "Configs/TripleMatch/TRMConfig.json"));
    const auto table = ReadJsonFile(fs::path(PARLOR_ASSETS_DIR) / "Configs/TripleMatch/TRMConfig.json").at("GameItems");
    std::set<TRMGameItemType> used;
    for (const auto& level : ShippedLevels()) {
        for (const ItemDto& item : level->ItemDtos) used.insert(item.ItemType);
        for (const ObjectiveDto& objective : level->ObjectiveDtos) used.insert(objective.ItemType);
    }
    for (const TRMGameItemType kind : used) {
        SCOPED_TRACE(TRMGameItemTypeName(kind));
        GameItemEditorData data;
        EXPECT_TRUE(items.TryGet(kind, data));
        EXPECT_LT(static_cast<int>(kind), TRMFieldTemplates::ItemKinds) << "a field template";
        const auto entry = std::ranges::find_if(table, [&](const nlohmann::json& e) { return e.at("ItemType") == static_cast<int>(kind); });
        // An ASSERT, as the entry is dereferenced on the next line. A kind without one ends the
        // test here, so problems of later kinds show up after this one is settled.
        ASSERT_NE(entry, table.end()) << "an item table entry";
        EXPECT_EQ(entry->at("PrefabRef").get<std::string>(), TRMFieldTemplates::ItemAddress(kind));
        // The objectives bar's icon: a catalogued sprite whose file is the kind's baked picture.
        VTSpriteReference sprite;
        ASSERT_TRUE(config.TryGetItemUiIconByType(kind, sprite));
        const engine::AssetEntry* icon = catalog.Find(sprite.ToStringId());
        ASSERT_NE(icon, nullptr) << "an icon in the catalogue";
        EXPECT_EQ(icon->kind, engine::AssetKind::Sprite);
        EXPECT_EQ(icon->file, TRMIconBaker::RelativeFile(kind));
        EXPECT_TRUE(fs::is_regular_file(catalog.FilePath(*icon))) << icon->file;
        // The scene loads the template through the catalogue: without an entry the kind's items never spawn.
        EXPECT_NE(catalog.Find(TRMFieldTemplates::ItemAddress(kind)), nullptr) << "a catalogue entry";
    }
}

TEST(TRMLevelGeneratorTest, IsDeterministicUnderItsSeedAndMadeTheShippedFiles) {
    const TRMLevelGenerator generator(TRMLevelGenerator::Shipped(), ShippedItems());
    const auto recipes = TRMLevelRecipe::Sequence();
    const auto shipped = ShippedLevels();
    const auto made = generator.GenerateSequence(5);
    ASSERT_EQ(made.size(), 5u);
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        EXPECT_EQ(made[i].Level->ToJsonText(2), shipped[i]->ToJsonText(2)) << "regenerate after changing the generator";
        // The seed is read back from the made level: together with its recipe and its number,
        // counted from 1, the level's own record must be enough to rebuild it exactly.
        const auto again = generator.Generate(recipes[i], made[i].Level->Seed(), static_cast<int>(i) + 1);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->Level->ToJsonText(2), made[i].Level->ToJsonText(2));
    }
    // Another seed lays another pile.
    const int seed = made[4].Level->Seed();
    std::optional<GeneratedTRMLevel> other;
    // Generate may give no level for a seed, so up to 49 following seeds are tried and the first
    // that yields one is kept. Number 5 goes with recipes[4], so the seed is the one input that
    // differs.
    for (int s = seed + 1; !other && s < seed + 50; ++s) other = generator.Generate(recipes[4], s, 5);
    ASSERT_TRUE(other.has_value());
    EXPECT_NE(other->Level->ToJsonText(2), made[4].Level->ToJsonText(2));
}

TEST(TRMLevelGeneratorTest, BuriesTheObjectiveKindsByTheBurialSetting) {
    // Same recipe but the burial: at the top the objective kinds lie in the lower half of the layers.
    const TRMLevelGenerator generator(TRMLevelGenerator::Shipped(), ShippedItems());
    TRMLevelRecipe recipe;
    recipe.Difficulty = 10;
    recipe.Types = 6;
    recipe.Targets = 2;
    recipe.Categories = TRMItemCategory::Food | TRMItemCategory::Toys;
    int objectiveItems = 0, inLowerHalf = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        const auto level = generator.Generate(recipe, seed, 99);
        if (!level) continue;
        std::set<TRMGameItemType> objectives;
        for (const ObjectiveDto& objective : level->Level->ObjectiveDtos) objectives.insert(objective.ItemType);
        for (const ItemDto& item : level->Level->ItemDtos) {
            if (!objectives.contains(item.ItemType)) continue;
            ++objectiveItems;
            // Layer 0 is the bottom, and the division rounds the half up: with 5 layers, (5 + 1) /
            // 2 is 3, so layers 0, 1 and 2 count as low. With 4 layers, 5 / 2 is 2, so 0 and 1 do.
            // The comparison adds 1 or 0.
            inLowerHalf += item.Layer < (level->Level->LayerDepth + 1) / 2;
        }
    }
    ASSERT_GT(objectiveItems, 0);
    EXPECT_EQ(inLowerHalf, objectiveItems) << "burial 10 keeps every objective item low";
}

// An impossible recipe throws, unlike a seed that merely gives no level, which the tests above see
// as an empty result.
TEST(TRMLevelGeneratorTest, RefusesARecipeTheDatabaseCannotFill) {
    const TRMLevelGenerator generator(TRMLevelGenerator::Shipped(), ShippedItems());
    TRMLevelRecipe recipe;
    recipe.Types = 7;  // one category holds six kinds
    recipe.Categories = TRMItemCategory::Toys;
    EXPECT_THROW(generator.Generate(recipe, 1, 1), std::invalid_argument);
    recipe.Categories = TRMItemCategory::Nature;
    recipe.Types = 1;
    EXPECT_THROW(generator.Generate(recipe, 1, 1), std::invalid_argument);
}

// A hand-made pile: `layers` of item rows, each a string of kinds by letter; items of a row lie
// one on another at one spot per column, so a higher row covers the one below it.
std::shared_ptr<TRMLevelData> Pile(const std::vector<std::string>& layers, std::string_view objectives) {
    // Items are appended row by row, so an index counts through the rows from the floor up: {"AC",
    // "B"} gives A index 0, C index 1 and B index 2. The tests address the board by these indices.
    auto level = test::MakeLevel("", objectives);
    for (std::size_t layer = 0; layer < layers.size(); ++layer)
        for (std::size_t column = 0; column < layers[layer].size(); ++column)
            level->ItemDtos.push_back({test::Kind(layers[layer][column]), static_cast<int>(layer),
                                       TRMVector3{0.3f * static_cast<float>(column), 0.1f * static_cast<float>(layer), 0}});
    return level;
}

TEST(TRMPileSolverTest, AnswersByAFullSearchOrUnknownWhenTheBudgetRunsOut) {
    const TRMGameItemsEditorConfig items = ShippedItems();
    struct Case {
        const char* name;
        std::vector<std::string> layers;
        const char* objectives;
        int budget;
        const char* expected;
    };
    // Rows stack by column, so in the four-kind case E lies on B, which lies on the first A.
    // Taking E, B, C and D and two As puts six items in the tray, and the third A merges in the
    // seventh slot. With F as a fifth cover the tray is full before that A.
    const Case cases[] = {
        // Five single items of other kinds lie over the As: with two As waiting, the fifth
        // overflows the tray before the last A can be reached.
        {"buried under five kinds", {"AAA", "BCD", "EF"}, "A3", 250000, "unsolvable"},
        {"the same under a tiny budget", {"AAA", "BCD", "EF"}, "A3", 1, "unknown"},
        {"buried under four kinds", {"AAA", "BCD", "E"}, "A3", 250000, "solved"},
        // Triples of the covering kinds merge away and make room.
        {"covers that merge", {"AAA", "BBB", "CCC", "DDD"}, "A3", 250000, "solved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto level = Pile(c.layers, c.objectives);
        TRMPileSolver::Options options;
        options.StateBudget = c.budget;
        const TRMPileSolver::Result result = TRMPileSolver::Solve(TRMPileBoard(*level, items), options);
        EXPECT_EQ(TRMPileSolver::StatusName(result.Outcome), c.expected);
        // Unsolvable has to rest on a complete search, so no limit may have stopped it. A budget
        // of 1 cuts the search off and must answer unknown, even for a pile that a full search
        // finds unsolvable.
        if (result.Outcome == SolverStatus::Unsolvable) {
            EXPECT_EQ(result.StoppedBy, SearchLimit::None);
        }
    }
}

TEST(TRMPileBoardTest, CollectsAsTheCollectCommandDoes) {
    const TRMGameItemsEditorConfig items = ShippedItems();
    // A on the floor under B; C beside it.
    auto level = Pile({"AC", "B"}, "A1 C2");
    level->ItemDtos.push_back({test::Kind('C'), 0, TRMVector3{0.6f, 0, 0}});
    TRMPileBoard board(*level, items);
    EXPECT_FALSE(board.IsFree(0)) << "under B";
    EXPECT_FALSE(board.Collect(0));
    EXPECT_TRUE(board.Collect(2));  // B
    EXPECT_TRUE(board.IsFree(0));
    EXPECT_EQ(board.ObjectiveLeft(test::Kind('A')), 1);
    EXPECT_TRUE(board.Collect(0));
    EXPECT_EQ(board.ObjectiveLeft(test::Kind('A')), 0);
    EXPECT_EQ(board.TrayCount(), 2);
    EXPECT_TRUE(board.Collect(1));
    EXPECT_FALSE(board.IsLevelSolved());
    // The second C meets the last open objective and wins the level, although no kind has reached
    // three and nothing has merged: the win depends on objectives collected, not on merges.
    EXPECT_TRUE(board.Collect(3));
    EXPECT_TRUE(board.IsLevelSolved());
    EXPECT_FALSE(board.Collect(0)) << "nothing after the end";
}

}  // namespace
}  // namespace parlor::triplematch
