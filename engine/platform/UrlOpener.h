#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform's URL opener: it takes http, https and mailto links and keeps them in the order
// asked, so a run can tell what the player would have seen open; any other scheme is refused.
// With a window open the system's link opener answers (SDL_OpenURL); headless a stand-in does,
// whose answer a test sets. Main thread only.
class UrlOpener {
public:
    // False when refused: another scheme, or the stand-in was told to fail.
    bool OpenUrl(const std::string& url);
    // Every URL asked for, refused ones included, oldest first.
    const std::vector<std::string>& Requested() const { return _requested; }
    // The ones taken.
    const std::vector<std::string>& Opened() const { return _opened; }

    // Stand-in control: whether the platform opens what it may open. False also refuses what
    // the system opener would take.
    void SetOpens(bool opens) { _opens = opens; }

    // The system's opener, for every UrlOpener (set by the window while it is open); true when
    // something took the link. Empty restores the stand-in.
    using SystemOpener = std::function<bool(const std::string& url)>;
    static void SetSystemOpener(SystemOpener opener);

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
