/*
 * Runs the same checks over a table of mute switches, calling the settings service through member
 * pointers and reading the raw preferences store beside it. Service and test share one store, so a
 * value written through a setter can be checked under its key without going through the getter.
 * The store sits on a temp folder, which lets a second store on that folder stand in for the next
 * start of the game.
 */
#include "Services/PlayerSettings/PlayerSettingsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "engine/storage/PreferencesStore.h"
#include "support/GlobalContextFixture.h"
#include "support/TempAssetFolder.h"

namespace parlor::playersettingstest {

// One switch: its key, and how to read, set and hear it.
struct Switch {
    const char* key;
    bool (IPlayerSettingsService::*get)() const;
    void (IPlayerSettingsService::*set)(bool);
    engine::Signal<bool>& (IPlayerSettingsService::*changed)();
};
using S = IPlayerSettingsService;
// The tests loop over this table, so a new switch is covered once it has a row here. The key is
// spelled out, so renaming a stored key fails the test instead of silently losing players' saved
// choices.
const Switch Switches[] = {
    {"PlayerSettings_MuteMusic", &S::IsMusicMuted, &S::SetIsMusicMuted, &S::OnMuteMusicChanged},
    {"PlayerSettings_MuteSounds", &S::IsSoundsMuted, &S::SetIsSoundsMuted, &S::OnMuteSoundsChanged},
    {"PlayerSettings_MuteVibrations", &S::MuteVibrations, &S::SetMuteVibrations, &S::OnMuteVibrationsChanged},
    {"PlayerSettings_MuteNotifications", &S::MuteNotifications, &S::SetMuteNotifications, &S::OnMuteNotificationsChanged},
};

// The settings over a preferences file in a temp folder.
class PlayerSettingsServiceTest : public test::GlobalContextTest {
protected:
    // Members are initialised before this body runs, so the folder already exists when the store
    // is made over it. Services are added first and booted last.
    PlayerSettingsServiceTest() {
        AddService<CrashlyticsService>();
        store = std::make_shared<engine::PreferencesStore>(folder.Root());
        AddService<PrefsStorageService>(store);
        settings = &AddService<PlayerSettingsService>();
        Boot();
    }

    test::TempAssetFolder folder{"settings"};
    std::shared_ptr<engine::PreferencesStore> store;
    PlayerSettingsService* settings = nullptr;
};

TEST_F(PlayerSettingsServiceTest, EverySwitchReadsFalseOnAFreshInstall) {
    for (const Switch& s : Switches) EXPECT_FALSE((settings->*s.get)()) << s.key;
}

TEST_F(PlayerSettingsServiceTest, SetStoresOneOrZeroRaisesTheEventEveryTimeAndReadsBack) {
    for (const Switch& s : Switches) {
        SCOPED_TRACE(s.key);
        std::vector<bool> heard;
        engine::Connection connection = (settings->*s.changed)().Connect([&](bool value) { heard.push_back(value); });

        (settings->*s.set)(true);
        // The fallback of -1 tells a missing key from a stored 0.
        EXPECT_EQ(store->GetInt(s.key, -1), 1);
        EXPECT_TRUE((settings->*s.get)());
        (settings->*s.set)(true);  // unchanged, heard all the same
        (settings->*s.set)(false);
        EXPECT_EQ(store->GetInt(s.key, -1), 0);
        EXPECT_FALSE((settings->*s.get)());
        EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
    }
}

TEST_F(PlayerSettingsServiceTest, SwitchesReachTheDiskAtOnceAndSurviveARestart) {
    settings->SetIsSoundsMuted(true);
    settings->SetMuteNotifications(true);

    // No save is called between the setters and this second store, so the setters themselves must
    // have written the file. MuteMusic was never set, and its key must stay absent.
    engine::PreferencesStore reopened(folder.Root());  // what the next run reads
    EXPECT_EQ(reopened.GetInt(PlayerSettingsService::MuteSoundsKey, -1), 1);
    EXPECT_EQ(reopened.GetInt(PlayerSettingsService::MuteNotificationsKey, -1), 1);
    EXPECT_FALSE(reopened.HasKey(PlayerSettingsService::MuteMusicKey));
}

TEST_F(PlayerSettingsServiceTest, OnlyTheIntegerOneReadsAsMuted) {
    // A getter that tested for non-zero would report 2 as muted; only a comparison with 1 passes.
    store->SetInt(PlayerSettingsService::MuteMusicKey, 2);
    EXPECT_FALSE(settings->IsMusicMuted());
}

}  // namespace parlor::playersettingstest
