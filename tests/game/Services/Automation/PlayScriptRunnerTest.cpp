/*
 * Runs small play scripts against a headless host and checks what they tap, drag, type, wait for
 * and report. The fixture builds a canvas with a counting button and an inactive element; a run
 * parses the text, then alternates one host frame with one runner tick until the script ends. The
 * screen and the tap count outlive a run, so several scripts in one test act on the same objects.
 * Fakes answer for the game state and the screen stack. Scripts give points in a 1080 x 1920
 * reference frame, while the window is half that size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "Contexts/ProcessState.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/Automation/PlayScriptRunner.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/platform/EngineHost.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

namespace parlor {
namespace {

// Only the current state matters to a script.
class FakeGameStates : public IGameStateService {
public:
    GameStateType CurrentState() const override { return state; }
    bool IsTransitioning() const override { return false; }
    std::shared_ptr<IMiniGameLevelData> LevelToPlay() const override { return nullptr; }
    void SetLevelToPlay(std::shared_ptr<IMiniGameLevelData>) override {}
    bool CanTransitionTo(GameStateType) const override { return true; }
    // The change takes effect at once and the returned task is already complete, so a script can
    // see the new state on its next tick.
    engine::Task<StateChangeResult> ChangeState(GameStateType newState) override {
        state = newState;
        return engine::Task<StateChangeResult>::FromResult(StateChangeResult::Done);
    }
    engine::Task<void> PreloadState(GameStateType) override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> UnloadPreloadedState(GameStateType) override { return engine::Task<void>::CompletedTask(); }
    std::shared_ptr<IState<GameStateType>> GetState(GameStateType) const override { return nullptr; }
    engine::Signal<GameStateType>& StateExited() override { return exited; }

    GameStateType state = GameStateType::Boot;
    engine::Signal<GameStateType> exited;
};

// A screen stack that only says which ids are open.
class FakeScreens : public IUiManagerService {
public:
    engine::Vector2 ScreenSize() const override { return {1080, 1920}; }
    bool IsAnyWindowOpened() const override { return !open.empty(); }
    void RegisterWindowPrefab(std::string_view, std::string_view) override {}
    void UnregisterWindow(std::string_view) override {}
    // Keeps the id and drops the presenter and the callbacks. Being a set, it holds an id opened
    // twice only once.
    void OpenScreen(const std::string& screenId, std::shared_ptr<ScreenPresenterBase<void>>, const ViewType&, WindowCallbacks) override {
        open.insert(screenId);
    }
    void CloseTopWindow(std::optional<WindowOptions>, WindowCallbacks) override {}
    void CloseWindow(UiScreen&) override {}
    void CloseAllWindows() override { open.clear(); }
    // The set compares plain strings, so the view has to be turned into a string for the lookup.
    bool IsWindowOpen(std::string_view screenId) const override { return open.count(std::string(screenId)) > 0; }
    UiScreen* TopWindow() const override { return nullptr; }
    int TopSortingOrder() const override { return 0; }

    std::set<std::string> open;
};

// A headless host (540 x 960 frame) showing a button with automation id "Counter" whose label
// counts its clicks, and the runner's frames stepped as the app steps them.
// Where a drag pressed, how often it moved and where it let go, in window pixels.
class PlayScriptRunnerDragRecorder : public engine::Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IDragHandler,
                                     public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override { down = data.position; }
    void OnDrag(engine::PointerEventData&) override { ++moves; }
    void OnPointerUp(engine::PointerEventData& data) override { up = data.position; }
    // Points inside the window are not negative, so -1 shows that no press or release has arrived.
    engine::Vector2 down{-1, -1}, up{-1, -1};
    int moves = 0;
};

class PlayScriptRunnerTest : public ::testing::Test {
public:
    PlayScriptRunnerTest() {
        // Clears process-wide state before the host is created; the destructor clears it again
        // once the host is gone, so tests in one process start alike.
        ProcessState::Reset();
        engine::Console::SetStderrEnabled(false);
        std::string error;
        engine::HostOptions options;
        host = engine::EngineHost::Create(options, error);
        EXPECT_TRUE(host) << error;
        BuildScreen();
    }
    ~PlayScriptRunnerTest() override {
        host.reset();
        ProcessState::Reset();
    }

    void BuildScreen() {
        engine::Scene& scene = host->GetEngine().Scenes().ActiveScene();
        engine::GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::Canvas>();
        // In the reference frame the button spans x 340..740, y 1310..1510 (centre 540,1410).
        engine::GameObject* buttonObject = canvas->CreateChild("Counter");
        counter = buttonObject;
        auto* rect = buttonObject->EnsureRectTransform();
        // Anchored offsets count from the canvas centre with y upward, script points from the top
        // left with y downward: 960 + 450 = 1410, and half of 400 x 200 to each side gives the
        // spans above.
        rect->SetAnchoredPosition({0, -450});
        rect->SetSizeDelta({400, 200});
        buttonObject->AddComponent<engine::Image>();
        auto* button = buttonObject->AddComponent<engine::Button>();
        buttonObject->AddComponent<AutomatedInteractionId>("Counter");
        engine::GameObject* labelObject = buttonObject->CreateChild("Label");
        labelObject->EnsureRectTransform()->SetSizeDelta({400, 200});
        auto* label = labelObject->AddComponent<engine::Text>();
        label->SetText("Tap me");
        // The label is as large as the button; left as a raycast target, it could be what the
        // press hits.
        label->SetRaycastTarget(false);
        _clicks = button->OnClick().Connect([this, label] {
            ++taps;
            label->SetText("Tapped " + std::to_string(taps) + (taps == 1 ? " time" : " times"));
        });
        // Has an id but is inactive, for the steps that must report an element they found and
        // could not use.
        hidden = canvas->CreateChild("Hidden");
        hidden->AddComponent<AutomatedInteractionId>("Hidden");
        hidden->SetActive(false);
    }

    // Steps frames until the script ends; the number of frames it took.
    int Run(const std::string& text, int maxFrames = 2000) {
        auto parsed = PlayScript::Parse(text, "test.play");
        EXPECT_TRUE(parsed.script) << parsed.error;
        // Replaces the runner of an earlier Run, so GetStatus and Error then speak of the latest
        // script only.
        runner = std::make_unique<PlayScriptRunner>(std::move(*parsed.script), *host);
        int frames = 0;
        while (frames < maxFrames) {
            // Frame first, then the runner: input that the runner injects in one tick is handled
            // by the next frame. The tick that ends the script is counted too. A script still
            // running at maxFrames leaves the status at Running, which a check for Finished or
            // Failed catches.
            host->Step(1.0f / 60);
            ++frames;
            if (runner->Tick() != PlayScriptRunner::Status::Running) break;
        }
        return frames;
    }

    std::unique_ptr<engine::EngineHost> host;
    std::unique_ptr<PlayScriptRunner> runner;
    engine::GameObject* hidden = nullptr;
    engine::GameObject* counter = nullptr;
    int taps = 0;

private:
    engine::Connection _clicks;
};

TEST_F(PlayScriptRunnerTest, TapsByIdAndByPointAndExpectsTheText) {
    // The point 540,1410 is the button's centre, 270,705 in the window; 540,200 lies above the
    // button's span of 1310..1510 and must add nothing.
    Run("expect text \"Tap me\"\n"
        "tap id:Counter\n"
        "expect text \"Tapped 1 time\"\n"
        "tap 540,1410\n"
        "tap 540,200\n"  // beside the button
        "expect text \"Tapped 2 times\"\n");
    EXPECT_EQ(runner->GetStatus(), PlayScriptRunner::Status::Finished) << runner->Error();
    EXPECT_EQ(taps, 2);
}

// A script takes one frame more than its waits, for the tick that finds it done: 30 frames give
// 31, and 0.5 s and 0.25 s at 60 frames a second give 30 + 15 + 1 = 46. An hour is 216000 + 1
// frames, so that run needs a limit above the default of 2000.
TEST_F(PlayScriptRunnerTest, WaitsCountFramesAndSeconds) {
    EXPECT_EQ(Run("wait 0\n"), 1);
    EXPECT_EQ(Run("wait 30\n"), 31);
    EXPECT_EQ(Run("wait 0.5s\nwait 0.25s\n"), 46);
    EXPECT_EQ(Run("tap id:Counter\n"), 3) << "press, release, and a frame to handle the release";
    // The longest wait: frame times summed in floats fell ever further behind over an hour.
    EXPECT_EQ(Run("wait 3600s\n", 220000), 216001);
}

TEST_F(PlayScriptRunnerTest, ADragIsNoTap) {
    // Both ends lie on the button (340..740, 1310..1510), so it is the movement between them, not
    // a release outside, that keeps this from being a tap.
    Run("drag 500,1400 580,1420\nexpect text \"Tap me\"\n");
    EXPECT_EQ(runner->GetStatus(), PlayScriptRunner::Status::Finished) << runner->Error();
    EXPECT_EQ(taps, 0);
}

TEST_F(PlayScriptRunnerTest, ADragByIdsGoesFromTheFirstElementsCentreToTheSecondsAndWaitsForBoth) {
    engine::GameObject* canvas = counter->Parent();
    engine::GameObject* pad = canvas->CreateChild("Pad");
    auto* rect = pad->EnsureRectTransform();
    rect->SetAnchoredPosition({-300, 600});  // centre 240,360 in the reference frame
    // The pad spans x -60..540 and so is partly off the frame; its centre is what counts, and that
    // is inside.
    rect->SetSizeDelta({600, 300});
    pad->AddComponent<engine::Image>();
    pad->AddComponent<AutomatedInteractionId>("Pad");
    auto* recorder = pad->AddComponent<PlayScriptRunnerDragRecorder>();
    // The end is a mark inside the pad, under no one's press: it only names a place.
    engine::GameObject* mark = pad->CreateChild("Mark");
    // 200 to the right of the pad's centre: 240 + 200 = 440, still on the pad, whose right edge is
    // at 540.
    mark->EnsureRectTransform()->SetAnchoredPosition({200, 0});
    mark->GetComponent<engine::RectTransform>()->SetSizeDelta({10, 10});
    mark->AddComponent<AutomatedInteractionId>("Mark")->SetRuntimeSubId("1");

    const int frames = Run("drag id:Pad id:Mark:1\n");
    EXPECT_EQ(runner->GetStatus(), PlayScriptRunner::Status::Finished) << runner->Error();
    EXPECT_EQ(frames, PlayScriptRunner::DragFrames + 3) << "press, the moves, release, and a frame to handle it";
    // The recorder sees window pixels, so the reference points are scaled: by 540 / 1080 = 0.5 a
    // press at 240,360 arrives at 120,180 and a release at 440,360 arrives at 220,180.
    const float sx = static_cast<float>(host->FrameWidth()) / 1080, sy = static_cast<float>(host->FrameHeight()) / 1920;
    EXPECT_NEAR(recorder->down.x, 240 * sx, 1);
    EXPECT_NEAR(recorder->down.y, 360 * sy, 1);
    EXPECT_NEAR(recorder->up.x, 440 * sx, 1);
    EXPECT_NEAR(recorder->up.y, 360 * sy, 1);
    EXPECT_GE(recorder->moves, PlayScriptRunner::DragFrames - 1);

    // An end that is not there waits, and at the timeout says which.
    Run("timeout 0.1s\ndrag id:Pad id:Hidden\n");
    EXPECT_EQ(runner->GetStatus(), PlayScriptRunner::Status::Failed);
    EXPECT_EQ(runner->Error(), "test.play:2: drag id:Pad id:Hidden: no active element has the automation id \"Hidden\" (1 inactive) after 0.1s");
}

TEST_F(PlayScriptRunnerTest, TheFirstFailingStepStopsTheRunWithItsLine) {
    struct Case {
        std::string script, error;
    };
    const std::vector<Case> cases = {
        {"timeout 0.5s\ntap id:Counter\nexpect text \"Tapped 2 times\"\ntap id:Counter\n",
         "test.play:3: expect text \"Tapped 2 times\": no text on screen reads \"Tapped 2 times\" (on screen: \"Tapped 1 time\") "
         "after 0.5s"},
        {"timeout 0.2s\ntap id:Nowhere\n", "test.play:2: tap id:Nowhere: no active element has the automation id \"Nowhere\" after 0.2s"},
        {"timeout 0.2s\ntap id:Hidden\n", "test.play:2: tap id:Hidden: no active element has the automation id \"Hidden\" (1 inactive) after 0.2s"},
        {"timeout 0.2s\nexpect state Main\n", "test.play:2: expect state Main: there is no game-state service to ask after 0.2s"},
        {"timeout 0.2s\nexpect screen SettingsPopup\n",
         "test.play:2: expect screen SettingsPopup: there is no screen stack to ask after 0.2s"},
        {"screenshot /nonexistent/dir/shot.png\n",
         "test.play:1: screenshot /nonexistent/dir/shot.png: cannot write the screenshot \"/nonexistent/dir/shot.png\": No such file or directory"},
    };
    for (const Case& c : cases) {
        taps = 0;
        Run(c.script);
        EXPECT_EQ(runner->GetStatus(), PlayScriptRunner::Status::Failed) << c.script;
        EXPECT_EQ(runner->Error(), c.error);
        EXPECT_LE(taps, 1) << "nothing runs after the failing step";
    }
}

// A text field tapped by id takes what the script types and erases, as a keyboard's would.
TEST_F(PlayScriptRunnerTest, TypeAndEraseGoToTheFocusedFieldAndWaitForOne) {
    engine::GameObject* fieldObject = counter->GetTransform().Parent()->GetGameObject().CreateChild("Name");
    auto* rect = fieldObject->EnsureRectTransform();
    // Centre at y 960 - 450 = 510, well clear of the counter at 1310..1510, so a tap on the field
    // cannot land on the button.
    rect->SetAnchoredPosition({0, 450});
    rect->SetSizeDelta({600, 150});
    fieldObject->AddComponent<engine::Image>();
    auto* field = fieldObject->AddComponent<engine::InputField>();
    fieldObject->AddComponent<AutomatedInteractionId>("Name");
    engine::GameObject* labelObject = fieldObject->CreateChild("Text");
    labelObject->EnsureRectTransform()->SetSizeDelta({600, 150});
    auto* label = labelObject->AddComponent<engine::Text>();
    label->SetRaycastTarget(false);
    field->SetTextComponent(label);

    // Nothing has been tapped yet, so no field has the focus: this step and the erase below wait
    // out their 0.2 s and fail.
    Run("timeout 0.2s\ntype \"lost\"\n");
    EXPECT_EQ(runner->Error(), "test.play:2: type \"lost\": no text field has the focus after 0.2s");
    Run("timeout 0.2s\nerase all\n");
    EXPECT_EQ(runner->Error(), "test.play:2: erase all: no text field has the focus after 0.2s");

    // The ë is spelled as its two UTF-8 bytes. Of the six characters in "Zoë 12", erase 2 takes
    // the last two and leaves the space at the end, which the next expect checks.
    Run("tap id:Name\n"
        "type \"Zo\xC3\xAB 12\"\n"
        "expect text \"Zo\xC3\xAB 12\"\n"
        "erase 2\n"
        "expect text \"Zo\xC3\xAB \"\n"
        "erase all\n"
        "type \"Sam\"\n"
        "expect text \"Sam\"\n");
    EXPECT_EQ(runner->GetStatus(), PlayScriptRunner::Status::Finished) << runner->Error();
    EXPECT_EQ(field->Value(), "Sam");
}

// A button that grows in from nothing is tapped once it has some size, not before.
TEST_F(PlayScriptRunnerTest, ATapByIdWaitsForAnElementScaledToNothing) {
    counter->GetTransform().SetLocalScale({0, 0, 0});
    Run("timeout 0.2s\ntap id:Counter\n");
    EXPECT_EQ(runner->Error(), "test.play:2: tap id:Counter: no active element has the automation id \"Counter\" (1 of no size) after 0.2s");
    EXPECT_EQ(taps, 0);

    // Driven by hand instead of by Run, because the button has to change size in the middle of the
    // script. No timeout line is given, so the runner's default has to last beyond the 20 frames.
    auto parsed = PlayScript::Parse("tap id:Counter\nexpect text \"Tapped 1 time\"\n", "grow.play");
    ASSERT_TRUE(parsed.script);
    PlayScriptRunner growing(std::move(*parsed.script), *host);
    int frames = 0;
    while (growing.Tick() == PlayScriptRunner::Status::Running && frames < 600) {
        // At a tenth of its size the button is 40 x 20, centred on the same point, and that is
        // enough for a tap.
        if (++frames == 20) counter->GetTransform().SetLocalScale({0.1f, 0.1f, 1});
        host->Step(1.0f / 60);
    }
    EXPECT_EQ(growing.GetStatus(), PlayScriptRunner::Status::Finished) << growing.Error();
    EXPECT_GT(frames, 20);
    EXPECT_EQ(taps, 1);
}

// Of several elements under one id, a tap goes to the first one a tap at its centre reaches
// (asked at that window point); when none does, the step waits and then fails saying so.
TEST_F(PlayScriptRunnerTest, ATapByASharedIdTakesTheFirstElementItsTapReaches) {
    engine::GameObject* twin = counter->GetTransform().Parent()->GetGameObject().CreateChild("Twin");
    auto* rect = twin->EnsureRectTransform();
    // Centre at y 510, apart from the counter, so that a tap at either centre can hit only one of
    // the two.
    rect->SetAnchoredPosition({0, 450});
    rect->SetSizeDelta({400, 200});
    twin->AddComponent<engine::Image>();
    int twinTaps = 0;
    const engine::Connection twinClicks = twin->AddComponent<engine::Button>()->OnClick().Connect([&twinTaps] { ++twinTaps; });
    auto* twinId = twin->AddComponent<AutomatedInteractionId>("Counter");
    auto* counterId = counter->GetComponent<AutomatedInteractionId>();
    std::vector<engine::Vector2> asked;
    bool counterReached = false, twinReached = true;
    // The check holds the flags by reference, so changing them between runs changes what the next
    // run finds in reach.
    counterId->SetReachCheck([&](engine::Vector2 window) {
        asked.push_back(window);
        return counterReached;
    });
    twinId->SetReachCheck([&](engine::Vector2) { return twinReached; });

    Run("tap id:Counter\n");
    EXPECT_EQ(runner->GetStatus(), PlayScriptRunner::Status::Finished) << runner->Error();
    EXPECT_EQ(taps, 0) << "the covered one is passed over";
    EXPECT_EQ(twinTaps, 1);
    ASSERT_FALSE(asked.empty());
    EXPECT_FLOAT_EQ(asked.front().x, 270);  // the counter's centre in the 540 x 960 frame
    EXPECT_FLOAT_EQ(asked.front().y, 705);

    counterReached = true;
    Run("tap id:Counter\n");
    EXPECT_EQ(taps, 1) << "the first in reach goes first";
    EXPECT_EQ(twinTaps, 1);

    counterReached = twinReached = false;
    Run("timeout 0.2s\ntap id:Counter\n");
    EXPECT_EQ(runner->Error(),
              "test.play:2: tap id:Counter: no active element has the automation id \"Counter\" (2 covered at its centre) after 0.2s");
    // Neither was in reach this time, so the total stays at the two taps made before.
    EXPECT_EQ(taps + twinTaps, 2);
}

// A tap by id is a player's tap: an element whose centre is outside the frame, or under a
// button that would take the press, is not tapped; the step waits and then fails saying why.
// A board element (no rectangle, placed through the camera) loses the press only to a button.
TEST_F(PlayScriptRunnerTest, ATapByIdRefusesAnElementOutOfFrameOrUnderAnotherThatTakesTheTap) {
    engine::GameObject& canvas = counter->GetTransform().Parent()->GetGameObject();
    engine::Scene& scene = host->GetEngine().Scenes().ActiveScene();
    scene.CreateObject("Camera")->AddComponent<engine::Camera>()->SetOrthographicSize(5);
    engine::GameObject* piece = scene.CreateObject("Piece");
    piece->AddComponent<AutomatedInteractionId>("Piece");
    // Lays an object over the canvas centre, where a piece at the world origin shows. With a
    // button it takes the press; as a bare image it does not stop a tap on a board piece.
    const auto cover = [&](const char* name, bool button) {
        engine::GameObject* object = canvas.CreateChild(name);
        object->EnsureRectTransform()->SetSizeDelta({400, 200});
        object->AddComponent<engine::Image>();
        if (button) object->AddComponent<engine::Button>();
        return object;
    };
    struct Case {
        const char* name;
        std::function<engine::GameObject*()> arrange;  // what to take away after the case
        const char* script;
        const char* error;  // empty: the tap is made
    };
    // The cases run in order on one screen and build on each other: the second puts the counter
    // back where the first moved it from, and the plain picture case finds the piece still at the
    // origin. An anchored y of -1200 lies at 960 + 1200 = 2160, below the frame's 1920.
    const std::vector<Case> cases = {
        {"the counter below the frame", [&] { counter->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -1200}); return nullptr; },
         "timeout 0.2s\ntap id:Counter\n",
         "test.play:2: tap id:Counter: no active element has the automation id \"Counter\" (1 with its centre outside the visible "
         "frame) after 0.2s"},
        {"the counter under a button",
         [&] {
             counter->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -450});
             engine::GameObject* over = cover("Cover", true);
             over->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -450});
             return over;
         },
         "timeout 0.2s\ntap id:Counter\n",
         "test.play:2: tap id:Counter: no active element has the automation id \"Counter\" (1 under \"Cover\", which takes the tap) after "
         "0.2s"},
        {"a board piece off the frame", [&] { piece->GetTransform().SetPosition({20, 0, 0}); return nullptr; }, "timeout 0.2s\ntap id:Piece\n",
         "test.play:2: tap id:Piece: no active element has the automation id \"Piece\" (1 with its centre outside the visible frame) after "
         "0.2s"},
        {"a board piece under a HUD button", [&] { piece->GetTransform().SetPosition({0, 0, 0}); return cover("Booster", true); },
         "timeout 0.2s\ntap id:Piece\n",
         "test.play:2: tap id:Piece: no active element has the automation id \"Piece\" (1 under \"Booster\", which takes the tap) after "
         "0.2s"},
        {"a board piece under a plain picture", [&] { return cover("Backdrop", false); }, "tap id:Piece\n", ""},
        {"the counter in a tutorial overlay's hole, which hands the tap on",
         [&] {
             engine::GameObject* dim = canvas.CreateChild("Dim");
             auto* rect = dim->EnsureRectTransform();
             // Stretched over the whole canvas, the overlay covers the counter as well, and its
             // hole is what lets the tap through. The hole's centre is the counter's: 1 - 1410 /
             // 1920 = 0.266 of the height, from the bottom.
             rect->SetAnchors({0, 0}, {1, 1});
             rect->SetSizeDelta({0, 0});
             // The counter's centre (540, 1410 of 1920) in viewport units, origin at the bottom.
             dim->AddComponent<engine::HoleOverlay>()->SetMainHole({0.5f, 1 - 1410.0f / 1920}, {0.4f, 0.1f}, [this] { ++taps; });
             return dim;
         },
         "tap id:Counter\n", ""},
        {"the counter back in the frame", [&] { return nullptr; }, "tap id:Counter\nexpect text \"Tapped 1 time\"\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        taps = 0;
        engine::GameObject* added = c.arrange();
        Run(c.script);
        // An empty error marks a tap that goes ahead; in those cases the script only has to
        // finish.
        if (*c.error) {
            EXPECT_EQ(runner->GetStatus(), PlayScriptRunner::Status::Failed);
            EXPECT_EQ(runner->Error(), c.error);
            EXPECT_EQ(taps, 0);
        } else {
            EXPECT_EQ(runner->GetStatus(), PlayScriptRunner::Status::Finished) << runner->Error();
        }
        // The frame after Destroy lets the object go before the next case arranges the screen.
        if (added) host->GetEngine().Destroy(added);
        host->Step(1.0f / 60);
    }
}

TEST_F(PlayScriptRunnerTest, AStateExpectationWaitsForTheState) {
    FakeGameStates states;
    // The locator reaches this local object itself: what the test changes in it later is what the
    // runner reads.
    ServiceLocator::Global().Register<IGameStateService>(states);
    bool changed = false;
    int frames = 0;
    auto parsed = PlayScript::Parse("expect state Boot\nexpect state Main\n", "state.play");
    ASSERT_TRUE(parsed.script);
    PlayScriptRunner stateRunner(std::move(*parsed.script), *host);
    while (stateRunner.Tick() == PlayScriptRunner::Status::Running && frames < 600) {
        // The change is made after the runner's 20th unfinished tick, and the next tick ends the
        // script without counting another frame, so exactly 20 shows that the state was seen at
        // once.
        if (++frames == 20 && !changed) {
            states.ChangeState(GameStateType::Main);
            changed = true;
        }
        host->Step(1.0f / 60);
    }
    EXPECT_EQ(stateRunner.GetStatus(), PlayScriptRunner::Status::Finished) << stateRunner.Error();
    EXPECT_EQ(frames, 20);

    states.state = GameStateType::Boot;
    Run("timeout 0.1s\nexpect state Game_LiquidSort\n");
    EXPECT_EQ(runner->Error(), "test.play:2: expect state Game_LiquidSort: the game state is Boot, not Game_LiquidSort after 0.1s");
}

// The services come up during the start-up: an expectation asked before waits for them.
TEST_F(PlayScriptRunnerTest, ExpectationsWaitForTheServicesToExist) {
    FakeGameStates states;
    FakeScreens screens;
    screens.open.insert("SettingsPopup");
    auto parsed = PlayScript::Parse("expect state Main\nexpect screen SettingsPopup\n", "late.play");
    ASSERT_TRUE(parsed.script);
    PlayScriptRunner lateRunner(std::move(*parsed.script), *host);
    int frames = 0;
    while (lateRunner.Tick() == PlayScriptRunner::Status::Running && frames < 600) {
        // Both services appear between two ticks, and the next tick passes both steps, which is
        // why the count stays at 30.
        if (++frames == 30) {
            states.ChangeState(GameStateType::Main);
            ServiceLocator::Global().Register<IGameStateService>(states);
            ServiceLocator::Global().Register<IUiManagerService>(screens);
        }
        host->Step(1.0f / 60);
    }
    EXPECT_EQ(lateRunner.GetStatus(), PlayScriptRunner::Status::Finished) << lateRunner.Error();
    EXPECT_EQ(frames, 30);
}

TEST_F(PlayScriptRunnerTest, AScreenExpectationAsksTheScreenStack) {
    FakeScreens screens;
    ServiceLocator::Global().Register<IUiManagerService>(screens);
    screens.open.insert("SettingsPopup");
    Run("timeout 0.1s\nexpect screen SettingsPopup\nexpect screen ShopScreen\n");
    EXPECT_EQ(runner->Error(), "test.play:3: expect screen ShopScreen: the screen \"ShopScreen\" is not open after 0.1s");
}

// What a player would see as a missing picture fails "expect pictures", naming the image; plain
// fills, small marks and what is faded out or off the frame do not; a picture that loads a few
// frames late is waited for.
TEST_F(PlayScriptRunnerTest, APicturesExpectationFailsOnAWhiteBlockOrAnUnknownSpriteOnly) {
    struct Case {
        const char* name;
        const char* sprite;
        engine::Color color;
        engine::Vector2 position, size;
        float groupAlpha;
        const char* failure;  // null: the step passes
    };
    // The colour decides between two images with the same sprite: white on the "white" sprite
    // counts as a missing picture, while the dark tint makes it a plain fill.
    const engine::Color white = engine::Color::White(), dark{0.2f, 0.1f, 0.3f, 1};
    // The passing cases each depart from the first one in a single respect: another sprite, a
    // tint, a size of 20 x 20, a group alpha of 0, or a position of 3000 to the right, which puts
    // the centre at x 540 + 3000 = 3540 of 1080.
    for (const Case& c : {Case{"white sprite", "white", white, {0, 300}, {300, 300}, 1, "Canvas/Picture (a white block)"},
                          Case{"no sprite", "", white, {0, 300}, {300, 300}, 1, "Canvas/Picture (a white block)"},
                          Case{"unknown sprite", "no_such_sprite", dark, {0, 300}, {300, 300}, 1,
                               "Canvas/Picture (no sprite \"no_such_sprite\")"},
                          Case{"a drawn sprite", "circle", white, {0, 300}, {300, 300}, 1, nullptr},
                          Case{"a tinted fill", "white", dark, {0, 300}, {300, 300}, 1, nullptr},
                          Case{"a small mark", "white", white, {0, 300}, {20, 20}, 1, nullptr},
                          Case{"faded out", "white", white, {0, 300}, {300, 300}, 0, nullptr},
                          Case{"off the frame", "white", white, {3000, 300}, {300, 300}, 1, nullptr}}) {
        SCOPED_TRACE(c.name);
        // The counter's image is built without a sprite and would itself count as a white block;
        // giving it one leaves Picture as the only image that can fail, as the "1 visible images"
        // in the message needs.
        counter->GetComponent<engine::Image>()->SetSprite("rounded_rect");
        engine::GameObject* picture = counter->Parent()->CreateChild("Picture");
        picture->EnsureRectTransform()->SetAnchoredPosition(c.position);
        picture->EnsureRectTransform()->SetSizeDelta(c.size);
        auto* image = picture->AddComponent<engine::Image>();
        image->SetSprite(c.sprite);
        image->SetColor(c.color);
        picture->AddComponent<engine::CanvasGroup>()->SetAlpha(c.groupAlpha);
        Run("timeout 0.1s\nexpect pictures\n");
        if (c.failure)
            EXPECT_EQ(runner->Error(), std::string("test.play:2: expect pictures: 1 visible images have no picture: ") + c.failure +
                                           " after 0.1s");
        else
            EXPECT_EQ(runner->GetStatus(), PlayScriptRunner::Status::Finished) << runner->Error();
        // Gone at once, so that the next case does not count it as well.
        host->GetEngine().DestroyImmediate(picture);
    }

    // A placeholder whose picture arrives within the time-out passes.
    engine::GameObject* late = counter->Parent()->CreateChild("Late");
    late->EnsureRectTransform()->SetSizeDelta({300, 300});
    auto* image = late->AddComponent<engine::Image>();
    image->SetSprite("white");
    int frames = 0;
    // The handler runs inside the host's frames, which lets the sprite arrive while Run is busy.
    // The time-out of one second is about 60 frames, well beyond the tenth.
    const int loading = host->GetEngine().AddPhaseHandler(engine::FramePhase::Update, [&](float) {
        if (++frames == 10) image->SetSprite("circle");
    });
    Run("timeout 1s\nexpect pictures\n");
    EXPECT_EQ(runner->GetStatus(), PlayScriptRunner::Status::Finished) << runner->Error();
    EXPECT_GE(frames, 10) << "it waited for the picture";
    // The handler refers to locals of this test, so it must not stay registered after they are
    // gone.
    host->GetEngine().RemovePhaseHandler(loading);
}

TEST_F(PlayScriptRunnerTest, AScreenshotIsWritten) {
    // The process id in the name keeps test processes running side by side from writing to the
    // same file.
    auto path = std::filesystem::temp_directory_path() / ("parlor-script-" + std::to_string(::getpid()) + ".png");
    Run("wait 2\nscreenshot " + path.string() + "\n");
    EXPECT_EQ(runner->GetStatus(), PlayScriptRunner::Status::Finished) << runner->Error();
    // This form of file_size throws when the file is missing, and the lower bound also rules out
    // an empty one.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace parlor
