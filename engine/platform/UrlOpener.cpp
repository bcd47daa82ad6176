/*
 * Filters links by scheme, records them, and passes allowed ones to an opener shared by the whole
 * process.
 */
#include "engine/platform/UrlOpener.h"

#include <cctype>

namespace engine {

namespace {

UrlOpener::SystemOpener& System() {
    static UrlOpener::SystemOpener opener;
    return opener;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool UrlOpener::IsAllowedScheme(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "mailto:");
}

void UrlOpener::SetSystemOpener(SystemOpener opener) { System() = std::move(opener); }

bool UrlOpener::OpenUrl(const std::string& url) {
    // Recorded before any check, so refused links are listed too. The scheme is tested before the
    // system opener is called, and with no opener set an allowed link counts as opened.
    _requested.push_back(url);
    if (!_opens || !IsAllowedScheme(url)) return false;
    if (const SystemOpener& system = System(); system && !system(url)) return false;
    _opened.push_back(url);
    return true;
}

std::string UrlOpener::EscapeDataString(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // The unsigned value keeps bytes above 0x7F valid for isalnum and as Hex indexes. A space
        // (0x20) becomes "%20", and "é" in UTF-8 becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            escaped.push_back(Hex[byte >> 4]);
            escaped.push_back(Hex[byte & 0x0F]);
        }
    }
    return escaped;
}

}  // namespace engine
