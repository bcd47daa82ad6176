#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Core/LevelDifficulty.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Core/MiniGameType.h"

namespace parlor::leveldatatest {

using nlohmann::json;

class PlainLevel : public AbstractMiniGameLevelData {
public:
    PlainLevel() : AbstractMiniGameLevelData(MiniGameType::ColumnSort) {}
};

TEST(MiniGameTypeTest, HasItsJsonTextForms) {
    struct Case {
        MiniGameType type;
        const char* written;
        const char* name;
    };
    const Case cases[] = {
        {MiniGameType::TableSort, "table_sort", "TableSort"},       {MiniGameType::ColumnSort, "column_sort", "ColumnSort"},
        {MiniGameType::ClosetSort, "closet_sort", "ClosetSort"},    {MiniGameType::TileSort, "tile_sort", "TileSort"},
        {MiniGameType::LiquidSort, "liquid_sort", "LiquidSort"},    {MiniGameType::ArrowsAway, "arrows_away", "ArrowsAway"},
        {MiniGameType::CaptureCat, "capture_cat", "CaptureCat"},    {MiniGameType::TripleMatch, "triple_match", "TripleMatch"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json(c.type), json(c.written)) << c.name;
        EXPECT_EQ(json(c.written).get<MiniGameType>(), c.type) << c.name;
        EXPECT_EQ(json(c.name).get<MiniGameType>(), c.type) << c.name;
        EXPECT_EQ(MiniGameTypeName(c.type), c.name);
    }
    EXPECT_EQ(json(MiniGameType::ColumnSortExt), json("column_sort"));
    EXPECT_EQ(MiniGameTypeName(MiniGameType::ColumnSortExt), "ColumnSortExt");

    const std::pair<const char*, const char*> failures[] = {
        {"\"ColumnSortExt\"", "Unknown MiniGameType: ColumnSortExt"},
        {"\"Liquid_Sort\"", "Unknown MiniGameType: Liquid_Sort"},
        {"5", "Unknown MiniGameType: 5"},
        {"null", "Value cannot be null."},
    };
    for (const auto& [text, message] : failures) {
        try {
            json::parse(text).get<MiniGameType>();
            ADD_FAILURE() << text;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    EXPECT_THROW(json(static_cast<MiniGameType>(9)), std::out_of_range);
}

TEST(LevelDifficultyTest, HasItsJsonTextForms) {
    EXPECT_EQ(json(LevelDifficulty::SuperHard), json("super_hard"));
    EXPECT_EQ(json("hard").get<LevelDifficulty>(), LevelDifficulty::Hard);
    EXPECT_THROW(json("Hard").get<LevelDifficulty>(), std::invalid_argument);
    EXPECT_THROW(json(nullptr).get<LevelDifficulty>(), std::invalid_argument);
}

TEST(LevelSequenceDataTest, ReadsItsMembersAndKeepsDefaultsForAbsentOnes) {
    const auto sequence = json::parse(R"({"sequence_name": "Main"})").get<LevelSequenceData>();
    EXPECT_EQ(sequence.SequenceName, "Main");
    EXPECT_EQ(sequence.LoopFromLevel, -1);
    EXPECT_TRUE(sequence.Levels.empty());

    const LevelSequenceData fresh;
    EXPECT_EQ(fresh.SequenceName, "New Sequence");

    const auto entry = json::parse(R"({"uuid": "", "mini_game_type": "tile_sort"})").get<LevelSequenceEntry>();
    EXPECT_EQ(entry.Id(), Guid::Empty);
    EXPECT_EQ(entry.MiniGameType, MiniGameType::TileSort);
    EXPECT_FALSE(entry.SkipReward);

    // Entries are equal by their uuid text alone.
    const Guid id = Guid::Parse("01234567-89ab-cdef-0123-456789abcdef");
    EXPECT_EQ(LevelSequenceEntry(id, MiniGameType::TileSort, false, LevelDifficulty::Normal),
              LevelSequenceEntry(id, MiniGameType::LiquidSort, true, LevelDifficulty::Hard));
}

TEST(AbstractMiniGameLevelDataTest, ServesTheEnabledBakedLayoutsOrElseTheFirst) {
    const std::vector<std::string> baked = {"aaaaaaaa-0000-0000-0000-000000000001", "aaaaaaaa-0000-0000-0000-000000000002",
                                            "aaaaaaaa-0000-0000-0000-000000000003"};
    struct Case {
        const char* name;
        json enabled;  // null: the list is absent
        std::vector<int> served;
    };
    const Case cases[] = {
        {"none enabled", nullptr, {0}},
        {"empty list", json::array(), {0}},
        {"second and third", {baked[2], baked[1]}, {1, 2}},
        {"no match", {"aaaaaaaa-0000-0000-0000-000000000009"}, {0}},
        {"upper-case text is another text", {"AAAAAAAA-0000-0000-0000-000000000002"}, {0}},
    };
    for (const auto& c : cases) {
        json file = {{"baked_layout_uuids", baked}};
        if (!c.enabled.is_null()) file["enabled_layout_uuids"] = c.enabled;
        PlainLevel level;
        level.ReadJson(file);
        std::vector<Guid> expected;
        for (int i : c.served) expected.push_back(Guid::Parse(baked[static_cast<std::size_t>(i)]));
        EXPECT_EQ(level.ServedLayoutUuids(), expected) << c.name;
    }
    PlainLevel noLayouts;
    noLayouts.ReadJson(json::object());
    EXPECT_TRUE(noLayouts.ServedLayoutUuids().empty());
    EXPECT_EQ(noLayouts.Minigame(), MiniGameType::ColumnSort) << "the record's own type unless the file names one";
}

}  // namespace parlor::leveldatatest
