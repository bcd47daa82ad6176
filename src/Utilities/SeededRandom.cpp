/*
 * Expands a seed into a table of 55 lagged values, then makes each draw by subtracting one entry
 * from another and storing the result back. All the public draws go through Sample, so every
 * successful call uses up exactly one step, and the order of calls decides which caller gets which
 * number.
 */
#include "Utilities/SeededRandom.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace parlor {

namespace {

// Two's-complement wrap-around, defined for every pair of inputs.
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // The absolute value of the lowest 32-bit integer does not fit the type, so that seed is
    // replaced by MBig.
    const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? MBig : std::abs(seed);
    std::int32_t mj = Sub(MSeed, subtraction);
    _table[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1 to 54 fills each of the slots 1 to 54 once: 21, 42,
        // 8 and so on.
        const int ii = (21 * i) % 55;
        _table[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = Add(mk, MBig);
        mj = _table[ii];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i < 56; ++i) {
            _table[i] = Sub(_table[i], _table[1 + (i + 30) % 55]);
            if (_table[i] < 0) _table[i] = Add(_table[i], MBig);
        }
    }
}

std::int32_t SeededRandom::Sample() {
    // Both indices run 1 to 55 and wrap past the unused entry 0, which keeps them 21 apart.
    if (++_first >= 56) _first = 1;
    if (++_second >= 56) _second = 1;
    std::int32_t r = Sub(_table[_first], _table[_second]);
    // A raw draw equal to MBig would make NextDouble return 1.
    if (r == MBig) --r;
    if (r < 0) r = Add(r, MBig);
    _table[_first] = r;
    return r;
}

std::int32_t SeededRandom::Next() { return Sample(); }

std::int32_t SeededRandom::Next(std::int32_t maxExclusive) {
    if (maxExclusive < 0) throw std::invalid_argument("maxExclusive must not be negative, got " + std::to_string(maxExclusive));
    return static_cast<std::int32_t>(NextDouble() * maxExclusive);
}

std::int32_t SeededRandom::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (minInclusive > maxExclusive)
        throw std::invalid_argument("minInclusive " + std::to_string(minInclusive) + " is above maxExclusive " +
                                    std::to_string(maxExclusive));
    // Computed in 64 bits because the span between two 32-bit bounds can reach 4294967295.
    const std::int64_t range = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    // The offset is truncated before the minimum is added: for -3 to 3, a fraction of 0.25 gives
    // 1.5, then 1, then -2.
    return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(NextDouble() * static_cast<double>(range)));
}

double SeededRandom::NextDouble() { return Sample() * (1.0 / MBig); }

}  // namespace parlor
