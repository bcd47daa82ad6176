// How often the real start-up writes the save: a launch that changes one value writes once, and a
// value set to what it holds, or changed and changed back within a frame, writes nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/PlayerSettings/IPlayerSettingsService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "support/BootSceneFixture.h"

namespace parlor {
namespace {

namespace fs = std::filesystem;

// Every write replaces the file by a new one and keeps the one it replaced as the backup, so
// the inodes tell how many writes there were.
ino_t Inode(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

nlohmann::json Entries(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in).at("entries");
}

class SaveWritesBootTest : public test::BootSceneTest {
protected:
    fs::path Save() const { return data.Root() / "prefs.json"; }
    fs::path Backup() const { return data.Root() / "prefs.json.bak"; }
    void Settle() {
        Tick(30);
        ASSERT_TRUE(Find<PrefsStorageService>().Flush());
    }
};

TEST_F(SaveWritesBootTest, ALaunchThatChangesOneValueWritesTheSaveOnce) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Settle();
    Relaunch();  // a returning player: one launch for the new save, this one to count
    ASSERT_LT(RunToMainMenu(), 5.0);
    Settle();

    const ino_t before = Inode(Save());
    const nlohmann::json entries = Entries(Save());
    Relaunch();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Settle();
    EXPECT_NE(Inode(Save()), before) << "the new analytics session is saved";
    EXPECT_EQ(Inode(Backup()), before) << "by one write";
    nlohmann::json changed = Entries(Save());
    EXPECT_NE(changed[AnalyticsService::CheckpointSessionIdKey], entries[AnalyticsService::CheckpointSessionIdKey]);
    // The analytics session's keys: the new one's checkpoint and the last one's end.
    for (const char* key : {AnalyticsService::CheckpointSessionIdKey, AnalyticsService::CheckpointSessionStartKey,
                            AnalyticsService::CheckpointLastSeenKey, AnalyticsService::PendingEndSessionIdKey,
                            AnalyticsService::PendingEndSessionStartKey, AnalyticsService::PendingEndSessionLastSeenKey})
        changed[key] = entries[key];
    EXPECT_EQ(changed, entries) << "and nothing else changed";

    // A setting set to what it holds writes nothing, whether it was stored or is the default.
    auto& settings = Find<IPlayerSettingsService>();
    settings.SetIsMusicMuted(true);
    Settle();
    const ino_t settled = Inode(Save());
    EXPECT_NE(settled, before);
    settings.SetIsMusicMuted(true);
    settings.SetMuteVibrations(settings.MuteVibrations());
    Settle();
    EXPECT_EQ(Inode(Save()), settled);
    // Nor does one changed and changed back within a frame.
    settings.SetIsMusicMuted(false);
    settings.SetIsMusicMuted(true);
    Settle();
    EXPECT_EQ(Inode(Save()), settled);
    // So does a value set to what it holds straight through the storage service.
    auto& storage = Find<PrefsStorageService>();
    storage.Set<std::string>(AnalyticsService::CheckpointSessionIdKey,
                             storage.Get<std::string>(AnalyticsService::CheckpointSessionIdKey, ""));
    EXPECT_TRUE(storage.Save());
    Settle();
    EXPECT_EQ(Inode(Save()), settled);
}

}  // namespace
}  // namespace parlor
