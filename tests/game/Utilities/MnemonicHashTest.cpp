/*
 * Checks fingerprints that turn a SHA-256 digest into four words joined by hyphens. FromString and
 * FromBytes hash their input first, while FromHash starts from hexadecimal text. The first twelve
 * digits are read as four groups of three, and each group indexes the English list followed by the
 * Italian one.
 */
#include "Utilities/MnemonicHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace parlor {
namespace {

TEST(MnemonicHash, WordListsHoldTheStandardWordsInOrder) {
    const auto& english = MnemonicHash::WORDLIST_ENGLISH();
    const auto& italian = MnemonicHash::WORDLIST_ITALIAN();
    // Fatal, because front() and back() on an empty list are undefined.
    ASSERT_EQ(english.size(), 2048u);
    ASSERT_EQ(italian.size(), 2048u);
    EXPECT_EQ(english.front(), "abandon");
    EXPECT_EQ(english.back(), "zoo");
    EXPECT_EQ(italian.front(), "abaco");
    EXPECT_EQ(italian.back(), "zuppa");
    // Duplicates would make two word numbers read alike.
    std::set<std::string> all(english.begin(), english.end());
    all.insert(italian.begin(), italian.end());
    // Three hexadecimal digits have 16 * 16 * 16 = 4096 values, so each group has a word of its
    // own.
    EXPECT_EQ(all.size(), 4096u);
}

TEST(MnemonicHash, KnownFingerprints) {
    struct Case {
        std::string text;
        const char* fingerprint;
    };
    // The digest of "abc" starts ba7816bf8f01. Its first group, ba7, is 2983; less the 2048
    // English words that is index 935 of the Italian list, "loto".
    const Case cases[] = {
        {"abc", "loto-adeguato-migliore-svedese"},
        {"", "scuderia-blush-lunch-bozzolo"},
        // UTF-8 bytes: sha256("caffè") starts 07f432807581.
        {"caff\xc3\xa8", "avocado-main-abrogato-rabbit"},
    };
    for (const Case& c : cases) EXPECT_EQ(MnemonicHash::FromString(c.text), c.fingerprint) << '"' << c.text << '"';
}

TEST(MnemonicHash, FromBytesHashesTheBytes) {
    const std::vector<uint8_t> abc = {'a', 'b', 'c'};
    EXPECT_EQ(MnemonicHash::FromBytes(abc), "loto-adeguato-migliore-svedese");
    EXPECT_EQ(MnemonicHash::FromBytes({}), "scuderia-blush-lunch-bozzolo");
}

TEST(MnemonicHash, FromHashReadsTheFirstTwelveDigitsInGroupsOfThree) {
    struct Case {
        std::string hash;
        const char* fingerprint;
    };
    // In 7ff800001000 the groups are 2047, 2048, 1 and 0, which crosses the border between the two
    // lists.
    const Case cases[] = {
        {std::string(64, '0'), "abandon-abandon-abandon-abandon"},
        {std::string(12, '0'), "abandon-abandon-abandon-abandon"},
        {std::string(12, 'f'), "zuppa-zuppa-zuppa-zuppa"},
        {"FFFFFFFFFFFF", "zuppa-zuppa-zuppa-zuppa"},
        // 0x7ff is the last English word, 0x800 the first Italian one.
        {"7ff800001000", "zoo-abaco-ability-abandon"},
        {"BA7816BF8F01", "loto-adeguato-migliore-svedese"},
        {"ba7816bf8f01 and anything after the twelfth digit", "loto-adeguato-migliore-svedese"},
    };
    for (const Case& c : cases) {
        std::string words = MnemonicHash::FromHash(c.hash);
        EXPECT_EQ(words, c.fingerprint) << c.hash;
        EXPECT_EQ(std::count(words.begin(), words.end(), '-'), 3) << c.hash;
    }
}

TEST(MnemonicHash, FromHashRefusesShortOrNonHexadecimalText) {
    EXPECT_THROW(MnemonicHash::FromHash(""), std::out_of_range);
    EXPECT_THROW(MnemonicHash::FromHash("ba7816bf8f0"), std::out_of_range);
    // The g is the twelfth character, the last one read; the zz further down comes after it and is
    // ignored.
    EXPECT_THROW(MnemonicHash::FromHash("ba7816bf8f0g"), std::invalid_argument);
    // Number parsers such as std::stoi accept a leading minus, so the sign has to be refused
    // explicitly.
    EXPECT_THROW(MnemonicHash::FromHash("-a7816bf8f01"), std::invalid_argument);
    EXPECT_NO_THROW(MnemonicHash::FromHash("ba7816bf8f01zz"));
}

}  // namespace
}  // namespace parlor
