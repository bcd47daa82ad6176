#pragma once

#include <string>
#include <string_view>

#include "Game/Modules/PlayerProfile/PlayerNameValidationResult.h"

namespace parlor {

// What a custom player name may be: 1 to 15 UTF-16 units of letters and decimal digits of any
// script once the blanks around it are trimmed. Names are UTF-8 text.
class PlayerNameRules {
public:
    static constexpr int MinLength = 1;
    static constexpr int MaxLength = 15;

    // `sanitizedName` is the trimmed name in every case. Text that is not valid UTF-8 and
    // characters outside the basic plane are InvalidCharacters.
    static PlayerNameValidationResult Validate(std::string_view rawName, std::string& sanitizedName);
    // The length the rules measure (UTF-16 units), for inputs that stop at MaxLength; a byte that
    // is not UTF-8 counts as one.
    static int CountCharacters(std::string_view text);
};

}  // namespace parlor
