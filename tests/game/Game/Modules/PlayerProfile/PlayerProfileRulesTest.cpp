/*
 * Pins the rules for player names with tables of inputs and exact results. Validation trims a
 * typed name, then measures it, then looks at its characters. The generator hashes a player id
 * into a seed and builds a default name from two word pools and a number, so the id alone is
 * enough to rebuild it. The sync rules turn a name and its custom flag into a stamp and compare it
 * with the last one sent.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Game/Modules/PlayerProfile/DefaultNameGenerator.h"
#include "Game/Modules/PlayerProfile/PlayerNameRules.h"
#include "Game/Modules/PlayerProfile/PlayerNameSyncRules.h"

namespace parlor {
namespace {

using Validation = PlayerNameValidationResult;

// Length is counted in UTF-16 units and tested before the characters: 14 letters plus an emoji
// come to 14 + 2 = 16 units and give TooLong, while "hi" plus the same emoji is 4 units and gives
// InvalidCharacters.
TEST(PlayerNameRulesTest, NamesAreTrimmedThenCheckedForLengthAndLettersOrDigits) {
    struct Case {
        std::string raw;
        Validation result;
        std::string sanitized;
    };
    const std::vector<Case> cases = {
        {"  ab12 \t", Validation::Valid, "ab12"},
        {"", Validation::Empty, ""},
        {"   ", Validation::Empty, ""},
        {"\xE3\x80\x80", Validation::Empty, ""},  // an ideographic space is a blank too
        {std::string(15, 'a'), Validation::Valid, std::string(15, 'a')},
        {std::string(16, 'a'), Validation::TooLong, std::string(16, 'a')},
        {"ab cd", Validation::InvalidCharacters, "ab cd"},
        {"ab_cd", Validation::InvalidCharacters, "ab_cd"},
        {"Jos\xC3\xA9", Validation::Valid, "Jos\xC3\xA9"},                          // é
        {"\xD0\x9C\xD0\xB8\xD1\x80", Validation::Valid, "\xD0\x9C\xD0\xB8\xD1\x80"},  // Cyrillic
        {"\xE5\xA4\xAA\xE9\x83\x8E", Validation::Valid, "\xE5\xA4\xAA\xE9\x83\x8E"},  // CJK
        {"\xD9\xA3\xD9\xA4", Validation::Valid, "\xD9\xA3\xD9\xA4"},                  // Arabic-Indic digits
        {"hi\xF0\x9F\x98\x80", Validation::InvalidCharacters, "hi\xF0\x9F\x98\x80"},  // an emoji
        {"\xF0\x9D\x90\x80", Validation::InvalidCharacters, "\xF0\x9D\x90\x80"},      // a letter outside the basic plane
        {"ab\xFF", Validation::InvalidCharacters, "ab\xFF"},                          // not UTF-8
        // 14 letters and one character outside the basic plane make 16 UTF-16 units
        {std::string(14, 'a') + "\xF0\x9F\x98\x80", Validation::TooLong, std::string(14, 'a') + "\xF0\x9F\x98\x80"},
        {"\xC3\xA9" + std::string(14, 'a'), Validation::Valid, "\xC3\xA9" + std::string(14, 'a')},  // 15 units, 16 bytes
    };
    for (const Case& c : cases) {
        // Starts with a value no case expects, so the check below also proves that the trimmed
        // text is written when the name is refused.
        std::string sanitized = "unchanged";
        EXPECT_EQ(PlayerNameRules::Validate(c.raw, sanitized), c.result) << c.raw;
        EXPECT_EQ(sanitized, c.sanitized) << c.raw;
    }
}

// A unit is XORed in whole and followed by one multiplication by the FNV prime. "é" is therefore a
// single round with 0xE9; hashing its bytes C3 A9 in two rounds would give another seed.
TEST(DefaultNameGeneratorTest, TheSeedIsFnv1aOverTheIdsUtf16Units) {
    struct Case {
        std::string id;
        std::int32_t seed;
    };
    const std::vector<Case> cases = {
        {"", -2128831035},  // the offset basis
        {"a", -468965076},
        {"foobar", -1080231576},
        {"\xC3\xA9", 1812687940},          // one unit, not its two UTF-8 bytes
        {"\xF0\x9F\x98\x80", -885930824},  // a surrogate pair
        {"3f2a6c1e-8b4d-4e7f-9a0b-1c2d3e4f5a6b", -1087323894},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultNameGenerator::GetStableSeed(c.id), c.seed) << c.id;
}

TEST(DefaultNameGeneratorTest, OneIdAlwaysGivesOneNameFromThePools) {
    const std::vector<std::string> adjectives{"Brave", "Clever", "Sunny", "Swift"};
    const std::vector<std::string> animals{"Otter", "Panda", "Fox"};
    struct Case {
        std::string id;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"3f2a6c1e-8b4d-4e7f-9a0b-1c2d3e4f5a6b", "SunnyFox49"},
        {"player-7", "BraveOtter26"},
        {"", "BraveOtter99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultNameGenerator::Generate(c.id, adjectives, animals), c.name) << c.id;
        EXPECT_EQ(DefaultNameGenerator::Generate(c.id, adjectives, animals), c.name) << "again for " << c.id;
    }

    // One empty pool is enough to give an empty name, not a half-built one.
    EXPECT_EQ(DefaultNameGenerator::Generate("x", adjectives, {}), "");
    EXPECT_EQ(DefaultNameGenerator::Generate("x", {}, animals), "");
    std::set<int> numbers;
    for (int i = 0; i < 300; ++i) {
        // One-word pools fix the first 8 characters, so only the number varies with the id. A
        // total size of 10 then means two digits, which allows at most 90 distinct numbers.
        const std::string name = DefaultNameGenerator::Generate("id" + std::to_string(i), {"Calm"}, {"Lynx"});
        ASSERT_EQ(name.rfind("CalmLynx", 0), 0u) << name;
        const int number = std::stoi(name.substr(8));
        EXPECT_GE(number, DefaultNameGenerator::MinNumber);
        EXPECT_LE(number, DefaultNameGenerator::MaxNumber);
        EXPECT_EQ(name.size(), 10u);
        numbers.insert(number);
    }
    EXPECT_GT(numbers.size(), 60u) << "the numbers spread over their range";
}

// The stamp puts the name's kind in front of it, so going from custom to default sends again even
// when the text is the same. An empty name has an empty stamp and is not sent, even if the last
// stamp was "default:Old".
TEST(PlayerNameSyncRulesTest, ANameIsSentWhenItsStampDiffersFromTheLastOneSent) {
    EXPECT_EQ(PlayerNameSyncRules::BuildSyncStamp("Kim", true), "custom:Kim");
    EXPECT_EQ(PlayerNameSyncRules::BuildSyncStamp("SunnyFox49", false), "default:SunnyFox49");
    EXPECT_EQ(PlayerNameSyncRules::BuildSyncStamp("", true), "");
    struct Case {
        std::string name;
        bool custom;
        std::optional<std::string> last;
        bool sync;
    };
    const std::vector<Case> cases = {
        {"Kim", true, std::nullopt, true},
        {"Kim", true, "custom:Kim", false},
        {"Kim", false, "custom:Kim", true},  // the type changed
        {"Kim", true, "custom:kim", true},   // ordinal
        {"", false, std::nullopt, false},    // no name yet
        {"", false, "default:Old", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerNameSyncRules::ShouldSync(c.name, c.custom, c.last), c.sync) << c.name << " " << c.last.value_or("-");
}

}  // namespace
}  // namespace parlor
