/*
 * Runs one table of raw player ids through Normalize: surrounding white space goes, nothing left
 * gives nullopt, and a GUID in any of the listed notations comes out in one canonical form.
 */
#include "Services/Satori/SatoriPlayerIdNormalizer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace parlor::normalizertest {

TEST(SatoriPlayerIdNormalizerTest, BlanksGiveNoneWordsStayAndGuidsBecomeLowerCaseHyphenated) {
    struct Case {
        const char* raw;
        std::optional<std::string> expected;
    };
    const std::string canonical = "3f2a6c1e-8b4d-4e7f-9a0b-1c2d3e4f5a6b";
    // The GUID cases cover upper case, no hyphens, braces and parentheses. The last one is a digit
    // short, 11 instead of 12 in its final group, so it counts as an ordinary word and comes back
    // unchanged.
    for (const Case& c : {Case{"", std::nullopt},
                          Case{" \t\n ", std::nullopt},
                          Case{"player", "player"},
                          Case{"  player  ", "player"},
                          Case{"3F2A6C1E-8B4D-4E7F-9A0B-1C2D3E4F5A6B", canonical},
                          Case{"  3F2A6C1E8B4D4E7F9A0B1C2D3E4F5A6B \t", canonical},
                          Case{"{3f2a6c1e-8b4d-4e7f-9a0b-1c2d3e4f5a6b}", canonical},
                          Case{"(3F2A6C1E-8b4d-4E7F-9A0B-1C2D3E4F5A6B)", canonical},
                          Case{"3f2a6c1e-8b4d-4e7f-9a0b-1c2d3e4f5a6", "3f2a6c1e-8b4d-4e7f-9a0b-1c2d3e4f5a6"}})
        EXPECT_EQ(SatoriPlayerIdNormalizer::Normalize(c.raw), c.expected) << '"' << c.raw << '"';
}

}  // namespace parlor::normalizertest
