/*
 * Pins down how interaction ids compare, hash and print, including ids that accept any sub-id.
 */
#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

#include "Services/Automation/InteractionId.h"

namespace parlor {
namespace {

TEST(InteractionIdTest, EqualityOverSubIds) {
    struct Case {
        InteractionId a, b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {{"Play", "", false}, {"Play", "", false}, true},
        {{"Play", "", false}, {"Shop", "", false}, false},
        {{"Play", "", false}, {"play", "", false}, false},  // ordinal
        {{"Cell", "1", false}, {"Cell", "1", false}, true},
        {{"Cell", "1", false}, {"Cell", "2", false}, false},
        {{"Cell", "", false}, {"Cell", "2", false}, false},  // an empty sub-id matches only an empty one
        {{"Cell", "", true}, {"Cell", "2", false}, true},    // unless either side allows any
        {{"Cell", "2", false}, {"Cell", "7", true}, true},
        {{"Cell", "", true}, {"Row", "2", false}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString() << " / " << c.b.ToString();
        // In the flagged cases one side alone carries the any flag, so the comparison is tried
        // both ways round.
        EXPECT_EQ(c.b == c.a, c.equal) << c.b.ToString() << " / " << c.a.ToString();
        EXPECT_EQ(c.a != c.b, !c.equal);
        if (c.equal) {
            // Cell with any sub-id equals both Cell 2 and Cell 7, which differ from each other, so
            // the hash cannot depend on the sub-id; otherwise a hash set could look in the wrong
            // bucket and miss an equal id.
            EXPECT_EQ(c.a.GetHashCode(), c.b.GetHashCode()) << "equal ids hash alike";
        }
    }
}

TEST(InteractionIdTest, AnAnySubIdFindsItsElementsInAHashSet) {
    std::unordered_set<InteractionId> ids = {{"Cell", "3", false}};
    EXPECT_EQ(ids.count({"Cell", "", true}), 1u);
    EXPECT_EQ(ids.count({"Cell", "4", false}), 0u);
}

TEST(InteractionIdTest, TextForm) { EXPECT_EQ((InteractionId{"Cell", "3", false}.ToString()), "Id: Cell, RuntimeSubId: 3"); }

}  // namespace
}  // namespace parlor
