/*
 * Drives an animator through a small controller, frame by frame, and checks which states it
 * enters, which events it raises and when. The fixture records each signal as text that starts
 * with the frame number, so a single list checks both order and timing. Frames last 1/60 s, so the
 * expected numbers follow from the state lengths: 0.5 s is 30 frames. `Tick` runs whole engine
 * frames, while `Step` moves one animator by a given time and leaves the frame count alone. The
 * last test needs no engine and checks the controller's own validation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using Mode = AnimatorController::ConditionMode;

// Idle (looping, 1 s) goes to Reveal (30 frames) on the trigger "Reveal" and back to Idle when
// Reveal has played through; "Hide" from any state goes to Hidden (10 frames).
std::shared_ptr<AnimatorController> VeilController() {
    // Each call builds a new controller, so a test may alter its copy without touching another
    // test's. The order of states and transitions matters: Idle, added first, is where the layer
    // starts, and tests reach transitions by index.
    auto c = std::make_shared<AnimatorController>();
    c->Trigger("Reveal").Trigger("Hide").Bool("IsFull").Int("MoveState").Float("IdleSpeedMulti", 1);
    auto& base = c->GetLayer(0);
    base.name = "Base";
    base.AddState("Idle", 1, true).AddState("Reveal", 0.5f).AddState("Hidden", 10.0f / 60);
    base.GetState("Idle").speedParameter = "IdleSpeedMulti";
    // Event times are seconds into the state, so these fall on its start, middle and last frame.
    base.GetState("Reveal").events = {{0, "RevealStart"}, {0.25f, "RevealHalf"}, {0.5f, "RevealEnd"}};
    base.AddTransition("Idle", "Reveal").When("Reveal");
    base.AddTransition("Reveal", "Idle").AtExit(1);
    // The empty source name stands for any state.
    base.AddTransition("", "Hidden").When("Hide");
    return c;
}

// Holds the latest object with its animator, the log of its signals and the connections that fill
// the log.
class AnimatorTest : public parlor::test::EngineTest {
public:
    // The listeners are attached after the controller is set, and the expected logs hold no line
    // for the initial Idle. A repeated call creates another object and points `object` and the
    // connections at it.
    Animator* Make(std::shared_ptr<AnimatorController> controller = VeilController()) {
        object = engine->Scenes().ActiveScene().CreateObject("Veil");
        auto* a = object->AddComponent<Animator>();
        a->SetController(std::move(controller));
        entered = a->StateEntered().Connect([this](int, const std::string& s) { log.push_back(Frame() + " enter " + s); });
        finished = a->StateFinished().Connect([this](int, const std::string& s) { log.push_back(Frame() + " finish " + s); });
        events = a->Event().Connect([this](const std::string& e) { log.push_back(Frame() + " event " + e); });
        return a;
    }
    // The count is 0 until the first tick, so whatever a test triggers before ticking is logged
    // under frame 0.
    std::string Frame() const { return std::to_string(engine->GetTime().FrameCount()); }

    GameObject* object = nullptr;
    std::vector<std::string> log;
    Connection entered, finished, events;
};

TEST_F(AnimatorTest, TriggerEntersTheStateWhichFinishesAtItsLastFrameAndExitsOnTheNext) {
    Animator* a = Make();
    Tick(2);
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    // Set after frame 2, the trigger is looked at on the next step, which is frame 3.
    a->SetTrigger("Reveal");
    Tick(32);
    // Frame 3 enters Reveal and plays its first 1/60 s; 30 frames of 0.5 s end on frame 32.
    std::vector<std::string> expected = {"3 enter Reveal", "3 event RevealStart", "17 event RevealHalf",
                                         "32 event RevealEnd", "32 finish Reveal", "33 enter Idle"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(a->IsTriggerSet("Reveal"));
    EXPECT_TRUE(a->IsInState("Idle"));
    // Idle was entered again on frame 33, so frames 33 and 34 have played 2/60 of its one second.
    EXPECT_NEAR(a->NormalizedTime(), 2.0f / 60, 1e-5f);
}

TEST_F(AnimatorTest, NormalizedTimeClampsWhenDoneAndCountsLoops) {
    Animator* a = Make();
    Tick(90);
    // 90 frames are 1.5 s of a 1 s loop: the whole part counts finished loops, the fraction is the
    // place in the current one.
    EXPECT_NEAR(a->NormalizedTime(), 1.5f, 1e-4f);  // Idle loops
    a->Play("Hidden");
    Tick(20);
    // Hidden lasts 10 frames and has no way out here, so after 20 frames both values rest at its
    // end.
    EXPECT_EQ(a->NormalizedTime(), 1.0f);
    EXPECT_NEAR(a->StateTime(), 10.0f / 60, 1e-6f);
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionConsumesIt) {
    Animator* a = Make();
    a->Play("Hidden");
    a->SetTrigger("Reveal");  // nothing leaves Hidden on "Reveal"
    Tick(5);
    EXPECT_TRUE(a->IsInState("Hidden"));
    EXPECT_TRUE(a->IsTriggerSet("Reveal"));
    // Idle does have a transition on "Reveal", so the trigger still pending from before the first
    // tick fires on the next step and is used up.
    a->Play("Idle");
    Tick();
    EXPECT_TRUE(a->IsInState("Reveal"));
    EXPECT_FALSE(a->IsTriggerSet("Reveal"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    Animator* a = Make();
    a->SetTrigger("Reveal");
    // Setting a trigger only marks it; no transition is taken before the next step, which leaves
    // time to withdraw it.
    a->ResetTrigger("Reveal");
    Tick(3);
    EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotReenterItsTargetUnlessAsked) {
    Animator* a = Make();
    a->SetTrigger("Hide");
    Tick();
    a->SetTrigger("Hide");
    Tick(2);
    // `count` compares whole strings, so this covers the entry on frame 1 only. The trigger still
    // being set is what shows that frames 2 and 3 did not enter Hidden again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "1 enter Hidden"), 1);
    EXPECT_TRUE(a->IsTriggerSet("Hide"));  // not consumed: the transition did not fire
}

TEST_F(AnimatorTest, ConditionsCompareParametersByMode) {
    // One condition and the value it is tested against. The rows whose value equals the threshold
    // show that Greater and Less are strict: 1 is not greater than 1, and 0.5 is not less than
    // 0.5.
    struct Case {
        const char* parameter;
        Mode mode;
        float threshold;
        float value;
        bool fires;
    };
    const Case cases[] = {
        {"IsFull", Mode::If, 0, 1, true},          {"IsFull", Mode::If, 0, 0, false},
        {"IsFull", Mode::IfNot, 0, 0, true},       {"IsFull", Mode::IfNot, 0, 1, false},
        {"MoveState", Mode::Equals, 2, 2, true},   {"MoveState", Mode::Equals, 2, 1, false},
        {"MoveState", Mode::NotEqual, 2, 1, true}, {"MoveState", Mode::Greater, 1, 1, false},
        {"MoveState", Mode::Greater, 1, 2, true},  {"IdleSpeedMulti", Mode::Less, 0.5f, 0.25f, true},
        {"IdleSpeedMulti", Mode::Less, 0.5f, 0.5f, false},
    };
    for (const Case& c : cases) {
        auto controller = VeilController();
        // The added transition has this single condition and no exit time, so reaching Hidden
        // depends on the condition alone.
        auto& t = controller->GetLayer(0).AddTransition("Idle", "Hidden");
        t.When(c.parameter, c.mode, c.threshold);
        Animator* a = Make(controller);
        std::string p = c.parameter;
        // The setter must match the declared type, since a mismatched one warns and leaves the
        // parameter as it was.
        if (p == "IsFull") a->SetBool(p, c.value != 0);
        else if (p == "MoveState") a->SetInteger(p, static_cast<int>(c.value));
        else a->SetFloat(p, c.value);
        // A step of zero length evaluates the transitions without moving the state's time.
        a->Step(0);
        EXPECT_EQ(a->IsInState("Hidden"), c.fires) << c.parameter << " " << static_cast<int>(c.mode) << " " << c.value;
        // Earlier objects stay in the same scene, so each is switched off before the next case
        // adds its own.
        object->SetActive(false);
    }
}

TEST_F(AnimatorTest, ExitTimeBelowOneLeavesPartWay) {
    auto controller = VeilController();
    // Index 1 is Reveal to Idle, the second transition that `VeilController` adds. Half of
    // Reveal's 0.5 s puts the exit at 0.25 s.
    controller->GetLayer(0).transitions[1].exitTime = 0.5f;
    Animator* a = Make(controller);
    a->Play("Reveal");
    Tick(16);  // 15 frames reach 0.25 s, the 16th step sees it and leaves
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "15 event RevealHalf"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "16 enter Idle"), 1);
}

TEST_F(AnimatorTest, SpeedParameterScalesTheStateAndLoopsRaiseEventsEachCycle) {
    auto controller = VeilController();
    // Assigned before `Make`, so the animator gets the controller with these events already in
    // place.
    controller->GetLayer(0).GetState("Idle").events = {{0, "Loop"}, {0.5f, "Mid"}};
    Animator* a = Make(controller);
    a->SetFloat("IdleSpeedMulti", 2);  // a 1 s loop now lasts 30 frames
    Tick(60);
    // Time 0 is passed on the first step and again at each wrap, so two loops in 60 frames raise
    // "Loop" three times. A looping state logs no finish.
    std::vector<std::string> expected = {"1 event Loop", "15 event Mid", "30 event Loop", "45 event Mid", "60 event Loop"};
    EXPECT_EQ(log, expected);
    EXPECT_NEAR(a->NormalizedTime(), 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, OneLongStepRaisesEveryPassedEventInOrder) {
    Animator* a = Make();
    a->Play("Reveal");
    // Drops what `Play` logged, leaving only the signals of the step.
    log.clear();
    // Two seconds overrun the 0.5 s state, yet no event is skipped. The exit to Idle is not taken
    // within the same step, and the frame stays 0 because the engine did not tick.
    a->Step(2);
    std::vector<std::string> expected = {"0 event RevealStart", "0 event RevealHalf", "0 event RevealEnd", "0 finish Reveal"};
    EXPECT_EQ(log, expected);
}

TEST_F(AnimatorTest, UnscaledModeIgnoresTheTimeScale) {
    struct Case {
        Animator::UpdateMode mode;
        bool finished;
    };
    for (Case c : {Case{Animator::UpdateMode::Normal, false}, Case{Animator::UpdateMode::UnscaledTime, true}}) {
        // A new engine restarts the frame count, so "10 finish Hidden" means the same in both
        // cases, and it drops the previous time scale.
        engine = std::make_unique<Engine>();
        log.clear();
        Animator* a = Make();
        a->updateMode = c.mode;
        // At scale 0 frames still count but scaled time stands still, so only the unscaled
        // animator gets through Hidden's 10 frames.
        engine->GetTime().SetTimeScale(0);
        a->Play("Hidden");
        Tick(10);
        // The empty check comes first because `back()` on an empty vector is undefined.
        EXPECT_EQ(!log.empty() && log.back() == "10 finish Hidden", c.finished);
    }
}

TEST_F(AnimatorTest, DisablingForgetsTheStateUnlessKept) {
    // Without `keepStateOnDisable`, switching the object off and on loses both the played state
    // and the parameter values; with it, both survive.
    for (bool keep : {false, true}) {
        Animator* a = Make();
        a->keepStateOnDisable = keep;
        a->SetBool("IsFull", true);
        a->Play("Hidden");
        Tick();
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(a->IsInState("Hidden"), keep);
        EXPECT_EQ(a->GetBool("IsFull"), keep);
        object->SetActive(false);
    }
}

TEST_F(AnimatorTest, ListenersMayPlayStatesWhileSignalsAreRaised) {
    Animator* a = Make();
    Connection c = a->StateFinished().Connect([a](int, const std::string& s) {
        // Reveal finishes on frame 30 and Hidden is played from inside that signal. It replaces
        // Reveal before the exit to Idle, due on frame 31, can be taken. Hidden then runs from
        // frame 31 to 40.
        if (s == "Reveal") a->Play("Hidden");
    });
    a->SetTrigger("Reveal");
    Tick(30);
    EXPECT_TRUE(a->IsInState("Hidden"));
    Tick(10);
    EXPECT_EQ(log.back(), "40 finish Hidden");
}

TEST_F(AnimatorTest, LayersRunTheirOwnStatesAndKeepTheirWeights) {
    auto controller = VeilController();
    auto& moving = controller->GetLayer(1);
    moving.name = "Moving";
    // This is the starting weight kept by the controller. `SetLayerWeight` changes the animator's
    // own value, and `Rebind` brings this one back.
    moving.weight = 0;
    moving.AddState("Rest", 0, true).AddState("CLIP_Move_Start", 0.2f);
    Animator* a = Make(controller);
    EXPECT_EQ(a->LayerIndex("Moving"), 1);
    EXPECT_EQ(a->LayerWeight(1), 0.0f);
    a->SetLayerWeight(1, 1);
    // The second argument is the layer; layer 0 stays in Idle meanwhile. 0.2 s are 12 frames.
    a->Play("CLIP_Move_Start", 1);
    Tick(12);
    EXPECT_TRUE(a->IsInState("Idle", 0));
    EXPECT_EQ(a->NormalizedTime(1), 1.0f);
    EXPECT_EQ(log.back(), "12 finish CLIP_Move_Start");
    // Rebinding also returns the layer to Rest, its first state, although another one was playing.
    a->Rebind();
    EXPECT_EQ(a->LayerWeight(1), 0.0f);
    EXPECT_TRUE(a->IsInState("Rest", 1));
}

TEST_F(AnimatorTest, HashedIdsAddressTheSameParameters) {
    Animator* a = Make();
    static const int kFull = Animator::StringToHash("IsFull");
    // Set by hash and read by name, so both must lead to the same parameter. Hashes distinguish
    // upper and lower case.
    a->SetBool(kFull, true);
    EXPECT_TRUE(a->GetBool("IsFull"));
    EXPECT_NE(Animator::StringToHash("Reveal"), Animator::StringToHash("reveal"));
}

TEST_F(AnimatorTest, WrongParametersWarnAndChangeNothing) {
    // Created before the calls below so that it captures their messages.
    ConsoleCapture console;
    Animator* a = Make();
    a->SetBool("Missing", true);
    a->SetBool("Reveal", true);  // a trigger, not a bool
    // An integer parameter does not accept a float either, so "MoveState" keeps its default of 0.
    a->SetFloat("MoveState", 3);
    EXPECT_TRUE(console.Contains("AnimatorParameterMissing"));
    EXPECT_TRUE(console.Contains("AnimatorParameterTypeMismatch: \"Reveal\" is of type trigger, not bool"));
    EXPECT_FALSE(a->IsTriggerSet("Reveal"));
    EXPECT_EQ(a->GetInteger("MoveState"), 0);
    a->Play("Nowhere");
    EXPECT_TRUE(console.Contains("AnimatorStateMissing: \"Nowhere\""));
    EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnimatorWithoutControllerWarnsOnce) {
    ConsoleCapture console;
    // Built by hand because `Make` would set a controller. Two calls and a tick together may
    // produce only one warning.
    object = engine->Scenes().ActiveScene().CreateObject("Bare");
    auto* a = object->AddComponent<Animator>();
    a->SetTrigger("Show");
    a->SetTrigger("Show");
    Tick();
    EXPECT_EQ(console.Count(LogType::Warning), 1u);
    EXPECT_EQ(a->CurrentStateName(), "");
}

TEST(AnimatorControllerTest, ValidateRejectsWhatCouldNeverPlay) {
    struct Case {
        const char* name;
        // A plain function pointer suffices, since the lambdas in the table capture nothing.
        void (*spoil)(AnimatorController&);
        const char* message;
    };
    const Case cases[] = {
        {"unknown target", [](AnimatorController& c) { c.GetLayer(0).AddTransition("Idle", "Gone").When("Reveal"); }, "unknown state \"Gone\""},
        {"unknown source", [](AnimatorController& c) { c.GetLayer(0).AddTransition("Gone", "Idle").When("Reveal"); }, "unknown state \"Gone\""},
        {"unknown parameter", [](AnimatorController& c) { c.GetLayer(0).AddTransition("Idle", "Hidden").When("Open"); }, "unknown parameter \"Open\""},
        {"bool compared as number", [](AnimatorController& c) { c.GetLayer(0).AddTransition("Idle", "Hidden").When("IsFull", Mode::Greater, 0); }, "does not suit"},
        {"number tested as flag", [](AnimatorController& c) { c.GetLayer(0).AddTransition("Idle", "Hidden").When("MoveState"); }, "does not suit"},
        {"never fires", [](AnimatorController& c) { c.GetLayer(0).AddTransition("Idle", "Hidden"); }, "neither a condition"},
        {"duplicate state", [](AnimatorController& c) { c.GetLayer(0).AddState("Idle", 1); }, "duplicate state"},
        {"duplicate parameter", [](AnimatorController& c) { c.Bool("IsFull"); }, "duplicate parameter"},
        {"speed not a float", [](AnimatorController& c) { c.GetLayer(0).GetState("Idle").speedParameter = "MoveState"; }, "not a float"},
        {"default state", [](AnimatorController& c) { c.GetLayer(0).defaultState = "Gone"; }, "default state"},
    };
    for (const Case& c : cases) {
        auto controller = VeilController();
        // The untouched controller must pass first, so that the exception below can only come from
        // the one change made by `spoil`.
        EXPECT_NO_THROW(controller->Validate());
        c.spoil(*controller);
        try {
            controller->Validate();
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const std::invalid_argument& e) {
            // Only a fragment of the text is compared, so the rest of the message may change
            // freely.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
