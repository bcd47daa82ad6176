#pragma once

#include <array>
#include <cstdint>

namespace parlor {

// Knuth's subtractive generator over 55 lagged values, in the widely used form whose numbers
// level contents and default player names were tuned on: one seed always gives one sequence.
// The arithmetic is 32-bit and wraps, as that form's does, so large seeds match it too.
class SeededRandom {
public:
    static constexpr std::int32_t MBig = 2147483647;
    static constexpr std::int32_t MSeed = 161803398;

    explicit SeededRandom(std::int32_t seed);

    // The next raw draw, below MBig.
    std::int32_t Next();
    // A draw in [0, maxExclusive): the integer part of the raw draw / MBig times maxExclusive.
    // 0 when maxExclusive is 0; throws std::invalid_argument when it is negative.
    std::int32_t Next(std::int32_t maxExclusive);
    // A draw in [minInclusive, maxExclusive): minInclusive plus the integer part of the raw draw /
    // MBig times the range; minInclusive when the bounds are equal. Throws std::invalid_argument
    // when minInclusive is above maxExclusive.
    std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);
    // A draw in [0, 1): the raw draw / MBig.
    double NextDouble();

private:
    std::int32_t Sample();

    std::array<std::int32_t, 56> _table{};  // entry 0 is not used
    int _first = 0;
    int _second = 21;
};

}  // namespace parlor
