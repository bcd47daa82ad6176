/*
 * Copies the format in one left-to-right pass, so a "{0}" inside the inserted value is kept as
 * plain text and never filled in turn.
 */
#include "Utilities/TextPlaceholder.h"

namespace parlor {

std::string TextPlaceholder::Fill(std::string_view format, const std::string& value) {
    static constexpr std::string_view Placeholder = "{0}";
    std::string text;
    std::size_t start = 0;
    for (std::size_t at = format.find(Placeholder); at != std::string_view::npos; at = format.find(Placeholder, start)) {
        text.append(format.substr(start, at - start)).append(value);
        start = at + Placeholder.size();
    }
    text.append(format.substr(start));
    return text;
}

}  // namespace parlor
