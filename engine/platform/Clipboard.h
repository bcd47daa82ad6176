#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard. With a window open it is the desktop's clipboard; headless, a text kept
// in this process, so tools and tests see what was copied. Main thread only.
class Clipboard {
public:
    Clipboard() = delete;

    static void SetText(std::string_view text);
    static std::string GetText();
};

}  // namespace engine
