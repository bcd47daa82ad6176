#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform's URL opener, as a stand-in: it takes http, https and mailto links and keeps
// them in the order asked, so a run can tell what the player would have seen open; any other
// scheme is refused. Whether the platform finds a handler is the answer a test sets. Main
// thread only.
class UrlOpener {
public:
    // False when refused: another scheme, or the stand-in was told to fail.
    bool OpenUrl(const std::string& url);
    // Every URL asked for, refused ones included, oldest first.
    const std::vector<std::string>& Requested() const { return _requested; }
    // The ones taken.
    const std::vector<std::string>& Opened() const { return _opened; }

    // Stand-in control: whether the platform opens what it may open.
    void SetOpens(bool opens) { _opens = opens; }

    static bool IsAllowedScheme(std::string_view url);
    // Every byte outside the unreserved set (letters, digits, "-._~") as %XX, upper-case hex;
    // UTF-8 text is escaped byte by byte.
    static std::string EscapeDataString(std::string_view text);

private:
    std::vector<std::string> _requested;
    std::vector<std::string> _opened;
    bool _opens = true;
};

}  // namespace engine
