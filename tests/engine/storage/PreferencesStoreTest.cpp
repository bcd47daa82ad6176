/*
 * Checks a key-value store that keeps preferences in a JSON file with the previous version beside
 * it, and how it copes with damage, failed writes and oversized values. The fixture names these
 * files and opens stores whose error callback fills a Report, so a case can tell an ordinary load
 * from a recovery. A typical case prepares files on disk, opens a store, checks values and error
 * text, then saves and opens another store to see what reached the disk. The last cases follow the
 * background writer, where SaveLater passes on the current state and Flush returns the error text
 * of the write.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TempFolder.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/StorageError.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferencesStore;
using enginetest::ReadFile;
using enginetest::WriteFile;

// Holds the latest code and message only, since a further report overwrites them; the count is
// what reveals a second one.
struct Report {
    std::string code;
    std::string message;
    int count = 0;
};

class PreferencesStoreTest : public ::testing::Test {
protected:
    fs::path Main() const { return _folder.Path() / PreferencesStore::FileName; }
    fs::path Backup() const { return fs::path(Main()) += ".bak"; }
    fs::path Temp() const { return fs::path(Main()) += ".tmp"; }
    // Kept copies are numbered from 1, separately for the main file and the backup, so a second
    // damaged main file ends in .corrupt-2.
    fs::path Corrupt(const fs::path& of, int n) const { return fs::path(of) += ".corrupt-" + std::to_string(n); }

    // Reads the folder afresh on each call, which is how the cases see what is really on disk. The
    // callback keeps the bare pointer, so the Report has to outlive the store; with null, reports
    // are discarded.
    PreferencesStore Open(Report* report = nullptr) {
        return PreferencesStore(_folder.Path(), [report](const std::string& code, const std::string& message) {
            if (!report) return;
            report->code = code;
            report->message = message;
            ++report->count;
        });
    }

    // Leaves version 2 in the main file and version 1 in the backup.
    void SaveTwoVersions() {
        auto store = Open();
        store.SetInt("version", 1);
        store.Save();
        // Saving again turns the file that holds 1 into the backup.
        store.SetInt("version", 2);
        store.Save();
    }

    enginetest::TempFolder _folder{"prefs-store"};
};

TEST_F(PreferencesStoreTest, ValuesRoundTripThroughANewStore) {
    const std::vector<std::int32_t> ints = {0, -1, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
    // JSON has no number for infinity or NaN, and negative zero easily loses its sign, so these
    // need care in the file. 1e-45f rounds to the smallest float above zero.
    const std::vector<float> floats = {0.1f, -0.0f, 1e-45f, std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    // The last text passes its length of 10 explicitly, because a constructor from a plain C
    // string would stop at the embedded NUL after three characters.
    const std::vector<std::string> strings = {"", "{\"Lives\":3,\"Name\":\"A \\\"quoted\\\" name\"}\n\ttab",
                                              "Ünïcødé 🎲",
                                              std::string(100000, 'x'), std::string("nul\0inside", 10)};
    {
        auto store = Open();
        for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < strings.size(); ++i) store.SetString("s" + std::to_string(i), strings[i]);
        store.SetInt("", 5);
        store.Save();
    }
    Report report;
    auto store = Open(&report);
    EXPECT_EQ(report.count, 0);
    EXPECT_EQ(store.LastLoadError(), "");
    // The defaults given to the getters, 7 and "?", are none of the stored values, so a lost entry
    // cannot pass as a kept one.
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.GetInt("i" + std::to_string(i), 7), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        // Bitwise, so -0 and NaN count too.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("f" + std::to_string(i), 7)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << "float " << i;
    }
    for (std::size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(store.GetString("s" + std::to_string(i), "?"), strings[i]);
    EXPECT_EQ(store.GetInt("", 0), 5);
    // Loading by itself does not count as a change.
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(PreferencesStoreTest, WritesTheDocumentedFormat) {
    auto store = Open();
    store.SetInt("lives", 3);
    store.SetString("name", "Ann");
    store.Save();
    // Compared byte for byte, so a changed layout fails here even if a round trip would still
    // succeed. The members come out in sorted order, "t" carries the kind of the value, and the
    // file ends with a line break.
    EXPECT_EQ(ReadFile(Main()),
              "{\"entries\":{\"lives\":{\"t\":\"i\",\"v\":3},\"name\":{\"t\":\"s\",\"v\":\"Ann\"}},\"version\":1}\n");
}

TEST_F(PreferencesStoreTest, ChangesReachDiskOnlyOnSave) {
    auto store = Open();
    store.SetInt("a", 1);
    // The first store holds the change in memory only, so a second one reading the disk does not
    // see it.
    EXPECT_FALSE(Open().HasKey("a"));
    store.Save();
    EXPECT_EQ(Open().GetInt("a", 0), 1);
    store.DeleteAll();
    // DeleteAll also waits for Save: the file still has the key at this point.
    EXPECT_TRUE(Open().HasKey("a"));
    store.Save();
    EXPECT_FALSE(Open().HasKey("a"));
}

TEST_F(PreferencesStoreTest, FirstRunStartsEmptyWithoutError) {
    Report report;
    auto store = Open(&report);
    EXPECT_FALSE(store.HasKey("version"));
    // With neither a main file nor a backup there is nothing to complain about. A missing main
    // file beside a backup is reported, as a later case shows.
    EXPECT_EQ(store.LastLoadError(), "");
    EXPECT_EQ(report.count, 0);
}

TEST_F(PreferencesStoreTest, SaveKeepsThePreviousVersionAsBackup) {
    SaveTwoVersions();
    EXPECT_NE(ReadFile(Backup()).find("\"v\":1"), std::string::npos);
    EXPECT_NE(ReadFile(Main()).find("\"v\":2"), std::string::npos);
    // The temporary file is gone once a save has succeeded.
    EXPECT_FALSE(fs::exists(Temp()));
}

// One number no double holds ("1e400") costs only the entry holding it: the JSON reader would
// refuse the whole file, and without a backup the player would start over.
TEST_F(PreferencesStoreTest, ANumberOutOfRangeDropsOnlyItsEntry) {
    struct Case {
        const char* name;
        const char* text;
        bool xKept;
        const char* reported;
    };
    // A double ends near 1.8e308, so 1e400 and -2E+999 do not fit. In the first two rows the
    // number belongs to entry x, which is dropped. In the third it lies outside the entries, so x
    // stays, and its text "1e400" is not mistaken for a number.
    const Case cases[] = {
        {"in an entry's value", R"({"version":1,"entries":{"version":{"t":"i","v":3},"x":{"t":"f","v":1e400}}})", false,
         "dropped the malformed entry 'x' (a number out of range)"},
        {"negative, in an entry's value", R"({"version":1,"entries":{"version":{"t":"i","v":3},"x":{"t":"f","v":-2E+999}}})", false,
         "dropped the malformed entry 'x' (a number out of range)"},
        {"beside the entries", R"({"version":1,"huge":1e400,"entries":{"version":{"t":"i","v":3},"x":{"t":"s","v":"1e400"}}})", true,
         "read a number out of range as nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_folder.Path());
        fs::create_directories(_folder.Path());
        WriteFile(Main(), c.text);
        Report report;
        auto store = Open(&report);
        EXPECT_EQ(store.GetInt("version", 0), 3) << "the sound entries are kept";
        EXPECT_EQ(store.HasKey("x"), c.xKept);
        if (c.xKept) {
            EXPECT_EQ(store.GetString("x", ""), "1e400") << "a number inside a text is text";
        }
        EXPECT_EQ(report.count, 1);
        EXPECT_NE(report.message.find(c.reported), std::string::npos) << report.message;
        EXPECT_NE(report.message.find(Main().string()), std::string::npos) << report.message;
    }
}

// A value that would make the file larger than a load reads is not taken, and said once; every
// other value goes on saving, so the file stays loadable.
TEST_F(PreferencesStoreTest, AValueThatWouldMakeTheFileUnloadableIsRefusedBeforeItIsWritten) {
    constexpr std::size_t limit = 4096;
    Report report;
    // The fixture's Open uses the default limit, so this case needs an opener that passes its own
    // small one.
    const auto open = [&](Report* to) {
        return PreferencesStore(_folder.Path(), [to](const std::string& code, const std::string& message) {
            if (!to) return;
            to->code = code;
            to->message = message;
            ++to->count;
        }, limit);
    };
    auto store = open(&report);
    // 3896 characters leave 200 bytes for the layout and the small entries, so this still fits.
    store.SetString("big", std::string(limit - 200, 'a'));
    store.SetInt("wins", 1);
    store.Save();
    EXPECT_EQ(report.count, 0);
    // 4096 characters fill the limit before any layout is added, so the value is refused and the
    // 3896 already held stay.
    store.SetString("big", std::string(limit, 'b'));
    // Small by itself, but 3896 + 300 is already over 4096. It is refused too, without a second
    // report.
    store.SetString("other", std::string(300, 'c'));
    EXPECT_EQ(report.count, 1);
    EXPECT_EQ(report.code, PreferencesStore::TooLargeErrorCode);
    EXPECT_NE(report.message.find("'big'"), std::string::npos) << report.message;
    EXPECT_EQ(store.GetString("big", "").front(), 'a') << "the key keeps its value";
    EXPECT_FALSE(store.HasKey("other"));
    // Going from 1 to 2 leaves the file's length as it was, so it still fits.
    store.SetInt("wins", 2);
    EXPECT_NO_THROW(store.Save()) << "the rest goes on saving";
    EXPECT_EQ(report.count, 1) << "reported once";
    EXPECT_LE(fs::file_size(Main()), limit);
    auto reopened = open(nullptr);
    EXPECT_EQ(reopened.GetInt("wins", 0), 2);
    EXPECT_EQ(reopened.GetString("big", "").size(), limit - 200);
}

TEST_F(PreferencesStoreTest, InterruptedWritesFallBackToThePreviousVersion) {
    struct Case {
        const char* name;
        // Receives the paths of the main and the temporary file, and spoils them after two good
        // versions have been saved.
        std::function<void(const fs::path& main, const fs::path& temp)> damage;
        std::int32_t expected;
        const char* errorPart;  // "" when the load is clean
    };
    // The length is given because the text begins with a NUL, where a plain C string would end.
    const std::string garbage("\x00\x17\xff{ junk", 9);
    // A leftover temporary file is just an unfinished write, so the complete main file still loads
    // and gives 2. The other rows spoil or remove the main file itself, so the backup answers with
    // 1.
    const Case cases[] = {
        {"leftover temp file", [](const fs::path&, const fs::path& temp) { WriteFile(temp, "{\"version\":1,\"ent"); }, 2, ""},
        {"truncated main file",
         [](const fs::path& main, const fs::path&) { fs::resize_file(main, fs::file_size(main) / 2); }, 1, "unreadable"},
        {"garbage main file", [&](const fs::path& main, const fs::path&) { WriteFile(main, garbage); }, 1, "unreadable"},
        {"empty main file", [](const fs::path& main, const fs::path&) { WriteFile(main, ""); }, 1, "empty"},
        {"wrong layout", [](const fs::path& main, const fs::path&) { WriteFile(main, R"({"version":1,"entries":[]})"); },
         1, "no \"entries\" object"},
        {"an older format", [](const fs::path& main, const fs::path&) { WriteFile(main, R"({"version":0,"entries":{}})"); },
         1, "unsupported format version 0"},
        {"missing main file", [](const fs::path& main, const fs::path&) { fs::remove(main); }, 1, "is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Wiping the folder also removes the copies kept by the row before, so .corrupt-1 is free
        // again.
        fs::remove_all(_folder.Path());
        SaveTwoVersions();
        c.damage(Main(), Temp());
        // False for the leftover temporary file, where the main file is sound, and for the missing
        // one, where nothing is left to keep. The content is read before the store is opened,
        // because opening moves the file away.
        const bool damagedInPlace = fs::exists(Main()) && std::string(c.errorPart) != "";
        const std::string damaged = damagedInPlace ? ReadFile(Main()) : "";

        Report report;
        auto store = Open(&report);
        EXPECT_EQ(store.GetInt("version", 0), c.expected);
        // Opening clears away the temporary file, even when the main file loads without an error.
        EXPECT_FALSE(fs::exists(Temp()));
        if (std::string(c.errorPart).empty()) {
            EXPECT_EQ(store.LastLoadError(), "");
            EXPECT_EQ(report.count, 0);
            continue;
        }
        EXPECT_EQ(report.count, 1);
        EXPECT_EQ(report.code, PreferencesStore::LoadErrorCode);
        EXPECT_EQ(report.message, store.LastLoadError());
        EXPECT_NE(store.LastLoadError().find(c.errorPart), std::string::npos) << store.LastLoadError();
        EXPECT_NE(store.LastLoadError().find(Main().string()), std::string::npos) << store.LastLoadError();
        EXPECT_NE(store.LastLoadError().find("loaded the previous version"), std::string::npos) << store.LastLoadError();
        if (damagedInPlace) {
            EXPECT_EQ(ReadFile(Corrupt(Main(), 1)), damaged) << "the unreadable file is kept";
            // After a recovery there is no main file until the next save writes one.
            EXPECT_FALSE(fs::exists(Main()));
        }
    }
}

TEST_F(PreferencesStoreTest, BothVersionsBadStartsEmptyAndKeepsBoth) {
    SaveTwoVersions();
    WriteFile(Main(), "{\"version\":1,\"entries\":{");
    WriteFile(Backup(), "not json at all");
    Report report;
    auto store = Open(&report);
    // Neither file parses, so the store opens without entries instead of throwing.
    EXPECT_FALSE(store.HasKey("version"));
    EXPECT_EQ(report.count, 1);
    EXPECT_NE(store.LastLoadError().find("starting empty"), std::string::npos) << store.LastLoadError();
    EXPECT_NE(store.LastLoadError().find(Backup().string()), std::string::npos) << store.LastLoadError();
    EXPECT_EQ(ReadFile(Corrupt(Main(), 1)), "{\"version\":1,\"entries\":{");
    EXPECT_EQ(ReadFile(Corrupt(Backup(), 1)), "not json at all");

    // A later corruption keeps its own copy instead of overwriting the first.
    store.SetInt("version", 3);
    store.Save();
    WriteFile(Main(), "again");
    // Both files had been moved aside, so the save of version 3 had no earlier file to turn into a
    // backup. With the main file damaged once more there is nothing to fall back on, and the
    // default 0 comes back.
    EXPECT_EQ(Open().GetInt("version", 0), 0);
    // Number 1 is taken by the first damaged file, so this copy gets number 2.
    EXPECT_EQ(ReadFile(Corrupt(Main(), 2)), "again");
    EXPECT_EQ(ReadFile(Corrupt(Main(), 1)), "{\"version\":1,\"entries\":{");
}

TEST_F(PreferencesStoreTest, SavingAfterARecoveryKeepsTheGoodBackup) {
    SaveTwoVersions();
    WriteFile(Main(), "garbage");
    {
        auto store = Open();
        ASSERT_EQ(store.GetInt("version", 0), 1);
        store.SetInt("version", 3);
        // The damaged file has been moved aside by now, so no main file exists to become the
        // backup, and version 1 stays there.
        store.Save();
    }
    // The unreadable file must not have become the backup of version 3.
    WriteFile(Main(), "garbage again");
    // Version 3 existed only in the file just damaged, so the answer is 1.
    EXPECT_EQ(Open().GetInt("version", 0), 1);
}

TEST_F(PreferencesStoreTest, AFailedSaveThrowsAndLeavesTheFileAndChanges) {
    SaveTwoVersions();
    auto store = Open();
    store.SetInt("version", 3);
    fs::create_directories(Temp() / "blocker");  // the temporary file cannot be created
    try {
        store.Save();
        FAIL() << "Save should have thrown";
    } catch (const engine::StorageError& e) {
        // The message names the temporary file, the path that was in the way.
        EXPECT_NE(std::string(e.what()).find(Temp().string()), std::string::npos) << e.what();
    }
    EXPECT_TRUE(store.HasUnsavedChanges());
    fs::remove_all(Temp());
    // A fresh store still finds version 2, because the failed save never touched the main file.
    EXPECT_EQ(Open().GetInt("version", 0), 2);
    // The same store saves its pending 3 without the value being set again.
    store.Save();
    EXPECT_EQ(Open().GetInt("version", 0), 3);
}

TEST_F(PreferencesStoreTest, SaveCreatesAMissingDataFolderButReportsOneItCannotMake) {
    const fs::path nested = _folder.Path() / "a" / "b";
    // Constructing the store over a missing folder is no error; the save below creates both
    // levels.
    PreferencesStore store(nested);
    store.SetInt("k", 1);
    store.Save();
    EXPECT_EQ(PreferencesStore(nested).GetInt("k", 0), 1);

    // A regular file where a parent folder is needed cannot be worked around. Opening treats the
    // place as a first run and reports nothing, so the failure appears only in Save.
    WriteFile(_folder.Path() / "file", "x");
    PreferencesStore blocked(_folder.Path() / "file" / "sub");
    EXPECT_EQ(blocked.LastLoadError(), "");
    blocked.SetInt("k", 1);
    EXPECT_THROW(blocked.Save(), engine::StorageError);
}

// One bad entry costs that entry, not the file: the rest loads, the dropped keys are named, and
// the original is kept aside as it was.
TEST_F(PreferencesStoreTest, MalformedEntriesAreDroppedAndTheRestLoads) {
    struct Case {
        const char* name;
        std::string entries;  // the "entries" object's members besides "kept"
        // The keys the error has to mention, in quotes as the message prints them.
        std::vector<std::string> named;
    };
    const std::string longKey(5000, 'k');
    // 4294967296 is 2 to the power of 32, past the 32-bit maximum of 2147483647, and 1e300 is a
    // valid double but far beyond a float's 3.4e38. The key of 5000 characters is expected as its
    // first 48 and three dots, which keeps the message short.
    const Case cases[] = {
        {"text where an integer belongs", R"("lives":{"t":"i","v":"two"})", {"'lives'"}},
        {"integer out of range", R"("lives":{"t":"i","v":4294967296})", {"'lives'"}},
        {"fractional integer", R"("lives":{"t":"i","v":2.5})", {"'lives'"}},
        {"unknown type", R"("lives":{"t":"q","v":1})", {"'lives'"}},
        {"not an object", R"("lives":[1,2])", {"'lives'"}},
        {"float no float holds", R"("volume":{"t":"f","v":1e300})", {"'volume'"}},
        {"two bad entries", R"("a":{"t":"s","v":7},"b":{"v":1})", {"'a'", "'b'"}},
        {"a key far too long", R"(")" + longKey + R"(":{"t":"s"})", {"'" + longKey.substr(0, 48) + "...'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_folder.Path());
        fs::create_directories(_folder.Path());
        // The sound entry comes first and the row's members are spliced in after its comma, so the
        // text stays valid JSON and only single entries are wrong.
        const std::string text = R"({"version":1,"entries":{"kept":{"t":"s","v":"player-1234"},)" + c.entries + "}}";
        WriteFile(Main(), text);

        Report report;
        auto store = Open(&report);
        EXPECT_EQ(store.GetString("kept", ""), "player-1234");
        // One report covers the file, even in the row with two bad entries.
        EXPECT_EQ(report.count, 1);
        const std::string& error = store.LastLoadError();
        EXPECT_NE(error.find("read in part"), std::string::npos) << error;
        for (const auto& key : c.named) EXPECT_NE(error.find(key), std::string::npos) << error;
        EXPECT_LT(error.size(), 400u) << "error lines stay short";
        EXPECT_EQ(error.find("player-1234"), std::string::npos) << "no content in the log";
        EXPECT_EQ(ReadFile(Corrupt(Main(), 1)), text) << "the original is kept as it was";

        // The next save writes what was read, and no backup of the partly read file.
        store.Save();
        EXPECT_EQ(Open().GetString("kept", ""), "player-1234");
        EXPECT_EQ(ReadFile(Corrupt(Main(), 1)), text);
    }
}

// Only content that does not parse is corruption. A main file that is there but cannot be read
// is neither moved aside nor overwritten; the previous version serves in memory meanwhile.
TEST_F(PreferencesStoreTest, AFileThatCannotBeReadIsLeftAloneAndNeverOverwritten) {
    struct Case {
        const char* name;
        // Puts something unreadable at the main path, which has to be free when this is called.
        std::function<void(const fs::path& main)> block;
        const char* reason;
    };
    // The folder gets a child so that it is not empty. The ASSERT in the second function leaves
    // only that function, not the case.
    const Case cases[] = {
        {"a folder in its place", [](const fs::path& main) { fs::create_directories(main / "inside"); }, "folder"},
        {"a FIFO in its place", [](const fs::path& main) { ASSERT_EQ(::mkfifo(main.c_str(), 0600), 0); }, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_folder.Path());
        SaveTwoVersions();
        fs::remove(Main());
        c.block(Main());

        Report report;
        auto store = Open(&report);  // returns: opening the FIFO must not wait for a writer
        // The value comes from the backup, and the main path is left as it is.
        EXPECT_EQ(store.GetInt("version", 0), 1);
        EXPECT_NE(store.LastLoadError().find(c.reason), std::string::npos) << store.LastLoadError();
        EXPECT_NE(store.LastLoadError().find("will not overwrite"), std::string::npos) << store.LastLoadError();
        EXPECT_FALSE(fs::exists(Corrupt(Main(), 1)));

        // The store still accepts changes in memory. Only Save refuses, because writing would
        // replace something whose content is unknown.
        store.SetInt("version", 5);
        EXPECT_THROW(store.Save(), engine::StorageError);
        // symlink_status looks at the entry itself without following a link, so a regular file
        // written over the folder or FIFO would be noticed.
        EXPECT_NE(fs::symlink_status(Main()).type(), fs::file_type::regular) << "still the original in place";
        EXPECT_NE(ReadFile(Backup()).find("\"v\":1"), std::string::npos) << "the backup is untouched";
    }
}

TEST_F(PreferencesStoreTest, ACorruptFileThatCannotBeMovedAsideIsNeverOverwritten) {
    SaveTwoVersions();
    // Takes the numbers 1 to 9999, so the store finds no free name for another kept copy.
    for (int n = 1; n < 10000; ++n) WriteFile(Corrupt(Main(), n), "");
    WriteFile(Main(), "garbage");
    Report report;
    auto store = Open(&report);
    EXPECT_EQ(store.GetInt("version", 0), 1);
    EXPECT_NE(store.LastLoadError().find("too many kept copies"), std::string::npos) << store.LastLoadError();
    store.SetInt("version", 5);
    // Saving would destroy the only copy of the damaged content, so it throws and the garbage
    // stays in place.
    EXPECT_THROW(store.Save(), engine::StorageError);
    EXPECT_EQ(ReadFile(Main()), "garbage");
}

TEST_F(PreferencesStoreTest, TheFileAndItsBackupAreTheOwnersOnly) {
    // With the umask at 0 no permission bit is masked out, so the modes checked below are those
    // the store itself chose.
    const mode_t previous = ::umask(0);
    // A copy kept aside holds what the file held: owner-only too.
    WriteFile(Main(), "damaged");
    fs::permissions(Main(), fs::perms(0644));
    // The temporary store loads the damaged file and moves it aside, which must narrow its mode
    // from 0644 to 0600.
    Open();
    EXPECT_EQ(fs::status(Corrupt(Main(), 1)).permissions(), fs::perms(0600));
    WriteFile(Main(), R"({"version":1,"entries":{}})");
    fs::permissions(Main(), fs::perms(0644));  // as an older version wrote it
    {
        auto store = Open();
        store.SetInt("a", 1);
        store.Save();
        // After a second save both the main file and the backup hold content this store wrote, not
        // the 0644 file put there by hand.
        store.SetInt("a", 2);
        store.Save();
    }
    ::umask(previous);
    EXPECT_EQ(fs::status(Main()).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(Backup()).permissions(), fs::perms(0600));
}

TEST_F(PreferencesStoreTest, LoadErrorsNeverQuoteTheFile) {
    SaveTwoVersions();
    const std::string secret = "8c4f3e2a-player-id-" + std::string(20000, 'x');
    // The entry is closed one brace deep and stray text follows, so the parser has read the whole
    // secret by the time it fails.
    WriteFile(Main(), R"({"version":1,"entries":{"PlayerIdStorageKey":{"t":"s","v":")" + secret + R"("}  trailing)");
    Report report;
    auto store = Open(&report);
    EXPECT_EQ(store.GetInt("version", 0), 1);
    // The error gives a byte position instead of the surrounding text.
    EXPECT_NE(store.LastLoadError().find("not valid JSON (at byte"), std::string::npos) << store.LastLoadError();
    // The search respects case, so the key's own spelling would not count as a match; only the
    // value does.
    EXPECT_EQ(store.LastLoadError().find("player-id"), std::string::npos) << store.LastLoadError();
    // Quoting the value would add over 20000 characters, so the length check catches that as well.
    EXPECT_LT(store.LastLoadError().size(), 400u);
}

// An entry the main file lost is taken from a sound backup, so the player keeps it; the backup
// then serves until a main file holding that entry has replaced it.
TEST_F(PreferencesStoreTest, AnEntryTheMainFileLostIsTakenFromTheBackup) {
    struct Case {
        const char* name;
        std::string damaged;  // the main file's entry for "player"
        bool inBackup;        // the backup holds "player"
        const char* expected;
    };
    // The first two rows make the main file's entry malformed in different ways, an unknown kind
    // and text marked as an integer, and the backup's id-1 takes its place. In the last row the
    // backup lacks the entry too, so the getter's default is returned.
    const Case cases[] = {
        {"a flipped type letter", R"({"t":"S","v":"id-2"})", true, "id-1"},
        {"a wrong type", R"({"t":"i","v":"id-2"})", true, "id-1"},
        {"lost in both", R"({"t":"S","v":"id-2"})", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_folder.Path());
        fs::create_directories(_folder.Path());
        // Lives is 1 here and 2 in the main file, which shows that the files are merged entry by
        // entry instead of one replacing the other.
        WriteFile(Backup(), std::string(R"({"version":1,"entries":{)") + (c.inBackup ? R"("player":{"t":"s","v":"id-1"},)" : "") +
                                R"("lives":{"t":"i","v":1}}})");
        WriteFile(Main(), R"({"version":1,"entries":{"player":)" + c.damaged + R"(,"lives":{"t":"i","v":2}}})");

        Report report;
        auto store = Open(&report);
        EXPECT_EQ(store.GetString("player", ""), c.expected);
        EXPECT_EQ(store.GetInt("lives", 0), 2) << "the main file's sound entries win";
        EXPECT_EQ(store.LastLoadError().find("id-"), std::string::npos) << "no content in the log";
        // The message must mention the entry exactly when the backup supplied it, so a false claim
        // fails as well as a missing one.
        EXPECT_EQ(store.LastLoadError().find("took 'player' from the previous version") != std::string::npos, c.inBackup)
            << store.LastLoadError();
        // Two saves later the restored entry is in both files.
        store.Save();
        store.SetInt("lives", 3);
        store.Save();
        EXPECT_EQ(Open().GetString("player", ""), c.expected);
        fs::remove(Main());
        EXPECT_EQ(Open().GetString("player", ""), c.expected) << "the backup holds it too";
    }
}

// A main file without entries beside a backup that has some lost them: the backup is loaded and
// the empty file kept aside. A store emptied on purpose stays empty.
TEST_F(PreferencesStoreTest, AnEmptyMainFileBesideAFullBackupIsDamage) {
    SaveTwoVersions();
    WriteFile(Main(), R"({"version":1,"entries":{}})");
    Report report;
    {
        auto store = Open(&report);
        EXPECT_EQ(store.GetInt("version", 0), 1);
        EXPECT_EQ(report.count, 1);
        EXPECT_NE(store.LastLoadError().find("holds nothing while its previous version does"), std::string::npos)
            << store.LastLoadError();
        EXPECT_EQ(ReadFile(Corrupt(Main(), 1)), R"({"version":1,"entries":{}})");
        // The next save writes the main file again, and leaves the backup as it was.
        store.Save();
        EXPECT_EQ(Open().GetInt("version", 0), 1);
        EXPECT_NE(ReadFile(Backup()).find("\"v\":1"), std::string::npos);

        // Emptying the store on purpose also leaves a main file without entries. Opening it again
        // must neither bring back the old values nor report damage.
        store.DeleteAll();
        store.Save();
    }
    Report emptied;
    EXPECT_FALSE(Open(&emptied).HasKey("version"));
    EXPECT_EQ(emptied.count, 0) << emptied.message;
}

// A file a newer version wrote is neither moved aside nor overwritten, so that version still
// finds it; the error names the version found.
TEST_F(PreferencesStoreTest, AFileOfANewerVersionIsKeptAndNeverOverwritten) {
    const std::string newer = R"({"version":9,"entries":{"player":{"t":"s","v":"id-9"}}})";
    struct Case {
        const char* name;
        bool backupNewer;
        // With only the main file newer, the backup supplies version 1 in memory. With both newer,
        // neither is used and the default 0 is returned.
        std::int32_t expected;
    };
    for (const Case& c : {Case{"the main file", false, 1}, Case{"both files", true, 0}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(_folder.Path());
        SaveTwoVersions();
        WriteFile(Main(), newer);
        if (c.backupNewer) WriteFile(Backup(), newer);
        // Read before the store is opened, so that a change made by loading or by the refused save
        // would be noticed.
        const std::string backup = ReadFile(Backup());

        Report report;
        auto store = Open(&report);
        EXPECT_EQ(store.GetInt("version", 0), c.expected);
        EXPECT_NE(store.LastLoadError().find("written by a newer version (format version 9)"), std::string::npos)
            << store.LastLoadError();
        store.SetInt("version", 5);
        // Throws although a value is pending, since writing would lose what the newer version
        // stored.
        EXPECT_THROW(store.Save(), engine::StorageError);
        EXPECT_EQ(ReadFile(Main()), newer);
        EXPECT_EQ(ReadFile(Backup()), backup);
        EXPECT_FALSE(fs::exists(Corrupt(Main(), 1)));
        EXPECT_FALSE(fs::exists(Corrupt(Backup(), 1)));
    }
}

// A file larger than a load reads is unusable, not unreadable: kept aside and replaced.
TEST_F(PreferencesStoreTest, AFileOverTheReadLimitIsKeptAsideAndReplaced) {
    SaveTwoVersions();
    // One byte over the limit is enough to be refused.
    fs::resize_file(Main(), engine::DurableFile::DefaultMaxBytes + 1);  // sparse: nothing is written
    Report report;
    auto store = Open(&report);
    EXPECT_EQ(store.GetInt("version", 0), 1);
    EXPECT_NE(store.LastLoadError().find("larger than"), std::string::npos) << store.LastLoadError();
    // The full size shows that the file was kept whole, not cut to the limit.
    EXPECT_EQ(fs::file_size(Corrupt(Main(), 1)), engine::DurableFile::DefaultMaxBytes + 1);
    store.SetInt("version", 3);
    // Unlike a file of a newer version, this one does not block saving once it has been moved
    // aside.
    store.Save();
    EXPECT_EQ(Open().GetInt("version", 0), 3);
}

// A value set to what it holds changes nothing: no save follows, in either kind of store.
TEST_F(PreferencesStoreTest, SettingAValueItHoldsLeavesNothingToSave) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    {
        auto store = Open();
        store.SetInt("i", 1);
        store.SetFloat("f", nan);
        store.SetString("s", "x");
        store.Save();
        store.SetInt("i", 1);
        // NaN never equals itself, so a comparison with == would see a change here each time;
        // comparing the bits does not.
        store.SetFloat("f", nan);
        store.SetString("s", "x");
        EXPECT_FALSE(store.HasUnsavedChanges());
        // Negating flips the sign bit, which makes it a different pattern though still NaN.
        store.SetFloat("f", -nan);  // another bit pattern is another value
        EXPECT_TRUE(store.HasUnsavedChanges());
        store.SetString("i", "1");  // and another kind
        store.Save();
    }
    // This store has set nothing yet: it starts from the values the previous one saved.
    auto store = Open();
    store.StartBackgroundWriter();
    store.SetString("i", "1");
    store.SaveLater();
    // Handing over at once leaves no delay in which a write could be missed, so the count of zero
    // below is conclusive.
    store.HandOverPending();
    EXPECT_EQ(store.Flush(), "");
    EXPECT_EQ(store.BackgroundWrites(), 0u);
    store.SetInt("i", 2);
    store.SaveLater();
    EXPECT_EQ(store.Flush(), "");
    EXPECT_EQ(store.BackgroundWrites(), 1u);

    // After a failed write the same values are written again.
    fs::create_directories(Temp() / "blocker");
    store.SetInt("i", 3);
    store.SaveLater();
    EXPECT_NE(store.Flush(), "");
    fs::remove_all(Temp());
    // No value is set in between. The write is repeated because the previous one never reached the
    // disk.
    store.SaveLater();
    EXPECT_EQ(store.Flush(), "");
    // One good write, the failed attempt and its repetition make three, so failed attempts count
    // too.
    EXPECT_EQ(store.BackgroundWrites(), 3u);
    EXPECT_EQ(Open().GetInt("i", 0), 3);
}

// What reaches the writer is compared with the last snapshot handed over: values changed and
// changed back before a hand-over write nothing, but a return to older bytes is a write.
TEST_F(PreferencesStoreTest, AHandOverOfTheBytesLastHandedOverWritesNothing) {
    struct Step {
        std::vector<std::int32_t> values;  // set in turn before one hand-over
        std::uint64_t writes;              // the writer's writes after it
    };
    // The last value of a step decides. Setting 2 and then 1 ends at the 1 already handed over, so
    // the count stays 1. The lone 2 differs and makes it 2. The 1 after it differs from that 2 and
    // makes it 3, even though 1 was written before.
    const Step steps[] = {
        {{1}, 1},
        {{2, 1}, 1},     // back to what was handed over
        {{2, 3, 1}, 1},
        {{2}, 2},
        {{1}, 3},        // the bytes of an older snapshot, not the last one
        {{1, 1}, 3},
    };
    auto store = Open();
    store.StartBackgroundWriter();
    for (size_t i = 0; i < std::size(steps); ++i) {
        for (std::int32_t value : steps[i].values) store.SetInt("i", value);
        store.SaveLater();
        // Waiting here settles the step's write before the counter is read.
        ASSERT_EQ(store.Flush(), "");
        EXPECT_EQ(store.BackgroundWrites(), steps[i].writes) << "step " << i;
        // Holds for the steps that wrote nothing as well: a state equal to the last one handed
        // over counts as saved.
        EXPECT_FALSE(store.HasUnsavedChanges()) << "step " << i;
    }
    EXPECT_EQ(Open().GetInt("i", 0), 1);
}

}  // namespace
