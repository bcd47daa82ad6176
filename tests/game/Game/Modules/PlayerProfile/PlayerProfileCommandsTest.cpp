/*
 * Tests how a player profile gets its name and avatar, how saves are accepted or refused, and how
 * the name reaches the live-operations back end. The base fixture prepares configs in its
 * constructor and starts the game on request, so a test can still alter the configuration before
 * StartGame. Commands change the profile model, the data provider reads it back, and a recording
 * analytics wrapper keeps the reports. The name-sync tests build on the same fixture with a
 * connected session, and advance frames with Tick so that requests are answered.
 */
#include <gtest/gtest.h>

#include <memory>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/PlayerProfile/ChangePlayerNameCommand.h"
#include "Game/Modules/PlayerProfile/DefaultNameGenerator.h"
#include "Game/Modules/PlayerProfile/InitializePlayerProfileCommand.h"
#include "Game/Modules/PlayerProfile/PlayerProfileDataProvider.h"
#include "Game/Modules/PlayerProfile/PlayerProfileNameSync.h"
#include "Game/Modules/PlayerProfile/SaveProfileCommand.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/SatoriService.h"
#include "Services/StorageService/IStorageService.h"
#include "support/MetaSaveFixture.h"
#include "support/TempAssetFolder.h"
#include "Utilities/MainThreadHelper.h"
#include "support/RecordingAnalyticsWrapper.h"

namespace parlor {
namespace {

// The generated name depends on this id and on the word pools, so changing either one changes the
// expected "SunnyFox49".
constexpr const char* PlayerId = "3f2a6c1e-8b4d-4e7f-9a0b-1c2d3e4f5a6b";
constexpr const char* AvatarC = "c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3";

// A new game (owning avatar A; B is the default, C is not owned) with the word pools.
class PlayerProfileTest : public test::MetaSaveTest {
protected:
    PlayerProfileTest() {
        satori = &AddService<SatoriService>();
        profileConfig["Adjectives"] = {"Brave", "Clever", "Sunny", "Swift"};
        profileConfig["Animals"] = {"Otter", "Panda", "Fox"};
        // Avatar C exists as a resource but is not granted, which sets "not owned" apart from "not
        // loaded".
        resources.emplace_back(AvatarC, nlohmann::json::object());
    }
    void StartGame() {
        Boot();
        // The wrapper needs the analytics service that Boot brings up, and goes in before the new
        // game starts so that reports from then on are kept.
        Service<AnalyticsService>().InsertWrapper(0, std::make_unique<::parlor::test::RecordingAnalyticsWrapper>(journal));
        Service<AnalyticsService>().SetAttributionAuthorization(true);
        StartNewGame();
    }
    PlayerProfileModel& Profile() { return Meta()->PlayerProfileModel; }
    ResourceConfig* Avatar(const char* id) { return configService->GetConfig<ResourceConfig>(Guid::Parse(id)); }
    PlayerProfileDataProvider& Provider() { return Service<PlayerProfileDataProvider>(); }
    void Initialize() { InitializePlayerProfileCommandExtensions::ExecuteInitializePlayerProfileCommand(Commands(), std::string(PlayerId)); }
    // The command is prepared but not run, so a test can ask for its refusal, execute it, or do
    // both.
    SaveProfileCommand& Save(const char* avatar, std::string name) {
        return SaveProfileCommandExtensions::GetSaveProfileCommand(Commands(), static_cast<const ResourceConfig*>(Avatar(avatar)),
                                                                   std::move(name));
    }
    // The typed "SettingsChanged" records sent so far.
    std::vector<nlohmann::json> SettingsRecords() const {
        // The records reach the journal through the main-thread queue, as at the start of a frame.
        MainThreadHelper::Instance().Update();
        std::vector<nlohmann::json> records;
        for (nlohmann::json& json : *journal) {
            // Entries without a name are passed over. The journal is not emptied, so a later call
            // returns the earlier records again and counts are totals for the test.
            if (json.value("name", "") == "SettingsChanged") records.push_back(json["record"]);
        }
        return records;
    }

    SatoriService* satori = nullptr;

private:
    // What the reports would leave in the providers' queues.
    std::shared_ptr<::parlor::test::RecordingAnalyticsWrapper::Lines> journal = std::make_shared<::parlor::test::RecordingAnalyticsWrapper::Lines>();
};

TEST_F(PlayerProfileTest, InitialisationGivesTheGeneratedNameOnceAndKeepsAChosenAvatar) {
    StartGame();
    // The avatar is chosen before the profile is initialised; with an empty selection the command
    // would pick the default B.
    Profile().SelectedAvatarId = SerializableGuid(AvatarA);
    EXPECT_FALSE(Provider().IsProfileInitialized());
    std::string generated;
    InitializePlayerProfileCommandExtensions::ExecuteInitializePlayerProfileCommand(
        Commands(), std::string(PlayerId),
        [&](const InitializePlayerProfileCommand::Result& result, const CommandContext&) { generated = result.GeneratedName; });
    // The callback has already run when Execute returns, so the captured string can be read
    // straight away.
    EXPECT_EQ(generated, "SunnyFox49");
    EXPECT_EQ(Provider().GetDisplayName(), "SunnyFox49");
    EXPECT_FALSE(Provider().IsCustomName());
    // A different player id makes no difference: the refusal rests on the profile already having a
    // name.
    EXPECT_EQ(Refusal(InitializePlayerProfileCommandExtensions::GetInitializePlayerProfileCommand(Commands(), std::string("other"))),
              InitializePlayerProfileCommand::AlreadyInitializedMessage);
    EXPECT_EQ(Stored()["PlayerProfileModel"]["Name"], "SunnyFox49") << "the name is saved";

    EXPECT_EQ(Provider().GetSelectedAvatar(), Avatar(AvatarA)) << "the default does not replace a chosen avatar";
    // B is listed although the player does not own it, because it is the default; C is neither
    // owned nor the default and stays out.
    EXPECT_EQ(Provider().GetAvatarCatalog(), (std::vector<ResourceConfig*>{Avatar(AvatarA), Avatar(AvatarB)}));
}

TEST_F(PlayerProfileTest, InitialisationSelectsTheDefaultAvatarWhenNoneIsSelected) {
    StartGame();
    ASSERT_TRUE(Profile().SelectedAvatarId.IsEmpty());
    Initialize();
    EXPECT_EQ(Profile().SelectedAvatarId, SerializableGuid(AvatarB));
}

TEST_F(PlayerProfileTest, WithoutWordPoolsTheProfileStaysUninitialised) {
    // One empty pool is enough, since a name needs a word from each. It must be emptied before
    // StartGame, which loads the configuration.
    profileConfig["Animals"] = nlohmann::json::array();
    StartGame();
    EXPECT_EQ(Refusal(InitializePlayerProfileCommandExtensions::GetInitializePlayerProfileCommand(Commands(), std::string(PlayerId))),
              InitializePlayerProfileCommand::NoWordListsMessage);
    EXPECT_EQ(Profile().Name, "");
}

TEST_F(PlayerProfileTest, RefusedSavesNameTheirReasonAndChangeNothing) {
    StartGame();
    Initialize();
    SaveProfileCommand& custom = Save(AvatarA, "Kim");
    // This save gives the cases their starting point: the custom name "Kim" with avatar A.
    custom.Execute();
    struct Case {
        const char* avatar;
        std::string name;
        std::string reason;
    };
    // The untouched input is compared first, so an exact "Kim" has nothing to save, while "Kim "
    // passes that step, is trimmed and is then found unchanged. Outer spaces are trimmed away, but
    // the one inside "K m" is refused.
    const std::vector<Case> cases = {
        {AvatarA, "Kim", SaveProfileCommand::NothingToSaveMessage},
        {AvatarA, "Kim ", ChangePlayerNameCommand::UnchangedMessage},  // untrimmed it differs; trimmed it does not
        {AvatarA, std::string(16, 'k'), "Invalid player name: TooLong"},
        {AvatarA, "  ", "Invalid player name: Empty"},
        {AvatarA, "K m", "Invalid player name: InvalidCharacters"},
        {AvatarC, "Kim", "Avatar is not owned"},
        {AvatarC, "Lee", "Avatar is not owned"},  // a good name does not save with a bad avatar
    };
    // The snapshot comes from the stored save and not from the model in memory, so a refused
    // command that wrote to storage would show up as well.
    const nlohmann::json before = Stored()["PlayerProfileModel"];
    for (const Case& c : cases) {
        SaveProfileCommand& save = Save(c.avatar, c.name);
        EXPECT_EQ(Refusal(save), c.reason) << c.name;
        // Execute checks for itself and throws, so a caller that skips the refusal check still
        // cannot save.
        EXPECT_THROW(save.Execute(), CommandCantExecuteException);
    }
    EXPECT_EQ(Stored()["PlayerProfileModel"], before);
    EXPECT_EQ(SettingsRecords().size(), 1u) << "only the first save was reported";
}

// A save without an avatar shows the default one, which this player does not own: saving a
// rename hands it back unchanged, and the rename is kept.
TEST_F(PlayerProfileTest, ARenameSavesOnAProfileThatShowsTheDefaultAvatarItDoesNotOwn) {
    StartGame();
    Initialize();
    // Initialising selected B, so the selection is cleared to get a profile that merely shows the
    // default.
    Profile().SelectedAvatarId = SerializableGuid();
    ASSERT_EQ(Provider().GetSelectedAvatar(), Avatar(AvatarB));
    ASSERT_FALSE(Provider().IsAvatarOwned(Avatar(AvatarB)));
    SaveProfileCommand& save = Save(AvatarB, "Kim");
    // B equals the avatar on show, so it counts as unchanged and its ownership does not block the
    // rename.
    EXPECT_EQ(Refusal(save), "");
    save.Execute();
    EXPECT_EQ(Profile().Name, "Kim");
    EXPECT_TRUE(Profile().SelectedAvatarId.IsEmpty()) << "no avatar was chosen";
    // The comparison is with the avatar shown, not the stored id, which is still empty; otherwise
    // this would look like a change.
    EXPECT_EQ(Refusal(Save(AvatarB, "Kim")), SaveProfileCommand::NothingToSaveMessage);
}

// A name read from the save is held to the name editor's rules: one it would refuse is replaced
// by the generated name before anything draws it.
TEST_F(PlayerProfileTest, ASavedNameTheEditorWouldRefuseIsReplacedByTheGeneratedOne) {
    // The names are one of 10 << 20 = 10,485,760 letters, one with a line break, one with the
    // right-to-left override U+202E and one with a terminal escape. The third literal is split
    // because "ee" are hex digits and would be read as part of \xAE.
    const std::string names[] = {std::string(10 << 20, 'k'), "Kim\nLee", "Kim\xE2\x80\xAE" "eeL", "Kim\x1b[31m"};
    StartGame();
    for (const std::string& name : names) {
        // Cut to 16 bytes so that a failure does not print the ten-megabyte name.
        SCOPED_TRACE(name.substr(0, 16));
        // Writing to the model directly goes round the save command's checks, as a loaded save
        // would. The custom flag is set so that the test can see it cleared along with the name.
        Profile().Name = name;
        Profile().IsCustomName = true;
        Initialize();
        EXPECT_EQ(Profile().Name, "SunnyFox49");
        EXPECT_FALSE(Profile().IsCustomName);
    }
    Profile().Name = "Kim";
    Profile().IsCustomName = true;
    EXPECT_EQ(Refusal(InitializePlayerProfileCommandExtensions::GetInitializePlayerProfileCommand(Commands(), std::string(PlayerId))),
              InitializePlayerProfileCommand::AlreadyInitializedMessage)
        << "a name within the rules stays";
}

TEST_F(PlayerProfileTest, ASaveChangesNameAndAvatarTogetherAndReportsOnce) {
    StartGame();
    Initialize();
    // The default avatar B is owned once granted; the new game gave only A.
    Meta()->InventoryModel.Resources[SerializableGuid(AvatarB)] = 1;
    Save(AvatarB, "  Kim ").Execute();
    EXPECT_EQ(Profile().Name, "Kim");
    EXPECT_TRUE(Profile().IsCustomName);
    EXPECT_EQ(Profile().SelectedAvatarId, SerializableGuid(AvatarB));
    EXPECT_EQ(Provider().GetSelectedAvatar(), Avatar(AvatarB));
    // The generated name typed back is a custom name.
    Save(AvatarB, "SunnyFox49").Execute();
    EXPECT_TRUE(Profile().IsCustomName);
    // Only the avatar.
    Save(AvatarA, "SunnyFox49").Execute();

    const auto records = SettingsRecords();
    // Three saves give three records, although the first one changed both the name and the avatar.
    ASSERT_EQ(records.size(), 3u);
    // The whole record is compared, so an added or missing field fails here too.
    EXPECT_EQ(records[0], (nlohmann::json{{"avatar_id", AvatarB}, {"enabled", false}, {"entity_type", "player_profile"},
                                          {"name_changed", true}, {"schema_version", 1}, {"setting_id", "player_profile"}}));
    // The third save passed the name already stored, so the avatar is its one change.
    EXPECT_EQ(records[2]["name_changed"], false);
    EXPECT_EQ(records[2]["avatar_id"], AvatarA);
}

TEST_F(PlayerProfileTest, AnAvatarThatIsNoLongerLoadedFallsBackToTheDefault) {
    StartGame();
    Profile().SelectedAvatarId = SerializableGuid("deaddeaddeaddeaddeaddeaddeaddead");
    // An id with no loaded config behaves like no selection at all, so the screen still has an
    // avatar to draw.
    EXPECT_EQ(Provider().GetSelectedAvatar(), Avatar(AvatarB));
    // Null is a valid question here and is answered with false.
    EXPECT_FALSE(Provider().IsAvatarOwned(nullptr));
    EXPECT_TRUE(Provider().IsAvatarOwned(Avatar(AvatarA)));
    EXPECT_FALSE(Provider().IsAvatarOwned(Avatar(AvatarC)));
}

// The name sync over the live-operations stand-in.
class PlayerProfileNameSyncTest : public PlayerProfileTest {
protected:
    // The order matters: the session comes from connecting and the sync works on the started game,
    // so it is built last. Tests on this fixture therefore find the game running and do not call
    // StartGame.
    void SetUp() override {
        StartGame();
        satori->Connect();
        sync = std::make_unique<PlayerProfileNameSync>(Context());
    }
    std::string Stamp() { return Service<IStorageService>().Get<std::string>(PlayerProfileNameSync::LastSyncedNameStorageKey, "<none>"); }
    std::string PlayerIdOfSession() { return satori->GetPlayerId().value_or(""); }
    // Refused requests count too, so this tells how often a send was tried, not how often it
    // worked.
    int PropertyRequests() { return satori->LocalBackend().Requests(LiveOpsOperation::UpdateProperties); }
    std::map<std::string, std::string> SentProperties() { return satori->LocalBackend().UserProperties(PlayerIdOfSession()); }
    void RefuseProperties(bool refuse) {
        // The fault stays in force for later requests until it is replaced by nullopt.
        satori->LocalBackend().SetStandingFault(LiveOpsOperation::UpdateProperties,
                                                refuse ? std::optional<LiveOpsFault>(LiveOpsFault{LiveOpsFault::Kind::ErrorResponse, 400, 9, "refused"})
                                                       : std::nullopt);
    }

    std::unique_ptr<PlayerProfileNameSync> sync;
};

TEST_F(PlayerProfileNameSyncTest, TheFirstEntryNamesThePlayerAndSendsTheNameOnce) {
    sync->EnsureInitializedAndSync();
    Tick(2);
    const std::string name = Profile().Name;
    ASSERT_FALSE(name.empty());
    // The session's id is not the fixed PlayerId above, so the expected name is worked out with
    // the same pools in the same order.
    EXPECT_EQ(name, DefaultNameGenerator::Generate(PlayerIdOfSession(), {"Brave", "Clever", "Sunny", "Swift"}, {"Otter", "Panda", "Fox"}));
    EXPECT_EQ(PropertyRequests(), 1);
    EXPECT_EQ(SentProperties(), (std::map<std::string, std::string>{{"playerName", name}, {"playerNameType", "default"}}));
    EXPECT_EQ(Stamp(), "default:" + name);

    sync->EnsureInitializedAndSync();
    Tick(2);
    EXPECT_EQ(PropertyRequests(), 1) << "nothing changed, nothing sent";
}

TEST_F(PlayerProfileNameSyncTest, ASavedCustomNameIsSentOncePerChange) {
    sync->EnsureInitializedAndSync();
    Tick(2);
    Save(AvatarA, "Kim").Execute();
    Tick(2);
    // No sync call was made for this second request: the save alone set it off.
    EXPECT_EQ(PropertyRequests(), 2);
    EXPECT_EQ(SentProperties().at("playerNameType"), "custom");
    EXPECT_EQ(Stamp(), "custom:Kim");
    // An avatar-only save changes no name.
    Meta()->InventoryModel.Resources[SerializableGuid(AvatarB)] = 1;
    Save(AvatarB, "Kim").Execute();
    Tick(2);
    // Name and type are as before, so the stamp still matches and no third request goes out.
    EXPECT_EQ(PropertyRequests(), 2);
}

TEST_F(PlayerProfileNameSyncTest, AFailedSendStoresNothingAndTheNextEntrySendsAgain) {
    RefuseProperties(true);
    sync->EnsureInitializedAndSync();
    Tick(2);
    EXPECT_EQ(PropertyRequests(), 1);
    // The stamp is written after a successful answer. Storing it earlier would make the next entry
    // believe the name had arrived.
    EXPECT_EQ(Stamp(), "<none>");
    RefuseProperties(false);
    sync->EnsureInitializedAndSync();
    Tick(2);
    EXPECT_EQ(PropertyRequests(), 2);
    EXPECT_EQ(Stamp(), "default:" + Profile().Name);
}

TEST_F(PlayerProfileNameSyncTest, TheStampIsTheNameThatWasSentNotOneChangedDuringTheSend) {
    sync->EnsureInitializedAndSync();
    Tick(2);
    // One second is 60 frames. Kim is saved at frame 0 and Lee at 10; after Tick(55) the clock is
    // at 65, so Kim has been answered and Lee is still waiting.
    satori->LocalBackend().SetAnswerDelay(1.0);
    Save(AvatarA, "Kim").Execute();  // answered after 60 frames
    Tick(10);
    Save(AvatarA, "Lee").Execute();  // one request at a time: after Kim's, answered at 120
    Tick(55);
    EXPECT_EQ(SentProperties().at("playerName"), "Kim");
    EXPECT_EQ(Stamp(), "custom:Kim") << "Lee has not been sent yet";
    // Lee's request is already under way at frame 65, yet the fault set now makes its answer at
    // 120 fail. Tick(60) ends at 125, past that answer.
    RefuseProperties(true);
    Tick(60);  // Lee's send fails
    EXPECT_EQ(Stamp(), "custom:Kim");

    RefuseProperties(false);
    // Without the delay two frames are enough for the answer.
    satori->LocalBackend().SetAnswerDelay(0.0);
    sync->EnsureInitializedAndSync();
    Tick(2);
    EXPECT_EQ(SentProperties().at("playerName"), "Lee") << "the next entry sends the name the back end lacks";
    EXPECT_EQ(Stamp(), "custom:Lee");
}

TEST_F(PlayerProfileNameSyncTest, AProfileWithoutANameSendsNothing) {
    Profile().Name.clear();
    // SyncAsync is called directly because EnsureInitializedAndSync would first generate a name
    // for the empty profile. Forget lets the task run without being awaited, and Tick gives it
    // time.
    sync->SyncAsync().Forget();
    Tick(2);
    EXPECT_EQ(PropertyRequests(), 0);
}

}  // namespace
}  // namespace parlor
