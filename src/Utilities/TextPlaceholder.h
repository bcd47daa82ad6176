#pragma once

#include <string>
#include <string_view>

namespace parlor {

// Texts with a "{0}" placeholder, as the popups' templates write them ("Level {0}", "x{0}").
struct TextPlaceholder {
    // `format` with every "{0}" replaced by `value`.
    static std::string Fill(std::string_view format, const std::string& value);
    static std::string Fill(std::string_view format, long long value) { return Fill(format, std::to_string(value)); }
};

}  // namespace parlor
