/*
 * Checks the text forms of the level enumerations and how level records travel to and from JSON.
 * The enumeration tests run tables of value and text pairs through nlohmann's conversions, with
 * ReadError turning a failing read into a message that can be compared. The record tests go
 * through FieldJson, through the sequence records, or through PlainLevel, which makes the abstract
 * level data constructible. The layout tests change or read the baked and the enabled list and
 * then look at which layouts are served. Every test builds its own objects, so their order does
 * not matter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Core/LevelDifficulty.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Core/LevelVariantType.h"
#include "Game/Core/MiniGameType.h"
#include "Utilities/Serialization/FieldJson.h"

namespace parlor::leveldatatest {

using nlohmann::json;

// Adds nothing but constructors. The default one fixes ColumnSort, so a test that reads a file
// without a type still knows which type to expect.
class PlainLevel : public AbstractMiniGameLevelData {
public:
    PlainLevel() : AbstractMiniGameLevelData(MiniGameType::ColumnSort) {}
    PlainLevel(const Guid& id, MiniGameType type) : AbstractMiniGameLevelData(id, type) {}
};

// n must be a single digit: the prefix already holds eleven of the last group's twelve digits, so
// Layout(7) ends in 000000000007 and a two-digit n would make the text too long.
Guid Layout(int n) { return Guid::Parse("aaaaaaaa-0000-0000-0000-00000000000" + std::to_string(n)); }

// The message of the error reading `text` as T throws; empty when it reads.
template <class T>
std::string ReadError(const char* text) {
    // Parsing sits inside the try as well, so a table row with broken JSON shows up as a wrong
    // message instead of ending the test.
    try {
        json::parse(text).get<T>();
        // No expected message in the tables is empty, so a bad text that is accepted fails the
        // comparison.
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(MiniGameTypeTest, EveryValueRoundTripsThroughItsTextAndItsNameAlsoReads) {
    struct Case {
        MiniGameType type;
        const char* written;
        const char* name;
    };
    const Case cases[] = {
        {MiniGameType::TableSort, "table_sort", "TableSort"},
        {MiniGameType::ColumnSort, "column_sort", "ColumnSort"},
        {MiniGameType::ClosetSort, "closet_sort", "ClosetSort"},
        {MiniGameType::TileSort, "tile_sort", "TileSort"},
        {MiniGameType::ColumnSortExt, "column_sort_ext", "ColumnSortExt"},
        {MiniGameType::LiquidSort, "liquid_sort", "LiquidSort"},
        {MiniGameType::ArrowsAway, "arrows_away", "ArrowsAway"},
        {MiniGameType::CaptureCat, "capture_cat", "CaptureCat"},
        {MiniGameType::TripleMatch, "triple_match", "TripleMatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing with a JSON string also proves that the value is written as text and not as a
        // number.
        EXPECT_EQ(json(c.type), json(c.written));
        EXPECT_EQ(json(c.type).get<MiniGameType>(), c.type);
        // The second accepted spelling: "TableSort" reads as the same value as "table_sort",
        // although writing gives the latter.
        EXPECT_EQ(json(c.name).get<MiniGameType>(), c.type);
        EXPECT_EQ(MiniGameTypeName(c.type), c.name);
    }
}

TEST(MiniGameTypeTest, UnknownTextsNullAndOutOfRangeValuesFail) {
    // Matching is exact, including case: "TripleMatch" and "triple_match" read, "triplematch" and
    // "TRIPLE_MATCH" do not. A number is refused too and appears in the message as its digits,
    // while null has a message of its own.
    const std::pair<const char*, const char*> failures[] = {
        {"\"Liquid_Sort\"", "Unknown MiniGameType: Liquid_Sort"},
        {"\"triplematch\"", "Unknown MiniGameType: triplematch"},
        {"\"TRIPLE_MATCH\"", "Unknown MiniGameType: TRIPLE_MATCH"},
        {"\"columnSortExt\"", "Unknown MiniGameType: columnSortExt"},
        {"\"\"", "Unknown MiniGameType: "},
        {"5", "Unknown MiniGameType: 5"},
        {"null", "Value cannot be null."},
    };
    for (const auto& [text, message] : failures) EXPECT_EQ(ReadError<MiniGameType>(text), message) << text;
    // The two values just outside the range of the nine known ones. Writing must throw, because
    // there is no text that could be read back.
    EXPECT_THROW(json(static_cast<MiniGameType>(9)), std::out_of_range);
    EXPECT_THROW(json(static_cast<MiniGameType>(-1)), std::out_of_range);
}

TEST(LevelDifficultyTest, EveryValueRoundTripsAndOtherTextsFail) {
    const std::pair<LevelDifficulty, const char*> cases[] = {
        {LevelDifficulty::Normal, "normal"}, {LevelDifficulty::Hard, "hard"}, {LevelDifficulty::SuperHard, "super_hard"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(json(value), json(text));
        EXPECT_EQ(json(text).get<LevelDifficulty>(), value);
    }
    // Unlike MiniGameType, the enumerator's own name is not a second spelling here: "hard" reads
    // and "Hard" fails.
    const std::pair<const char*, const char*> failures[] = {
        {"\"Hard\"", "Unknown difficulty: Hard"},
        {"\"SuperHard\"", "Unknown difficulty: SuperHard"},
        {"1", "Unknown difficulty: 1"},
        {"null", "Value cannot be null."},
    };
    for (const auto& [text, message] : failures) EXPECT_EQ(ReadError<LevelDifficulty>(text), message) << text;
    EXPECT_THROW(json(static_cast<LevelDifficulty>(3)), std::out_of_range);
}

TEST(LevelVariantTypeTest, EveryValueRoundTripsAndOtherTextsFail) {
    const std::pair<LevelVariantType, const char*> cases[] = {{LevelVariantType::IconSet, "icon_set"},
                                                              {LevelVariantType::ColorReshuffle, "color_reshuffle"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(json(value), json(text));
        EXPECT_EQ(json(text).get<LevelVariantType>(), value);
    }
    const std::pair<const char*, const char*> failures[] = {
        {"\"ColorReshuffle\"", "Unknown LevelVariantType value: ColorReshuffle"},
        {"0", "Unknown LevelVariantType value: 0"},
        {"null", "Value cannot be null."},
    };
    for (const auto& [text, message] : failures) EXPECT_EQ(ReadError<LevelVariantType>(text), message) << text;
    // Written out by hand because EXPECT_THROW checks the type of the exception but not its
    // message.
    try {
        json(static_cast<LevelVariantType>(2));
        // Reached when nothing was thrown. Without it a silent write would let the test pass.
        ADD_FAILURE() << "an out-of-range value was written";
    } catch (const std::out_of_range& e) {
        // A search backwards from position 0 can match at the start alone, so a result of 0 means
        // that the message begins with "value: ".
        EXPECT_EQ(std::string(e.what()).rfind("value: ", 0), 0u) << "names the parameter: " << e.what();
    }
}

// The optional forms, as records declare them: a null reads as none, a text as its value.
struct OptionalTypes {
    // Both members start with a value, so a null that was skipped instead of read would leave
    // TableSort and IconSet behind and be noticed.
    std::optional<MiniGameType> Game = MiniGameType::TableSort;
    std::optional<LevelVariantType> Variant = LevelVariantType::IconSet;
    // One listing of keys and members serves both FieldJson::Read and FieldJson::Write, so the two
    // directions cannot drift apart in their key names.
    template <class V>
    void Fields(V& v) {
        v("game", Game);
        v("variant", Variant);
    }
};

TEST(EnumerationJsonTest, OptionalFormsReadNullAsNoneAndRoundTripValues) {
    OptionalTypes read;
    FieldJson::Read(json::parse(R"({"game": null, "variant": null})"), read);
    EXPECT_FALSE(read.Game.has_value());
    EXPECT_FALSE(read.Variant.has_value());

    OptionalTypes written;
    written.Game = MiniGameType::ColumnSortExt;
    written.Variant = LevelVariantType::ColorReshuffle;
    const json text = FieldJson::Write(written);
    EXPECT_EQ(text, json::parse(R"({"game": "column_sort_ext", "variant": "color_reshuffle"})"));
    // The object still holds two empty optionals from the null read above, so the values checked
    // next must come from the text.
    FieldJson::Read(text, read);
    EXPECT_EQ(read.Game, MiniGameType::ColumnSortExt) << "ColumnSortExt keeps its own text, so it reads back as itself";
    EXPECT_EQ(read.Variant, LevelVariantType::ColorReshuffle);

    try {
        FieldJson::Read(json::parse(R"({"game": "chess"})"), read);
        ADD_FAILURE() << "an unknown type was read";
    } catch (const FieldJsonError& e) {
        // The field reader puts the key in front of the enumeration's own message, which tells the
        // reader of a log which member was wrong.
        EXPECT_STREQ(e.what(), "game: Unknown MiniGameType: chess");
    }
}

TEST(LevelSequenceDataTest, ReadsItsMembersAndKeepsDefaultsForAbsentOnes) {
    // The file names one member, so the other two must keep what the default constructor gave
    // them, with -1 as the loop start.
    const auto sequence = json::parse(R"({"sequence_name": "Main"})").get<LevelSequenceData>();
    EXPECT_EQ(sequence.SequenceName, "Main");
    EXPECT_EQ(sequence.LoopFromLevel, -1);
    EXPECT_TRUE(sequence.Levels.empty());

    const LevelSequenceData fresh;
    EXPECT_EQ(fresh.SequenceName, "New Sequence");

    // An empty uuid is accepted and means Guid::Empty. It does not fail as a malformed text would.
    const auto entry = json::parse(R"({"uuid": "", "mini_game_type": "tile_sort"})").get<LevelSequenceEntry>();
    EXPECT_EQ(entry.Id(), Guid::Empty);
    EXPECT_EQ(entry.MiniGameType, MiniGameType::TileSort);
    EXPECT_FALSE(entry.SkipReward);

    // Entries are equal by their uuid text alone.
    const Guid id = Guid::Parse("01234567-89ab-cdef-0123-456789abcdef");
    // The two differ in type, reward flag and difficulty but share the uuid, and must still
    // compare equal.
    EXPECT_EQ(LevelSequenceEntry(id, MiniGameType::TileSort, false, LevelDifficulty::Normal),
              LevelSequenceEntry(id, MiniGameType::LiquidSort, true, LevelDifficulty::Hard));
}

TEST(AbstractMiniGameLevelDataTest, ServesTheEnabledBakedLayoutsOrElseTheFirst) {
    const std::vector<std::string> baked = {"aaaaaaaa-0000-0000-0000-000000000001", "aaaaaaaa-0000-0000-0000-000000000002",
                                            "aaaaaaaa-0000-0000-0000-000000000003"};
    struct Case {
        const char* name;
        json enabled;  // null: the list is absent
        // Positions in the baked list, counted from 0.
        std::vector<int> served;
    };
    // The enabled list selects but does not order: naming the third and then the second layout
    // serves positions 1 and 2, in baked order. If no entry matches, the first baked layout is
    // served. Matching compares texts, so an upper-case spelling of a baked uuid selects nothing,
    // although Guid::Parse takes upper-case digits.
    const Case cases[] = {
        {"none enabled", nullptr, {0}},
        {"empty list", json::array(), {0}},
        {"second and third", {baked[2], baked[1]}, {1, 2}},
        {"no match", {"aaaaaaaa-0000-0000-0000-000000000009"}, {0}},
        {"upper-case text is another text", {"AAAAAAAA-0000-0000-0000-000000000002"}, {0}},
    };
    for (const auto& c : cases) {
        // The outer braces hold one key and value pair, which nlohmann turns into an object with
        // that single key.
        json file = {{"baked_layout_uuids", baked}};
        // Leaving the key out and writing an empty array are separate cases, and both must fall
        // back to the first layout.
        if (!c.enabled.is_null()) file["enabled_layout_uuids"] = c.enabled;
        PlainLevel level;
        level.ReadJson(file);
        std::vector<Guid> expected;
        for (int i : c.served) expected.push_back(Guid::Parse(baked[static_cast<std::size_t>(i)]));
        EXPECT_EQ(level.ServedLayoutUuids(), expected) << c.name;
    }
    // With no baked layouts there is no first one to fall back on, so the result is empty rather
    // than an error.
    PlainLevel noLayouts;
    noLayouts.ReadJson(json::object());
    EXPECT_TRUE(noLayouts.ServedLayoutUuids().empty());
    EXPECT_EQ(noLayouts.Minigame(), MiniGameType::ColumnSort) << "the record's own type unless the file names one";
}

TEST(AbstractMiniGameLevelDataTest, ANewLevelCarriesItsGuidAndTypeAndNothingElse) {
    // Parsed without hyphens and in upper case, yet written below in lower case with hyphens, so
    // the written form does not depend on the spelling that was read.
    const Guid id = Guid::Parse("0123456789ABCDEF0123456789ABCDEF");
    const PlainLevel level(id, MiniGameType::TripleMatch);
    EXPECT_EQ(level.LevelGuid(), id);
    EXPECT_EQ(level.Minigame(), MiniGameType::TripleMatch);
    EXPECT_EQ(level.Seed(), 0);
    EXPECT_EQ(level.LevelName(), "");
    EXPECT_EQ(level.LayoutParentGuid(), Guid::Empty);
    EXPECT_FALSE(level.HasTutorial());
    json written;
    level.WriteJson(written);
    // An empty baked list and an empty parent are still written, while the enabled list and the
    // tutorial steps are dropped. This compares JSON values, in which key order plays no part.
    EXPECT_EQ(written, json::parse(R"({"level_name": "", "mini_game_type": "triple_match",
        "uuid": "01234567-89ab-cdef-0123-456789abcdef", "seed": 0, "layout_parent_uuid": "", "baked_layout_uuids": []})"))
        << "absent lists are left out";
}

TEST(AbstractMiniGameLevelDataTest, EditingBakedLayoutsKeepsTheEnabledListConsistent) {
    PlainLevel level;
    for (int n = 1; n <= 3; ++n) level.AddBakedLayoutUuid(Layout(n));
    level.SetBakedLayoutEnabled(Layout(2), true);
    level.SetBakedLayoutEnabled(Layout(3), true);
    level.SetBakedLayoutEnabled(Layout(3), true);  // no second copy
    EXPECT_EQ(level.ServedLayoutUuids(), (std::vector<Guid>{Layout(2), Layout(3)}));

    EXPECT_TRUE(level.RemoveBakedLayoutUuid(Layout(2)));
    EXPECT_FALSE(level.IsBakedLayoutEnabled(Layout(2))) << "removing a layout also stops serving it";
    EXPECT_FALSE(level.RemoveBakedLayoutUuid(Layout(2)));
    // The layouts that remain keep their relative order after a removal.
    EXPECT_EQ(level.BakedLayoutUuids(), (std::vector<Guid>{Layout(1), Layout(3)}));

    level.SetBakedLayoutEnabled(Layout(3), false);
    EXPECT_FALSE(level.IsBakedLayoutEnabled(Layout(3)));
    json written;
    level.WriteJson(written);
    EXPECT_FALSE(written.contains("enabled_layout_uuids")) << "disabling the last one drops the list from the file";
    // With nothing enabled any more, serving falls back to the first baked layout, which is 1
    // although 3 was the last one enabled.
    EXPECT_EQ(level.ServedLayoutUuids(), (std::vector<Guid>{Layout(1)}));

    level.AddBakedLayoutUuid(Layout(4));
    // The second argument is an offset, not a position: -1 takes layout 4 from the end of 1, 3, 4
    // one place forward, giving 1, 4, 3.
    level.MoveBakedLayoutUuid(Layout(4), -1);
    EXPECT_EQ(level.BakedLayoutUuids(), (std::vector<Guid>{Layout(1), Layout(4), Layout(3)}));
    // A move that would leave the list, or that names an unknown layout, changes nothing. It is
    // not clamped to the nearest end.
    level.MoveBakedLayoutUuid(Layout(1), -1);  // already first
    level.MoveBakedLayoutUuid(Layout(3), 2);   // past the end
    level.MoveBakedLayoutUuid(Layout(9), 1);   // not baked
    EXPECT_EQ(level.BakedLayoutUuids(), (std::vector<Guid>{Layout(1), Layout(4), Layout(3)}));

    // Enabled just before the clearing, so that the checks below show the enabled list being
    // emptied along with the baked one.
    level.SetBakedLayoutEnabled(Layout(4), true);
    level.ClearBakedLayoutUuids();
    EXPECT_TRUE(level.BakedLayoutUuids().empty());
    EXPECT_FALSE(level.IsBakedLayoutEnabled(Layout(4)));
    EXPECT_TRUE(level.ServedLayoutUuids().empty());
}

TEST(AbstractMiniGameLevelDataTest, ALevelFileRoundTripsWithTheFirstFourKeysInFront) {
    PlainLevel level(Layout(7), MiniGameType::LiquidSort);
    level.SetLevelName("Seven");
    level.SetSeed(-12);
    level.SetLayoutParentGuid(Layout(1));
    level.AddBakedLayoutUuid(Layout(2));
    level.SetBakedLayoutEnabled(Layout(2), true);
    TutorialStep step;
    step.bubbleText = "Tap here";
    step.handTarget = {1, 2, 0};
    step.bubbleTarget = BubbleTarget::Bottom;
    level.SetTutorialSteps(std::vector<TutorialStep>{step});

    // The literal below relies on the compact form that -1 gives, with no spaces or line breaks.
    const std::string text = level.ToJsonText(-1);
    // Key order can be seen in the text but not in a parsed value, hence the test for a prefix.
    // The trailing comma makes sure that the seed is exactly -12.
    EXPECT_EQ(text.rfind(R"({"level_name":"Seven","mini_game_type":"liquid_sort","uuid":"aaaaaaaa-0000-0000-0000-000000000007","seed":-12,)", 0), 0u)
        << text;

    // Starts as ColumnSort with no guid, so each value checked below has to come from the file.
    PlainLevel read;
    read.ReadJson(json::parse(text));
    EXPECT_EQ(read.LevelName(), "Seven");
    EXPECT_EQ(read.Minigame(), MiniGameType::LiquidSort);
    EXPECT_EQ(read.LevelGuid(), Layout(7));
    EXPECT_EQ(read.Seed(), -12);
    EXPECT_EQ(read.LayoutParentGuid(), Layout(1));
    EXPECT_TRUE(read.IsBakedLayoutEnabled(Layout(2)));
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(read.HasTutorial());
    EXPECT_EQ(*read.TutorialSteps(), std::vector<TutorialStep>{step});
    // Writing the copy again gives the same text, so the trip loses no member and keeps the key
    // order.
    EXPECT_EQ(read.ToJsonText(-1), text);
}

TEST(AbstractMiniGameLevelDataTest, AMalformedGuidTextFailsTheReadNamingItsKey) {
    struct Case {
        const char* file;
        const char* message;
    };
    // The message starts with the path to the bad value: a key, a key with a position counted from
    // 0, or a member inside a list element. An empty text fails inside the baked list, although it
    // means none for the two single guids tested at the end.
    const Case cases[] = {
        {R"({"uuid": "1234"})", "uuid: '1234' is not a GUID"},
        {R"({"layout_parent_uuid": "aaaaaaaa-0000-0000-0000-00000000000g"})",
         "layout_parent_uuid: 'aaaaaaaa-0000-0000-0000-00000000000g' is not a GUID"},
        {R"({"baked_layout_uuids": ["aaaaaaaa-0000-0000-0000-000000000001", "x"]})", "baked_layout_uuids[1]: 'x' is not a GUID"},
        {R"({"baked_layout_uuids": [""]})", "baked_layout_uuids[0]: empty GUID text"},
        {R"({"tutorial_steps": [{"bubbleTarget": 3}]})", "tutorial_steps[0].bubbleTarget: 3 is out of range (0 to 2)"},
    };
    for (const auto& c : cases) {
        PlainLevel level;
        try {
            level.ReadJson(json::parse(c.file));
            ADD_FAILURE() << c.file;
        } catch (const FieldJsonError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    PlainLevel empty;
    EXPECT_NO_THROW(empty.ReadJson(json::parse(R"({"uuid": "", "layout_parent_uuid": ""})"))) << "empty texts mean none";
    EXPECT_EQ(empty.LevelGuid(), Guid::Empty);
}

}  // namespace parlor::leveldatatest
