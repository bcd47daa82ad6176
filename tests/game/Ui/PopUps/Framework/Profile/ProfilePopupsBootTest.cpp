/*
 * Exercises the profile, edit-profile and change-name popups in the booted game and checks what
 * they display as well as what they leave behind. A name goes from the change-name input through
 * its confirm callback into the editor as a pending value and reaches the profile model only on
 * save; a chosen avatar likewise waits in the editor's grid until then. Effects are read back from
 * the model, the red-dot provider and the analytics journal. The avatar fixture builds the game
 * over an edited copy of the assets, because its avatars must be in the configs before the boot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Ui/Components/PlayerProfile/AvatarCellWidget.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/SpriteLibrary.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Game/Modules/PlayerProfile/PlayerNameRules.h"
#include "Game/Modules/PlayerProfile/PlayerProfileDataProvider.h"
#include "Game/Modules/RedDot/AddRedDotCommand.h"
#include "Game/Modules/RedDot/RedDotDataProvider.h"
#include "Game/Modules/RedDot/RedDotIds.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayerProfile/PlayerProfileEntryButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/FixtureGameTest.h"
#include "support/FrameworkPopupProbe.h"
#include "support/FrameShot.h"
#include "support/TestPaths.h"
#include "support/AnalyticsJournal.h"

namespace parlor {
namespace {

using Probe = test::FrameworkPopupProbe;

// The profile, edit-profile and change-name popups of the booted game at its menu.
class ProfilePopupsBootTest : public test::FixtureGameTest {
protected:
    void SetUp() override { BootToMenu(); }
    template <class THandle>
    THandle Opened(engine::Task<THandle> open) {
        // Failures are recorded without stopping, since a function that returns a value cannot use
        // ASSERT; callers test the handle for null.
        EXPECT_TRUE(TickUntil([&] { return open.IsCompleted(); }));
        EXPECT_TRUE(open.IsCompletedSuccessfully());
        return open.IsCompletedSuccessfully() ? open.Result() : nullptr;
    }
    // Tells only whether the popup closed without a fault within 600 ticks. Its result is dropped,
    // because these tests look at the effects of the close instead.
    template <class TResult>
    bool WaitClosed(IPopupHandle<TResult>& handle) {
        engine::Task<TResult> closed = handle.WaitUntilClosedAsync();
        return TickUntil([&] { return closed.IsCompleted(); }, 600) && closed.IsCompletedSuccessfully();
    }
    // For popups opened by a button or by another popup, where the test gets no handle. Returns
    // null if none appears in time. A popup is returned as soon as it is found and may still be
    // opening.
    template <class TPopup>
    TPopup* WaitOpen() {
        TPopup* popup = nullptr;
        // The predicate also stores the popup it finds, so the last lookup is the one returned.
        TickUntil([&] { return (popup = Probe::Open<TPopup>(Boot())) != nullptr; });
        return popup;
    }
    engine::GameObject& Boot() { return *root; }
    static void Press(engine::Component& popup, const std::string& id) {
        UiButton* button = Probe::ButtonWithId(popup.GetGameObject(), id);
        ASSERT_NE(button, nullptr) << id;
        button->InvokeClick();
    }
    // A button that is not there reads as disabled instead of being dereferenced.
    static bool Enabled(engine::Component& popup, const std::string& id) {
        UiButton* button = Probe::ButtonWithId(popup.GetGameObject(), id);
        return button && button->Button()->Interactable();
    }
    GameMetaModelContainer& Meta() { return *Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }
    void AddRedDot(const std::string& id) { AddRedDotCommandExtensions::ExecuteAddRedDotCommand(Commands(), id); }
    // The "RedDotShown" records sent so far.
    std::vector<nlohmann::json> RedDotRecords() {
        // Lets work queued for the main thread run first, so that records still waiting there are
        // in the journal when it is read.
        MainThreadHelper::Instance().Update();
        std::vector<nlohmann::json> records;
        for (const nlohmann::json& event : ::parlor::test::JournalLines(data.Root())) {
            // A line without a name yields the empty default and is skipped. The list covers the
            // journal from its beginning, so tests take a count beforehand and look only at what
            // comes after it.
            if (event.value("name", "") == "RedDotShown") records.push_back(event["record"]);
        }
        return records;
    }
    // The change-name popup over the menu, started from `name`; `confirmed` receives its callback.
    ChangeNamePopup* OpenChangeName(const std::string& name, std::optional<std::string>& confirmed) {
        ChangeNamePopupReference::Handle handle =
            Opened(PopupConstants::ChangeNamePopup.LoadAndOpen(name, [&confirmed](const std::string& n) { confirmed = n; }));
        Tick(30);  // opened: the input has the focus
        // Null when the open failed. The handle is not passed on, so callers notice the close
        // through the probe or give it enough ticks.
        return handle ? dynamic_cast<ChangeNamePopup*>(handle->Popup()) : nullptr;
    }
    // As the focused field gets typed text (the window's and the play script's way in are
    // covered by the engine's and the app's tests).
    static void Type(ChangeNamePopup& popup, const std::string& text) { popup.GetViews().Input.Get()->Type(text); }
};

TEST_F(ProfilePopupsBootTest, TheProfileReportsEachGamesHighestMasteryDotOnceOpenAndClearsThemAllOnClose) {
    MasteryDataProvider& mastery = ServiceLocator::Global().Get<MasteryDataProvider>();
    ASSERT_TRUE(mastery.GetRankName(3).has_value()) << "the shipped ladder has a fourth rank";
    // Ranks count from zero. ColumnSort gets 1 and 3, TableSort 0, and LiquidSort 99, which lies
    // past the ladder. One record per game is expected, ColumnSort's with rank 3; it comes first
    // because its rank 1 dot was added first, even though the rank 3 dot follows TableSort's.
    AddRedDot(RedDotIds::MasteryBadge(1, "ColumnSort"));
    AddRedDot(RedDotIds::MasteryBadge(0, "TableSort"));
    AddRedDot(RedDotIds::MasteryBadge(3, "ColumnSort"));
    AddRedDot(RedDotIds::MasteryBadge(99, "LiquidSort"));
    AddRedDot("shop.daily");  // not a mastery dot: neither reported nor cleared
    // Taken after the dots are added and before the popup opens, so the difference is what the
    // open itself reports.
    const std::size_t before = RedDotRecords().size();

    PlayerProfilePopupReference::Handle handle = Opened(PopupConstants::PlayerProfilePopup.LoadAndOpen());
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->ScreenId(), "PlayerProfilePopup");
    Tick(30);  // opened
    test::FrameShot(*engine, "player_profile_popup.png");
    const std::vector<nlohmann::json> records = RedDotRecords();
    // Four mastery dots make three records, as the two of ColumnSort are reported as one.
    ASSERT_EQ(records.size(), before + 3);
    const std::vector<std::string> details = {records[before]["detail"], records[before + 1]["detail"], records[before + 2]["detail"]};
    EXPECT_EQ(details, (std::vector<std::string>{"ColumnSort." + *mastery.GetRankName(3), "TableSort." + *mastery.GetRankName(0),
                                                 "LiquidSort."}))
        << "first-seen order, the highest rank per game, an empty name past the ladder";
    EXPECT_EQ(records[before]["screen_id"], "PlayerProfilePopup");
    EXPECT_EQ(records[before]["category"], "mastery_badges");

    // The dots are cleared by the close, so the provider is examined only after it has completed.
    Press(*handle->Popup(), PlayerProfilePopup::BackButtonId);
    ASSERT_TRUE(WaitClosed(*handle));
    RedDotDataProvider& dots = ServiceLocator::Global().Get<RedDotDataProvider>();
    // Empty means that the lower ColumnSort dot, which was never reported, is gone along with the
    // reported ones.
    EXPECT_TRUE(dots.GetRedDots(RedDotIds::ProfileMasteryBadges).empty());
    EXPECT_TRUE(dots.HasRedDot("shop.daily"));
}

TEST_F(ProfilePopupsBootTest, WithoutMasteryDotsTheProfileReportsNothingAndItsEditButtonOpensTheEditor) {
    const std::size_t before = RedDotRecords().size();
    PlayerProfilePopupReference::Handle handle = Opened(PopupConstants::PlayerProfilePopup.LoadAndOpen());
    ASSERT_NE(handle, nullptr);
    Tick(30);
    EXPECT_EQ(RedDotRecords().size(), before);
    auto& popup = *dynamic_cast<PlayerProfilePopup*>(handle->Popup());
    ASSERT_NE(popup.GetViews().EditProfileButton.Get(), nullptr);
    // The editor opens on top and the profile stays open below it, so the profile's back button
    // can still be pressed afterwards.
    Press(popup, MetaWidgetTemplates::EditProfileButtonId);
    EXPECT_NE(WaitOpen<EditProfilePopup>(), nullptr);
    Press(popup, PlayerProfilePopup::BackButtonId);
    EXPECT_TRUE(WaitClosed(*handle));
}

TEST_F(ProfilePopupsBootTest, TheMenusProfileButtonOpensTheProfileOnlyWithTheStartConfigsFlag) {
    StartGameConfig* start = ServiceLocator::Global().Get<ConfigService>().GetConfigSingleton<StartGameConfig>();
    ASSERT_NE(start, nullptr);
    PlayerProfileEntryButtonWidget* entry = nullptr;
    // Looks through the roots of all loaded scenes, so the test does not depend on which scene
    // holds the menu.
    for (engine::Scene* scene : engine->Scenes().LoadedScenes())
        for (engine::GameObject* root : scene->RootObjects())
            for (auto* widget : root->GetComponentsInChildren<PlayerProfileEntryButtonWidget>(true)) entry = widget;
    ASSERT_NE(entry, nullptr) << "the main menu holds the button";
    // The first context found on a root of the button's own scene; the button is set up with it
    // again for each value of the flag.
    ContextBase* context = nullptr;
    for (engine::GameObject* root : entry->GetGameObject().GetScene().RootObjects())
        if (!context) context = root->GetComponent<ContextBase>();
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(entry->Button()->Button()->Interactable()) << "the shipped config switches the profile on";
    // Off comes before on: the second round leaves a profile popup open, which would make the
    // first round's check for no popup fail if the order were reversed.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "on" : "off");
        start->ShowPlayerProfile = shown;
        entry->InitAbstract(*context);  // the button reads the flag when it is set up
        EXPECT_EQ(entry->Button()->Button()->Interactable(), shown);
        // Clicked in both rounds, so with the flag off a click raised in code must not open the
        // profile either.
        entry->Button()->InvokeClick();
        Tick(10);
        EXPECT_EQ(Probe::Open<PlayerProfilePopup>(Boot()) != nullptr, shown);
    }
}

TEST_F(ProfilePopupsBootTest, TheNameIsCheckedAsItIsTypedWithTheRulesMessages) {
    struct Case {
        const char* name;
        std::string typed;
        std::string error;
        bool canContinue;
    };
    // Blanks alone count as no name and have a message of their own, while a blank between
    // characters is a forbidden character like the exclamation mark. Letters outside ASCII are
    // accepted.
    const std::vector<Case> cases = {
        {"a name", "Sam7", "", true},
        {"blanks only", "   ", "Enter a name.", false},
        {"an exclamation mark", "Sam!", "Letters and numbers only.", false},
        {"a blank inside", "Sam 7", "Letters and numbers only.", false},
        {"letters of another script", "\xD0\x90\xD0\xBD\xD1\x8F", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::string> confirmed;
        ChangeNamePopup* popup = OpenChangeName("", confirmed);
        ASSERT_NE(popup, nullptr);
        // The message and the button are read straight after typing with no tick in between, so
        // the check has to run on the change of the text itself.
        Type(*popup, c.typed);
        EXPECT_EQ(popup->GetViews().ErrorText.Get()->GetText(), c.error);
        EXPECT_EQ(Enabled(*popup, ChangeNamePopup::ContinueButtonId), c.canContinue);
        Press(*popup, ChangeNamePopup::CloseButtonId);
        // Gives the closing popup time to go before the next case opens another, and a late
        // callback time to show up.
        Tick(60);
        EXPECT_FALSE(confirmed.has_value()) << "a close hands nothing back";
    }
    // Asked for directly, because typing cannot produce a name that is too long: the input stops
    // at the limit.
    EXPECT_EQ(ChangeNamePopup::ErrorTextFor(PlayerNameValidationResult::TooLong), "Max 15 characters.");
}

TEST_F(ProfilePopupsBootTest, TheInputStopsAtFifteenCharactersAsTheRulesCountThemNeverBytes) {
    const std::string e = "\xC3\xA9";              // two bytes, one character
    const std::string face = "\xF0\x9F\x98\x80";  // four bytes, two UTF-16 units
    struct Case {
        const char* name;
        std::string typed;
        std::string kept;
    };
    std::string fifteenE, fourteenA;
    for (int i = 0; i < 15; ++i) fifteenE += e;
    for (int i = 0; i < 14; ++i) fourteenA += "a";
    // Fifteen two-byte letters are 30 bytes but 15 characters, so they all fit and the 16th is
    // refused. Fourteen letters and the face make 14 + 2 = 16 units, one over the limit, so the
    // face is left out whole and not cut in half.
    const std::vector<Case> cases = {
        {"a 16th letter is not taken", fourteenA + "bc", fourteenA + "b"},
        {"fifteen two-byte letters all fit", fifteenE + e, fifteenE},
        {"a character of two units does not fit in one", fourteenA + face, fourteenA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::string> confirmed;
        ChangeNamePopup* popup = OpenChangeName("", confirmed);
        ASSERT_NE(popup, nullptr);
        Type(*popup, c.typed);
        engine::InputField* input = popup->GetViews().Input.Get();
        EXPECT_EQ(input->Value(), c.kept);
        // The input and the rules must measure alike. If the input counted the face as one, 14
        // letters and a face would be accepted as 15, and the rules would then count 16 and reject
        // a name the field had let through.
        EXPECT_LE(PlayerNameRules::CountCharacters(input->Value()), PlayerNameRules::MaxLength);
        std::string sanitized;
        EXPECT_NE(PlayerNameRules::Validate(input->Value(), sanitized), PlayerNameValidationResult::TooLong);
        Press(*popup, ChangeNamePopup::CloseButtonId);
        Tick(60);
    }
}

TEST_F(ProfilePopupsBootTest, ABadCurrentNameOpensWithContinueOffAndNoMessageAndATrimmedNameIsConfirmed) {
    std::optional<std::string> confirmed;
    // A name that breaks the rules is shown as it is. Continue is off from the start, but the
    // message waits until the player does something.
    ChangeNamePopup* popup = OpenChangeName("Bad name!", confirmed);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetViews().Input.Get()->Value(), "Bad name!");
    EXPECT_FALSE(Enabled(*popup, ChangeNamePopup::ContinueButtonId));
    EXPECT_EQ(popup->GetViews().ErrorText.Get()->GetText(), "");
    Press(*popup, ChangeNamePopup::ContinueButtonId);  // a click raised in code checks again
    EXPECT_EQ(popup->GetViews().ErrorText.Get()->GetText(), "Letters and numbers only.");
    EXPECT_FALSE(confirmed.has_value());

    // The blanks around the name are trimmed before the check, so they do not count as forbidden
    // characters, and the callback receives "Zoe9" without them.
    popup->GetViews().Input.Get()->SetValue("  Zoe9  ");
    EXPECT_TRUE(Enabled(*popup, ChangeNamePopup::ContinueButtonId));
    Press(*popup, ChangeNamePopup::ContinueButtonId);
    EXPECT_EQ(confirmed, std::optional<std::string>("Zoe9"));
    Tick(60);
    EXPECT_EQ(Probe::Open<ChangeNamePopup>(Boot()), nullptr) << "closed";
}

TEST_F(ProfilePopupsBootTest, SaveIsOnlyWhileTheNameDiffersStoresOnSaveAndNothingOnClose) {
    // Must not be empty, as it is the value that the popup, the pending name and the model are all
    // compared with.
    const std::string saved = ServiceLocator::Global().Get<PlayerProfileDataProvider>().GetDisplayName();
    ASSERT_FALSE(saved.empty());
    // Closing is tried before saving. It must leave the stored name alone, so the second round
    // starts from the same `saved`; in the other order the second round would open with the new
    // name.
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "closed");
        EditProfilePopupReference::Handle handle = Opened(PopupConstants::EditProfilePopup.LoadAndOpen());
        ASSERT_NE(handle, nullptr);
        auto& popup = *dynamic_cast<EditProfilePopup*>(handle->Popup());
        Tick(30);
        EXPECT_EQ(popup.GetViews().NameText.Get()->GetText(), saved);
        EXPECT_FALSE(Enabled(popup, EditProfilePopup::SaveButtonId));

        // Through the edit-name button and the change-name popup, as a player renames.
        Press(popup, EditProfilePopup::EditNameButtonId);
        ChangeNamePopup* change = WaitOpen<ChangeNamePopup>();
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(change->GetViews().Input.Get()->Value(), saved) << "it starts from the pending name";
        Tick(30);
        // Typed with a blank on each side, while the editor must receive the trimmed name.
        change->GetViews().Input.Get()->SetValue(" Renamed1 ");
        Press(*change, ChangeNamePopup::ContinueButtonId);
        Tick(60);
        EXPECT_EQ(popup.GetViews().NameText.Get()->GetText(), "Renamed1");
        EXPECT_TRUE(Enabled(popup, EditProfilePopup::SaveButtonId));
        // Calls the editor's own handler to bring the saved name back and then the new one,
        // without opening the change-name popup again. Save must follow the comparison with the
        // saved name, not the mere fact that something was edited.
        popup.OnNameConfirmed(saved);
        EXPECT_FALSE(Enabled(popup, EditProfilePopup::SaveButtonId)) << "back to the saved name";
        popup.OnNameConfirmed("Renamed1");
        if (save && !Meta().PlayerProfileModel.Name.empty()) test::FrameShot(*engine, "edit_profile_popup.png");

        Press(popup, save ? EditProfilePopup::SaveButtonId : EditProfilePopup::CloseButtonId);
        ASSERT_TRUE(WaitClosed(*handle));
        // "Renamed1" was pending in both rounds; only the save may carry it into the model.
        EXPECT_EQ(Meta().PlayerProfileModel.Name, save ? "Renamed1" : saved);
    }
}

// Over a copy of the shipped assets with three avatars: the first two granted at the start (the
// first the default), the third not owned.
class EditProfileAvatarsBootTest : public ProfilePopupsBootTest {
protected:
    // An avatar's id serves as the id of its config file, as its address in the catalogue and as
    // its entry in the profile's list. The icon ids are used only for sprites, in the catalogue
    // this fixture registers.
    static constexpr const char* AvatarA = "a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1";
    static constexpr const char* AvatarB = "b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2";
    static constexpr const char* AvatarC = "c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3";
    static constexpr const char* IconA = "1c0a1c0a1c0a1c0a1c0a1c0a1c0a1c0a";
    static constexpr const char* IconB = "1c0b1c0b1c0b1c0b1c0b1c0b1c0b1c0b";
    static constexpr const char* IconC = "1c0c1c0c1c0c1c0c1c0c1c0c1c0c1c0c";

    // Does not call the base SetUp, which would boot before the configs are changed. The order
    // here is to copy the assets, edit the copy, build and run the game on it, and then put the
    // icons in place through the running services.
    void SetUp() override {
        namespace fs = std::filesystem;
        // Works on a copy, so the edits below never touch the shipped assets.
        fs::copy(PARLOR_ASSETS_DIR, assets.Root(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const fs::path catalogPath = assets.Root() / engine::AssetCatalog::CatalogPath;
        nlohmann::json catalogJson = nlohmann::json::parse(std::ifstream(catalogPath));
        // Each avatar needs a config file and a catalogue entry that points to it, with the same
        // id in both, or the config would not be found by that id.
        for (const char* id : {AvatarA, AvatarB, AvatarC}) {
            const std::string file = std::string("Configs/Resources/Avatar_") + id + ".json";
            assets.Write(file, nlohmann::json{{"$id", id}, {"$type", "ResourceConfig"}}.dump());
            catalogJson["entries"].push_back({{"address", id}, {"labels", {"configs"}}, {"kind", "config"}, {"file", file}});
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and complete before the game reads it.
        std::ofstream(catalogPath, std::ios::trunc) << catalogJson.dump(2);
        const fs::path profilePath = assets.Root() / "Configs" / "PlayerProfileConfig.json";
        nlohmann::json profile = nlohmann::json::parse(std::ifstream(profilePath));
        profile["Avatars"] = {AvatarA, AvatarB, AvatarC};
        profile["DefaultAvatar"] = AvatarA;
        std::ofstream(profilePath, std::ios::trunc) << profile.dump(2);
        const fs::path startPath = assets.Root() / "Configs" / "StartGameConfig.json";
        nlohmann::json start = nlohmann::json::parse(std::ifstream(startPath));
        // Only the first two avatars are granted. The third is in the profile's list but not among
        // the start resources, which makes it an avatar that is shown and not owned.
        start["StartResources"].push_back({{"Config", AvatarA}, {"Amount", 1}});
        start["StartResources"].push_back({{"Config", AvatarB}, {"Amount", 1}});
        std::ofstream(startPath, std::ios::trunc) << start.dump(2);

        Build(assets.Root());
        test::FixtureMiniGame::Register(*engine);
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        // The icons are sprites of the test's own catalogue, set once it is in place.
        for (auto [id, icon] : {std::pair{AvatarA, IconA}, {AvatarB, IconB}, {AvatarC, IconC}})
            ServiceLocator::Global().Get<ConfigService>().GetConfig<ResourceConfig>(Guid::Parse(id))->IconRef =
                VTSpriteReference(SerializableGuid(icon));
        engine::SpriteLibrary::SetCurrent(&sprites);
        // Begins with the edited copy's catalogue, so the other assets can still be found once
        // this one replaces the service's.
        catalog.LoadFromFile(catalogPath);
        for (auto [icon, file] : {std::pair{IconA, "Sprites/circle.png"}, {IconB, "Sprites/ring.png"}, {IconC, "Sprites/star.png"}})
            catalog.Register({icon, {}, engine::AssetKind::Sprite, file});
        Find<AssetReferenceService>().SetAssetCatalog(&catalog);
    }
    // Clears the global pointer to the sprite library before that member is destroyed.
    void TearDown() override { engine::SpriteLibrary::SetCurrent(nullptr); }
    // Gathers what a cell is told to show, so a whole grid can be compared at once. `selected` is
    // the pending choice and `saved` the stored one; they are the same cell until another avatar
    // is chosen.
    struct CellState {
        std::string avatar;
        bool owned, selected, saved;
        friend bool operator==(const CellState&, const CellState&) = default;
    };
    static std::vector<CellState> Cells(const EditProfilePopup& popup) {
        std::vector<CellState> states;
        for (const auto& ref : popup.Cells()) {
            // Read from the parameters the cell was given, not from its images; a cell without an
            // avatar gets an empty id.
            const AvatarCellWidget::Param& p = *ref.Get()->Params();
            states.push_back({p.Avatar ? p.Avatar->ToStringId() : "", p.Owned, p.Selected, p.Saved});
        }
        return states;
    }
    // at() throws for an index past the end, so a grid that is too short ends in an exception and
    // not in a stray read.
    static AvatarCellWidget& Cell(EditProfilePopup& popup, std::size_t index) { return *popup.Cells().at(index).Get(); }

    engine::SpriteLibrary sprites;
    engine::AssetCatalog catalog;
};

TEST_F(EditProfileAvatarsBootTest, TheGridShowsEveryAvatarAndAChoiceEnablesSaveUntilTheSavedOneIsChosenAgain) {
    EditProfilePopupReference::Handle handle = Opened(PopupConstants::EditProfilePopup.LoadAndOpen());
    ASSERT_NE(handle, nullptr);
    auto& popup = *dynamic_cast<EditProfilePopup*>(handle->Popup());
    Tick(30);
    // Fatal, because the checks below index cells up to 2.
    ASSERT_EQ(popup.Cells().size(), 3u);
    // The first avatar is both selected and saved, being the default with nothing chosen yet. The
    // third is listed although it is not owned.
    EXPECT_EQ(Cells(popup), (std::vector<CellState>{{AvatarA, true, true, true}, {AvatarB, true, false, false}, {AvatarC, false, false, false}}));
    EXPECT_FALSE(Cell(popup, 2).GetViews().Button.Get()->Button()->Interactable()) << "an avatar not owned cannot be chosen";
    EXPECT_FALSE(Enabled(popup, EditProfilePopup::SaveButtonId));
    EXPECT_EQ(popup.GetViews().AvatarPreview.Get()->Sprite(), "circle") << "the saved avatar's icon";
    EXPECT_EQ(Cell(popup, 0).GetViews().Icon.Get()->Sprite(), "circle");
    EXPECT_EQ(Cell(popup, 1).GetViews().Icon.Get()->Sprite(), "ring");
    test::FrameShot(*engine, "edit_profile_avatars.png");

    // Choosing the second avatar moves only the selection: the first becomes not selected but
    // still saved, and the second selected but not saved.
    Cell(popup, 1).GetViews().Button.Get()->InvokeClick();
    EXPECT_EQ(Cells(popup), (std::vector<CellState>{{AvatarA, true, false, true}, {AvatarB, true, true, false}, {AvatarC, false, false, false}}));
    EXPECT_TRUE(Enabled(popup, EditProfilePopup::SaveButtonId));
    // The cells and the save button are checked right after the click, while the preview's sprite
    // may take some ticks to arrive and is awaited.
    EXPECT_TRUE(TickUntil([&] { return popup.GetViews().AvatarPreview.Get()->Sprite() == "ring"; }, 30)) << "the preview follows the choice";
    Cell(popup, 0).GetViews().Button.Get()->InvokeClick();
    EXPECT_FALSE(Enabled(popup, EditProfilePopup::SaveButtonId)) << "the saved avatar again";

    // The choice went back to the saved avatar above, so the second one is chosen again to have
    // something to save.
    Cell(popup, 1).GetViews().Button.Get()->InvokeClick();
    Press(popup, EditProfilePopup::SaveButtonId);
    ASSERT_TRUE(WaitClosed(*handle));
    // The model is read after the close and must hold the id of the chosen avatar, not its place
    // in the grid.
    EXPECT_EQ(Meta().PlayerProfileModel.SelectedAvatarId.ToString(), AvatarB);
}

}  // namespace
}  // namespace parlor
