/*
 * Checks a GUID wrapper that keeps a cached text beside its value, and the Guid type it wraps.
 * Text given in code may be plain, hyphenated or bracketed, and throws if it is no GUID. Text
 * loaded from JSON must be exactly 32 digits, and anything else quietly becomes the empty value.
 * Comparing, hashing and saving go by the value, while the cache holds the loaded text until
 * OnBeforeSerialize rewrites it.
 */
#include "Utilities/SerializableGuid.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace parlor {
namespace {

// The same value in two forms: kN is what ToString() gives by default, and kD adds hyphens after
// digits 8, 12, 16 and 20.
const std::string kN = "0f8fad5bd9cb469fa16570867728950e";
const std::string kD = "0f8fad5b-d9cb-469f-a165-70867728950e";

std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Goes through the JSON conversion and so through the strict reader, not the constructor that
// takes text.
SerializableGuid Loaded(const nlohmann::json& stored) { return stored.get<SerializableGuid>(); }

TEST(SerializableGuid, TextFromCodeAcceptsEveryGeneralForm) {
    for (const std::string& text : {kN, kD, "{" + kD + "}", "(" + kD + ")", Upper(kN), Upper(kD), std::string("0F8fAD5bd9cb469fa16570867728950E")}) {
        // This form of initialization compiles only while the constructor from std::string isn't
        // explicit.
        SerializableGuid guid = text;
        EXPECT_EQ(guid.ToString(), kN) << text;
        EXPECT_TRUE(guid.SerializedString().empty()) << "the cache is not the input: " << text;
    }
}

TEST(SerializableGuid, TextFromCodeThatIsNoGuidThrows) {
    // Length alone can't refuse all of these: the text ending in g and the 0x one have 32
    // characters, and the shifted and trailing hyphen ones have 36, like valid forms.
    const std::string cases[] = {
        "",
        kN.substr(1),                    // 31 digits
        kN + "0",                        // 33 digits
        "0f8fad5bd9cb469fa16570867728950g",
        "0f8fad5bd-9cb-469f-a165-70867728950e",  // hyphens out of place
        "{" + kN + "}",                  // braces need the hyphenated form
        "{" + kD + ")",
        "(" + kD + "}",
        " " + kN,
        "0x" + kN.substr(2),
        kD.substr(0, 35) + "-",
    };
    for (const std::string& text : cases) EXPECT_THROW(SerializableGuid{text}, std::invalid_argument) << '"' << text << '"';
}

TEST(SerializableGuid, StoredTextIsReadStrictlyAndFallsBackToEmpty) {
    struct Case {
        nlohmann::json stored;
        std::string expected;
    };
    const std::string zeros(32, '0');
    const Case cases[] = {
        {nlohmann::json::object(), zeros},
        {{{"serializedString", ""}}, zeros},
        {{{"serializedString", kD}}, zeros},
        {{{"serializedString", kN.substr(1)}}, zeros},
        {{{"serializedString", kN + "0"}}, zeros},
        {{{"serializedString", "{" + kD + "}"}}, zeros},
        {{{"serializedString", "zz" + kN.substr(2)}}, zeros},
        {{{"serializedString", 42}}, zeros},
        {{{"serializedString", kN}}, kN},
        {{{"serializedString", Upper(kN)}}, kN},
    };
    for (const Case& c : cases) {
        SerializableGuid guid;
        // Reading a number such as 42 as a string makes the JSON library throw, so the loader has
        // to deal with a wrong type, as well as a missing key, itself.
        EXPECT_NO_THROW(guid = Loaded(c.stored)) << c.stored.dump();
        EXPECT_EQ(guid.ToString(), c.expected) << c.stored.dump();
        EXPECT_EQ(guid.IsEmpty(), c.expected == zeros) << c.stored.dump();
    }
}

TEST(SerializableGuid, SavingWritesTheValueInLowerCase) {
    SerializableGuid loaded = Loaded({{"serializedString", Upper(kN)}});
    // Loading leaves the cache as it was stored, capitals included; the lower case on the next
    // line comes from the value.
    EXPECT_EQ(loaded.SerializedString(), Upper(kN));
    EXPECT_EQ(nlohmann::json(loaded), (nlohmann::json{{"serializedString", kN}}));

    // A value made in code has no cached text yet; what it writes is still its value.
    SerializableGuid made = kD;
    EXPECT_EQ(nlohmann::json(made).dump(), R"({"serializedString":")" + kN + R"("})");
    // Until this call the cache of a value made in code stays empty, though saving already works
    // without it.
    made.OnBeforeSerialize();
    EXPECT_EQ(made.SerializedString(), kN);
    // What saving writes must pass the strict reader, or a saved value would come back empty.
    EXPECT_EQ(Loaded(nlohmann::json(made)), made);
}

TEST(SerializableGuid, EqualityAndHashIgnoreTheStoredText) {
    SerializableGuid loaded = Loaded({{"serializedString", Upper(kN)}});
    SerializableGuid made = kD;
    // Makes sure that the cached texts differ, capitals against nothing; otherwise the checks
    // below would prove little.
    ASSERT_NE(loaded.SerializedString(), made.SerializedString());
    EXPECT_EQ(loaded, made);
    // Equal values need equal hashes, or the set below could keep both.
    EXPECT_EQ(std::hash<SerializableGuid>{}(loaded), std::hash<SerializableGuid>{}(made));
    std::unordered_set<SerializableGuid> set{loaded, made};
    EXPECT_EQ(set.size(), 1u);
    EXPECT_NE(made, SerializableGuid(Guid::NewGuid()));
    EXPECT_EQ(static_cast<Guid>(made), Guid::Parse(kN));
}

TEST(SerializableGuid, EmptyFormsAreAllEqual) {
    const std::string zeros(32, '0');
    SerializableGuid fromDefault;
    SerializableGuid fromZeroGuid = Guid{};
    // Thirty-two zeros are valid text and don't throw. IsEmpty() therefore can't tell a stored
    // zero value from a load that failed.
    SerializableGuid fromText = std::string(zeros);
    for (const SerializableGuid& guid : {SerializableGuid::Empty, fromDefault, fromZeroGuid, fromText}) {
        EXPECT_EQ(guid, SerializableGuid::Empty);
        EXPECT_TRUE(guid.IsEmpty());
        EXPECT_EQ(guid.ToString(), zeros);
    }
}

TEST(Guid, TextForms) {
    Guid guid = Guid::Parse(kD);
    EXPECT_EQ(guid.ToString('N'), kN);
    EXPECT_EQ(guid.ToString('D'), kD);
    EXPECT_EQ(guid.ToString('B'), "{" + kD + "}");
    EXPECT_EQ(guid.ToString('P'), "(" + kD + ")");
    // An unsupported format letter throws instead of falling back to another form.
    EXPECT_THROW(guid.ToString('X'), std::invalid_argument);
    // The text shows the bytes in stored order, first group first.
    EXPECT_EQ(guid.Bytes()[0], 0x0f);
    EXPECT_EQ(guid.Bytes()[15], 0x0e);
    EXPECT_FALSE(Guid::TryParseExactN(kD).has_value());
    // An empty optional never equals a value, so this also fails if parsing does.
    EXPECT_EQ(Guid::TryParseExactN(Upper(kN)), guid);
}

TEST(Guid, NewGuidsAreRandomVersion4) {
    std::set<Guid> seen;
    for (int i = 0; i < 200; ++i) {
        Guid guid = Guid::NewGuid();
        // In the hyphenated form, index 14 (8 + 1 + 4 + 1) starts the third group and holds the
        // version digit.
        EXPECT_EQ(guid.ToString('D')[14], '4');
        // Index 19 starts the fourth group. Its top two bits are fixed at 10, which leaves 8, 9, a
        // or b.
        EXPECT_NE(std::string("89ab").find(guid.ToString('D')[19]), std::string::npos);
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
}  // namespace parlor
