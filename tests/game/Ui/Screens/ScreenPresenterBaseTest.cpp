/*
 * Checks the contract between the window stack and a screen's presenter by writing each call into
 * a journal and comparing the whole list. RecordingPresenter adds to the entries what it can
 * observe at that moment, such as whether the window is already on the stack, so the order of
 * effects is tested along with the order of calls. The fixture registers one screen, "A", and owns
 * the journal. The rest of the code guards the list of screen ids: they must be distinct, and each
 * registered template's view must report the id it is registered under.
 */
#include "Ui/Screens/ScreenPresenterBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "Game/GameRegistrations.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Services/UiManagerService/UiManagerServiceService.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/RectTransform.h"
#include "support/OpenWindowsStub.h"
#include "support/UiServicesFixture.h"

namespace parlor::screenpresentertest {

using Journal = std::vector<std::string>;

// Never registered anywhere here, so asking the context for it makes ResolveServices fail on
// demand.
struct NotRegistered {};

// Notes every call of the presenter contract, with what the stack has done by then.
class RecordingPresenter : public ScreenPresenterBase<test::TestScreen> {
public:
    // The journal is held by reference, so several presenters can write to the same list and the
    // test reads the entries from its own copy of the name.
    RecordingPresenter(ContextBase& context, IUiManagerService& screens, Journal& journal, bool needsMissingService = false)
        : ScreenPresenterBase(context), _screens(screens), _journal(journal), _needsMissingService(needsMissingService) {}

    void SetView(UiScreen& view) override {
        _journal.push_back("SetView");
        ScreenPresenterBase::SetView(view);
    }
    void ResolveServices() override {
        ScreenPresenterBase::ResolveServices();
        // Written after the base call, because it reports whether that call really supplied the
        // services. It also comes before the deliberate failure below, which is why the failing
        // run still shows a "ResolveServices" entry.
        _journal.push_back(UiManager() && Haptics() ? "ResolveServices" : "ResolveServices without services");
        if (_needsMissingService) Context().GetService<NotRegistered>();
    }
    void ShowView(WindowCallbacks callbacks) override {
        // Records whether the stack already counts "A" as open. The expected "(pushed)" pins down
        // that the window is pushed first and shown afterwards.
        _journal.push_back(_screens.IsWindowOpen("A") ? "ShowView (pushed)" : "ShowView (not pushed)");
        // Replaces any OnStart the caller passed, so "show" enters the journal when the base class
        // reports the start of the show.
        callbacks.OnStart = [this] { _journal.push_back("show"); };
        ScreenPresenterBase::ShowView(std::move(callbacks));
    }
    void Dispose() override {
        // The base class disposes first, so the entry describes the state after it. The view may
        // be null, as for a presenter that was never bound, and "(still shown)" would reveal a
        // dispose that came before the hide.
        ScreenPresenterBase::Dispose();
        test::TestScreen* view = View();
        _journal.push_back(view && view->IsShown() ? "Dispose (still shown)" : "Dispose");
    }

protected:
    // Does not call the base, unlike ConfigureView, so just the moment of the call is tested.
    void BindUiEvents() override { _journal.push_back("BindUiEvents"); }
    void ConfigureView() override {
        _journal.push_back("ConfigureView");
        ScreenPresenterBase::ConfigureView();
    }
    void CreateCommands() override { _journal.push_back("CreateCommands"); }

private:
    IUiManagerService& _screens;
    Journal& _journal;
    bool _needsMissingService;
};

class ScreenPresenterBaseTest : public test::UiServicesTest {
protected:
    void SetUp() override {
        // The template and the window id that points to it are both in place before the boot.
        RegisterScreenTemplate("Screens/A", "A");
        screens.RegisterWindowPrefab("A", "Screens/A");
        Boot();
    }
    // Returns shared ownership, so a test can still inspect the presenter after the stack has let
    // go of it.
    std::shared_ptr<RecordingPresenter> Open(bool needsMissingService = false) {
        auto presenter = std::make_shared<RecordingPresenter>(Context(), screens, journal, needsMissingService);
        screens.OpenScreen("A", presenter);
        return presenter;
    }

    Journal journal;
};

TEST_F(ScreenPresenterBaseTest, TheStackDrivesAPresenterInOrderAndDisposesItAfterTheHide) {
    auto presenter = Open();
    // The "show" entry is the last one expected, and these frames give the show time to reach it.
    Tick(20);
    EXPECT_EQ(journal, (Journal{"SetView", "ResolveServices", "ShowView (pushed)", "BindUiEvents", "ConfigureView",
                                "CreateCommands", "show"}));
    // Cleared so that the next comparison covers the closing alone.
    journal.clear();
    // With no animation the hide finishes inside the call, so Dispose is already in the journal
    // with no further tick.
    screens.CloseTopWindow(WindowOptions{WindowAnimationType::None, std::nullopt});
    EXPECT_EQ(journal, (Journal{"Dispose"}));
}

TEST_F(ScreenPresenterBaseTest, AMissingServiceStopsBeforeShowViewAndNothingOpens) {
    auto presenter = Open(true);
    // The failure comes after SetView, so the presenter has to be disposed although it was never
    // shown. No ShowView entry may follow.
    EXPECT_EQ(journal, (Journal{"SetView", "ResolveServices", "Dispose"}));
    EXPECT_FALSE(screens.IsWindowOpen("A"));
    EXPECT_FALSE(screens.IsAnyWindowOpened());
}

TEST_F(ScreenPresenterBaseTest, DisposingTwiceRaisesDisposedTwiceWithoutError) {
    // Created directly and never opened, so it has no view, and Dispose has to cope with that.
    RecordingPresenter presenter(Context(), screens, journal);
    int disposed = 0;
    engine::Connection counted = presenter.Disposed.Connect([&] { ++disposed; });
    presenter.Dispose();
    presenter.Dispose();
    // Each Dispose raises the event again; the base class does not remember that it has run. A
    // listener must therefore tolerate being called twice.
    EXPECT_EQ(disposed, 2);
    RecordingPresenter unwatched(Context(), screens, journal);
    EXPECT_NO_THROW(unwatched.Dispose());
}

TEST_F(ScreenPresenterBaseTest, OpeningAnIdAlreadyOpenDisposesTheNewPresenterAtOnce) {
    auto first = Open();
    Tick(20);
    journal.clear();
    bool refused = false;
    auto second = std::make_shared<RecordingPresenter>(Context(), screens, journal);
    // Of the three callbacks just the middle one is given; it is the one raised when the stack
    // turns the window down.
    screens.OpenScreen("A", second, WindowCallbacks{nullptr, [&] { refused = true; }, nullptr});
    EXPECT_TRUE(refused);
    EXPECT_EQ(journal, (Journal{"Dispose"}));  // never bound, never shown
    // Refusal happens before SetView, so the second presenter never gets a view and the first
    // stays on top.
    EXPECT_EQ(second->View(), nullptr);
    EXPECT_EQ(screens.TopWindow(), first->View());
}

TEST(ScreenIdsTest, TheTwentyFiveIdsAreDistinctCaseSensitiveAndLeaveOutTheSceneScreens) {
    const std::set<std::string> ids(std::begin(ScreenIds::All), std::end(ScreenIds::All));
    // A set drops duplicates, so a repeated id would lower the count.
    EXPECT_EQ(ids.size(), 25u);
    for (const char* id : {"NewRecipyPopUp", "RecipySelectionPopUp", "AreYouSurePopUp", "GameMenu"})
        EXPECT_TRUE(ids.contains(id)) << id;
    // Guards the exact spelling and case, since the ids are compared as plain strings:
    // "NewRecipePopUp" is not the same id as "NewRecipyPopUp".
    for (const char* id : {"NewRecipePopUp", "newrecipypopup", "Boot", "Transition"}) EXPECT_FALSE(ids.contains(id)) << id;
}

class ScreenIdsViewTest : public test::UiServicesTest {};

// What the game registers, kept in order: the screen ids and their templates.
class RecordingScreens final : public test::OpenWindowsStub {
public:
    std::vector<std::pair<std::string, std::string>> registered;

    void RegisterWindowPrefab(std::string_view screenId, std::string_view screenPrefab) override {
        // Stores copies as strings, because the views passed in need not stay valid after the
        // call.
        registered.emplace_back(screenId, screenPrefab);
    }
};

// Every window the game registers, and the main menu the boot scene opens, reports its own id.
TEST_F(ScreenIdsViewTest, EveryViewReportsItsScreenIdsEntry) {
    GameRegistrations::RegisterTemplates(engine->Templates());
    MultiGameplayMainMenuScreen::RegisterTemplate(engine->Templates());
    Boot();
    // Hides the fixture's own member of the same name, so the game's registrations land in the
    // recorder in this test.
    RecordingScreens screens;
    GameRegistrations::RegisterScreens(screens);
    ASSERT_GE(screens.registered.size(), 20u) << "the game's windows";
    screens.registered.emplace_back(ScreenIds::MainMenu, MultiGameplayMainMenuScreen::TemplateKey);
    std::set<std::string> ids;
    for (const auto& [id, templateKey] : screens.registered) {
        SCOPED_TRACE(id + " as " + templateKey);
        // The second part of insert's result is false when the id was already in the set, which
        // catches an id registered twice.
        EXPECT_TRUE(ids.insert(id).second) << "registered once";
        engine::GameObject* object = engine->Templates().Instantiate(templateKey, &windowContainer->GetGameObject());
        ASSERT_NE(object, nullptr);
        auto* view = object->GetComponent<UiScreen>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ScreenId(), id);
        // Removed at once, so views don't pile up in the container from one round to the next.
        engine->DestroyImmediate(object);
    }
}

}  // namespace parlor::screenpresentertest
