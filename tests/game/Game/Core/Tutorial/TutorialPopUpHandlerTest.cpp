/*
 * Runs pop-up tutorial handlers inside the booted game and checks when the item pop-up opens,
 * closes and is recorded as viewed. Make builds either the scene-component or the widget form from
 * the same keys and configs and hides it behind Tutorial, so each parameterised test states one
 * behaviour for both. RunHandlers starts a task that stays pending while a pop-up waits for the
 * player, and tests advance it with Tick and Tap. Viewed keys live in the game's meta model, not
 * in the tutorial object, so they carry over to the next tutorial made in the same test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Commands/ShowGameItemTutorialPopUpCommand.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialPopUpHandlerBase.h"
#include "Game/Core/Tutorial/TutorialPopUpHandlerBaseExt.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/GameItemTutorialView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "support/BootSceneFixture.h"

namespace parlor::tutorialpopuphandlertest {

// SetUp registers the item template under this key and Config's prefab refers to it, so both must
// use the same one.
constexpr const char* ItemTemplate = "Tests/TutorialItem";

// The key passed in is what TutorialType reports, and the lookup matches it exactly, including
// case and trailing spaces.
class ItemConfig : public TutorialPopUpItemConfigScriptable {
public:
    explicit ItemConfig(std::string key, std::string header = "New Item") : _key(std::move(key)) { Header = std::move(header); }
    std::string TutorialType() const override { return _key; }

private:
    std::string _key;
};

// Fills the pop-up's texts and names the item template, unlike a bare ItemConfig, which leaves the
// item out.
std::shared_ptr<ItemConfig> Config(const std::string& key, const std::string& header = "New Item") {
    auto config = std::make_shared<ItemConfig>(key, header);
    config->Subheader = "Unlocked";
    config->BubbleDescription = "A veil hides what is under it.";
    config->TutorialPrefab = Prefab<TutorialGameItemView>{ItemTemplate};
    return config;
}

class LegacyPopUpHandler : public TutorialPopUpHandlerBase {
public:
    using TutorialPopUpHandlerBase::TutorialPopUpHandlerBase;
};

// Applies to whatever model it is given, so this check never holds a pop-up back in these tests.
class WidgetPopUpHandler : public TutorialPopUpHandlerBaseExt {
public:
    using TutorialPopUpHandlerBaseExt::TutorialPopUpHandlerBaseExt;
    bool ShouldShowTutorial(const VTModelContainer*) const override { return true; }
};

class BoardTutorial : public TutorialViewManagerBase {
public:
    // Make fills the list before Init, so it is in place when CreateTutorialHandlers reads it.
    std::vector<std::string> keys;
    parlor::MiniGameType MiniGameType() const override { return MiniGameType::ColumnSort; }

protected:
    void CreateTutorialHandlers() override {
        TutorialViewManagerBase::CreateTutorialHandlers();
        // One handler per key in list order, after whatever the base adds; this order decides the
        // order of the pop-ups.
        for (const std::string& key : keys) _tutorialHandlers.push_back(std::make_unique<LegacyPopUpHandler>(key, *this));
    }
    // Offers no position for a bubble or a hand; these tests prepare no steps that would ask for
    // one.
    bool TryGetBubblePosition(BubbleTarget, engine::Vector3&) override { return false; }
    bool TryGetHandPosition(const Vector3Int&, engine::Vector3&, TutorialHighlightBounds&) override { return false; }
};

struct BoardParams : TutorialWidgetBaseParam {};

class BoardTutorialWidget : public TutorialWidgetBase<BoardParams> {
public:
    std::vector<std::string> keys;

protected:
    std::string TutorialNamespace() const override { return "Board"; }
    // No steps, so a run of this widget is about its handlers only.
    std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const override { return std::nullopt; }
    void CreateTutorialHandlers() override {
        TutorialWidgetCore::CreateTutorialHandlers();
        for (const std::string& key : keys) _tutorialHandlers.push_back(std::make_unique<WidgetPopUpHandler>(key, *this));
    }
};

enum class Kind { Legacy, Widget };

// Either tutorial form, as a level start drives its handlers.
class Tutorial {
public:
    virtual ~Tutorial() = default;
    virtual engine::Task<void> RunHandlers() = 0;
    virtual bool GetDataForTutorial(const std::string& key, TutorialPopUpItemConfigScriptable::Ptr& config) = 0;
};

// Prepares the component in the constructor's body, when _level already exists although it is
// declared after _tutorial. The component is borrowed from the scene, while the level data lives
// as long as this wrapper.
class LegacyTutorial : public Tutorial {
public:
    explicit LegacyTutorial(BoardTutorial& tutorial) : _tutorial(tutorial) { _tutorial.Prepare(_level); }
    engine::Task<void> RunHandlers() override { return _tutorial.TryShowGameItemTutorial(); }
    bool GetDataForTutorial(const std::string& key, TutorialPopUpItemConfigScriptable::Ptr& config) override {
        return _tutorial.GetDataForTutorial(key, config);
    }

private:
    BoardTutorial& _tutorial;
    columnsort::ColumnSortLevelData _level;
};

// Hands the widget a parameter block with no steps, the counterpart of Prepare in the legacy form,
// so both forms are ready for RunHandlers once constructed.
class WidgetTutorial : public Tutorial {
public:
    explicit WidgetTutorial(BoardTutorialWidget& widget) : _widget(widget) { _widget.SetParams(std::make_shared<BoardParams>()); }
    engine::Task<void> RunHandlers() override { return _widget.TryActivateHandlerTutorial(); }
    bool GetDataForTutorial(const std::string& key, TutorialPopUpItemConfigScriptable::Ptr& config) override {
        return _widget.GetDataForTutorial(key, config);
    }

private:
    BoardTutorialWidget& _widget;
};

// The running game at its main menu, with a board camera and an item template of a game.
class TutorialPopUpHandlerTest : public test::BootSceneTest, public ::testing::WithParamInterface<Kind> {
protected:
    // Boots to the main menu first, because the pop-ups open above it through the running game's
    // own window service. The camera manager goes into the global locator and the item template
    // into the engine's registry before a test makes a tutorial. A fatal failure here keeps the
    // test body from running.
    void SetUp() override {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        auto* camera = engine->Scenes().ActiveScene().CreateObject("Camera")->AddComponent<engine::Camera>();
        cameraManager = std::make_shared<CameraManager>(*camera, 7.0f, 0.8f, -1.0f);
        ServiceLocator::Global().Register<CameraManager>(cameraManager);
        engine->Templates().Register(ItemTemplate, [](engine::GameObject& root) {
            root.EnsureRectTransform();
            root.AddComponent<TutorialGameItemView>();
        });
    }

    // Builds the form chosen by the test parameter on a fresh scene object, assigning keys and
    // configs before initialising it. A second call in one test gives an independent component,
    // which is how a following level is played out. The wrapper returned only refers to the
    // component, which the scene object owns.
    std::unique_ptr<Tutorial> Make(std::vector<std::string> keys, std::vector<TutorialPopUpItemConfigScriptable::Ptr> configs) {
        engine::GameObject* object = engine->Scenes().ActiveScene().CreateObject("Tutorial");
        object->EnsureRectTransform();
        if (GetParam() == Kind::Legacy) {
            auto* tutorial = object->AddComponent<BoardTutorial>();
            tutorial->keys = std::move(keys);
            tutorial->_tutorialPopUpConfigs = std::move(configs);
            tutorial->Init(Context());
            return std::make_unique<LegacyTutorial>(*tutorial);
        }
        auto* widget = object->AddComponent<BoardTutorialWidget>();
        widget->keys = std::move(keys);
        widget->_tutorialPopUpConfigs = std::move(configs);
        widget->InitAbstract(Context());
        return std::make_unique<WidgetTutorial>(*widget);
    }

    IUiManagerService& Screens() { return Find<IUiManagerService>(); }
    // Returns a copy, so each call is a snapshot; without a meta container the set is empty, as if
    // nothing had been viewed.
    std::set<std::string> Viewed() {
        auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
        return meta ? meta->TutorialModel.ViewedTutorialKeys : std::set<std::string>{};
    }
    // Null unless the item pop-up is the top window, so a non-null result says more than
    // IsWindowOpen does.
    GameItemTutorialView* PopUp() {
        GameItemTutorialView* view = nullptr;
        return Screens().TryGetTopWindow(ScreenIds::GameItemTutorialPopUp, view) ? view : nullptr;
    }
    // A tap as the event system delivers it: refused while the button is not interactable.
    static void Tap(GameItemTutorialView& view) {
        engine::PointerEventData data;
        view._btn->Button()->OnPointerClick(data);
    }

    std::shared_ptr<CameraManager> cameraManager;
};

// The run stays pending while the pop-up is open, and the key is recorded only when the button
// closes it, so the checks before and after the accepted tap must give opposite answers.
TEST_P(TutorialPopUpHandlerTest, APopUpShowsOnceForANewKeyClosesOnItsButtonAndIsNeverShownAgain) {
    std::unique_ptr<Tutorial> tutorial = Make({"Veil"}, {Config("Veil", "Veiled box")});
    engine::Task<void> run = tutorial->RunHandlers();
    Tick();
    GameItemTutorialView* view = PopUp();
    ASSERT_NE(view, nullptr) << "the pop-up is the top screen, above the main menu";
    EXPECT_EQ(view->_headerTop->GetText(), "Veiled box");
    EXPECT_EQ(view->_headerBottom->GetText(), "Veiled box");
    EXPECT_EQ(view->_subheader->GetText(), "Unlocked");
    EXPECT_EQ(view->_bubbleDescription->GetText(), "A veil hides what is under it.");
    ASSERT_NE(view->Item(), nullptr);
    EXPECT_NE(view->Item()->GetComponent<TutorialGameItemView>(), nullptr);
    EXPECT_EQ(view->Item()->Parent(), &view->_container->GetGameObject());
    EXPECT_FALSE(run.IsCompleted()) << "the level waits for the player";
    EXPECT_EQ(Viewed().count("Veil"), 0u) << "recorded only once the player closed it";

    // This tap comes while the button is still locked and is dropped, not queued: 30 ticks later
    // the pop-up is still there. After 60 more the button is enabled and the same kind of tap
    // closes it.
    Tap(*view);
    Tick(30);
    EXPECT_FALSE(view->IsButtonEnabled());
    EXPECT_NE(PopUp(), nullptr) << "a tap in the first moment does not dismiss it unread";
    Tick(60);
    ASSERT_TRUE(view->IsButtonEnabled());
    Tap(*view);
    Tick(30);
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::GameItemTutorialPopUp));
    EXPECT_EQ(Screens().TopWindow()->ScreenId(), ScreenIds::MainMenu);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(Viewed().count("Veil"), 1u);

    // A new component with a config of its own, so the recorded key alone can make this run end at
    // once without a pop-up.
    std::unique_ptr<Tutorial> nextLevel = Make({"Veil"}, {Config("Veil")});
    engine::Task<void> again = nextLevel->RunHandlers();
    EXPECT_TRUE(again.IsCompleted());
    Tick();
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::GameItemTutorialPopUp));
}

TEST_P(TutorialPopUpHandlerTest, PopUpsOfSeveralNewKeysFollowOneAnother) {
    // The configs are given in the opposite order to the keys, so the expected result, Veiled and
    // then Frozen, shows that the handlers' order counts and the configs' order does not.
    std::unique_ptr<Tutorial> tutorial = Make({"Veil", "FrozenBottle"}, {Config("FrozenBottle", "Frozen"), Config("Veil", "Veiled")});
    engine::Task<void> run = tutorial->RunHandlers();
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i) {
        Tick();
        GameItemTutorialView* view = PopUp();
        ASSERT_NE(view, nullptr);
        shown.push_back(view->_headerTop->GetText());
        // Long enough for the button to become enabled; the ticks after the tap let the pop-up
        // close before the next one is looked for.
        Tick(90);
        Tap(*view);
        Tick(30);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Veiled", "Frozen"}));
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(Viewed().count("Veil") + Viewed().count("FrozenBottle"), 2u);
}

TEST_P(TutorialPopUpHandlerTest, AKeyWithoutAPopUpOrWhosePopUpCannotOpenEndsAtOnceUnrecorded) {
    struct Case {
        const char* name;
        std::vector<TutorialPopUpItemConfigScriptable::Ptr> configs;
        bool unregisterScreen;
    };
    // The second case includes a key that differs from Veil only in case. The third unregisters
    // the window and stands last, since nothing in the loop registers it again.
    const Case cases[] = {
        {"NoConfigs", {}, false},
        {"OnlyOtherKeys", {Config("FrozenBottle"), Config("veil")}, false},
        {"ThePopUpIsNotRegistered", {Config("Veil")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.unregisterScreen) Screens().UnregisterWindow(ScreenIds::GameItemTutorialPopUp);
        std::unique_ptr<Tutorial> tutorial = Make({"Veil"}, c.configs);
        engine::Task<void> run = tutorial->RunHandlers();
        // Checked before any tick: the run must not wait for a pop-up that will not come, and its
        // absence is not an error.
        EXPECT_TRUE(run.IsCompleted());
        EXPECT_FALSE(run.IsFaulted());
        Tick();
        EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::GameItemTutorialPopUp));
        EXPECT_EQ(Viewed().count("Veil"), 0u) << "the player never saw it";
    }
}

// Closing the windows from outside ends the run as cancelled and not as completed, which sets it
// apart from a player's dismissal. The key stays unviewed, so the pop-up is not used up.
TEST_P(TutorialPopUpHandlerTest, APopUpTakenDownWithoutItsButtonEndsTheWaitUnrecorded) {
    std::unique_ptr<Tutorial> tutorial = Make({"Veil"}, {Config("Veil")});
    engine::Task<void> run = tutorial->RunHandlers();
    Tick();
    ASSERT_NE(PopUp(), nullptr);
    Screens().CloseAllWindows();  // as leaving the scene does
    Tick(5);
    EXPECT_TRUE(run.IsCanceled()) << "nothing waits for a pop-up that is gone";
    EXPECT_EQ(Viewed().count("Veil"), 0u);
}

TEST_P(TutorialPopUpHandlerTest, ThePopUpConfigIsTheFirstWhoseKeyMatchesExactly) {
    auto first = Config("Veil");
    auto frozen = Config("FrozenBottle");
    auto second = Config("Veil");
    // The null entry at the front has to be skipped. The configs first and second are equal in
    // content, so it takes the pointer comparison below to tell which one was returned. No keys
    // are needed, as the lookup is called directly.
    std::unique_ptr<Tutorial> tutorial = Make({}, {nullptr, first, frozen, second});
    struct Case {
        const char* key;
        TutorialPopUpItemConfigScriptable::Ptr expected;
    };
    const Case cases[] = {{"Veil", first}, {"FrozenBottle", frozen}, {"veil", nullptr}, {"Veil ", nullptr}, {"", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Starts out as an unrelated config, so the check below shows that a failed lookup resets
        // the result to null and does not leave it as it was.
        TutorialPopUpItemConfigScriptable::Ptr found = Config("stale");
        EXPECT_EQ(tutorial->GetDataForTutorial(c.key, found), c.expected != nullptr);
        EXPECT_EQ(found, c.expected);
    }
}

// Each TEST_P above runs once for the scene component and once for the widget, with the form in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Kinds, TutorialPopUpHandlerTest, ::testing::Values(Kind::Legacy, Kind::Widget),
                         [](const auto& info) { return std::string(info.param == Kind::Legacy ? "SceneComponent" : "Widget"); });

class GameItemTutorialPopUpBootTest : public test::BootSceneTest {};

// Runs the command directly, without a tutorial or handler, on a config that has no item. The
// command's task finishes when the pop-up has opened, whereas the callback waits until it has
// closed, so the two are checked at different moments.
TEST_F(GameItemTutorialPopUpBootTest, TheRunningGameOpensTheItemPopUpFromItsRegisteredTemplate) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(30);
    ASSERT_TRUE(engine->Templates().Has(GameItemTutorialView::TemplateKey));
    auto config = std::make_shared<ItemConfig>("HiddenBoxPopUp");
    config->BubbleDescription = "What is inside shows once it is reached.";
    auto& screens = Find<IUiManagerService>();
    // Records the window's state at each callback, so one comparison with {false} covers both that
    // it ran once and that the window was already closed.
    std::vector<bool> openAtCallback;
    ShowGameItemTutorialPopUpCommand command(Context(), config, [&] {
        openAtCallback.push_back(screens.IsWindowOpen(ScreenIds::GameItemTutorialPopUp));
    });
    EXPECT_TRUE(command.CanExecute());
    engine::Task<void> opened = command.ExecuteAsync();
    EXPECT_TRUE(opened.IsCompleted()) << "done once the pop-up is open";
    EXPECT_FALSE(opened.IsFaulted());
    GameItemTutorialView* view = nullptr;
    ASSERT_TRUE(screens.TryGetTopWindow(ScreenIds::GameItemTutorialPopUp, view));
    EXPECT_EQ(view->_headerTop->GetText(), "New Item");
    // The test sets no subheader on this config, so the text expected here is a default.
    EXPECT_EQ(view->_subheader->GetText(), "Unlocked");
    EXPECT_EQ(view->Item(), nullptr) << "a config without an item shows the texts alone";
    Tick(90);
    // Clicks through the button wrapper and not with a pointer event as Tap does above, after the
    // same wait of 90 ticks.
    view->_btn->InvokeClick();
    Tick(30);
    EXPECT_FALSE(screens.IsWindowOpen(ScreenIds::GameItemTutorialPopUp));
    EXPECT_EQ(openAtCallback, std::vector<bool>{false}) << "once, after the pop-up has closed";
}

}  // namespace parlor::tutorialpopuphandlertest
