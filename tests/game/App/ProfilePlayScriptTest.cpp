#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/AnalyticsJournal.h"

namespace {

namespace fs = std::filesystem;

// The executable, headless, over the shipped assets (the profile is switched on there): the main
// menu's profile button, the profile, the editor and the change-name popup, where the script
// erases the name, types one the rules refuse and then one with blanks after it, and picks an
// avatar; saved, the profile shows the name trimmed. Pictures of every popup; the save holds the
// new name and avatar, and analytics the profile's save.
TEST(ProfilePlayScriptTest, TheMenusProfileButtonLeadsToARenameThatIsSavedTrimmed) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-profile-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    parlor::test::InstallPlayScriptSave("table_sort_nine_won.json", dir / "data");
    // The fixture player started before avatars shipped; the start's avatar grant runs for them
    // at this boot as it does for a new player.
    const fs::path prefsPath = dir / "data" / "prefs.json";
    nlohmann::json start = nlohmann::json::parse(std::ifstream(prefsPath));
    nlohmann::json startMeta = nlohmann::json::parse(start["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    std::erase(startMeta["AppliedMigrations"].get_ref<nlohmann::json::array_t&>(), nlohmann::json("GrantInitialAvatars"));
    start["entries"]["Container_GameMetaModelContainer"]["v"] = startMeta.dump();
    fs::remove(dir / "data" / "prefs.json.bak");
    std::ofstream(prefsPath, std::ios::trunc) << start.dump();

    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/profile_rename.play";
    const parlor::test::CommandRun run =
        parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" + (dir / "data").string() +
                            "' --script '" + script + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("profile_rename.play passed"), std::string::npos) << run.output;
    for (const char* picture : {"profile_popup.png", "profile_edit_popup.png", "profile_change_name_refused.png",
                                "profile_change_name.png", "profile_edit_renamed.png", "profile_edit_avatar.png", "profile_renamed.png"}) {
        EXPECT_TRUE(fs::exists(dir / picture)) << picture;
        if (fs::exists(dir / picture)) {
            EXPECT_GT(fs::file_size(dir / picture), 1000u) << picture;
        }
    }

    std::ifstream prefsFile(prefsPath);
    ASSERT_TRUE(prefsFile) << "no save";
    const nlohmann::json prefs = nlohmann::json::parse(prefsFile);
    const nlohmann::json meta = nlohmann::json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    EXPECT_EQ(meta["PlayerProfileModel"].value("Name", ""), "PuzzleFan7");
    EXPECT_EQ(meta["PlayerProfileModel"]["SelectedAvatarId"].value("serializedString", ""), "5a7a0000000040008000000000000006")
        << "the owl";

    int saves = 0;
    for (const nlohmann::json& event : ::parlor::test::JournalLines(dir / "data")) {
        if (event.value("name", "") != "SettingsChanged") continue;
        ++saves;
        EXPECT_EQ(event["record"].value("setting_id", ""), "player_profile");
        EXPECT_TRUE(event["record"].value("name_changed", false));
    }
    EXPECT_EQ(saves, 1);
    fs::remove_all(dir);
}

}  // namespace
