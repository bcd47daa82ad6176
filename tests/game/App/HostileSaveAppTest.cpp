// The player's progress through hand-edited and damaged saves and config assets, through the
// real start-up of the executable.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/DataFolderLock.h"
#include "support/Shell.h"
#include "support/TestPaths.h"
#include "support/TestFolder.h"
#include "support/AnalyticsJournal.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* MetaKey = "Container_GameMetaModelContainer";
constexpr const char* PlayerIdKey = "PlayerIdStorageKey";
constexpr int ColumnSort = 1;

parlor::test::CommandRun Parlor(const fs::path& dataDir, const fs::path& assetsDir = PARLOR_ASSETS_DIR) {
    return parlor::test::Shell(std::string("'") + PARLOR_APP_PATH + "' --headless --frames 30 --data-dir '" +
                               dataDir.string() + "' --assets '" + assetsDir.string() + "' 2>&1");
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }

// The live-ops queue and the stand-in SDKs' outboxes, each with its back end's received table.
constexpr std::size_t HostileSaveQueuesInTheFile = 8;

int MainMenuEntries(const fs::path& dataDir) {
    return static_cast<int>(::parlor::test::JournalEvents(dataDir, "GameStateEntered:Main").size());
}

json Entries(const fs::path& dataDir) { return json::parse(ReadText(dataDir / "prefs.json")).at("entries"); }

json Meta(const json& entries) { return json::parse(entries.at(MetaKey).at("v").get<std::string>()); }

json& Progression(json& meta, int type) {
    for (json& entry : meta["LevelProgressionModel"]["LevelSequenceModels"])
        if (entry["MiniGameType"] == type) return entry;
    throw std::runtime_error("no progression entry for " + std::to_string(type));
}

class HostileSaveAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = parlor::test::FreshTestFolder("parlor-hostile");
    }
    void TearDown() override { fs::remove_all(root); }

    // A returning player: two starts, then column sort at level 42 in the main file.
    fs::path ReturningPlayer(const std::string& name) {
        const fs::path dir = root / name;
        fs::create_directories(dir);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(Parlor(dir).status, 0);
        json prefs = json::parse(ReadText(dir / "prefs.json"));
        json meta = Meta(prefs["entries"]);
        Progression(meta, ColumnSort)["CurrentLevelIndex"] = 42;
        prefs["entries"][MetaKey]["v"] = meta.dump();
        WriteText(dir / "prefs.json", prefs.dump());
        return dir;
    }

    fs::path root;
};

// One row a hostile file: what loads, what is named as dropped, and whether the player id (and
// so the player) survives. A new game and a new id come only when nothing of the file parses.
TEST_F(HostileSaveAppTest, EachHostileSaveLoadsWhatIsSound) {
    enum class Outcome { Loaded, PartlyLoaded, NewGame };
    struct Case {
        const char* name;
        std::function<void(json& entries, json& meta)> editMeta;  // edits the parsed file
        std::function<void(const fs::path& prefs)> damage;        // or replaces it
        Outcome outcome;
        std::vector<std::string> named;  // parts the log names
        bool playerKept;
        int level;  // column sort's level afterwards; -1 when not checked
    };
    auto entry = [](json& meta, int index) -> json& { return meta["LevelProgressionModel"]["LevelSequenceModels"][index]; };
    const Case cases[] = {
        {"a sound save", [](json&, json&) {}, nullptr, Outcome::Loaded, {}, true, 42},
        {"one malformed preference entry", [](json& e, json&) { e["PlayerSettings_MuteMusic"] = {{"t", "i"}, {"v", "yes"}}; },
         nullptr, Outcome::PartlyLoaded, {"'PlayerSettings_MuteMusic'"}, true, 42},
        {"a progression entry of an unknown game",
         [](json&, json& m) { m["LevelProgressionModel"]["LevelSequenceModels"].push_back({{"MiniGameType", 42}}); }, nullptr,
         Outcome::PartlyLoaded, {"LevelSequenceModels[9].MiniGameType"}, true, 42},
        {"a fractional level index", [](json&, json& m) { Progression(m, ColumnSort)["CurrentLevelIndex"] = 42.5; }, nullptr,
         Outcome::PartlyLoaded, {"LevelSequenceModels[1].CurrentLevelIndex"}, true, 42},
        {"a negative level index", [](json&, json& m) { Progression(m, ColumnSort)["CurrentLevelIndex"] = -3; }, nullptr,
         Outcome::PartlyLoaded, {"LevelSequenceModels[1].CurrentLevelIndex"}, true, 0},
        {"a sequence state outside its enum", [&](json&, json& m) { entry(m, 2)["SequenceState"] = 7; }, nullptr,
         Outcome::PartlyLoaded, {"LevelSequenceModels[2].SequenceState"}, true, 42},
        {"a duplicate progression entry", [&](json&, json& m) { m["LevelProgressionModel"]["LevelSequenceModels"].push_back(entry(m, 3)); },
         nullptr, Outcome::PartlyLoaded, {"LevelSequenceModels[9]"}, true, 42},
        {"a negative resource amount",
         [](json&, json& m) { m["InventoryModel"]["Resources"]["0123456789abcdef0123456789abcdef"] = -5; }, nullptr,
         Outcome::PartlyLoaded, {"InventoryModel.Resources.0123456789abcdef0123456789abcdef"}, true, 42},
        {"a negative login streak", [](json&, json& m) { m["DailyLoginModel"]["CurrentLoginStreak"] = -1; }, nullptr,
         Outcome::PartlyLoaded, {"DailyLoginModel.CurrentLoginStreak"}, true, 42},
        {"a time stamp of 1e308", [](json&, json& m) { m["SaveTimestamp"]["ticks_since_epoch"] = 1e308; }, nullptr,
         Outcome::PartlyLoaded, {"SaveTimestamp.ticks_since_epoch"}, true, 42},
        {"a meta save that is not JSON", [](json& e, json&) { e[MetaKey]["v"] = "{\"LevelProgressionModel\": [trunc"; }, nullptr,
         Outcome::NewGame, {"Container_GameMetaModelContainer cannot be read"}, true, 0},
        {"a main file that is not JSON",
         nullptr, [](const fs::path& p) { WriteText(p, "{\"version\":1,\"entries\":{\"PlayerIdStorageKey\":{\"t\":\"s\",\"v\":\"x"); },
         Outcome::Loaded, {"loaded the previous version"}, true, -1},
        {"main file and backup both garbage", nullptr,
         [](const fs::path& p) {
             WriteText(p, "garbage");
             WriteText(fs::path(p) += ".bak", "more garbage");
         },
         Outcome::NewGame, {"starting empty"}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = ReturningPlayer("case");
        const json before = Entries(dir);
        const std::string playerId = before.at(PlayerIdKey).at("v");
        if (c.editMeta) {
            json prefs = json::parse(ReadText(dir / "prefs.json"));
            json meta = Meta(prefs["entries"]);
            c.editMeta(prefs["entries"], meta);
            if (prefs["entries"][MetaKey]["v"] == before[MetaKey]["v"]) prefs["entries"][MetaKey]["v"] = meta.dump();
            WriteText(dir / "prefs.json", prefs.dump());
        } else {
            c.damage(dir / "prefs.json");
        }

        const auto run = Parlor(dir);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(MainMenuEntries(dir), 3) << run.output;
        for (const auto& part : c.named) EXPECT_NE(run.output.find(part), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(playerId), std::string::npos) << "no saved content in the log";

        const json after = Entries(dir);
        EXPECT_EQ(after.at(PlayerIdKey).at("v") == playerId, c.playerKept);
        const json meta = Meta(after);
        const bool keptAside = after.contains(std::string(MetaKey) + ".unreadable-1");
        switch (c.outcome) {
            case Outcome::Loaded: EXPECT_FALSE(keptAside); break;
            case Outcome::PartlyLoaded:
                EXPECT_TRUE(keptAside || fs::exists(dir / "prefs.json.corrupt-1")) << "the original is kept";
                break;
            case Outcome::NewGame: EXPECT_TRUE(keptAside || fs::exists(dir / "prefs.json.corrupt-1")); break;
        }
        json copy = meta;
        if (c.level >= 0) {
            EXPECT_EQ(Progression(copy, ColumnSort)["CurrentLevelIndex"], c.level);
        }
        EXPECT_EQ(meta["LevelProgressionModel"]["LevelSequenceModels"].size(), 9u);
        for (const json& e : meta["LevelProgressionModel"]["LevelSequenceModels"]) {
            EXPECT_GE(e["SequenceState"].get<int>(), 0);
            EXPECT_LE(e["SequenceState"].get<int>(), 2);
        }
        // The save was stamped from a clock that did not jump.
        EXPECT_LT(meta["SaveTimestamp"]["ticks_since_epoch"].get<double>(), 4.1e17) << "before the year 2100";
        fs::remove_all(dir);
    }
}

TEST_F(HostileSaveAppTest, AFarFutureTimeStampDoesNotMoveTheClock) {
    const fs::path dir = ReturningPlayer("future");
    json prefs = json::parse(ReadText(dir / "prefs.json"));
    json meta = Meta(prefs["entries"]);
    meta["SaveTimestamp"]["ticks_since_epoch"] = 325036800000000000LL;  // the year 3000
    prefs["entries"][MetaKey]["v"] = meta.dump();
    WriteText(dir / "prefs.json", prefs.dump());
    const auto run = Parlor(dir);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("SaveTimestampTooFarAhead"), std::string::npos) << run.output;
    // A login counted in this run is stamped with the device's time, not the year 3000.
    const json after = Meta(Entries(dir));
    EXPECT_LT(after["DailyLoginModel"]["LastLoginTime"]["ticks_since_epoch"].get<double>(), 4.1e17);
}

// The collection still lists the game whose config broke: its progression is kept untouched,
// however often the game starts.
TEST_F(HostileSaveAppTest, ABrokenMinigameConfigKeepsThatGamesProgressionOverTwoStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& configs)> breakAsset;
    };
    const Case cases[] = {
        {"a MiniGameType out of range",
         [](const fs::path& configs) {
             json config = json::parse(ReadText(configs / "MinigameColumnSort.json"));
             config["MiniGameType"] = 99;
             WriteText(configs / "MinigameColumnSort.json", config.dump());
         }},
        {"a bad reference in the collection",
         [](const fs::path& configs) {
             json collection = json::parse(ReadText(configs / "MinigameCollection.json"));
             collection["Minigames"][1] = "0123456789abcdef0123456789abcdef";
             WriteText(configs / "MinigameCollection.json", collection.dump());
         }},
        {"two configs claiming one game",
         [](const fs::path& configs) {
             json config = json::parse(ReadText(configs / "MinigameColumnSort.json"));
             config["MiniGameType"] = 0;
             WriteText(configs / "MinigameColumnSort.json", config.dump());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = ReturningPlayer("config");
        const fs::path assets = root / "assets";
        fs::remove_all(assets);
        fs::copy(PARLOR_ASSETS_DIR, assets, fs::copy_options::recursive);
        c.breakAsset(assets / "Configs");
        json original = Meta(Entries(dir));
        const json before = Progression(original, ColumnSort);

        for (int start = 0; start < 2; ++start) {
            const auto run = Parlor(dir, assets);
            ASSERT_EQ(run.status, 0) << run.output;
            EXPECT_NE(run.output.find("MinigameCollectionInvalid"), std::string::npos) << run.output;
        }
        json meta = Meta(Entries(dir));
        EXPECT_EQ(Progression(meta, ColumnSort), before);
        EXPECT_EQ(meta["LevelProgressionModel"]["LevelSequenceModels"].size(), 9u);
        fs::remove_all(dir);
    }
}

// A returning player on a disk that refuses the game's files: the start reaches the main menu
// without hanging, the failure is reported, and nothing the game could not read is replaced.
TEST_F(HostileSaveAppTest, AStartOnADiskThatRefusesWritesReachesTheMainMenu) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> block;
        const char* reported;
    };
    auto folder = [](const char* name) { return [name](const fs::path& dir) { fs::create_directories(dir / name / "x"); }; };
    auto fifo = [](const char* name) {
        return [name](const fs::path& dir) {
            fs::create_directories((dir / name).parent_path());
            fs::remove(dir / name);
            ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);
        };
    };
    const Case cases[] = {
        {"a folder in place of the temporary file", folder("prefs.json.tmp"), "StorageSaveFailed"},
        {"a folder in place of the backup", [](const fs::path& dir) {
             fs::remove(dir / "prefs.json.bak");
             fs::create_directories(dir / "prefs.json.bak" / "x");
         }, "StorageSaveFailed"},
        {"a FIFO in place of the save", fifo("prefs.json"), "will not overwrite"},
        {"a folder in place of the save", [](const fs::path& dir) {
             fs::remove(dir / "prefs.json");
             fs::create_directories(dir / "prefs.json" / "x");
         }, "will not overwrite"},
        {"a FIFO in place of the notification file", fifo("notifications/scheduled.json"), "NotificationsLoadError"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = ReturningPlayer("disk");
        c.block(dir);
        const auto run = Parlor(dir);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(MainMenuEntries(dir), 3) << run.output;
        EXPECT_NE(run.output.find(c.reported), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("BootFailed"), std::string::npos) << run.output;
        fs::remove_all(dir);
    }
}

// The analytics queues in a FIFO's hands: the start neither blocks nor fails.
TEST_F(HostileSaveAppTest, AFifoInPlaceOfTheAnalyticsQueuesDoesNotBlockTheStart) {
    const fs::path dir = ReturningPlayer("journal");
    fs::remove(dir / "queues.db");
    ASSERT_EQ(::mkfifo((dir / "queues.db").c_str(), 0600), 0);
    const auto run = Parlor(dir);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("QueueStoreUnwritable"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

// A start-up that cannot go on says so on the boot screen and in the exit status.
TEST_F(HostileSaveAppTest, AFailedStartExitsNonZero) {
    const fs::path assets = root / "assets";
    fs::copy(PARLOR_ASSETS_DIR, assets, fs::copy_options::recursive);
    fs::remove(assets / "Configs/StartGameConfig.json");  // a required config
    const auto failed = Parlor(root / "data", assets);
    EXPECT_EQ(failed.status, 3) << failed.output;
    EXPECT_NE(failed.output.find("parlor: the start-up failed"), std::string::npos) << failed.output;

    const auto started = Parlor(root / "data");
    EXPECT_EQ(started.status, 0) << started.output;
}

// Damage to the main file beside a sound backup: the player, the progress and the stars stay, the
// damage is named, and the backup is not rotated out by the saves that follow.
TEST_F(HostileSaveAppTest, ADamagedMainFileBesideASoundBackupKeepsThePlayer) {
    struct Case {
        const char* name;
        std::function<void(std::string& text)> damage;  // of the main file's text
        const char* reported;
    };
    auto replace = [](const std::string& from, const std::string& to) {
        return [from, to](std::string& text) {
            const auto at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        };
    };
    const std::string metaEntry = std::string("\"") + MetaKey + "\":{\"t\":\"s\"";
    const Case cases[] = {
        {"the meta container's type letter flipped", replace(metaEntry, std::string("\"") + MetaKey + "\":{\"t\":\"S\""),
         "took 'Container_GameMetaModelContainer' from the previous version"},
        {"a wrong type for the player id",
         [](std::string& text) {
             json prefs = json::parse(text);
             prefs["entries"][PlayerIdKey]["t"] = "i";
             text = prefs.dump();
         },
         "took 'PlayerIdStorageKey' from the previous version"},
        {"no entries at all", [](std::string& text) { text = R"({"version":1,"entries":{}})"; }, "holds nothing"},
        {"a number out of range", replace("\"version\":1", "\"version\":1,\"huge\":1e400"), "a number out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = ReturningPlayer("backup");
        fs::copy_file(dir / "prefs.json", dir / "prefs.json.bak", fs::copy_options::overwrite_existing);
        const json before = Entries(dir);
        std::string text = ReadText(dir / "prefs.json");
        c.damage(text);
        WriteText(dir / "prefs.json", text);

        for (int start = 0; start < 3; ++start) {
            const auto run = Parlor(dir);
            ASSERT_EQ(run.status, 0) << run.output;
            if (start == 0) {
                EXPECT_NE(run.output.find(c.reported), std::string::npos) << run.output;
            }
            EXPECT_EQ(run.output.find("new player"), std::string::npos) << run.output;
            const json after = Entries(dir);
            EXPECT_EQ(after.at(PlayerIdKey), before.at(PlayerIdKey)) << "start " << start;
            json meta = Meta(after);
            EXPECT_EQ(Progression(meta, ColumnSort)["CurrentLevelIndex"], 42) << "start " << start;
            EXPECT_FALSE(after.contains(std::string(MetaKey) + ".unreadable-1"));
        }
        EXPECT_TRUE(fs::exists(dir / "prefs.json.corrupt-1")) << "the damaged file is kept";
        fs::remove_all(dir);
    }
}

// A migrated save whose list of applied migrations was lost runs none of them again: the
// progress stays and no stars are granted twice.
TEST_F(HostileSaveAppTest, ALostListOfMigrationsRunsNoneAgain) {
    struct Case {
        const char* name;
        std::function<void(json& meta)> damage;
    };
    const Case cases[] = {
        {"missing", [](json& meta) { meta.erase("AppliedMigrations"); }},
        {"malformed", [](json& meta) { meta["AppliedMigrations"] = 5; }},
        {"empty", [](json& meta) { meta["AppliedMigrations"] = json::array(); }},
        {"cut short", [](json& meta) { meta["AppliedMigrations"] = {"TemplateMigration"}; }},
    };
    const std::string stars = "064045550e30347dca21bfb929a38de2";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = ReturningPlayer("migrations");
        json prefs = json::parse(ReadText(dir / "prefs.json"));
        json meta = Meta(prefs["entries"]);
        meta["LevelProgressionModel"]["TotalLevelStarsEarned"] = 7;
        meta["InventoryModel"]["Resources"][stars] = 3;
        const json migrations = meta["AppliedMigrations"];
        c.damage(meta);
        prefs["entries"][MetaKey]["v"] = meta.dump();
        WriteText(dir / "prefs.json", prefs.dump());

        const auto run = Parlor(dir);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("SaveMigrationsRestored"), std::string::npos) << run.output;
        json after = Meta(Entries(dir));
        EXPECT_EQ(Progression(after, ColumnSort)["CurrentLevelIndex"], 42);
        EXPECT_EQ(after["LevelProgressionModel"]["LevelSequenceModels"].size(), 9u);
        EXPECT_EQ(after["InventoryModel"]["Resources"][stars], 3) << "no stars granted again";
        EXPECT_EQ(after["AppliedMigrations"], migrations);
        fs::remove_all(dir);
    }
}

// Files a newer version wrote stay as they are, so that version still finds the player; this
// one says which version it found and plays without saving.
TEST_F(HostileSaveAppTest, ASaveOfANewerVersionIsNeverOverwritten) {
    const fs::path dir = ReturningPlayer("newer");
    json prefs = json::parse(ReadText(dir / "prefs.json"));
    prefs["version"] = 2;
    WriteText(dir / "prefs.json", prefs.dump());
    WriteText(dir / "prefs.json.bak", prefs.dump());
    const std::string text = prefs.dump();

    const auto run = Parlor(dir);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(MainMenuEntries(dir), 3) << run.output;
    EXPECT_NE(run.output.find("written by a newer version (format version 2)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("StorageSaveFailed"), std::string::npos) << run.output;
    EXPECT_EQ(ReadText(dir / "prefs.json"), text);
    EXPECT_EQ(ReadText(dir / "prefs.json.bak"), text);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt-1"));
}

// A save larger than a load reads is kept aside like a corrupt one, and saving goes on.
TEST_F(HostileSaveAppTest, ASaveOverTheReadLimitIsKeptAsideAndReplaced) {
    const fs::path dir = ReturningPlayer("huge");
    fs::copy_file(dir / "prefs.json", dir / "prefs.json.bak", fs::copy_options::overwrite_existing);
    const json before = Entries(dir);
    fs::resize_file(dir / "prefs.json", (std::uintmax_t{256} << 20) + 1);  // sparse
    const auto run = Parlor(dir);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("larger than"), std::string::npos) << run.output;
    EXPECT_EQ(fs::file_size(dir / "prefs.json.corrupt-1"), (std::uintmax_t{256} << 20) + 1);
    EXPECT_EQ(Entries(dir).at(PlayerIdKey), before.at(PlayerIdKey));
    EXPECT_EQ(run.output.find("StorageSaveFailed"), std::string::npos) << run.output;
}

// One config asset, or the catalogue, with a number no double holds is read as a malformed
// file: the start goes on as it does for a truncated one.
TEST_F(HostileSaveAppTest, ANumberOutOfRangeInAnAssetIsAMalformedAsset) {
    struct Case {
        const char* file;
        const char* reported;
        int status;
    };
    const Case cases[] = {
        {"Configs/MinigameColumnSort.json", "MinigameColumnSort.json: malformed JSON", 0},
        {"Catalog/catalog.json", "CatalogLoadError", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path assets = root / "assets";
        fs::remove_all(assets);
        fs::copy(PARLOR_ASSETS_DIR, assets, fs::copy_options::recursive);
        std::string text = ReadText(assets / c.file);
        text.insert(text.find('{') + 1, "\"huge\":1e400,");
        WriteText(assets / c.file, text);
        const auto run = Parlor(root / "data", assets);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.reported), std::string::npos) << run.output;
        // The same as for the file cut short.
        WriteText(assets / c.file, text.substr(0, text.size() / 2));
        EXPECT_EQ(Parlor(root / "data", assets).status, c.status);
    }
}

// What the game keeps is the owner's only: the folders it finds readable to others are
// narrowed, and a damaged save it keeps aside is owner-only like the save.
TEST_F(HostileSaveAppTest, FoldersAndKeptCopiesAreTheOwnersOnly) {
    const fs::path dir = ReturningPlayer("private");
    WriteText(dir / "prefs.json", "damaged");
    fs::permissions(dir / "prefs.json", fs::perms(0644));
    fs::permissions(dir, fs::perms(0755));
    fs::permissions(dir / "queues.db", fs::perms(0644));
    const auto run = Parlor(dir);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(fs::status(dir).permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(dir / "queues.db").permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(dir / "prefs.json.corrupt-1").permissions(), fs::perms(0600));
}

// A disk that refuses every analytics write for the same reason is reported once per queue, not
// once a frame: each queue of the file goes on in memory.
TEST_F(HostileSaveAppTest, AWriteErrorThatRepeatsIsReportedOnce) {
    const fs::path dir = ReturningPlayer("full");
    // A file size limit stands in for a full disk: every append past it fails with one reason.
    const auto run = parlor::test::Shell("ulimit -f 1; trap '' XFSZ; '" + std::string(PARLOR_APP_PATH) +
                                         "' --headless --frames 120 --data-dir '" + dir.string() + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    std::size_t reports = 0;
    for (auto at = run.output.find("QueueStoreUnwritable"); at != std::string::npos; at = run.output.find("QueueStoreUnwritable", at + 1))
        ++reports;
    EXPECT_GE(reports, 1u) << run.output;
    EXPECT_LE(reports, HostileSaveQueuesInTheFile) << run.output;
    EXPECT_NE(run.output.find("File too large"), std::string::npos) << run.output;
}

// A level won on a save whose counters are at the top of their range leaves them there.
TEST_F(HostileSaveAppTest, ALevelWonWithCountersAtTheTopKeepsThemThere) {
    const fs::path dir = root / "top";
    ASSERT_EQ(Parlor(dir).status, 0);
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    json prefs = json::parse(ReadText(dir / "prefs.json"));
    json meta = Meta(prefs["entries"]);
    meta["LevelProgressionModel"]["TotalLevelsWon"] = top;
    Progression(meta, ColumnSort)["AttemptCount"] = top;
    prefs["entries"][MetaKey]["v"] = meta.dump();
    WriteText(dir / "prefs.json", prefs.dump());

    // With wins in the save the card opens the start pop-up, whose play button starts the level.
    std::string script = ReadText(fs::path(PARLOR_TEST_FIXTURES) / "PlayScripts" / "column_sort_win.play");
    const std::string tap = "tap id:GameCard:ColumnSort\n";
    script.replace(script.find(tap), tap.size(), tap + "expect screen StartMinigamePopup\nwait 0.5s\ntap id:StartMinigamePopup.Primary\n");
    WriteText(root / "won_save.play", script);
    const auto run = parlor::test::Shell("cd '" + root.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" +
                                         dir.string() + "' --script '" + (root / "won_save.play").string() + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    json after = Meta(Entries(dir));
    EXPECT_EQ(after["LevelProgressionModel"]["TotalLevelsWon"], top);
    EXPECT_EQ(Progression(after, ColumnSort)["CurrentLevelIndex"], 1);
}

// Two games on one data folder would each overwrite the other's progress: the second says the
// game is already running and stops before it reads or writes anything.
TEST_F(HostileSaveAppTest, ASecondGameOnTheSameDataFolderSaysSoAndStops) {
    const fs::path dir = ReturningPlayer("second");
    const std::string before = ReadText(dir / "prefs.json");
    std::string error;
    auto running = engine::DataFolderLock::TryAcquire(dir, error);
    ASSERT_NE(running, nullptr) << error;
    const auto second = Parlor(dir);
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_NE(second.output.find("parlor: the game is already running on the data folder " + dir.string()), std::string::npos)
        << second.output;
    EXPECT_EQ(ReadText(dir / "prefs.json"), before);
    running.reset();
    EXPECT_EQ(Parlor(dir).status, 0) << "the folder is free once the first game ends";
}

}  // namespace
