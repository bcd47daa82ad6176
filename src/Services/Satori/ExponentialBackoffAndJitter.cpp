/*
 * Computes the doubling delay for a retry and the randomised wait made from it, using 64-bit sums
 * so that large values do not wrap.
 */
#include "Services/Satori/ExponentialBackoffAndJitter.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "Utilities/Logging/ELog.h"
#include "Utilities/SeededRandom.h"

namespace parlor {

std::int32_t ExponentialBackoffAndJitter::ProposedDelayMs(int retryIndex) const {
    std::int64_t delay = std::max<std::int32_t>(_baseDelayMs, 0);
    // Stops doubling once the 32-bit limit is reached, so a huge index cannot overflow: base 500
    // at index 3 gives 4000.
    for (int i = 0; i < retryIndex && delay < std::numeric_limits<std::int32_t>::max(); ++i) delay *= 2;
    return static_cast<std::int32_t>(std::min<std::int64_t>(delay, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ExponentialBackoffAndJitter::JitterAlgo(const std::vector<Retry>& history, std::int32_t baseDelay,
                                                     SeededRandom& random) {
    if (history.empty()) return baseDelay;
    try {
        // After a wait of 1000 with 2000 proposed, the draw lies in [2000, 3000). The cap applies
        // to drawn values only; the returns of baseDelay skip it.
        const std::int64_t upper = 3 * static_cast<std::int64_t>(history.back().JitteredBackoffMs);
        if (upper > std::numeric_limits<std::int32_t>::max()) throw std::out_of_range("three times the last delay overflows");
        const std::int32_t drawn = random.Next(baseDelay, static_cast<std::int32_t>(upper));
        return std::min(drawn, MaxJitteredDelayMs);
    } catch (const std::exception& e) {
        ELog::LogError(std::string("Exception calculating jitter: ") + e.what());
        return baseDelay;
    }
}

}  // namespace parlor
