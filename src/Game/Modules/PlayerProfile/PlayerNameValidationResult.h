/*
 * Numbers the outcomes of a name check, with Valid as zero and each refusal as a non-zero value.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace parlor {

enum class PlayerNameValidationResult : std::int32_t {
    Valid = 0,
    Empty = 1,
    TooLong = 2,
    InvalidCharacters = 3,
};

// The member's name ("TooLong").
std::string_view PlayerNameValidationResultName(PlayerNameValidationResult value);

}  // namespace parlor
