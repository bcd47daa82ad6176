#pragma once

#include <cstdint>
#include <vector>

namespace parlor {

class SeededRandom;

// The retry policy handed to the live-operations client: its base delay, its most retries and the
// jitter rule the client calls before each retry. The client proposes base × 2^n for retry n and
// waits what JitterAlgo makes of it.
class ExponentialBackoffAndJitter {
public:
    // Fixed: no setting raises it.
    static constexpr std::int32_t MaxJitteredDelayMs = 20000;

    // One earlier retry of the same request: what the client proposed and what was waited.
    struct Retry {
        std::int32_t ExponentialBackoffMs = 0;
        std::int32_t JitteredBackoffMs = 0;
    };

    ExponentialBackoffAndJitter(std::int32_t baseDelayMs, std::int32_t maxRetries) : _baseDelayMs(baseDelayMs), _maxRetries(maxRetries) {}

    std::int32_t BaseDelayMs() const { return _baseDelayMs; }
    std::int32_t MaxRetries() const { return _maxRetries; }
    // base × 2^retryIndex, saturated at the largest 32-bit value.
    std::int32_t ProposedDelayMs(int retryIndex) const;

    // No history: the proposed delay. Else a draw in [proposed, 3 × last waited), capped at
    // MaxJitteredDelayMs. A range the draw cannot take (3 × last below the proposal) is logged as
    // "Exception calculating jitter: " and gives the proposal. Never throws.
    static std::int32_t JitterAlgo(const std::vector<Retry>& history, std::int32_t baseDelay, SeededRandom& random);

private:
    std::int32_t _baseDelayMs;
    std::int32_t _maxRetries;
};

}  // namespace parlor
