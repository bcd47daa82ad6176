/*
 * Tests the recolouring of a level's board when it is played again. The rules decide whether a
 * variant applies, the permutation generator picks a colour mapping that differs from the previous
 * one, and the map pairs turn the mapping into text. The game tests run these together through the
 * column sort applier, which changes the board and records the mapping, text, level and attempt in
 * the saved model. That record serves as the previous mapping for the next retry and as the source
 * for the provider's lookup.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/ColumnSort/ColumnSortColorVariantApplier.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Modules/SeedColorVariant/MiniGameSeedColorVariant.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantDataProvider.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantMapPairs.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantPermutation.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantRules.h"
#include "support/MetaGameFixture.h"
#include "support/RodNotation.h"

namespace parlor {
namespace {

using P = SeedColorVariantPermutation;
using Permutation = P::Permutation;

// All conditions must hold: the global switch, an entry that exists and is enabled, a level at or
// past its start level, and attempt 2 or later if it is for retries only. For retryFrom5, level 5
// attempt 2 passes, level 5 attempt 1 is no retry, and level 4 attempt 9 is too early.
TEST(SeedColorVariantRulesTest, AVariantNeedsBothGatesTheStartLevelAndForRetryOnlyARetry) {
    MiniGameSeedColorVariant retryFrom5{{}, MiniGameType::ColumnSort, true, true, 5};
    MiniGameSeedColorVariant always{{}, MiniGameType::ColumnSort, true, false, 1};
    MiniGameSeedColorVariant off{{}, MiniGameType::ColumnSort, false, false, 1};
    struct Case {
        bool global;
        const MiniGameSeedColorVariant* entry;
        int level;
        int attempt;
        bool active;
    };
    const std::vector<Case> cases{
        {false, &always, 3, 1, false}, {true, nullptr, 3, 1, false}, {true, &off, 3, 2, false},
        {true, &always, 1, 1, true},   {true, &retryFrom5, 5, 1, false}, {true, &retryFrom5, 5, 2, true},
        {true, &retryFrom5, 4, 9, false}, {true, &retryFrom5, 1, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeedColorVariantRules::IsActive(c.global, c.entry, c.level, c.attempt), c.active)
            << c.global << " " << (c.entry ? c.entry->VariantStartLevel : 0) << " level " << c.level << " attempt " << c.attempt;
    // One served layout leaves nothing to rotate; rotation begins with the second.
    EXPECT_FALSE(SeedColorVariantRules::IsSeedRotationActive(1));
    EXPECT_TRUE(SeedColorVariantRules::IsSeedRotationActive(2));
}

// Two colours have only two orders, so the identity has to be allowed here: after {1, 0} the only
// different mapping is {0, 1}. Without a previous mapping the result is the swap, and below two
// colours there is nothing to exchange.
TEST(SeedColorVariantPermutationTest, TwoColoursAlternateAndFewerGiveNone) {
    P::Rng rng(1);
    EXPECT_EQ(P::Generate(0, nullptr, rng), std::nullopt);
    EXPECT_EQ(P::Generate(1, nullptr, rng), std::nullopt);
    std::optional<Permutation> last;
    std::vector<Permutation> seen;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The pointer is null on the first pass and afterwards refers to the mapping from the pass
        // before, which is replaced only once Generate has returned.
        last = P::Generate(2, last ? &*last : nullptr, rng);
        ASSERT_TRUE(last);
        seen.push_back(*last);
    }
    EXPECT_EQ(seen, (std::vector<Permutation>{{1, 0}, {0, 1}, {1, 0}}));
    const Permutation otherLength{1, 0, 2};
    EXPECT_EQ(P::Generate(2, &otherLength, rng), (Permutation{1, 0})) << "a previous one of another length is ignored";
}

// With three colours there are 6 orders; leaving out the identity and a different previous mapping
// still leaves 4, so both exclusions can be kept at once. Each result becomes the next round's
// previous mapping.
TEST(SeedColorVariantPermutationTest, ThreeOrMoreColoursNeverGiveTheIdentityOrThePreviousOne) {
    for (int count : {3, 4, 7}) {
        P::Rng rng(static_cast<unsigned>(count));
        Permutation previous = P::CreateIdentity(count);
        // The first previous mapping is a swap, not the identity, so both exclusions are at work
        // from the first round.
        std::swap(previous[0], previous[1]);
        for (int i = 0; i < 300; ++i) {
            const auto next = P::Generate(count, &previous, rng);
            ASSERT_TRUE(next);
            ASSERT_EQ(next->size(), static_cast<std::size_t>(count));
            EXPECT_FALSE(P::IsIdentity(*next));
            EXPECT_FALSE(P::Matches(&*next, &previous)) << i;
            // Sorting a copy must give 0, 1, 2 and so on, which proves that each colour is used
            // exactly once and no two colours merge.
            Permutation sorted = *next;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, P::CreateIdentity(count)) << "a permutation of the colours";
            previous = *next;
        }
    }
    const Permutation empty;
    // Two empty mappings are equal, but a null pointer means there is no mapping and does not
    // match even an empty one.
    EXPECT_TRUE(P::Matches(&empty, &empty));
    EXPECT_FALSE(P::Matches(&empty, nullptr));
    const Permutation shorter{0, 1};
    const Permutation longer{0, 1, 2};
    EXPECT_FALSE(P::Matches(&shorter, &longer));
}

TEST(SeedColorVariantMapPairsTest, PairsNameEachSourceAndItsTarget) {
    enum class Colour { A, B, C };
    auto name = [](Colour c) { return std::string_view(c == Colour::A ? "A" : c == Colour::B ? "B" : "C"); };
    const std::vector<Colour> colours{Colour::A, Colour::B, Colour::C};
    // The position is the source colour and the value is the index of its target: position 0 holds
    // 2, so A becomes C.
    const Permutation mapping{2, 0, 1};
    EXPECT_EQ(SeedColorVariantMapPairs::Build(std::span<const Colour>(colours), std::span<const std::int32_t>(mapping), name),
              "A>C,B>A,C>B");
    const std::map<Colour, Colour> map{{Colour::C, Colour::A}, {Colour::A, Colour::B}};
    EXPECT_EQ(SeedColorVariantMapPairs::Build(map, name), "A>B,C>A") << "keys in ascending order";
}

constexpr const char* VariantConfigId = "5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c";

// Column sort varies from level 3, on retries only.
class SeedColorVariantGameTest : public test::MetaGameTest {
protected:
    void StartWith(bool globalEnabled) {
        extraConfigs.push_back({"SeedColorVariantConfig", VariantConfigId, "SeedColorVariantConfig",
                                {{"VariantEnabled", globalEnabled},
                                 {"MiniGameSeedColorVariants",
                                  {{{"MiniGameType", 1}, {"VariantEnabled", true}, {"ApplyOnlyOnRetry", true}, {"VariantStartLevel", 3}}}}},
                                true});
        Start();
    }
    SeedColorVariantDataProvider& Provider() { return Service<SeedColorVariantDataProvider>(); }
    // The level number is always 3, the configured start level, so within a test only the attempt
    // and the served layouts decide. Returns the text of the colour pairs, or nothing when no
    // variant applies.
    std::optional<std::string> Apply(columnsort::ColumnSortLevelModel& board, int attempt, std::optional<int> layouts = std::nullopt) {
        return columnsort::ColumnSortColorVariantApplier::ApplyVariant(board, {MiniGameType::ColumnSort, levelId, 3, attempt, layouts},
                                                                       Provider(), Meta()->SeedColorVariantModel);
    }
    Guid levelId = Guid::NewGuid();
};

TEST_F(SeedColorVariantGameTest, ARetryRecoloursTheBoardDifferentlyFromTheLastVariant) {
    StartWith(true);
    // The board needs three colours. With two, the second retry would get the identity mapping and
    // the board would equal the original, against the checks below.
    const auto board = columnsort::ColumnSortLevelModel(test::RodNotation::Rods({"rrby", "bbyr", "yyrb", "...."}));
    auto first = board;
    EXPECT_EQ(Apply(first, 1), std::nullopt) << "a first attempt keeps its colours";
    EXPECT_EQ(first, board);

    Permutation previous;
    for (int attempt = 2; attempt <= 6; ++attempt) {
        // Each retry recolours a new copy of the original board, so the mappings do not build on
        // one another.
        auto retry = board;
        const auto text = Apply(retry, attempt);
        ASSERT_TRUE(text) << attempt;
        const auto& stored = Meta()->SeedColorVariantModel;
        EXPECT_NE(retry, board);
        EXPECT_NE(stored.LastVariantMapping, previous) << "never the last variant of the same level";
        EXPECT_EQ(stored.LastVariantAttemptNumber, attempt);
        EXPECT_EQ(stored.LastVariantLevelId.Value(), levelId);
        EXPECT_EQ(*text, stored.LastVariantMapPairs);
        // The lookup answers only for the level and attempt that were recorded last; a change in
        // either gives nothing.
        EXPECT_EQ(Provider().TryGetAppliedColorVariant(levelId, attempt), text);
        EXPECT_EQ(Provider().TryGetAppliedColorVariant(levelId, attempt + 1), std::nullopt) << "another attempt";
        EXPECT_EQ(Provider().TryGetAppliedColorVariant(Guid::NewGuid(), attempt), std::nullopt) << "another level";
        previous = stored.LastVariantMapping;
    }
    const std::string text = Meta()->SeedColorVariantModel.LastVariantMapPairs;
    EXPECT_EQ(std::count(text.begin(), text.end(), '>'), 3);
    EXPECT_EQ(text.rfind("Blue>", 0), 0u) << "pairs follow the colours' ascending order: " << text;
}

TEST_F(SeedColorVariantGameTest, NoVariantWhenLayoutsRotateOrTheGlobalGateIsOff) {
    // Level 3 on attempt 2 meets the entry's own conditions, so the global switch is the only
    // thing that can refuse here.
    StartWith(false);
    auto board = columnsort::ColumnSortLevelModel(test::RodNotation::Rods({"rrbb", "bbrr", "...."}));
    EXPECT_EQ(Apply(board, 2), std::nullopt);
    EXPECT_FALSE(Provider().IsVariantActive(MiniGameType::ColumnSort, 3, 2));
}

TEST_F(SeedColorVariantGameTest, TwoServedLayoutsNeverVaryTheColours) {
    StartWith(true);
    auto board = columnsort::ColumnSortLevelModel(test::RodNotation::Rods({"rrbb", "bbrr", "...."}));
    // Two layouts mean the retry already gets another board, so the colours stay and nothing is
    // recorded. The next call therefore has no previous mapping, and its two colours are simply
    // swapped.
    EXPECT_EQ(Apply(board, 2, 2), std::nullopt);
    EXPECT_TRUE(Meta()->SeedColorVariantModel.LastVariantMapPairs.empty());
    EXPECT_EQ(Apply(board, 2, 1), "Blue>Red,Red>Blue") << "one served layout does";
    EXPECT_FALSE(Provider().IsVariantActive(MiniGameType::LiquidSort, 3, 2)) << "no entry for liquid sort";
}

}  // namespace
}  // namespace parlor
