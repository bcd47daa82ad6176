/*
 * Drives UrlOpener through allowed and refused links and compares its two logs, Requested() and
 * Opened(), with what was asked and what succeeded. A second test installs a callback for the
 * whole class and watches which links get as far as it. The last one checks percent-escaping of
 * text that goes into a link.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace {

using engine::UrlOpener;

TEST(UrlOpenerTest, WebAndMailLinksOpenAnythingElseIsRefusedAndEveryAskIsKept) {
    struct Case {
        const char* url;
        bool opens;
    };
    UrlOpener opener;
    std::vector<std::string> asked;
    std::vector<std::string> opened;
    // The scheme is matched whatever its case, so HTTP passes, while the bare word "mailto" has no
    // colon and is refused.
    for (Case c : {Case{"https://puzzle-parlor.example/terms", true}, Case{"HTTP://example.org", true},
                   Case{"mailto:support@example.org?subject=Hi", true}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"", false}, Case{"mailto", false}}) {
        EXPECT_EQ(opener.OpenUrl(c.url), c.opens) << c.url;
        asked.push_back(c.url);
        if (c.opens) opened.push_back(c.url);
    }
    EXPECT_EQ(opener.Requested(), asked);
    EXPECT_EQ(opener.Opened(), opened);

    opener.SetOpens(false);  // no handler on this device
    EXPECT_FALSE(opener.OpenUrl("https://example.org"));
    EXPECT_EQ(opener.Opened(), opened);
    // The refused link is still logged as requested, hence one more than the seven asked above.
    EXPECT_EQ(opener.Requested().size(), asked.size() + 1);
}

// With a window the system's opener answers; the scheme check and the stand-in's refusal come first.
TEST(UrlOpenerTest, TheSystemOpenerTakesTheAllowedLinksWhileSet) {
    std::vector<std::string> system;
    bool systemOpens = true;
    // The callback is static state and captures this test's locals by reference, so it has to be
    // cleared before the test returns.
    UrlOpener::SetSystemOpener([&](const std::string& url) {
        system.push_back(url);
        return systemOpens;
    });
    UrlOpener opener;
    EXPECT_TRUE(opener.OpenUrl("https://example.org/terms"));
    EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd")) << "never reaches the system";
    systemOpens = false;
    EXPECT_FALSE(opener.OpenUrl("mailto:support@example.org")) << "nothing on the system took it";
    opener.SetOpens(false);
    EXPECT_FALSE(opener.OpenUrl("https://example.org/privacy"));
    // Two of the four links arrive here: the file link fails the scheme check and the last one is
    // stopped by SetOpens(false).
    EXPECT_EQ(system, (std::vector<std::string>{"https://example.org/terms", "mailto:support@example.org"}));
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://example.org/terms"}));

    UrlOpener::SetSystemOpener({});
    UrlOpener standIn;
    EXPECT_TRUE(standIn.OpenUrl("https://example.org/terms"));
    EXPECT_EQ(system.size(), 2u) << "the stand-in answers again";
}

TEST(UrlOpenerTest, DataIsEscapedByteByByteKeepingOnlyTheUnreservedSet) {
    EXPECT_EQ(UrlOpener::EscapeDataString("Support | Puzzle Parlor"), "Support%20%7C%20Puzzle%20Parlor");
    EXPECT_EQ(UrlOpener::EscapeDataString("a-b._~Z9"), "a-b._~Z9");
    EXPECT_EQ(UrlOpener::EscapeDataString("line\nnext&x=1?#/"), "line%0Anext%26x%3D1%3F%23%2F");
    // The accented letter is two bytes in UTF-8, and each becomes its own escape.
    EXPECT_EQ(UrlOpener::EscapeDataString("caf\xC3\xA9"), "caf%C3%A9");
    EXPECT_EQ(UrlOpener::EscapeDataString(""), "");
}

}  // namespace
