/*
 * Turns a colour value into its display text through a table indexed by the enumerator's number.
 */
#include "Game/Minigames/CaptureCat/Levels/CtcColor.h"

#include <array>

namespace parlor::capturecat {

std::string_view CtcColorName(CtcColor color) {
    // Entries must follow the enumerators' values: Blue is 3, so it sits at index 3.
    static constexpr std::array<std::string_view, CtcColorCount> Names{"White",  "Red",  "Yellow", "Blue", "Orange",
                                                                       "Purple", "Pink", "Brown",  "Sky",  "Green"};
    const auto index = static_cast<std::int32_t>(color);
    return index >= 0 && index < CtcColorCount ? Names[static_cast<std::size_t>(index)] : std::string_view{};
}

}  // namespace parlor::capturecat
