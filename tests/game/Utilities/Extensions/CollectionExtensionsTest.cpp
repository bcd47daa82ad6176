/*
 * Checks the array, list and dictionary helpers by running them on small literal inputs and
 * comparing exact results. Tables of cases cover the plain inputs, while single assertions cover
 * null, empty and out-of-range ones. The tests share no state, so they can run in any order.
 * Helpers that change a list in place get a local copy or a fresh local container, and those that
 * return a new array are checked against an unchanged source.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Utilities/Extensions/ArrayExtensions.h"
#include "Utilities/Extensions/DictionaryExtensions.h"
#include "Utilities/Extensions/ListExtensions.h"

namespace parlor::collectionextensionstest {

using Ints = std::vector<int>;

// The helper calls run while the table is being built, so an exception would come from the table
// itself and not from the loop that compares the rows.
TEST(ArrayExtensionsTest, AppendPrependAndRemoveReturnNewArrays) {
    const Ints a{1, 2}, three{3}, fourFive{4, 5}, empty{};
    struct Case {
        const char* name;
        Ints result;
        Ints expected;
    };
    const std::vector<Case> cases = {
        {"append sources, a null skipped", ArrayExtensions::Append(a, {&three, nullptr, &fourFive}), Ints{1, 2, 3, 4, 5}},
        {"append one item", ArrayExtensions::Append(a, 9), Ints{1, 2, 9}},
        {"prepend one item", ArrayExtensions::Prepend(Ints{2, 3}, 1), Ints{1, 2, 3}},
        {"prepend to empty", ArrayExtensions::Prepend(empty, 1), Ints{1}},
        {"prepend sources in argument order", ArrayExtensions::Prepend(Ints{9}, {&a, nullptr, &three}), Ints{1, 2, 3, 9}},
        {"remove the first equal", ArrayExtensions::Remove(Ints{2, 1, 2}, 2), Ints{1, 2}},
        {"remove a missing item", ArrayExtensions::Remove(a, 7), a},
    };
    // The case name is printed on a mismatch, because the two arrays alone do not tell which row
    // failed.
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
    EXPECT_EQ(a, (Ints{1, 2}));  // never changed
}

TEST(ArrayExtensionsTest, IsNullOrEmpty) {
    const Ints empty, one{1};
    // The element type is spelled out because a bare nullptr gives the template nothing to deduce
    // it from.
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty<int>(nullptr));
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ArrayExtensions::IsNullOrEmpty(&one));
}

// The callback receives an exclusive upper bound and returns an index below it. Five elements ask
// for 5, 4, 3 and 2; a bound of 1 would leave no choice, so lists of zero or one element never
// call it.
TEST(ListExtensionsTest, ShuffleAsksForTheBoundsCountDownToTwo) {
    struct Case {
        std::vector<std::string> list;
        std::vector<int> expectedBounds;
    };
    for (const Case& c : {Case{{}, {}}, Case{{"a"}, {}}, Case{{"a", "b"}, {2}}, Case{{"a", "b", "c", "d", "e"}, {5, 4, 3, 2}}}) {
        std::vector<std::string> list = c.list;
        std::vector<int> bounds;
        ListExtensions::Shuffle(list, [&](int n) {
            bounds.push_back(n);
            // n - 1 is the last position still open, so the exchange is of an element with itself.
            return n - 1;  // every element stays
        });
        EXPECT_EQ(bounds, c.expectedBounds);
        EXPECT_EQ(list, c.list);
    }
}

TEST(ListExtensionsTest, ShuffleExchangesFromTheEnd) {
    std::vector<std::string> list{"a", "b", "c"};
    ListExtensions::Shuffle(list, [](int) { return 0; });
    // With index 0 chosen both times, a b c first exchanges positions 2 and 0 to give c b a, then
    // positions 1 and 0 to give b c a.
    EXPECT_EQ(list, (std::vector<std::string>{"b", "c", "a"}));

    // Returning the bound itself is one past the highest permitted index, and it is rejected
    // instead of being clamped.
    EXPECT_THROW(ListExtensions::Shuffle(list, [](int n) { return n; }), std::out_of_range);
}

TEST(ListExtensionsTest, ResizeGrowsAndShrinks) {
    std::vector<std::string> list{"a", "b", "c"};
    // Shrinking drops elements from the end and has no use for the factory; growing back to 3
    // calls on it for the two new places.
    ListExtensions::Resize(list, 1, [] { return std::string("new"); });
    EXPECT_EQ(list, std::vector<std::string>{"a"});
    ListExtensions::Resize(list, 3, [] { return std::string("new"); });
    EXPECT_EQ(list, (std::vector<std::string>{"a", "new", "new"}));

    Ints empty;
    // Without a factory the new elements are value-initialised, which is 0 for int.
    ListExtensions::Resize(empty, 2);
    EXPECT_EQ(empty, (Ints{0, 0}));

    Ints removedFirst{1, 2, 3};
    // The empty third argument means no factory. The remover replaces the default removal from the
    // end and runs until the size fits: 1 2 3 becomes 2 3, then 3.
    ListExtensions::Resize(removedFirst, 1, {}, [](Ints& l) { l.erase(l.begin()); });
    EXPECT_EQ(removedFirst, Ints{3});

    // A remover that leaves the size as it was could never reach the target, so this ends in an
    // exception and not in an endless loop.
    EXPECT_THROW(ListExtensions::Resize(removedFirst, 0, {}, [](Ints&) {}), std::logic_error);
    EXPECT_THROW(ListExtensions::Resize(removedFirst, -1), std::invalid_argument);
}

TEST(ListExtensionsTest, EqualsContentComparesPairwiseWithNulls) {
    using Ptrs = std::vector<std::shared_ptr<int>>;
    const Ints empty1, empty2, x{1};
    const Ptrs withNull{nullptr, std::make_shared<int>(2)};
    // Separate make_shared calls give different addresses, so equality with withNull can only come
    // from comparing the pointed-to values.
    const Ptrs sameValues{nullptr, std::make_shared<int>(2)};
    const Ptrs otherNull{std::make_shared<int>(2), nullptr};

    EXPECT_TRUE(ListExtensions::EqualsContent(empty1, empty2));
    EXPECT_TRUE(ListExtensions::EqualsContent<int>(nullptr, nullptr));
    // The cast gives the null a list pointer type, which a bare nullptr lacks. One null list
    // differs from a real one, while two nulls count as equal.
    EXPECT_FALSE(ListExtensions::EqualsContent(&x, static_cast<const Ints*>(nullptr)));
    // The shorter list is a prefix of the longer one, so the lengths have to be compared as well.
    EXPECT_FALSE(ListExtensions::EqualsContent(x, Ints{1, 1}));
    EXPECT_TRUE(ListExtensions::EqualsContent(withNull, sameValues));
    EXPECT_FALSE(ListExtensions::EqualsContent(withNull, otherNull));
}

TEST(ListExtensionsTest, FindIndexSwapAndIsNullOrEmpty) {
    Ints list{4, 5, 6, 5};
    // The value 5 stands at positions 1 and 3, and the lower one wins.
    EXPECT_EQ(ListExtensions::FindIndex(list, [](const int& v) { return v == 5; }), 1);
    EXPECT_EQ(ListExtensions::FindIndex(list, [](const int& v) { return v == 7; }), -1);
    EXPECT_EQ(ListExtensions::FindIndex<int>(nullptr, [](const int&) { return true; }), -1);

    ListExtensions::Swap(list, 0, 2);
    EXPECT_EQ(list, (Ints{6, 5, 4, 5}));
    // Four elements end at index 3, so 4 is the first index out of range.
    EXPECT_THROW(ListExtensions::Swap(list, 0, 4), std::out_of_range);

    EXPECT_TRUE(ListExtensions::IsNullOrEmpty<int>(nullptr));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&list));
}

TEST(ListExtensionsTest, ToValueStringListsEveryElementOnItsOwnLine) {
    const std::vector<const char*> withNull{"first", nullptr};
    EXPECT_EQ(ListExtensions::ToValueString(withNull), "Count: 2\n[0] first\n[1] null\n");
    // A null list prints as the bare word without a line break, unlike an empty list, which still
    // gets its count line.
    EXPECT_EQ(ListExtensions::ToValueString<int>(nullptr), "null");
    EXPECT_EQ(ListExtensions::ToValueString(Ints{}), "Count: 0\n");
    EXPECT_EQ(ArrayExtensions::ToValueString(Ints{7, 8}, [](const int& v) { return "#" + std::to_string(v); }),
              "Count: 2\n[0] #7\n[1] #8\n");
    // std::vector<bool> hands out proxies and not real bool references, so it needs its own check;
    // the text is True with a capital.
    EXPECT_EQ(ListExtensions::ToValueString(std::vector<bool>{true}), "Count: 1\n[0] True\n");

    // A print that throws half-way leaves nothing behind for the next one.
    EXPECT_THROW(ListExtensions::ToValueString(Ints{1, 2}, [](const int& v) -> std::string {
                     if (v == 2) throw std::runtime_error("no text");
                     return "one";
                 }),
                 std::runtime_error);
    EXPECT_EQ(ListExtensions::ToValueString(Ints{3}), "Count: 1\n[0] 3\n");
}

TEST(DictionaryExtensionsTest, AddOrReplaceAndGetOptional) {
    std::map<std::string, int> dict;
    DictionaryExtensions::AddOrReplace(dict, "a", 1);
    DictionaryExtensions::AddOrReplace(dict, "a", 2);
    EXPECT_EQ(dict.at("a"), 2);
    EXPECT_EQ(DictionaryExtensions::GetOptional(dict, "a", 9), 2);
    EXPECT_EQ(DictionaryExtensions::GetOptional(dict, "b", 9), 9);

    // A null key gives the fallback without looking anything up, even one stored under null.
    std::map<const char*, int> byPointer{{nullptr, 5}};
    EXPECT_EQ(DictionaryExtensions::GetOptional(byPointer, nullptr, 9), 9);
}

TEST(DictionaryExtensionsTest, ValueListsGrowAndShrinkButKeepTheirKeys) {
    std::map<std::string, std::vector<int>> lists;
    DictionaryExtensions::AddToValueList(lists, "k", 1);
    DictionaryExtensions::AddToValueList(lists, "k", 2);
    EXPECT_EQ(lists.at("k"), (Ints{1, 2}));

    EXPECT_TRUE(DictionaryExtensions::RemoveFromValueList(lists, "k", 1));
    EXPECT_TRUE(DictionaryExtensions::RemoveFromValueList(lists, "k", 2));
    EXPECT_TRUE(lists.at("k").empty());
    // The key is still there but its list is empty, so nothing is removed and the result is false,
    // the same as for a missing key.
    EXPECT_FALSE(DictionaryExtensions::RemoveFromValueList(lists, "k", 2));
    EXPECT_FALSE(DictionaryExtensions::RemoveFromValueList(lists, "missing", 1));

    // The same two helpers also have to work with a set as the value container.
    std::map<std::string, std::set<int>> sets;
    DictionaryExtensions::AddToValueList(sets, "s", 3);
    EXPECT_TRUE(DictionaryExtensions::RemoveFromValueList(sets, "s", 3));

    std::map<const char*, std::vector<int>> byPointer;
    // A null key is ignored, so no entry is created for it.
    DictionaryExtensions::AddToValueList(byPointer, nullptr, 1);
    EXPECT_TRUE(byPointer.empty());
}

TEST(DictionaryExtensionsTest, ToStringKeyValueListsEntriesInOrder) {
    std::map<std::string, std::shared_ptr<int>> dict{{"a", std::make_shared<int>(1)}, {"b", nullptr}};
    const std::string text = DictionaryExtensions::ToStringKeyValue(dict);
    const std::string head = "Count: 2 Type: ";
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The type name after the prefix is left unchecked, and the comparison resumes after the
    // first line break.
    ASSERT_EQ(text.rfind(head, 0), 0u);
    const std::string rest = text.substr(text.find('\n') + 1);
    // A shared pointer prints the value it points to, and a null one prints as empty text.
    EXPECT_EQ(rest, "Key: a Value: 1\nKey: b Value: \n");
}

}  // namespace parlor::collectionextensionstest
