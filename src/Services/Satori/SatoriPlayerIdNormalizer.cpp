/*
 * Trims the text, then rewrites it if it parses as a GUID, so different spellings of one GUID give
 * one id.
 */
#include "Services/Satori/SatoriPlayerIdNormalizer.h"

#include <cctype>

#include "Utilities/Guid.h"

namespace parlor {

std::optional<std::string> SatoriPlayerIdNormalizer::Normalize(std::string_view text) {
    // std::isspace is undefined for a negative char, hence the cast.
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    if (auto guid = Guid::TryParse(text)) return guid->ToString('D');
    return std::string(text);
}

}  // namespace parlor
