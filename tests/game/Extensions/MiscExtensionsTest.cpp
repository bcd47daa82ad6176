/*
 * Checks small helpers for lists, text and the clipboard. Random picks take their source as an
 * argument, either a callable that gets the element count or a standard generator, which lets the
 * tests fix the outcome.
 */
#include "Extensions/MiscExtensions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/platform/Clipboard.h"

namespace parlor::miscextensionstest {

TEST(MiscExtensionsTest, PopAndPickOnAnEmptyListGiveDefaultsWithoutDrawing) {
    std::vector<std::string> empty;
    int draws = 0;
    // The comma expression counts the call and then returns index 0; the count staying at 0 shows
    // that the source is not asked when there is nothing to pick.
    EXPECT_EQ(MiscExtensions::PickOne(empty, [&](int) { return ++draws, 0; }), "");
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(MiscExtensions::PopFirst(empty), "");
    EXPECT_EQ(MiscExtensions::PopLast(empty), "");
    EXPECT_TRUE(MiscExtensions::IsEmpty(empty));
}

TEST(MiscExtensionsTest, ListOperationsWorkAtBothEnds) {
    std::vector<int> list{2, 3};
    MiscExtensions::AddToFront(list, 1);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MiscExtensions::PopFirst(list), 1);
    EXPECT_EQ(MiscExtensions::PopLast(list), 3);
    EXPECT_EQ(list, std::vector<int>{2});
    EXPECT_EQ(MiscExtensions::PopLast(list), 2);
    EXPECT_TRUE(list.empty());
}

TEST(MiscExtensionsTest, PickOneDrawsOneIndexBelowTheCount) {
    const std::vector<char> list{'a', 'b', 'c'};
    std::vector<int> bounds;
    // The callable records the bound it was given, 3, and returns 2, which selects the last of the
    // three elements.
    EXPECT_EQ(MiscExtensions::PickOne(list, [&](int n) { return bounds.push_back(n), 2; }), 'c');
    EXPECT_EQ(bounds, std::vector<int>{3});

    // Two generators are needed: a single one would advance between the two picks being compared.
    std::mt19937 first(42), second(42);  // a seeded generator repeats its picks
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MiscExtensions::PickOne(list, first), MiscExtensions::PickOne(list, second));
}

TEST(MiscExtensionsTest, IsNullOrEmptyText) {
    const std::string empty, word = "x";
    // The casts choose between the overloads for C text and for a string pointer, as a bare
    // nullptr would fit both.
    EXPECT_TRUE(MiscExtensions::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(MiscExtensions::IsNullOrEmpty(""));
    EXPECT_TRUE(MiscExtensions::IsNullOrEmpty(&empty));
    EXPECT_TRUE(MiscExtensions::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_FALSE(MiscExtensions::IsNullOrEmpty(word));
}

TEST(MiscExtensionsTest, CopyToClipboardPutsTheText) {
    MiscExtensions::CopyToClipboard("player-1234");
    EXPECT_EQ(engine::Clipboard::GetText(), "player-1234");
}

}  // namespace parlor::miscextensionstest
