/*
 * Exercises the settings windows over the booted game: the main menu's popup, and for a
 * column-sort level the sliding list or the popup that replaces it when a config switch is off.
 * Tests open a window as the player would, act on its controls, then compare the player settings,
 * the stored keys, the opened links and the analytics with what the view shows. The three sound
 * and vibration switches behave alike in all the windows, so one helper checks them through a
 * function that picks the toggle. The level tests also follow the give-up path to its end and the
 * HUD's popup events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevOps/BuildProperties.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameInstaller.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortRodsManager.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortBoardView.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/LevelProgression/SwidgetConfig.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/ApplicationPlatformService/ApplicationPlatformService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocalNotificationsService/LocalNotificationsService.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/PlayerSettings/IPlayerSettingsService.h"
#include "Services/StorageService/IStorageService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Vantor/PlayerIdHelper.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Components/UiToggle.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/PopUps/AreYouSurePopUpView.h"
#include "Ui/PopUps/Settings/GameMenuSettingsListView.h"
#include "Ui/PopUps/Settings/GameMenuSettingsPopUp.h"
#include "Ui/PopUps/Settings/MainMenuSettingsPopUp.h"
#include "Ui/PopUps/Settings/MainMenuSettingsPopUpPresenter.h"
#include "Ui/PopUps/Settings/SettingsActions.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/BuildDrawList.h"
#include "support/FrameShot.h"
#include "support/HudBootFixture.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor {
namespace {

using Center = engine::LocalNotificationCenter;

// The settings windows over the booted game: the main menu's, and a column-sort level's two
// forms reached from the HUD's settings button.
class SettingsPopUpsBootTest : public test::HudBootTest {
protected:
    IPlayerSettingsService& Settings() { return Context().GetService<IPlayerSettingsService>(); }
    IStorageService& Storage() { return Context().GetService<IStorageService>(); }
    engine::UrlOpener& Urls() { return Find<ApplicationPlatformService>().UrlOpener(); }
    Center& Notifications() { return Find<LocalNotificationsService>().Center(); }
    // Null when the top window is of another type or there is none, so it also tells whether the
    // expected view is in front.
    template <class V>
    V* Top() {
        return dynamic_cast<V*>(Screens().TopWindow());
    }

    // Opened over the main menu the way its settings button opens it, keeping the presenter.
    MainMenuSettingsPopUp* OpenMainMenuSettings() {
        UiScreen* menu = Screens().TopWindow();
        if (!menu || !menu->Context()) return nullptr;
        // Kept in the member so a test can ask the presenter about a pending request, which the
        // view does not tell. Each opening replaces it.
        presenter = std::make_shared<MainMenuSettingsPopUpPresenter>(*menu->Context());
        Screens().OpenScreen(ScreenIds::MainMenuSettingsPopUp, presenter);
        Tick(30);
        return Top<MainMenuSettingsPopUp>();
    }
    void LaunchColumnSort(int levelIndex) {
        Launch();
        StartColumnSort(levelIndex);
    }
    // Both read the same journal: false asks for the free-form events of a name and true for the
    // typed records.
    std::vector<nlohmann::json> Events(const std::string& name) { return Journal(name, false); }
    std::vector<nlohmann::json> Records(const std::string& name) { return Journal(name, true); }

    // A tap on the switch: it flips and tells its listeners.
    static void Tap(UiToggle* toggle) { toggle->Toggle()->SetIsOn(!toggle->Toggle()->IsOn()); }

    // Each switch off then on again: the setting follows, and each tap is reported from `source`.
    void ExpectSwitchesReported(const std::function<UiToggle*(SettingsSwitch)>& toggleOf, const std::string& source) {
        // Ties a switch to the id it reports and to a getter for the setting behind it. The getter
        // is called again at each check, so it gives the present value and not the one at the
        // start.
        struct Case {
            SettingsSwitch setting;
            const char* id;
            std::function<bool()> muted;
        };
        IPlayerSettingsService& settings = Settings();
        for (const Case& c : {Case{SettingsSwitch::Music, "music_toggle", [&] { return settings.IsMusicMuted(); }},
                              Case{SettingsSwitch::Sounds, "sounds_toggle", [&] { return settings.IsSoundsMuted(); }},
                              Case{SettingsSwitch::Vibrations, "haptics_toggle", [&] { return settings.MuteVibrations(); }}}) {
            SCOPED_TRACE(c.id);
            UiToggle* toggle = toggleOf(c.setting);
            ASSERT_NE(toggle, nullptr);
            // The helper needs each switch on and its setting unmuted at the start, otherwise the
            // first tap would not be the "off" one. The second tap restores that state, so the
            // helper can be followed by other steps.
            ASSERT_TRUE(toggle->IsOn());
            ASSERT_FALSE(c.muted());
            // The journal may already hold events of this id, so the checks count from here. With
            // 3 before, the two taps make 5, the "off" at index 3 and the "on" at index 4.
            const std::size_t before = Events(c.id).size();
            Tap(toggle);
            Tick();
            EXPECT_TRUE(c.muted());
            Tap(toggle);
            Tick();
            EXPECT_FALSE(c.muted());
            std::vector<nlohmann::json> events = Events(c.id);
            ASSERT_EQ(events.size(), before + 2);
            EXPECT_EQ(events[before]["fields"]["state"], "off");
            EXPECT_EQ(events[before + 1]["fields"]["state"], "on");
            EXPECT_EQ(events[before]["fields"]["source"], source);
            std::vector<nlohmann::json> records = Records("SettingsChanged");
            ASSERT_GE(records.size(), 2u);
            // The last two records belong to the two taps just made: the one before the last is
            // "off", the last is "on". Counting from the end is needed because all three switches
            // share the name "SettingsChanged".
            const nlohmann::json& off = records[records.size() - 2];
            EXPECT_EQ(off["event_id"], events[before]["fields"]["event_id"]) << "one event id for both forms";
            EXPECT_EQ(off["record"]["setting_id"], c.id);
            EXPECT_EQ(off["record"]["source"], source);
            EXPECT_EQ(off["record"]["entity_type"], "toggle");
            EXPECT_EQ(off["record"]["enabled"], false);
            EXPECT_FALSE(off["record"].contains("name_changed"));
            EXPECT_EQ(records.back()["record"]["enabled"], true);
        }
    }

    void Shot(const std::string& fileName) { test::FrameShot(*engine, fileName); }

    std::shared_ptr<MainMenuSettingsPopUpPresenter> presenter;
};

TEST_F(SettingsPopUpsBootTest, TheMainMenusSwitchesMuteAndReportFromTheMainMenu) {
    Launch();
    MainMenuSettingsPopUp* view = OpenMainMenuSettings();
    ASSERT_NE(view, nullptr);
    // The lambda maps the switch to the view's toggle; whatever is neither music nor sounds falls
    // to vibrations, which is the third and last case the helper passes.
    ExpectSwitchesReported(
        [view](SettingsSwitch s) { return s == SettingsSwitch::Music ? view->Music() : s == SettingsSwitch::Sounds ? view->Sounds() : view->Vibrations(); },
        "MainMenu");
}

TEST_F(SettingsPopUpsBootTest, NotificationsAreOffUntilTheOsAllowsThemAndOneRequestRunsAtATime) {
    Launch();
    // The start-up asked already: as a player who has never been asked.
    Storage().DeleteKey(LocalNotificationsService::IsPermissionRequestedKey);
    Storage().DeleteKey(LocalNotificationsService::IsPermissionGrantedKey);
    // Unmuted on purpose: the label must still say "Off", which shows that the missing permission
    // outweighs the player's setting.
    Settings().SetMuteNotifications(false);
    ASSERT_FALSE(Find<LocalNotificationsService>().IsPermissionRequested());
    Notifications().SetUserAnswer(Center::PermissionStatus::Granted);
    // Keeps the prompt up for 20 frames. The second tap comes after 5, while it is still waiting,
    // and the 30 ticks after that carry it past its end.
    Notifications().SetPromptFrames(20);
    MainMenuSettingsPopUp* view = OpenMainMenuSettings();
    ASSERT_NE(view, nullptr);
    // Reads the text anew at each call, so the same check serves before and after every tap.
    auto label = [view] { return view->NotificationsButton()->Text()->GetText(); };
    EXPECT_EQ(label(), "Notifications: Off") << "never asked: off whatever the setting says";

    view->NotificationsButton()->InvokeClick();
    EXPECT_TRUE(presenter->IsNotificationRequestPending());
    Tick(5);
    view->NotificationsButton()->InvokeClick();  // while the prompt is up
    Tick(30);
    EXPECT_FALSE(presenter->IsNotificationRequestPending());
    // A tap handled as a new one could have led to the system settings, so a count of 0 shows that
    // it was ignored.
    EXPECT_EQ(Notifications().SettingsOpened(), 0) << "the second tap started nothing";
    EXPECT_EQ(label(), "Notifications: On");
    EXPECT_FALSE(Settings().MuteNotifications());

    // Allowed: a tap switches the player's setting both ways.
    view->NotificationsButton()->InvokeClick();
    // No frames pass between these taps and the checks: with the permission granted, the label and
    // the setting change within the click itself.
    EXPECT_EQ(label(), "Notifications: Off");
    EXPECT_TRUE(Settings().MuteNotifications());
    view->NotificationsButton()->InvokeClick();
    EXPECT_EQ(label(), "Notifications: On");
    EXPECT_FALSE(Settings().MuteNotifications());
}

TEST_F(SettingsPopUpsBootTest, NotificationsRefusedEarlierOpenTheSystemSettingsAndChangeNothing) {
    Launch();
    Storage().DeleteKey(LocalNotificationsService::IsPermissionRequestedKey);
    Storage().DeleteKey(LocalNotificationsService::IsPermissionGrantedKey);
    // Muted from the start, so the last check can tell that neither the refused prompt nor the
    // trip to the system settings touched the player's choice.
    Settings().SetMuteNotifications(true);
    Notifications().SetUserAnswer(Center::PermissionStatus::Denied);
    MainMenuSettingsPopUp* view = OpenMainMenuSettings();
    ASSERT_NE(view, nullptr);
    view->NotificationsButton()->InvokeClick();  // the first prompt, refused
    Tick(5);
    ASSERT_TRUE(Find<LocalNotificationsService>().IsPermissionRequested());
    EXPECT_EQ(Notifications().SettingsOpened(), 0);
    EXPECT_EQ(view->NotificationsButton()->Text()->GetText(), "Notifications: Off");
    // The permission has now been asked for once and refused, so this tap opens the system
    // settings in place of another prompt. The label stays "Off", since nothing was granted.
    view->NotificationsButton()->InvokeClick();
    Tick(5);
    EXPECT_EQ(Notifications().SettingsOpened(), 1);
    EXPECT_EQ(view->NotificationsButton()->Text()->GetText(), "Notifications: Off");
    EXPECT_TRUE(Settings().MuteNotifications());
}

TEST_F(SettingsPopUpsBootTest, TheVersionLineTheSupportMailAndTheLegalLinksComeFromTheBuildAndTheStore) {
    Launch();
    const BuildProperties& build = BuildProperties::Default();
    ASSERT_FALSE(build.SupportEmailAddress.empty());
    engine::ApplicationInfo& app = Find<ApplicationPlatformService>().Info();
    // Fixes the platform name, so the "Platform" line of the mail does not depend on the machine
    // that runs the test.
    app.SetPlatform("linux");
    // The ids in the store, followed by the version text and the part of the mail body they must
    // lead to.
    struct Case {
        const char* playerId;
        const char* gaUserId;
        std::string versionText;
        std::string ids;
    };
    const std::string version = "Version: " + build.GetFullVersionName();
    // An absent id appears as "-" in the mail and leaves its line out of the version text. In the
    // second case the mail's "Player ID" is the analytics user id ga-7, while the stored player id
    // p-42 goes on the next line and into the version text.
    for (const Case& c : {Case{"", "", version, "Player%20ID%3A%20-%0ASatori%20ID%3A%20-%0A"},
                          Case{"p-42", "ga-7", version + "\nPlayerId: p-42", "Player%20ID%3A%20ga-7%0ASatori%20ID%3A%20p-42%0A"}}) {
        SCOPED_TRACE(c.playerId);
        // Again before the tap: the live-ops session makes a player id whenever it needs one.
        const auto storeIds = [&] {
            // An empty string in the case means that the key is absent, so it is deleted and not
            // stored as empty. This also clears what an earlier pass stored.
            if (*c.playerId) Storage().Set<std::string>(PlayerIdHelper::PlayerIdKey, c.playerId);
            else Storage().DeleteKey(PlayerIdHelper::PlayerIdKey);
            if (*c.gaUserId) Storage().Set<std::string>(CrashlyticsService::PREF_GA_USER_ID, c.gaUserId);
            else Storage().DeleteKey(CrashlyticsService::PREF_GA_USER_ID);
        };
        storeIds();
        MainMenuSettingsPopUp* view = OpenMainMenuSettings();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->AppVersion()->GetText(), c.versionText);

        storeIds();
        // The mail is put together at the tap, not when the popup opens, which is why the ids are
        // stored a second time just before it.
        view->SupportButton()->InvokeClick();
        ASSERT_FALSE(Urls().Opened().empty());
        const std::string mail = Urls().Opened().back();
        const std::string prefix = "mailto:" + build.SupportEmailAddress + "?subject=Support%20%7C%20Puzzle%20Parlor&body=";
        // rfind with position 0 can match at the start alone, so this checks that the link begins
        // with the prefix.
        EXPECT_EQ(mail.rfind(prefix, 0), 0u) << mail;
        EXPECT_NE(mail.find("Dear%20Kelmora%20support%20team%2C%0A%0AI%20need%20help"), std::string::npos) << mail;
        EXPECT_NE(mail.find(c.ids), std::string::npos) << mail;
        // The version is written as version(build) and escaped with the opener's own function, so
        // the expected text follows the same rules as the link.
        EXPECT_NE(mail.find("Version%3A%20" + engine::UrlOpener::EscapeDataString(app.Version() + "(" + std::to_string(build.BuildNumber) + ")") +
                            "%0APlatform%3A%20linux%0A"),
                  std::string::npos)
            << mail;
        // A raw space would mean that some part of the subject or body was added without escaping.
        EXPECT_EQ(mail.find(' '), std::string::npos);

        view->TosButton()->InvokeClick();
        EXPECT_EQ(Urls().Opened().back(), build.TermsAndConditionsUrl);
        view->PrivacyButton()->InvokeClick();
        EXPECT_EQ(Urls().Opened().back(), build.PrivacyPolicyUrl);
        // The popup has to be closed before the next pass, because OpenMainMenuSettings() takes
        // the top window for the menu.
        view->CloseButton()->InvokeClick();
        Tick(30);
        EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::MainMenuSettingsPopUp));
    }
}

// A device with nothing to open a link: the pop-up says so, and the next link that opens clears it.
TEST_F(SettingsPopUpsBootTest, ALinkNothingCanOpenIsReportedOnThePopUp) {
    Launch();
    MainMenuSettingsPopUp* view = OpenMainMenuSettings();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->LinkMessage()->GetText(), "");
    struct Case {
        UiButton* button;
        bool opens;
        const char* message;
    };
    // The order matters: the second failure must replace the first message, and the link that
    // opens comes last so that there is a message to clear.
    for (const Case& c : {Case{view->SupportButton(), false, "No mail app could open the support address."},
                          Case{view->TosButton(), false, "No browser could open the page."},
                          Case{view->PrivacyButton(), true, ""}}) {
        Urls().SetOpens(c.opens);
        c.button->InvokeClick();
        EXPECT_EQ(view->LinkMessage()->GetText(), c.message);
        // The version line shows exactly when there is no message: hidden after the two failures
        // and back after the link that opens.
        EXPECT_EQ(view->AppVersion()->GetGameObject().ActiveSelf(), c.opens) << "the message takes the version line's place";
    }
}

TEST_F(SettingsPopUpsBootTest, TheHudsSettingsButtonOpensTheListBetweenPopUpEventsAndItsControlsWork) {
    LaunchColumnSort(5);
    std::vector<std::string> events;
    // Both handlers append to one list, so the checks cover the order of the events as well as
    // their number. The first is expected straight after the click, before a single frame has run.
    engine::Connection opened = HudPresenter().OnPopUpOpened().Connect([&] { events.push_back("opened"); });
    engine::Connection closed = HudPresenter().OnPopUpClosed().Connect([&] { events.push_back("closed"); });
    ASSERT_NE(HudSettingsButton(), nullptr);
    HudSettingsButton()->InvokeClick();
    ASSERT_TRUE(Screens().IsWindowOpen(ScreenIds::GameMenuSettingsScreen));
    EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
    Tick(60);
    auto* list = Top<GameMenuSettingsListView>();
    ASSERT_NE(list, nullptr);
    // After 60 frames each button must be back at the x it was laid out with, which shows that the
    // slide ended there and not short of it.
    for (std::size_t i = 0; i < list->AnimatedButtons().size(); ++i)
        EXPECT_FLOAT_EQ(list->AnimatedButtons()[i]->AnchoredPosition().x, list->OriginalPositions()[i].x) << "slid in: " << i;
    Shot("settings_list_form.png");
    // Every control at rest stands on the list's framed panel, which draws under them.
    engine::Image* frame = list->Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Sprite(), "panel");
    EXPECT_EQ(frame->Type(), engine::ImageMode::Sliced);
    EXPECT_TRUE(frame->GetGameObject().ActiveInHierarchy());
    // True when all four corners of the control lie within the frame and the frame is drawn before
    // it. Sibling order decides drawing order, so a lower index means underneath.
    auto onFrame = [frame](const engine::RectTransform& rect) {
        const auto outer = frame->GetGameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites. Taking the smaller and larger of each coordinate
        // gives the bounds without relying on which of the two comes first.
        const float left = std::min(outer[0].x, outer[2].x), right = std::max(outer[0].x, outer[2].x);
        const float bottom = std::min(outer[0].y, outer[2].y), top = std::max(outer[0].y, outer[2].y);
        for (engine::Vector2 corner : rect.GetWorldCorners())
            if (corner.x < left || corner.x > right || corner.y < bottom || corner.y > top) return false;
        return frame->GetGameObject().SiblingIndex() < rect.GetGameObject().SiblingIndex();
    };
    for (std::size_t i = 0; i < list->AnimatedButtons().size(); ++i) EXPECT_TRUE(onFrame(*list->AnimatedButtons()[i])) << i;

    ExpectSwitchesReported(
        [list](SettingsSwitch s) { return s == SettingsSwitch::Music ? list->Music() : s == SettingsSwitch::Sounds ? list->Sounds() : list->Vibrations(); },
        "GameMenu");

    // Give up shows the confirm, a second give up hides it, a switch hides it too.
    EXPECT_FALSE(list->IsConfirmButtonVisible());
    // Reveals the confirm button without ending anything. The broken heart shows that giving up
    // costs a life, so the infinite one has to be hidden.
    list->GiveUpButton()->InvokeClick();
    EXPECT_TRUE(list->IsConfirmButtonVisible());
    EXPECT_TRUE(list->BrokenHeart()->ActiveSelf());
    EXPECT_FALSE(list->InfiniteHeart()->ActiveSelf());
    Tick(30);
    EXPECT_TRUE(onFrame(*list->ConfirmButtonRect()));
    list->GiveUpButton()->InvokeClick();
    Tick(30);
    EXPECT_FALSE(list->IsConfirmButtonVisible());
    list->GiveUpButton()->InvokeClick();
    Tick(30);
    // Sounds goes off here and on again below, leaving the setting as it was before the confirm
    // checks.
    Tap(list->Sounds());
    Tick(30);
    EXPECT_FALSE(list->IsConfirmButtonVisible());
    Tap(list->Sounds());

    // Closing slides the last button out first and closes once button 0 has left.
    list->CloseButton()->InvokeClick();
    const auto& buttons = list->AnimatedButtons();
    const float offset = list->SlideOffsetX();
    // How far a button has moved from its resting x: 0 before its slide begins and the full slide
    // offset once it is out.
    auto gone = [&](std::size_t i) { return buttons[i]->AnchoredPosition().x - list->OriginalPositions()[i].x; };
    Tick(10);  // 1/6 s: the last button's slide is over, button 0's has not begun
    EXPECT_FLOAT_EQ(gone(buttons.size() - 1), offset);
    EXPECT_FLOAT_EQ(gone(0), 0.0f);
    EXPECT_TRUE(Screens().IsWindowOpen(ScreenIds::GameMenuSettingsScreen));
    // The window is still sliding out, so just "opened" has been raised. "closed" must wait until
    // the window is gone.
    EXPECT_EQ(events.size(), 1u);
    ASSERT_TRUE(TickUntil([this] { return !Screens().IsWindowOpen(ScreenIds::GameMenuSettingsScreen); }));
    // One more frame after the window has closed, so that the event which follows the closing can
    // arrive before the list is compared.
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_TRUE(LevelPlaying());
}

TEST_F(SettingsPopUpsBootTest, ConfirmingTheGiveUpReportsTheAbandonWhileTheLevelPlaysThenLandsOnTheLosePopUp) {
    LaunchColumnSort(5);
    // Records what the level's quit reports, in order with the end of the level.
    auto* recorder = Hud()->GetGameObject().AddComponent<test::RecordingAnalyticsService>();
    ServiceLocatorExtensions::RegisterAsSceneService<IAnalyticsService>(*Hud(), *recorder);
    // An abandon's progression report scores -1.
    const auto abandons = [recorder] {
        std::size_t count = 0;
        for (const auto& report : recorder->progression) count += report.value == -1 ? 1 : 0;
        return count;
    };
    // One entry for each end of the level, holding the number of abandons reported up to then. {1}
    // means that it ended once and the report came first; {0} would mean that the report came too
    // late.
    std::vector<std::size_t> abandonsWhenEnded;
    // The signal fires for other commands too, so the result's type picks out the one that ends
    // the minigame.
    engine::Connection ended = Find<CommandService>().CommandExecuted.Connect([&](const VTCommand<>::Result& result, const CommandContext&) {
        if (dynamic_cast<const EndMinigameCommand::Result*>(&result)) abandonsWhenEnded.push_back(abandons());
    });
    HudSettingsButton()->InvokeClick();
    Tick(60);
    auto* list = Top<GameMenuSettingsListView>();
    ASSERT_NE(list, nullptr);
    list->GiveUpButton()->InvokeClick();
    Tick(30);
    list->GiveUpConfirmButton()->InvokeClick();
    ASSERT_TRUE(TickUntil([this] { return Screens().IsWindowOpen(ScreenIds::LevelLosePopUp); }));
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::GameMenuSettingsScreen));
    EXPECT_FALSE(LevelPlaying());
    EXPECT_EQ(abandonsWhenEnded, (std::vector<std::size_t>{1})) << "reported before the level ended";
    // Counted again after the lose popup has opened: still one, so ending the level did not report
    // the abandon a second time.
    ASSERT_EQ(abandons(), 1u);
    EXPECT_EQ(recorder->progression.back().fields["outcome"], "abandon");
    ASSERT_EQ(recorder->Typed("LevelEnded").size(), 1u);
    // The two forms spell the outcome differently, "abandon" in the progression report and
    // "abandoned" in the typed record. The shared event id checked next is what ties them
    // together.
    EXPECT_EQ(recorder->Typed("LevelEnded")[0].record["outcome"], "abandoned");
    EXPECT_EQ(recorder->progression.back().fields["event_id"], recorder->Typed("LevelEnded")[0].eventId->ToString('D'));
    // Giving up costs a life, and that is reported once with the abandon as its reason.
    ASSERT_EQ(recorder->Typed("LivesInteracted").size(), 1u);
    EXPECT_EQ(recorder->Typed("LivesInteracted")[0].record["reason"], "levelAbandoned");
    // Takes the recorder out of the scene's services while the HUD that owns it still exists, so
    // no later lookup can find a destroyed object.
    ServiceLocatorExtensions::UnregisterAsSceneService<IAnalyticsService>(*Hud());
}

TEST_F(SettingsPopUpsBootTest, WithTheSwitcherOffTheHudOpensThePopUpWhoseGiveUpAsksFirst) {
    LaunchColumnSort(5);
    // Changed after the level has started and before the click, which shows that the HUD reads the
    // switch when its button is pressed and not when it is built.
    Context().GetService<ConfigService>().GetConfigSingleton<SwidgetConfig>()->IsEnabled = false;
    int events = 0;
    engine::Connection opened = HudPresenter().OnPopUpOpened().Connect([&] { ++events; });
    HudSettingsButton()->InvokeClick();
    ASSERT_TRUE(Screens().IsWindowOpen(ScreenIds::GameMenuSettingsPopUp));
    EXPECT_EQ(events, 1);
    Tick(60);
    auto* popup = Top<GameMenuSettingsPopUp>();
    ASSERT_NE(popup, nullptr);
    Shot("settings_popup_form.png");
    ExpectSwitchesReported(
        [popup](SettingsSwitch s) { return s == SettingsSwitch::Music ? popup->Music() : s == SettingsSwitch::Sounds ? popup->Sounds() : popup->Vibrations(); },
        "GameMenu");

    // Resume closes the popup and leaves the level running, so the HUD's button can open it again
    // for the give-up part.
    popup->ResumeButton()->InvokeClick();
    Tick(30);
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::GameMenuSettingsPopUp));
    HudSettingsButton()->InvokeClick();
    Tick(60);
    // The reopened window has to be fetched again, because the earlier pointer belongs to the
    // popup that was closed.
    popup = Top<GameMenuSettingsPopUp>();
    ASSERT_NE(popup, nullptr);
    // Unlike the list, which shows its confirm button in place, this form closes and hands the
    // question to a separate window.
    popup->GiveUpButton()->InvokeClick();
    ASSERT_TRUE(TickUntil([this] { return Screens().IsWindowOpen(ScreenIds::AreYouSurePopUp); }));
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::GameMenuSettingsPopUp));
    EXPECT_TRUE(LevelPlaying()) << "nothing ends before the answer";
}

TEST_F(SettingsPopUpsBootTest, DuringABlockingTutorialStepTheSettingsButtonOpensNothingAndRaisesNoEvent) {
    Launch();
    // Level index 0 is the one with the blocking tutorial step. The index is set before the start
    // command runs, so the level is started from it.
    Meta()->LevelProgressionModel.GetMinigameProgression(MiniGameType::ColumnSort)->CurrentLevelIndex = 0;
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Find<CommandService>(), MiniGameType::ColumnSort);
    Find<GameStateService>().ChangeState(GameStateType::Game_ColumnSort).Forget();
    // The HUD and the manager come into being while the scene loads, so both are tested for null
    // on each poll before they are asked anything.
    ASSERT_TRUE(TickUntil([this] { return Hud() && Hud()->IsShown() && Manager() && !Manager()->IsLaunchingGame(); }));
    Tick(30);
    // Confirms that the tutorial really blocks clicks at this point. Without it the test could
    // pass because of some other reason for the window staying closed.
    ASSERT_FALSE(Manager()->IsUiClickAllowed());
    int events = 0;
    engine::Connection opened = HudPresenter().OnPopUpOpened().Connect([&] { ++events; });
    HudSettingsButton()->InvokeClick();
    // Gives a window or an event that comes late 30 frames to show itself before their absence is
    // checked.
    Tick(30);
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::GameMenuSettingsScreen));
    EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace parlor
