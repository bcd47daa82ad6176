/*
 * Checks the bottle model and the pouring rules directly, without commands or a booted game.
 * Tables cover the edge cases of the top run, of row neighbours and of level data made from an
 * asset. A property test then walks random boards by legal pours, applies the follow-ups itself
 * after each one, and asserts that units stay packed, colour totals are kept and no board is both
 * solved and lost.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelScriptable.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortBoardText.h"

namespace parlor::liquidsort {
namespace {

using test::Bottle;
using test::Bottles;
using test::Letter;
using test::Text;

TEST(LiquidSortBottleModelTest, TopRunSingleColourNeighboursAndLevelDataFollowTheirEdgeCases) {
    // Without a run the out value must read count 0, index 0 and no item, shown here as '?'.
    // Single colour is judged apart from the run: b:aa.. has no run under its veil and still
    // passes, while an empty bottle does not.
    struct TopCase {
        std::string bottle;
        bool hasRun;
        int count, index;
        char color;
        bool singleColor;
    };
    const TopCase tops[] = {
        {"aA..", false, 0, 0, '?', false},  // a hidden topmost unit: no run, though not empty or veiled
        {"Aa..", true, 1, 1, 'a', false},   // the run stops at a hidden unit of its own colour
        {"aaaa", true, 4, 3, 'a', true},    // full of one colour
        {"b:aa..", false, 0, 0, '?', true},  // veiled: no run whatever it holds
        {"....", false, 0, 0, '?', false},
        {"aba.", true, 1, 2, 'a', false},
        {"bbaa", true, 2, 3, 'a', false},
        {"aa..", true, 2, 1, 'a', true},
    };
    for (const TopCase& c : tops) {
        SCOPED_TRACE(c.bottle);
        const auto bottle = Bottle(c.bottle);
        BottleTopRun run;
        EXPECT_EQ(bottle->TryGetTopItem(run), c.hasRun);
        EXPECT_EQ(run.Count, c.count);
        EXPECT_EQ(run.Index, c.index);
        EXPECT_EQ(run.Item ? Letter(run.Item->Config) : '?', c.color);
        EXPECT_EQ(bottle->IsSingleColorLeft(), c.singleColor);
    }

    struct NeighbourCase {
        std::optional<std::vector<int>> rows;
        int index, left, right;
    };
    // Rows of 3 and 2 hold bottles 0-2 and 3-4, so 2 and 3 are not neighbours and 5 lies outside
    // both rows. -1 stands for no neighbour.
    const NeighbourCase neighbours[] = {
        {std::nullopt, 1, -1, -1},  // before the board has set the rows
        {std::vector<int>{3, 2}, 0, -1, 1}, {std::vector<int>{3, 2}, 1, 0, 2}, {std::vector<int>{3, 2}, 2, 1, -1},
        {std::vector<int>{3, 2}, 3, -1, 4}, {std::vector<int>{3, 2}, 4, 3, -1}, {std::vector<int>{3, 2}, 5, -1, -1},
        {std::vector<int>{1}, 0, -1, -1},
    };
    for (const NeighbourCase& c : neighbours) {
        LiquidSortModelContainer container;
        container.PlatformSizes = c.rows;
        // Started at 0, so an expected -1 shows that the method wrote it.
        int left = 0, right = 0;
        container.GetAdjacentBottleIndices(c.index, left, right);
        EXPECT_EQ(std::make_pair(left, right), std::make_pair(c.left, c.right)) << "bottle " << c.index;
    }

    const std::vector<columnsort::RodData> rods{columnsort::RodData(columnsort::RodType::Frozen, {}, std::vector<columnsort::RodElement>(4))};
    const LiquidSortLevelScriptable asset("level", "file", rods, "4;3");
    auto first = asset.ToLevelData();
    auto second = asset.ToLevelData();
    EXPECT_NE(first->LevelGuid(), second->LevelGuid());
    EXPECT_EQ(first->Minigame(), MiniGameType::LiquidSort);
    EXPECT_EQ(first->LayoutId, "4;3");
    EXPECT_EQ(first->Rods, second->Rods);
    // Both records came from one asset; emptying the first shows that it shares no rods with the
    // second or with the asset.
    first->Rods.clear();
    EXPECT_EQ(second->Rods, rods) << "a record's rods are its own";
    EXPECT_EQ(asset.Rods(), rods);
}

// Random boards of whole colours, with hidden units, a veil and a frozen empty bottle.
std::vector<std::shared_ptr<BottleModel>> RandomBoard(std::mt19937& rng, std::vector<int>& rows) {
    const int colors = std::uniform_int_distribution<int>(2, 5)(rng);
    const int capacity = std::uniform_int_distribution<int>(3, 5)(rng);
    std::string units;
    // Each colour gets exactly one bottle's worth of units: 3 colours at capacity 4 give
    // aaaabbbbcccc before the shuffle.
    for (int c = 0; c < colors; ++c) units += std::string(static_cast<std::size_t>(capacity), static_cast<char>('a' + c));
    std::shuffle(units.begin(), units.end(), rng);
    std::vector<std::string> texts;
    for (int b = 0; b < colors; ++b) {
        std::string bottle = units.substr(static_cast<std::size_t>(b * capacity), static_cast<std::size_t>(capacity));
        for (char& unit : bottle)
            if (std::bernoulli_distribution(0.25)(rng)) unit = static_cast<char>(std::toupper(unit));
        texts.push_back(bottle);
    }
    // Done before the bottles are shuffled, while index 0 is still sure to be a filled one. The
    // veil takes the last colour in use, so it waits on a colour that is on the board.
    if (std::bernoulli_distribution(0.5)(rng)) texts[0] = std::string(1, static_cast<char>('a' + colors - 1)) + ":" + texts[0];
    texts.push_back(std::string(static_cast<std::size_t>(capacity), '.'));
    texts.push_back((std::bernoulli_distribution(0.5)(rng) ? "F:" : "") + std::string(static_cast<std::size_t>(capacity), '.'));
    if (std::bernoulli_distribution(0.5)(rng)) texts.push_back(std::string(static_cast<std::size_t>(capacity), '.'));
    std::shuffle(texts.begin(), texts.end(), rng);
    const int count = static_cast<int>(texts.size());
    // Two rows that add up to the bottle count: 7 bottles give 4 and 3.
    rows = {(count + 1) / 2, count / 2};
    return Bottles(texts);
}

bool FilledLowest(const BottleModel& bottle) {
    // Set at the first free slot; a unit met after that lies above a gap. So ab.. passes, a.b.
    // fails, and a wholly empty bottle passes.
    bool metEmpty = false;
    for (const BottleItemModel& item : bottle.Items) {
        if (item.IsEmpty()) metEmpty = true;
        else if (metEmpty) return false;
    }
    return true;
}

std::map<char, int> ColorCounts(const std::vector<std::shared_ptr<BottleModel>>& bottles) {
    // Hidden units count under their colour, so a reveal must leave the totals as they were.
    std::map<char, int> counts;
    for (const auto& bottle : bottles)
        for (const BottleItemModel& item : bottle->Items)
            if (!item.IsEmpty()) ++counts[Letter(item.Config)];
    return counts;
}

TEST(LiquidSortRulesPropertyTest, RandomLegalPoursKeepTheBoardSound) {
    // A fixed seed repeats the same engine output on each run, so a failing board can be reached
    // again with the same standard library.
    std::mt19937 rng(20261228);
    int pours = 0, won = 0, lost = 0;
    for (int board = 0; board < 300; ++board) {
        std::vector<int> rows;
        auto bottles = RandomBoard(rng, rows);
        const std::optional<std::vector<int>> platformSizes = rows;
        const auto colors = ColorCounts(bottles);
        // Legal pours can shift a run back and forth without end, so the walk is capped.
        for (int step = 0; step < 80; ++step) {
            std::vector<std::pair<int, int>> allowed;
            PourPlan plan;
            for (int s = 0; s < static_cast<int>(bottles.size()); ++s)
                for (int t = 0; t < static_cast<int>(bottles.size()); ++t)
                    if (LiquidSortRules::CanPour(*bottles[static_cast<std::size_t>(s)], *bottles[static_cast<std::size_t>(t)], plan))
                        allowed.emplace_back(s, t);
            const bool lostNow = LiquidSortRules::IsLost(bottles);
            ASSERT_FALSE(lostNow && LiquidSortRules::IsSolved(bottles)) << "board " << board;
            if (LiquidSortRules::IsSolved(bottles)) ++won;
            if (lostNow) ++lost;
            // Must come before the draw: with no pour allowed, size() - 1 would wrap around. It
            // also ends the walk in the step that counted a win or loss, so a board is counted
            // once at most.
            if (allowed.empty() || lostNow || LiquidSortRules::IsSolved(bottles)) break;

            const auto [s, t] = allowed[std::uniform_int_distribution<std::size_t>(0, allowed.size() - 1)(rng)];
            BottleModel& source = *bottles[static_cast<std::size_t>(s)];
            BottleModel& target = *bottles[static_cast<std::size_t>(t)];
            // plan still holds the answer for the last pair tried in the search, so the chosen
            // pair is asked again before Pour uses it.
            ASSERT_TRUE(LiquidSortRules::CanPour(source, target, plan));
            LiquidSortRules::Pour(source, target, plan);
            ++pours;
            int top = 0, count = 0;
            // The follow-ups are applied in the order reveal, veils, thaw. A pour of 0 units from
            // a hidden top has this reveal as its whole effect.
            if (LiquidSortRules::TryGetHiddenTop(source, top, count)) LiquidSortRules::Reveal(source, top, count);
            const char* reason = nullptr;
            for (const int veiled : LiquidSortRules::VeilsLiftedBy(bottles, t, reason))
                bottles[static_cast<std::size_t>(veiled)]->CoverModel.reset();
            if (plan.CompletesTarget)
                for (const int frozen : LiquidSortRules::FrozenNeighboursOf(bottles, platformSizes, t, reason))
                    bottles[static_cast<std::size_t>(frozen)]->IsFrozen = false;

            for (const auto& bottle : bottles) ASSERT_TRUE(FilledLowest(*bottle)) << Text(*bottle) << " on board " << board;
            ASSERT_EQ(ColorCounts(bottles), colors) << "board " << board;
            if (target.IsCompleted) {
                ASSERT_TRUE(target.IsSingleColorLeft()) << Text(target);
            }
        }
    }
    // Guards against an empty proof: if the walks ended at once, the assertions above would pass
    // with hardly a pour tried.
    EXPECT_GT(pours, 1000);
    EXPECT_GT(won, 0) << "some random walks win";
    EXPECT_GT(lost, 0) << "and some lose";
}

}  // namespace
}  // namespace parlor::liquidsort
