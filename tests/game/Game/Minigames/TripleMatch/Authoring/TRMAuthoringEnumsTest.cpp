/*
 * Pins the stored number and the name of the authoring enumerations, so that a reordered or
 * renamed member fails here. One shared helper walks a table of number and name pairs, checks both
 * directions of the lookup, then probes just outside the table. The tests supply the tables and
 * the lookup functions; shape and colour get single spot checks instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "Game/Minigames/TripleMatch/Authoring/TRMAssetSource.h"
#include "Game/Minigames/TripleMatch/Authoring/TRMColorMap.h"
#include "Game/Minigames/TripleMatch/Authoring/TRMGameItemStatus.h"
#include "Game/Minigames/TripleMatch/Authoring/TRMShape.h"
#include "Game/Minigames/TripleMatch/Authoring/TRMSize.h"

namespace parlor::triplematch {
namespace {

struct NamedValue {
    std::int32_t Value;
    std::string_view Name;
};

// Each member's stored number and name, the names round-tripping; numbers outside the
// enumeration name nothing, and unknown or differently cased names parse to nothing.
template <typename Enum, typename NameOf, typename FromName>
void ExpectNamesAndValues(const std::vector<NamedValue>& cases, NameOf nameOf, FromName fromName) {
    for (const NamedValue& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(nameOf(static_cast<Enum>(c.Value)), c.Name);
        const auto parsed = fromName(c.Name);
        // An assertion rather than an expectation, since the next line dereferences the result. A
        // failure leaves the helper at once, so the remaining rows go unchecked.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(static_cast<std::int32_t>(*parsed), c.Value);
    }
    EXPECT_EQ(nameOf(static_cast<Enum>(-1)), "");
    // The row count serves as the first unused number, which holds only while a table lists its
    // members from 0 without a gap: five sizes take 0 to 4, so 5 must name nothing.
    EXPECT_EQ(nameOf(static_cast<Enum>(static_cast<std::int32_t>(cases.size()))), "");
    EXPECT_FALSE(fromName("").has_value());
    EXPECT_FALSE(fromName("done").has_value());
}

TEST(TRMAuthoringEnumsTest, ArtStatusMembersKeepTheirStoredNumbers) {
    ExpectNamesAndValues<TRMGameItemStatus>({{0, "Done"}, {1, "Retouch"}, {2, "ToDo"}, {3, "InProgress"}, {4, "Removed"}},
                                            TRMGameItemStatusName, TRMGameItemStatusFromName);
}

TEST(TRMAuthoringEnumsTest, ArtSourceMembersKeepTheirStoredNumbers) {
    ExpectNamesAndValues<TRMAssetSource>({{0, "OutsideLibrary"}, {1, "TileAssets"}}, TRMAssetSourceName, TRMAssetSourceFromName);
}

TEST(TRMAuthoringEnumsTest, ClassificationLookupsStillMatchTheirTables) {
    ExpectNamesAndValues<TRMSize>({{0, "XS"}, {1, "S"}, {2, "M"}, {3, "L"}, {4, "XL"}}, TRMSizeName, TRMSizeFromName);
    EXPECT_EQ(TRMShapeName(TRMShape::Rectangular), "Rectangular");
    EXPECT_EQ(TRMColorMapFromName("Rainbow"), TRMColorMap::Rainbow);
    EXPECT_EQ(TRMColorMapName(static_cast<TRMColorMap>(21)), "");
}

}  // namespace
}  // namespace parlor::triplematch
