/*
 * Levels written as short strings are parsed into level data, run through the set-up of the liquid
 * sort game and turned back into strings, so that an expected board reads like the given one. Some
 * tests call the static set-up steps directly, in order up to the first refusal; others go through
 * the command service and then look at the model container and the progress data left behind. The
 * layout tests need no booted game and work on configs built in place. A booted test has to call
 * Boot before it asks for a service, command or container.
 */
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/LiquidSort/Commands/LQSApplyColorVariantCommand.h"
#include "Game/Minigames/LiquidSort/Commands/SetupLiquidSortLevelCommand.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfig.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Utilities/SeededRandom.h"
#include "Utilities/Serialization/FieldJsonError.h"
#include "support/BootSceneFixture.h"

namespace parlor::liquidsort {
namespace {

using columnsort::RodData;
using columnsort::RodElement;
using columnsort::RodElementType;
using columnsort::RodItemColor;
using columnsort::RodType;
using C = RodItemColor;

// Rods as text, bottom slot first: a letter is a unit of a colour (upper case: hidden), '?' a
// random one, '.' an empty slot; "x:" in front veils the rod with colour x ('?': random), "F:"
// freezes it.
const std::map<char, RodItemColor> Letters{
    {'b', C::Blue}, {'n', C::Brown},    {'g', C::Green}, {'o', C::Orange}, {'k', C::Pink},  {'u', C::Purple},
    {'r', C::Red},  {'w', C::White},    {'y', C::Yellow}, {'l', C::LightBlue}, {'d', C::Bordoaux}, {'c', C::Cyan},
    {'m', C::Maroon}, {'t', C::Teal},   {'e', C::Emerald}, {'x', C::Crimson}, {'?', C::Random},
};

// Reverse look-up by scanning the map, which works because no two letters share a colour. A colour
// without a letter reads as '#', so it shows up in a failed comparison instead of throwing.
char LetterOf(RodItemColor color) {
    for (const auto& [letter, value] : Letters)
        if (value == color) return letter;
    return '#';
}

// Inverse of Texts. Each text is copied because the prefix is cut off before the slots are read:
// "g:bb.." becomes a rod covered with Green and four slots, two Blue and two empty. An unknown
// letter makes Letters.at throw, so a typing slip ends the test instead of yielding a wrong level.
LiquidSortLevelData SetupLevel(const std::vector<std::string>& rods, int seed = 0) {
    // Every call gives the level a new id, so two levels made from the same text and seed still
    // differ in their ids.
    LiquidSortLevelData level(Guid::NewGuid());
    level.Rods.clear();
    level.SetSeed(seed);
    for (std::string text : rods) {
        RodData rod;
        // The colon in second place is what marks a prefix. Colour keys are all lower case, so 'F'
        // can't be mistaken for a veil colour.
        if (text.size() > 1 && text[1] == ':') {
            rod.Type = text[0] == 'F' ? RodType::Frozen : RodType::Covered;
            if (text[0] != 'F') rod.SetCoverData({columnsort::RodItem::Donut, Letters.at(text[0])});
            text = text.substr(2);
        }
        for (char c : text) {
            // A default-built element stands for the empty slot; Texts writes it back as '.'
            // because it is not a piece.
            if (c == '.') {
                rod.Items.emplace_back();
                continue;
            }
            // '?' is not an upper-case letter, so a random unit is always an open one; the
            // notation has no hidden random. The casts to unsigned char matter for isupper, which
            // is undefined for negative values.
            const bool hidden = std::isupper(static_cast<unsigned char>(c)) != 0;
            rod.Items.push_back({hidden ? RodElementType::HiddenItem : RodElementType::Item,
                                 {columnsort::RodItem::Donut, Letters.at(static_cast<char>(std::tolower(c)))}});
        }
        level.Rods.push_back(rod);
    }
    return level;
}

// Writes a level in the notation SetupLevel reads. A unit or veil still unresolved comes out as
// '?', so leftover randoms are visible in the result, and a hidden unit keeps its upper case after
// its colour has changed.
std::vector<std::string> Texts(const LiquidSortLevelData& level) {
    std::vector<std::string> texts;
    for (const RodData& rod : level.Rods) {
        std::string text;
        if (rod.Type == RodType::Covered) text += std::string(1, LetterOf(rod.CoverData().Color)) + ":";
        if (rod.Type == RodType::Frozen) text += "F:";
        for (const RodElement& slot : rod.Items) {
            const char letter = slot.IsPiece() ? LetterOf(slot.ItemData.Color) : '.';
            text += slot.ElementType == RodElementType::HiddenItem ? static_cast<char>(std::toupper(letter)) : letter;
        }
        texts.push_back(text);
    }
    return texts;
}

// The set-up steps in order, up to the first refusal: its reason, else the rods as text.
struct Outcome {
    // Empty when every requested step passed.
    std::string reason;
    std::vector<std::string> rods;
};
// The level is taken by value because the steps rewrite it, while the callers' cases stay as
// written. With order false the run ends after the random fill and the colours keep their authored
// names; with a null view no bottle models are built.
Outcome Prepare(LiquidSortLevelData level, bool order = true, const LiquidSortViewConfig* view = nullptr,
                ConfigService* configs = nullptr) {
    Outcome outcome;
    int capacity = 0;
    std::vector<std::shared_ptr<BottleModel>> bottles;
    // The chain stops at the first step that returns false, so the reason is that step's and no
    // later one can overwrite it. GetCapacity has to come first: the fill, the count check and the
    // refusals they word all use the capacity it finds.
    const bool ok = SetupLiquidSortLevelCommand::GetCapacity(level, capacity, outcome.reason) &&
                    SetupLiquidSortLevelCommand::ReplaceRandomRods(level, capacity, outcome.reason) &&
                    (!order || SetupLiquidSortLevelCommand::ApplyColorsDueToOrder(level, outcome.reason)) &&
                    (!order || SetupLiquidSortLevelCommand::CheckColorCounts(level, capacity, outcome.reason)) &&
                    (!order || !view || SetupLiquidSortLevelCommand::CreateBottleModels(level, *view, configs, bottles, outcome.reason));
    // On a refusal the rods stay empty, although the level may have been partly changed by then.
    if (ok) outcome.rods = Texts(level);
    return outcome;
}

// Counts characters, not units: a veil's prefix letter would be counted too, and a hidden unit in
// upper case would be missed. The boards passed in here have neither.
int Count(const std::vector<std::string>& rods, char letter) {
    int count = 0;
    for (const std::string& rod : rods) count += static_cast<int>(std::count(rod.begin(), rod.end(), letter));
    return count;
}

// Checks the generator by itself first and then the fill that depends on it, so a failure tells
// which of the two moved. Twelve random slots at capacity 4 make three colours of four units: for
// seed 0, "dctt", "dcdc" and "dtct" hold four each of d, c and t.
TEST(LiquidSortSeededFillTest, TheGeneratorAndTheFillFollowFiguresWorkedOutByHand) {
    // ran3 raw draws; the most negative seed draws as the largest, whose third draw differs from seed 0's.
    struct Draws {
        std::int32_t seed;
        std::array<std::int32_t, 4> raw;
        std::vector<std::string> fill;  // three random rods of four, default pool
    };
    // Seeds 1 and -1 share their figures because the sign is dropped. The smallest integer has no
    // positive counterpart, which is why it has a row of its own: its third draw is 6 above that
    // of seed 0, too little to change the fill.
    const Draws cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031}, {"dctt", "dcdc", "dtct"}},
        {1, {534011718, 237820880, 1002897798, 1657007234}, {"oony", "nyoy", "onny"}},
        {-1, {534011718, 237820880, 1002897798, 1657007234}, {"oony", "nyoy", "onny"}},
        {std::numeric_limits<std::int32_t>::min(), {1559595546, 1755192844, 1649316172, 1198642031}, {"dctt", "dcdc", "dtct"}},
    };
    for (const Draws& c : cases) {
        SeededRandom random(c.seed);
        // The four draws must be taken in this order from one generator, since each draw changes
        // its state.
        for (const std::int32_t expected : c.raw) EXPECT_EQ(random.Next(), expected) << "seed " << c.seed;
        LiquidSortLevelData level = SetupLevel({"????", "????", "????", "...."}, c.seed);
        std::string reason;
        ASSERT_TRUE(SetupLiquidSortLevelCommand::ReplaceRandomRods(level, 4, reason)) << reason;
        std::vector<std::string> rods = Texts(level);
        // The empty bottle goes before comparing, as the expected fill lists just the three random
        // ones.
        rods.pop_back();
        EXPECT_EQ(rods, c.fill) << "seed " << c.seed;
    }
}

// Boots on request and fetches the containers anew on each call, so a test sees the container that
// exists at that moment; Container gives null when no level is set up.
class LiquidSortSetupTest : public parlor::test::BootSceneTest {
protected:
    void Boot() {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
    }
    std::shared_ptr<GameMetaModelContainer> Meta() { return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }
    std::shared_ptr<LiquidSortModelContainer> Container() {
        return Find<IModelContainerService>().GetContainer<LiquidSortModelContainer>();
    }
};

// Runs a table of levels through the set-up steps, each row expecting either a board or the exact
// wording of a refusal, and then checks fills whose colours depend on the seed by counting units.
TEST_F(LiquidSortSetupTest, TheSetUpFillsOrdersAndRefusesLevelsThatCannotBePlayed) {
    Boot();
    auto& configs = Find<ConfigService>();
    const LiquidSortViewConfig& view = *configs.GetConfigSingleton<LiquidSortViewConfig>();
    // A copy, so that taking Red out leaves the config the game shares untouched.
    LiquidSortViewConfig noRed = view;
    std::erase_if(noRed._items[0].configs, [](const BottleItemSubConfig& sub) { return sub.color == C::Red; });

    // Sixteen full bottles, one per colour. With four units each, the number of colours is the one
    // thing to refuse.
    std::vector<std::string> sixteen;
    for (const char letter : std::string("bngokurwyldcmtex")) sixteen.push_back(std::string(4, letter));
    // Both veils are random and may use one colour between them. Bottle 0 is all Blue, so its veil
    // is Green or Red. Seed 0 gives Green, which bottle 1 can take as well; seed 1 leaves Red,
    // which bottle 1 consists of, and the set-up has to refuse.
    LiquidSortLevelData coverLimit = SetupLevel({"?:bbbb", "?:rrrr", "gggg", "...."});
    coverLimit.CoverUcc = 1;
    LiquidSortLevelData coverLimitOne = coverLimit;
    coverLimitOne.SetSeed(1);
    // The pool holds just Blue, which the first bottle already uses up, so nothing remains for the
    // four random slots.
    LiquidSortLevelData emptyPool = SetupLevel({"bbbb", "????", "...."});
    emptyPool.RandomColors = std::vector<RodItemColor>{C::Blue};

    // An empty reason means the level has to pass and its rods are compared; a null view means the
    // game's own view config.
    struct Case {
        std::string name;
        LiquidSortLevelData level;
        bool order;
        std::string reason;
        std::vector<std::string> rods = {};
        const LiquidSortViewConfig* view = nullptr;
    };
    // Ordering renames colours as they are met, Yellow first and Red second, which is why refusals
    // after it speak of Yellow for a level written in Blue. Six randoms at capacity 4 fill one
    // colour and leave 6 - 4 = 2 too many. In "bb?." two Blue units and one random slot reach 3,
    // not 4. The two capacities are refused before any fill or ordering.
    const std::vector<Case> cases = {
        {"the fill tops up a colour", SetupLevel({"bbb?", "rrrr", "...."}, 5), false, "", {"bbbb", "rrrr", "...."}},
        {"the veil takes a colour not on its rod (limit 0)", SetupLevel({"?:bbbb", "rrrr", "gggg", "...."}), false, "",
         {"g:bbbb", "rrrr", "gggg", "...."}},
        {"a limit of 1 gives both veils one colour", coverLimit, false, "", {"g:bbbb", "g:rrrr", "gggg", "...."}},
        {"a limit of 1 with no colour left", coverLimitOne, false,
         "Cannot resolve Random cover for rod 1: no valid colors available from assigned cover colors (all assigned colors are "
         "present on the rod). Cover UCC limit: 1"},
        {"a veil on a rod of every colour", SetupLevel({"?:bbrr", "bbrr", "...."}), false,
         "Cannot resolve Random cover for rod 0: no valid colors available (all level colors are present on the rod)."},
        {"six randoms without fixed colours", SetupLevel({"????", "??..", "...."}), false, "Level Randoms can not be filled up. (2 too many.)"},
        {"an empty pool", emptyPool, false, "Not enough colors in random pool to fill up randoms."},
        {"the first colour met is Yellow, hidden or not", SetupLevel({"Gggb", "bbbg", "...."}), true, "", {"Yyyr", "rrry", "...."}},
        {"more than 15 colours", SetupLevel(sixteen), true, "The level uses more than 15 colors"},
        {"a veil colour no unit uses", SetupLevel({"c:bbbb", "...."}), true, "Color Cyan not found in used colors"},
        {"a fill longer than its random slots", SetupLevel({"bb?.", "...."}), true,
         "Color Yellow has 3 units; every color needs 4, the bottles' capacity"},
        {"a colour used five times", SetupLevel({"bbbb", "b...", "????"}), true,
         "Color Yellow has 5 units; every color needs 4, the bottles' capacity"},
        {"bottles of two capacities", SetupLevel({"bbbb", "..."}), true, "Bottle 1 has 3 slots and bottle 0 has 4; a level's bottles share one capacity"},
        {"a colour without its colour config", SetupLevel({"bbbb", "rrrr", "...."}), true, "No color config for Red of kind 0", {}, &noRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Prepare(c.level, c.order, c.view ? c.view : &view, &configs);
        EXPECT_EQ(outcome.reason, c.reason);
        // Prepare leaves the rods empty on a refusal, so there is a board to compare in the
        // passing cases alone.
        if (c.reason.empty()) {
            EXPECT_EQ(outcome.rods, c.rods);
        }
    }

    // Two fixed, six random: two more of that colour and four of one drawn from the rest of the pool.
    for (const int seed : {0, 1, 2, 3}) {
        // Ordering is off so that the fixed Blue units can still be counted as 'b'.
        const Outcome outcome = Prepare(SetupLevel({"bb??", "????", "...."}, seed), false);
        ASSERT_EQ(outcome.reason, "");
        EXPECT_EQ(Count(outcome.rods, 'b'), 4);
        EXPECT_EQ(Count(outcome.rods, '?'), 0);
        // Blue takes four of the eight slots, so the first letter that isn't 'b' names the second
        // colour, whichever the seed drew.
        const std::string all = outcome.rods[0] + outcome.rods[1];
        const char other = *std::find_if(all.begin(), all.end(), [](char c) { return c != 'b'; });
        EXPECT_EQ(Count(outcome.rods, other), 4) << "seed " << seed;
    }
    // Bottles of three fill colours to three.
    const Outcome three = Prepare(SetupLevel({"bb?", "???", "..."}, 4), true);
    // Four randoms split into one more of the first colour, 2 + 1 = 3, and three of a new one;
    // ordering turns the two into Yellow and Red. The single steps accept bottles of three, while
    // the full command refuses them.
    ASSERT_EQ(three.reason, "");
    EXPECT_EQ(Count(three.rods, 'y'), 3);
    EXPECT_EQ(Count(three.rods, 'r'), 3);
}

// Goes through the command itself: a good level first, then the same level several times over,
// then one that must be refused without leaving a container.
TEST_F(LiquidSortSetupTest, TheSetUpCommandBuildsTheContainerWithItsRowsOrRefusesWithNoContainer) {
    Boot();
    auto& commands = Find<CommandService>();
    // Blue, Green and Red have four units each. The veiled bottle holds Red and Blue, so Green is
    // its one possible veil, whatever the seed.
    auto level = std::make_shared<LiquidSortLevelData>(SetupLevel({"F:....", "bbgg", "?:rrbb", "rrgg", "...."}, 9));
    SetupLiquidSortLevelCommandExtensions::ExecuteSetupLiquidSortLevelCommand(commands, level);
    auto container = Container();
    ASSERT_NE(container, nullptr);
    // The container keeps the very level object it was given, yet the resolved veil is found in
    // the bottle models and not in that level.
    EXPECT_EQ(container->LevelData, level);
    EXPECT_EQ(Texts(*level)[2], "?:rrbb") << "the given level stays as authored";
    ASSERT_EQ(container->Bottles.size(), 5u);
    EXPECT_TRUE(container->Bottles[0]->IsFrozen);
    ASSERT_TRUE(container->Bottles[2]->IsCovered());
    // Compared with the first Green unit of bottle 1 instead of a named colour, because ordering
    // may have renamed Green.
    EXPECT_TRUE(container->Bottles[2]->CoverModel->UnlockItemConfig.SameColor(container->Bottles[1]->Items[2].Config))
        << "the one colour not on the veiled bottle";
    EXPECT_EQ(container->Moves.size(), 0u);
    ASSERT_TRUE(container->PlatformSizes.has_value());
    const std::vector<int> rows = *container->PlatformSizes;

    // The same level always gets the same rows.
    for (int start = 0; start < 5; ++start) {
        // Each pass makes a new level with a new id and sets it up over the previous one. Equal
        // rows therefore show that the choice rests on the bottles and the seed, not on the id.
        SetupLiquidSortLevelCommandExtensions::ExecuteSetupLiquidSortLevelCommand(
            commands, std::make_shared<LiquidSortLevelData>(SetupLevel({"F:....", "bbgg", "?:rrbb", "rrgg", "...."}, 9)));
        EXPECT_EQ(*Container()->PlatformSizes, rows);
    }

    // Without this the container of the last good level would still be there, and the null check
    // at the end could not tell whether the refused level had made one.
    Find<IModelContainerService>().DestroyContainer<LiquidSortModelContainer>();
    auto broken = std::make_shared<LiquidSortLevelData>(SetupLevel({"????", "??..", "...."}));
    try {
        SetupLiquidSortLevelCommandExtensions::ExecuteSetupLiquidSortLevelCommand(commands, broken);
        ADD_FAILURE() << "an unplayable level was set up";
    } catch (const CommandCantExecuteException& error) {
        EXPECT_EQ(error.ReasonMessage(), "Level Randoms can not be filled up. (2 too many.)");
    }
    EXPECT_EQ(Container(), nullptr);
}

// Two colours allow just two mappings, keep or swap, so a rule that avoids the last one used must
// alternate and the outcome doesn't hang on a random draw.
TEST_F(LiquidSortSetupTest, ATwoColourVariantAlternatesAndIsRecorded) {
    Boot();
    auto meta = Meta();
    auto* progression = meta->LevelProgressionModel.GetMinigameProgression(MiniGameType::LiquidSort);
    progression->CurrentLevelIndex = 4;
    progression->AttemptCount = 2;  // the shipped variant applies on retries from level 3
    auto level = std::make_shared<LiquidSortLevelData>(SetupLevel({"bbrr", "rrbb", "...."}));
    // Recorded as if this level had last been shown swapped: {1, 0} sends colour 0 to 1 and colour
    // 1 to 0. The id has to match the level for the record to concern it.
    meta->SeedColorVariantModel.LastVariantLevelId = SerializableGuid(level->LevelGuid());
    meta->SeedColorVariantModel.LastVariantMapping = {1, 0};
    auto& variant = LQSApplyColorVariantCommandExtensions::GetLQSApplyColorVariantCommand(Find<CommandService>(), level);
    std::shared_ptr<const LQSApplyColorVariantCommand::Status> status;
    ASSERT_TRUE(variant.CanExecute(status, true)) << status->ReasonMessage;
    // The numbers in a mapping are positions in this list, so 0 is Blue and 1 is Red.
    EXPECT_EQ(status->DistinctColors, (std::vector<RodItemColor>{C::Blue, C::Red}));
    variant.Execute();
    // Execute rewrites both the level and this record, and the next run reads the record to pick a
    // different mapping.
    EXPECT_EQ(meta->SeedColorVariantModel.LastVariantMapping, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(Texts(*level)[0], "bbrr") << "the identity after a swap";
    EXPECT_EQ(meta->SeedColorVariantModel.LastVariantMapPairs, "Blue>Blue,Red>Red");
    EXPECT_EQ(meta->SeedColorVariantModel.LastVariantAttemptNumber, 2);
    ASSERT_TRUE(variant.CanExecute(status, true));
    variant.Execute();
    EXPECT_EQ(Texts(*level)[0], "rrbb") << "then the swap again";

    progression->AttemptCount = 1;
    EXPECT_FALSE(variant.CanExecute(status, true));
    EXPECT_EQ(status->ReasonMessage, "Seed color variant is not active for this level/attempt");
    // The attempt count is still 1, so both grounds for refusal hold now. The changed message
    // shows that the layout count is tested before the attempt.
    level->SetServedLayoutCount(2);
    EXPECT_FALSE(variant.CanExecute(status, true));
    EXPECT_EQ(status->ReasonMessage, "Seed rotation already serves a different sub-level per attempt");
}

// Works through the layout config from the parsing of ids to the final choice of rows, on a config
// with its built-in values until the test sets its own.
TEST(LiquidSortLayoutTest, LayoutIdsDistributionsExtraRowsAndCameraSizes) {
    struct IdCase {
        std::string id;
        std::vector<int> rows;
        std::string rebuilt;
    };
    // One bad part voids the whole id: a zero, an empty part or a non-number gives no rows and an
    // empty id. A blank after the separator is accepted and is gone from the rebuilt id.
    for (const IdCase& c : {IdCase{"4;3", {4, 3}, "4;3"}, IdCase{"4;0;3", {}, ""}, IdCase{"4;;3", {}, ""}, IdCase{"4;x", {}, ""},
                            IdCase{"", {}, ""}, IdCase{"4; 3", {4, 3}, "4;3"}, IdCase{"7", {7}, "7"}}) {
        const PlatformLayoutConfig layout = PlatformLayoutConfig::FromLayoutId(c.id);
        EXPECT_EQ(layout.Platforms(), c.rows) << c.id;
        EXPECT_EQ(layout.Id(), c.rebuilt) << c.id;
    }
    struct Distribution {
        int count;
        std::vector<int> rows;
    };
    // Rows hold six until more than eight rows would be needed. 13 bottles take three rows, 5 + 4
    // + 4, with the remainder going to the upper ones. 49 would take nine rows, so they are spread
    // over eight instead: 7 and seven times 6.
    for (const Distribution& c : {Distribution{7, {4, 3}}, Distribution{12, {6, 6}}, Distribution{13, {5, 4, 4}},
                                  Distribution{49, {7, 6, 6, 6, 6, 6, 6, 6}}, Distribution{0, {0}}})
        EXPECT_EQ(LiquidSortLayoutConfig::ComputeDefaultDistribution(c.count, 6, 8), c.rows) << c.count;
    struct Extra {
        std::vector<int> rows;
        int row;
    };
    // The shorter row takes the extra bottle, and of two rows of four the lower does. For two rows
    // of seven the answer is 2, one past the last index, which means a new row.
    for (const Extra& c : {Extra{{4, 4}, 1}, Extra{{7, 7}, 2}, Extra{{3, 5}, 0}})
        EXPECT_EQ(LiquidSortLayoutConfig::TryGetPlatformInÍdexForExtraRod("", c.rows), c.row);
    EXPECT_EQ(PlatformLayoutConfig::FromLayoutId("7;7").AddBottleToPlaform(2).Platforms(), (std::vector<int>{7, 7, 1}));

    LiquidSortLayoutConfig config;
    EXPECT_FLOAT_EQ(config.GetCameraSizeForLayout(3), 16.8012f);
    EXPECT_NEAR(config.GetCameraSizeForLayout(4), 21.86f, 1e-4);
    EXPECT_NEAR(config.GetCameraSizeForLayout(5), 26.48f, 1e-4);
    float size = 0;
    EXPECT_TRUE(config.AdjustCameraSize(7, size));
    EXPECT_FLOAT_EQ(size, 17.8012f);
    EXPECT_FALSE(config.AdjustCameraSize(6, size));
    // Rows run from the top down and lie mirrored about 0, so the first and last of three differ
    // in sign alone.
    EXPECT_FLOAT_EQ(config.ComputeAlgorithmicPlatformPosition(0, 3).y, 8.4f);
    EXPECT_FLOAT_EQ(config.GetPlatformPosition(2, 3).y, -8.4f);
    // Past the authored entries the last step is carried on: 9 and 13 differ by 4, so four rows
    // give 13 + 2 * 4 = 21.
    config._bubblePositions = {{0, 9, 0}, {0, 13, 0}};
    EXPECT_FLOAT_EQ(config.GetBubblePos(4).y, 21);

    // The level's id when it holds its bottles, else an authored layout by id or by seed, else the
    // default; a seed always picks the same one.
    config._layouts = {{8, {PlatformLayoutConfig::FromLayoutId("3;5"), PlatformLayoutConfig::FromLayoutId("5;3"),
                            PlatformLayoutConfig::FromLayoutId("2;6")}}};
    // "4;3" holds exactly seven bottles and is used although no layout is authored for seven. For
    // nine it doesn't fit, and the default 5 + 4 takes over.
    EXPECT_EQ(config.GetLayout(7, "4;3", 0).Platforms(), (std::vector<int>{4, 3}));
    EXPECT_EQ(config.GetLayout(8, "5;3", 0).Platforms(), (std::vector<int>{5, 3}));
    EXPECT_EQ(config.GetLayout(9, "4;3", 0).Platforms(), (std::vector<int>{5, 4})) << "no authored layout for 9";
    // Collects the distinct results. "4;3" holds seven, not eight, so the seed decides, and thirty
    // seeds have to reach all three authored layouts.
    std::vector<std::vector<int>> picked;
    for (int seed = 0; seed < 30; ++seed) {
        const auto rows = config.GetLayout(8, "4;3", seed).Platforms();
        EXPECT_EQ(config.GetLayout(8, "4;3", seed).Platforms(), rows) << "seed " << seed;
        if (std::find(picked.begin(), picked.end(), rows) == picked.end()) picked.push_back(rows);
    }
    EXPECT_EQ(picked.size(), 3u) << "seeds spread over the authored layouts";
}

// Starts from a small asset that loads and spoils one entry per case, so each failure can be put
// down to that entry.
TEST(LiquidSortLayoutTest, AnAssetWithoutSpacingsLayoutsOrRowPositionsFailsItsLoad) {
    const nlohmann::json good = {{"BottleSpaces", {1.0}}, {"PlatformPositions", {{{"Positions", {{{"x", 0}, {"y", 0}, {"z", 0}}}}}}},
                                 {"Layouts", {{{"RodsCount", 4}, {"Layouts", {{{"Id", "4"}, {"Platforms", {4}}}}}}}}};
    LiquidSortLayoutConfig config;
    // Proves the base asset loads; otherwise the throws below could come from something the cases
    // share.
    EXPECT_NO_THROW(config.ReadJson(good));
    struct Case {
        std::string name, path;
        nlohmann::json value;
    };
    for (const Case& c : {Case{"no spacings", "BottleSpaces", nlohmann::json::array()},
                          Case{"a layout list without layouts", "Layouts",
                               {{{"RodsCount", 4}, {"Layouts", nlohmann::json::array()}}}},
                          Case{"two rows with one position", "PlatformPositions",
                               {{{"Positions", {{{"x", 0}, {"y", 0}, {"z", 0}}}}}, {{"Positions", {{{"x", 0}, {"y", 0}, {"z", 0}}}}}}}}) {
        nlohmann::json asset = good;
        asset[c.path] = c.value;
        // A new config for each case, so no values from an earlier load are present when the
        // spoiled asset is read.
        LiquidSortLayoutConfig broken;
        EXPECT_THROW(broken.ReadJson(asset), FieldJsonError) << c.name;
    }
}

}  // namespace
// A board the player could never leave but by giving up, or whose bottles the views and the
// extra bottle cannot draw, is refused before any life is taken, as one won at once is.
TEST_F(LiquidSortSetupTest, TheSetUpRefusesBoardsWithNoWayOutAndBottlesOfAnotherSize) {
    Boot();
    auto& commands = Find<CommandService>();
    // The change runs after the text has been parsed and brings in values the notation has no
    // letter for, such as a slot type outside the enum.
    struct Case {
        const char* name;
        std::vector<std::string> rods;
        std::function<void(LiquidSortLevelData&)> change;
        const char* reason;
    };
    // Calling an empty std::function throws, so cases without a change pass this one that does
    // nothing.
    const auto none = [](LiquidSortLevelData&) {};
    // In "bbrr" and "rrbb" the tops are Red and Blue and no slot is free, so no pour is possible.
    // With both filled bottles frozen there is a free bottle but nothing to pour into it. A board
    // of empty bottles has nothing left to sort and counts as solved.
    const Case cases[] = {
        {"no bottles", {}, none, "The level has no bottles."},
        {"bottles of three", {"bbb", "rrr", "..."}, none, "Bottle 0 holds 3 units; a bottle holds 4."},
        {"bottles of five", {"bbbbb", "rrrrr", "....."}, none, "Bottle 0 holds 5 units; a bottle holds 4."},
        {"only empty bottles", {"....", "...."}, none, "The board starts solved."},
        {"full bottles, different tops", {"bbrr", "rrbb"}, none, "The board starts lost: no move can win it."},
        {"only frozen bottles to pour from", {"F:bbrr", "F:rrbb", "...."}, none, "The board starts lost: no move can win it."},
        // Refused before, but without a word to the player: the start now says so.
        {"a lone mixed bottle", {"bbrr", "...."}, none, "Color Yellow has 2 units; every color needs 4, the bottles' capacity"},
        {"a slot of type 99", {"bbbb", "rrrr", "...."},
         [](LiquidSortLevelData& level) { level.Rods[0].Items[0].ElementType = static_cast<RodElementType>(99); },
         "Unknown bottle slot type: 99 (bottle 0)"},
        {"a veil of colour 12", {"b:rrrr", "bbbb", "...."},
         [](LiquidSortLevelData& level) { level.Rods[0].SetCoverData({columnsort::RodItem::Donut, static_cast<RodItemColor>(12)}); },
         "Color Maroon not found in used colors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = std::make_shared<LiquidSortLevelData>(SetupLevel(c.rods));
        c.change(*level);
        auto& setup = SetupLiquidSortLevelCommandExtensions::GetSetupLiquidSortLevelCommand(commands, level);
        std::shared_ptr<const SetupLiquidSortLevelCommand::Status> status;
        // CanExecute alone has to find the fault and word it; the command is not executed here,
        // and no container may appear from asking.
        EXPECT_FALSE(setup.CanExecute(status, true));
        EXPECT_EQ(status->ReasonMessage, c.reason);
        EXPECT_EQ(Container(), nullptr);
    }
}

}  // namespace parlor::liquidsort
