#include "Utilities/SeededRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>

namespace parlor {
namespace {

// Golden draws worked out from the generator's definition (seeding, four mixing passes, lagged
// subtraction), independently of this code. Seeds above MSeed and the most negative seed make
// the 32-bit arithmetic wrap while seeding, which the numbers must follow too.
TEST(SeededRandomTest, RawDrawsMatchTheDefinition) {
    struct Case {
        std::int32_t seed;
        std::array<std::int32_t, 5> draws;
    };
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
        {SeededRandom::MSeed, {1639093931, 386245568, 1693263304, 12808401, 104424774}},
        {std::numeric_limits<std::int32_t>::max(), {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
    };
    for (const auto& c : cases) {
        SeededRandom random(c.seed);
        for (std::size_t i = 0; i < c.draws.size(); ++i) EXPECT_EQ(random.Next(), c.draws[i]) << "seed " << c.seed << " draw " << i;
    }
}

TEST(SeededRandomTest, ANegativeSeedDrawsAsItsAbsoluteValueAndTheMostNegativeAsTheLargest) {
    const std::pair<std::int32_t, std::int32_t> same[] = {
        {-1, 1}, {-42, 42}, {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}};
    for (const auto& [negative, positive] : same) {
        SeededRandom a(negative), b(positive);
        for (int i = 0; i < 200; ++i) ASSERT_EQ(a.Next(), b.Next()) << negative << " draw " << i;
    }
}

TEST(SeededRandomTest, BoundedDrawsScaleTheRawDraw) {
    struct Case {
        std::int32_t seed;
        std::int32_t bound;
        std::array<std::int32_t, 10> draws;
    };
    const Case cases[] = {
        {0, 10, {7, 8, 7, 5, 2, 5, 9, 4, 9, 2}},
        {42, 10, {6, 1, 1, 5, 1, 2, 7, 5, 1, 7}},
        {0, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SeededRandom random(c.seed);
        for (std::size_t i = 0; i < c.draws.size(); ++i)
            EXPECT_EQ(random.Next(c.bound), c.draws[i]) << "seed " << c.seed << " bound " << c.bound << " draw " << i;
    }

    SeededRandom random(0);
    EXPECT_DOUBLE_EQ(random.NextDouble(), 1559595546.0 / SeededRandom::MBig);
    EXPECT_THROW(random.Next(-1), std::invalid_argument);
}

// Past draw 55 every draw reads values the generator wrote itself; a cursor that wrapped one
// place off would change them.
TEST(SeededRandomTest, DrawsPastTheFirstCycleOfTheTableMatchTheDefinition) {
    SeededRandom random(0);
    for (int i = 0; i < 55; ++i) random.Next();
    EXPECT_EQ(random.Next(), 1885901857);
    EXPECT_EQ(random.Next(), 1772582790);
    EXPECT_EQ(random.Next(), 1579254086);
    for (int i = 58; i < 999; ++i) random.Next();
    EXPECT_EQ(random.Next(), 1297201354);
}

}  // namespace
}  // namespace parlor
