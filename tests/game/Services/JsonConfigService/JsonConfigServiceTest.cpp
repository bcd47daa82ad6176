/*
 * Checks how JSON files under StreamingAssets/Configs become level sequences and level records,
 * and how unreadable ones are reported. The fixture writes a small tree of files to a temporary
 * folder, points StreamingAssetsFileUtil at it and then boots. Sequences are looked up by file
 * name, and levels by sequence index and seed or by GUID and game type, with the level type
 * registry deciding which class is built. Level failures appear as console errors, read through
 * Errors(), while sequence failures become crash reports, read through Reports().
 */
#include "Services/JsonConfigService/JsonConfigService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Utilities/Serialization/FieldJson.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "support/GlobalContextFixture.h"
#include "support/TempAssetFolder.h"
#include "support/TestPaths.h"

namespace parlor::jsonconfigtest {

using nlohmann::json;

// A level record with one key of its own, as a game's level class would have.
class TestLevelData : public AbstractMiniGameLevelData {
public:
    TestLevelData() : AbstractMiniGameLevelData(MiniGameType::LiquidSort) {}
    int Bottles = 0;

    // The base call fills the shared keys such as level_name, and ReadFields then goes through
    // Fields for this class's own. Without the base call the level would load with its name and
    // layout lists unset.
    void ReadJson(const nlohmann::json& json) override {
        AbstractMiniGameLevelData::ReadJson(json);
        FieldJson::ReadFields(json, *this);
    }
    // The template lets ReadFields pass in its own visitor. A file may leave the key out, as the
    // layout files do, and still load.
    template <class V>
    void Fields(V& v) {
        v("bottles", Bottles);
    }
};

constexpr const char* Level = "11111111-2222-3333-4444-555555555501";
// The same GUID as Level without its hyphens, so the sequence and the level file spell one id in
// two ways.
constexpr const char* LevelDigits = "11111111222233334444555555555501";
constexpr const char* Template = "11111111-2222-3333-4444-555555555502";
const char* const Layouts[] = {"aaaaaaaa-0000-0000-0000-000000000001", "aaaaaaaa-0000-0000-0000-000000000002",
                               "aaaaaaaa-0000-0000-0000-000000000003"};

class JsonConfigServiceTest : public test::GlobalContextTest {
protected:
    JsonConfigServiceTest() {
        crashlytics = &AddService<CrashlyticsService>();
        service = &AddService<JsonConfigService>();
        // TableSort is left unregistered on purpose: the tests for unknown and not yet built types
        // depend on that.
        service->LevelTypes().Register<TestLevelData>(MiniGameType::LiquidSort);
        service->LevelTypes().Register<TestLevelData>(MiniGameType::ColumnSortExt);

        // A level's path repeats its type, as folder and as file name prefix, followed by the
        // hyphenated GUID.
        WriteLevel("LiquidSort/LiquidSort_" + std::string(Level) + ".json", {{"level_name", "Plain"}, {"bottles", 4}});
        // Both lists name three layouts, which makes the served count 3 even though just two
        // layout files are written.
        WriteLevel("LiquidSort/LiquidSort_" + std::string(Template) + ".json",
                   {{"level_name", "Template"}, {"baked_layout_uuids", Layouts}, {"enabled_layout_uuids", Layouts}});
        for (int i = 0; i < 2; ++i) {  // the third layout has no file
            // Layout files go one level deeper, into a folder named like their template's file
            // without the extension.
            WriteLevel("LiquidSort/LiquidSort_" + std::string(Template) + "/LiquidSort_" + Layouts[i] + ".json",
                       {{"level_name", "Layout " + std::to_string(i)}, {"layout_parent_uuid", Template}});
        }
        // The two entries differ in spelling on purpose: liquid_sort with a GUID of plain digits,
        // and LiquidSort with a hyphenated one. Both must be read as the same game type.
        files.Write("StreamingAssets/Configs/Sequences/main.json", json{
            {"sequence_name", "Main"}, {"loop_from_level", 1},
            {"levels", {{{"uuid", LevelDigits}, {"mini_game_type", "liquid_sort"}, {"difficulty", "hard"}},
                        {{"uuid", Template}, {"mini_game_type", "LiquidSort"}, {"skip_reward", true}}}}}.dump());
        // The root is set before Boot so that the service starts on the temporary tree. The
        // shipped assets test changes it afterwards and therefore activates the service again.
        StreamingAssetsFileUtil::Initialize(files.Root() / "StreamingAssets");
        Boot();
    }

    // Tests also call this after Boot, which works because a level file is read when it is asked
    // for.
    void WriteLevel(const std::string& relative, json level) {
        files.Write("StreamingAssets/Configs/" + relative, level.dump());
    }
    // Gives the path as the service prints it in its errors. It covers LiquidSort levels outside a
    // template folder, not layouts.
    static std::string LevelFile(const Guid& id) {
        return StreamingAssetsFileUtil::StreamingAssetsPath() + "/Configs/LiquidSort/LiquidSort_" + id.ToString('D') + ".json";
    }
    // Keeps the order in which the reports came in, so tests can compare whole lists and catch
    // repeats.
    std::vector<std::string> Reports(const std::string& title) const {
        std::vector<std::string> texts;
        for (const auto& report : crashlytics->Reports())
            if (report.Title == title) texts.push_back(report.Text);
        return texts;
    }
    // Other console lines are left out, so an empty result means no errors, not a silent console.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : console.Lines())
            if (line.type == engine::LogType::Error) errors.push_back(line.text);
        return errors;
    }

    test::TempAssetFolder files{"levels"};
    CrashlyticsService* crashlytics = nullptr;
    JsonConfigService* service = nullptr;
};

TEST_F(JsonConfigServiceTest, ReadsASequenceAndItsLevels) {
    const LevelSequenceData& sequence = service->GetNamedLevelSequence("main");
    EXPECT_EQ(sequence.SequenceName, "Main");
    EXPECT_EQ(sequence.LoopFromLevel, 1);
    EXPECT_EQ(sequence.FileName, "main");
    ASSERT_EQ(sequence.Levels.size(), 2u);
    EXPECT_EQ(sequence.Levels[0].Difficulty, LevelDifficulty::Hard);
    EXPECT_EQ(sequence.Levels[1].MiniGameType, MiniGameType::LiquidSort);
    EXPECT_TRUE(sequence.Levels[1].SkipReward);

    // The sequence names the level in 32 digits; its file carries the hyphenated form.
    auto level = service->GetLevelData(0, sequence, 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LevelName(), "Plain");
    EXPECT_EQ(dynamic_cast<TestLevelData&>(*level).Bottles, 4);
    EXPECT_EQ(level->ServedLayoutCount(), 1) << "a level without layouts serves itself";

    // Asking twice for the same index and seed must not hand out a shared record, or a change made
    // by one caller would reach the other.
    auto again = service->GetLevelData(0, sequence, 0);
    EXPECT_NE(again, level) << "each caller gets a record of its own";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(JsonConfigServiceTest, ChoosesTheLayoutBySeedModuloTheServedCount) {
    const LevelSequenceData& sequence = service->GetNamedLevelSequence("main");
    struct Case {
        int seed;
        const char* layout;
    };
    // The remainder is brought into 0 to 2 for negative seeds too. With three layouts, 7 gives 1,
    // -3 gives 0, and -2 gives 1 because -2 + 3 = 1. The plain C++ remainder of -2 would be
    // negative, and its absolute value would pick the third layout.
    const Case cases[] = {{0, "Layout 0"}, {7, "Layout 1"}, {-2, "Layout 1"}, {-3, "Layout 0"}, {4, "Layout 1"}};
    for (const auto& c : cases) {
        auto layout = service->GetLevelData(1, sequence, c.seed);
        ASSERT_NE(layout, nullptr) << c.seed;
        EXPECT_EQ(layout->LevelName(), c.layout) << c.seed;
        // The count comes from the template's list, so it stays 3 whichever layout was chosen and
        // whether or not the files exist.
        EXPECT_EQ(layout->ServedLayoutCount(), 3) << c.seed;
        EXPECT_EQ(layout->LayoutParentGuid(), Guid::Parse(Template)) << c.seed;
    }

    // Seed 2 (and -1) name the third layout, whose file is missing although its template exists.
    EXPECT_EQ(service->GetLevelData(1, sequence, 2), nullptr);
    EXPECT_EQ(service->GetLevelData(1, sequence, -1), nullptr);
    // Both failed calls log the same line. A missing layout is not replaced by another layout or
    // by the template itself.
    EXPECT_EQ(Errors(), (std::vector<std::string>(2, std::string("[GameLevelProvider] Level file not found: LiquidSort/") + Layouts[2])));
}

TEST_F(JsonConfigServiceTest, AnIndexOutsideTheSequenceGivesNothing) {
    const LevelSequenceData& sequence = service->GetNamedLevelSequence("main");
    EXPECT_EQ(service->GetLevelData(-1, sequence, 0), nullptr);
    // The sequence has two entries, so 2 is the first index past the end. LoopFromLevel is 1 here,
    // yet the index is not wrapped: a caller that wants looping has to work out the index first.
    EXPECT_EQ(service->GetLevelData(2, sequence, 0), nullptr);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"[GameConfigService] Invalid level index: -1",
                                                  "[GameConfigService] Invalid level index: 2"}));
}

TEST_F(JsonConfigServiceTest, AMissingOrBrokenSequenceIsReportedOnceAndKeptEmpty) {
    files.Write("StreamingAssets/Configs/Sequences/broken.json", R"({"sequence_name": "Broken", "levels": 3})");
    files.Write("StreamingAssets/Configs/Sequences/badid.json", R"({"levels": [{"uuid": "not-a-guid"}]})");
    files.Write("StreamingAssets/Configs/Sequences/empty.json", "");
    struct Case {
        const char* name;
        const char* report;
    };
    // A missing file and an empty one share a report title. The other two hold valid JSON that
    // does not fit: a number in place of the level list, and an id that cannot be parsed.
    const Case cases[] = {
        {"missing", "EmptyJsonLoaded"}, {"empty", "EmptyJsonLoaded"}, {"broken", "JsonConfigLoadError"}, {"badid", "JsonConfigLoadError"}};
    for (const auto& c : cases) {
        const LevelSequenceData& first = service->GetNamedLevelSequence(c.name);
        const LevelSequenceData& second = service->GetNamedLevelSequence(c.name);
        // Equal addresses show that the failed result is kept, which is why the second call adds
        // no report.
        EXPECT_EQ(&first, &second) << c.name;
        // These are the defaults of an empty sequence. The file broken.json does contain the name
        // "Broken", so a half-read sequence is thrown away as a whole.
        EXPECT_EQ(first.SequenceName, "New Sequence") << c.name;
        EXPECT_EQ(first.LoopFromLevel, -1) << c.name;
        EXPECT_TRUE(first.Levels.empty()) << c.name;
    }
    const std::string folder = StreamingAssetsFileUtil::StreamingAssetsPath() + "/Configs/Sequences/";
    EXPECT_EQ(Reports("EmptyJsonLoaded"), (std::vector<std::string>{folder + "missing.json", folder + "empty.json"}));
    const auto errors = Reports("JsonConfigLoadError");
    ASSERT_EQ(errors.size(), 2u);
    // Searching backwards from position 0 and finding the text at 0 means that the report starts
    // with it; what follows is left unchecked.
    EXPECT_EQ(errors[0].rfind(folder + "broken.json\n--- INNER EXCEPTION ---", 0), 0u) << errors[0];
    EXPECT_NE(errors[1].find("'not-a-guid' is not a GUID"), std::string::npos) << errors[1];
    // Asked for last because main.json does not match "Main", and a report about it must not
    // disturb the lists compared above.
    EXPECT_TRUE(service->GetNamedLevelSequence("Main").Levels.empty()) << "names match exactly";
}

TEST_F(JsonConfigServiceTest, ALevelThatCannotBeReadIsLoggedEveryTimeNamingItsFileAndGivesNothing) {
    const Guid broken = Guid::Parse("22222222-0000-0000-0000-000000000001");
    // The seed is text where a whole number is expected, so the file parses as JSON but fails on
    // that field.
    WriteLevel("LiquidSort/LiquidSort_" + broken.ToString('D') + ".json", {{"seed", "seven"}});
    const std::string file = LevelFile(broken);

    EXPECT_EQ(service->GetLevelData(broken, MiniGameType::LiquidSort), nullptr);
    EXPECT_EQ(service->GetLevelData(Guid::Parse(Level), MiniGameType::TableSort), nullptr);
    EXPECT_EQ(service->GetLevelData(Guid::Parse(Level), static_cast<MiniGameType>(42)), nullptr);
    // The broken level is asked for again at the end: unlike a failed sequence, it logs its error
    // a second time. The two calls between fail on their type, and the value 42, which has no
    // name, is printed as a number.
    EXPECT_EQ(service->GetLevelData(broken, MiniGameType::LiquidSort), nullptr);
    const std::string failed = "[GameLevelProvider] Failed to deserialize level 22222222-0000-0000-0000-000000000001: "
                               "seed: expected a whole number, got a string (file " + file + ")";
    EXPECT_EQ(Errors(), (std::vector<std::string>{failed, "[GameLevelProvider] Unknown minigame type: TableSort",
                                                  "[GameLevelProvider] Unknown minigame type: 42", failed}));
}

TEST_F(JsonConfigServiceTest, AMalformedGuidFailsTheLoadOfItsLevelFileNamingTheFile) {
    struct Case {
        const char* key;
        json value;
        const char* reason;
    };
    // The first id is one digit short in its last group. In the list case the first item is valid,
    // so the error has to point at index 1. The key and the bad text both appear in the reason.
    const Case cases[] = {
        {"uuid", "22222222-0000-0000-0000-00000000000", "uuid: '22222222-0000-0000-0000-00000000000' is not a GUID"},
        {"layout_parent_uuid", "parent", "layout_parent_uuid: 'parent' is not a GUID"},
        {"baked_layout_uuids", {Layouts[0], "zz"}, "baked_layout_uuids[1]: 'zz' is not a GUID"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Errors() returns everything since the last clear, so without this the second case would
        // also see the first one's error.
        console.Clear();
        // The counter supplies the twelfth digit of the last group, giving ids that end in 1, 2
        // and 3, and so a separate file for each case. It works for up to nine cases; a tenth
        // would make the GUID too long.
        const Guid id = Guid::Parse("33333333-0000-0000-0000-00000000000" + std::to_string(++n));
        WriteLevel("LiquidSort/LiquidSort_" + id.ToString('D') + ".json", {{"level_name", "Bad"}, {c.key, c.value}});
        EXPECT_EQ(service->GetLevelData(id, MiniGameType::LiquidSort), nullptr);
        const std::string file = LevelFile(id);
        EXPECT_EQ(Errors(), (std::vector<std::string>{"[GameLevelProvider] Failed to deserialize level " + id.ToString('D') +
                                                      ": " + c.reason + " (file " + file + ")"}));
    }
}

TEST_F(JsonConfigServiceTest, AMalformedGuidFailsTheLoadOfItsSequenceNamingTheFile) {
    // The first entry is valid and the second has a GUID without its last group. One bad entry
    // costs the whole sequence, and the report names its position.
    files.Write("StreamingAssets/Configs/Sequences/badentry.json",
                json{{"levels", {{{"uuid", Template}}, {{"uuid", "3f2a9c1e-5b7d-4e8f-a1c3"}}}}}.dump());
    EXPECT_TRUE(service->GetNamedLevelSequence("badentry").Levels.empty()) << "no entry of a broken file is served";
    const auto errors = Reports("JsonConfigLoadError");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(service->SequencesPath() + "/badentry.json", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("levels[1].uuid: '3f2a9c1e-5b7d-4e8f-a1c3' is not a GUID"), std::string::npos) << errors[0];
}

TEST_F(JsonConfigServiceTest, ATypeWhoseLevelClassIsNotBuiltSaysSo) {
    // A type registered this way still gives null, but the log names the absent class instead of
    // calling the type unknown. The registration may come after Boot.
    service->LevelTypes().RegisterNotBuilt(MiniGameType::TableSort, "TableSortLevelData");
    EXPECT_EQ(service->GetLevelData(Guid::Parse(Level), MiniGameType::TableSort), nullptr);
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "[GameLevelProvider] TableSort levels cannot be read yet: their level class TableSortLevelData is not built"}));
}

TEST_F(JsonConfigServiceTest, LevelFilesLieInTheFolderOfTheirMiniGameType) {
    // The same GUID already exists as a LiquidSort level named "Plain", so reading "Ext" proves
    // that the type chooses the folder.
    WriteLevel("ColumnSortExt/ColumnSortExt_" + std::string(Level) + ".json", {{"level_name", "Ext"}});
    auto level = service->GetLevelData(Guid::Parse(Level), MiniGameType::ColumnSortExt);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LevelName(), "Ext");

    // The third argument names the template, whose folder is then searched. Without it the same
    // layout GUID is looked for among the plain levels and not found.
    auto layout = service->GetLevelData(Guid::Parse(Layouts[0]), MiniGameType::LiquidSort, Guid::Parse(Template));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->LevelName(), "Layout 0");
    EXPECT_EQ(service->GetLevelData(Guid::Parse(Layouts[0]), MiniGameType::LiquidSort), nullptr)
        << "a layout is read from its template's folder only";
}

class SharedColumnLevel : public AbstractMiniGameLevelData {
public:
    // The class reports ColumnSort by default, even when it is registered for ColumnSortExt, so
    // the right type has to come from the lookup.
    SharedColumnLevel() : AbstractMiniGameLevelData(MiniGameType::ColumnSort) {}
};

TEST_F(JsonConfigServiceTest, AColumnSortExtLevelReadsAsItselfWhateverTextAnOlderFileWrote) {
    service->LevelTypes().Register<SharedColumnLevel>(MiniGameType::ColumnSort);
    // This replaces the class that the fixture registered for ColumnSortExt.
    service->LevelTypes().Register<SharedColumnLevel>(MiniGameType::ColumnSortExt);
    struct Case {
        MiniGameType served;
        json type;  // null: the file names none
        MiniGameType read;
    };
    // The type asked for wins over the file's text and the class default. In the first case both
    // of those say ColumnSort, yet the level must report ColumnSortExt.
    const Case cases[] = {
        {MiniGameType::ColumnSortExt, "column_sort", MiniGameType::ColumnSortExt},
        {MiniGameType::ColumnSortExt, nullptr, MiniGameType::ColumnSortExt},
        {MiniGameType::ColumnSortExt, "column_sort_ext", MiniGameType::ColumnSortExt},
        {MiniGameType::ColumnSort, "column_sort", MiniGameType::ColumnSort},
        {MiniGameType::ColumnSort, nullptr, MiniGameType::ColumnSort},
    };
    for (const auto& c : cases) {
        const std::string folder(MiniGameTypeName(c.served));
        json file = {{"level_name", "Columns"}};
        if (!c.type.is_null()) file["mini_game_type"] = c.type;
        // Cases of one type write to the same path, so each one overwrites the file of the case
        // before it.
        WriteLevel(folder + "/" + folder + "_" + Level + ".json", file);
        auto level = service->GetLevelData(Guid::Parse(Level), c.served);
        ASSERT_NE(level, nullptr) << folder << " " << c.type;
        EXPECT_EQ(level->Minigame(), c.read) << folder << " " << c.type;
    }
}

TEST_F(JsonConfigServiceTest, ListsTheSequenceNames) {
    // The extension matches in upper case as well and is cut from the name, while a name that goes
    // on after .json is skipped.
    files.Write("StreamingAssets/Configs/Sequences/Extra.JSON", "{}");
    files.Write("StreamingAssets/Configs/Sequences/main.json.meta", "");
    EXPECT_EQ(service->DevOnlyGetAllSequenceNames(), (std::vector<std::string>{"Extra", "main"}));
}

TEST_F(JsonConfigServiceTest, TheShippedSequenceAndLevelsRead) {
    StreamingAssetsFileUtil::Initialize(std::filesystem::path(PARLOR_ASSETS_DIR) / "StreamingAssets");
    // The service is already active on the temporary folder; activating it again makes it work
    // with the new root.
    service->Activate();

    const LevelSequenceData& sequence = service->GetNamedLevelSequence("LiquidSortLevelsSequence");
    ASSERT_FALSE(sequence.Levels.empty());
    // Two seeds per level put its names side by side: level 3 fills positions 6 and 7. The closing
    // loop therefore steps by two and compares neighbours.
    std::vector<std::string> served;
    for (int index = 0; index < static_cast<int>(sequence.Levels.size()); ++index) {
        for (int seed = 0; seed < 2; ++seed) {
            auto level = service->GetLevelData(index, sequence, seed);
            ASSERT_NE(level, nullptr) << index << " " << seed;
            EXPECT_EQ(level->Minigame(), MiniGameType::LiquidSort);
            served.push_back(level->LevelName());
        }
    }
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(crashlytics->Reports().empty());
    // The generated levels have no layouts: each seed serves the level itself.
    for (std::size_t i = 0; i + 1 < served.size(); i += 2) EXPECT_EQ(served[i], served[i + 1]) << served[i];
}

TEST(JsonConfigServiceLifecycleTest, AnswersOnlyAfterActivation) {
    // Built outside a context and not activated. Both lookups must throw here, so that a wrong
    // start order is not mistaken for a missing level, which gives null.
    JsonConfigService service;
    EXPECT_THROW(service.GetNamedLevelSequence("main"), std::logic_error);
    EXPECT_THROW(service.GetLevelData(Guid::Parse(Level), MiniGameType::LiquidSort), std::logic_error);
}

}  // namespace parlor::jsonconfigtest
