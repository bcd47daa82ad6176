/*
 * Cuts UTF-8 into characters in one forward pass, validating each sequence. The returned views
 * point into the caller's text, which must outlive them.
 */
#include "engine/text/Utf8Split.h"

#include <algorithm>

namespace engine {

std::vector<Utf8Char> SplitUtf8(std::string_view s) {
    std::vector<Utf8Char> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // A sequence cut off by the end of the text fails here, before its missing bytes are read.
        bool ok = extra >= 0 && i + static_cast<size_t>(std::max(extra, 0)) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the two-byte minimum 0x80, so it becomes two U+FFFD.
        if (ok && (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        size_t length = ok ? static_cast<size_t>(extra) + 1 : 1;
        out.push_back({s.substr(i, length), ok ? cp : 0xFFFD});
        i += length;
    }
    return out;
}

}  // namespace engine
