/*
 * Loads level files from the test corpus by name and runs the level validator over them. The
 * playable one must give no reasons, and for a refused file the first reason must equal the text
 * recorded beside its name. The check against the shipped item kinds runs only when the first
 * check finds nothing, so a level refused by both is compared by the first check's reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelValidator.h"
#include "support/RefusedLevelFiles.h"
#include "support/ShippedAssets.h"

namespace parlor::triplematch {
namespace {

TRMLevelData Read(const char* name) {
    TRMLevelData level;
    level.ReadJson(nlohmann::json::parse(::parlor::test::ReadText(::parlor::test::LevelCorpus / "triple_match_levels" / (std::string(name) + ".json"))));
    return level;
}

// The shipped item table's kinds.
bool Shipped(TRMGameItemType kind) { return static_cast<int>(kind) < 18; }

// The fuzz corpus's levels: each refused with its reason, at once however large its pile.
TEST(TRMLevelValidatorTest, RefusesEveryLevelThatCouldNeverBeWonOrShown) {
    EXPECT_TRUE(TRMLevelValidator::Validate(Read("playable")).empty());
    for (const ::parlor::test::RefusedLevelFile& refused : ::parlor::test::TripleMatchRefusedFiles) {
        SCOPED_TRACE(refused.name);
        const TRMLevelData level = Read(refused.name);
        std::vector<std::string> reasons = TRMLevelValidator::Validate(level);
        if (reasons.empty())
            reasons = TRMLevelValidator::ValidateShown(level, Shipped, Shipped);
        // Stops the test here on an empty list, as front() below needs at least one reason.
        ASSERT_FALSE(reasons.empty());
        EXPECT_EQ(reasons.front(), refused.reason);
    }
}

}  // namespace
}  // namespace parlor::triplematch
