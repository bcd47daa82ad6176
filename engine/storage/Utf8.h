#pragma once

#include <string_view>

namespace engine {

// Strict UTF-8 check (no overlong forms, no surrogates, nothing above U+10FFFF): the JSON writer
// refuses anything else, so stores check text when it is set instead of failing at every save.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
