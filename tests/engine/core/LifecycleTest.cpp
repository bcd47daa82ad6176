/*
 * Runs small object trees through engine frames and compares the callbacks their components
 * receive with literal expected lists. A Probe appends to the vector behind g_log, which is the
 * fixture's own log, so a test can push markers of its own between callbacks and see both in one
 * sequence. Tick advances frames and Take empties the log between phases, so that a check covers
 * the last phase alone. Other tests cover weak references, lookup in the hierarchy, reparenting,
 * templates and the choice of the current engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

using namespace engine;

// Set in SetUp and cleared in TearDown. Probe writes through it without a null check, so no Probe
// callback may run outside that span.
std::vector<std::string>* g_log = nullptr;

// Records every callback as "<name>.<callback>".
class Probe : public Component {
public:
    explicit Probe(std::string name) : _name(std::move(name)) {}
    // Optional hook that lets a test act in the middle of a frame, from inside Update.
    std::function<void(Probe&)> onUpdate;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update(float) override {
        // Recorded before the hook runs, so the entry is there even when the hook throws.
        Record("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate(float) override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* what) { g_log->push_back(_name + "." + what); }
    std::string _name;
};

class LifecycleTest : public parlor::test::EngineTest {
public:
    void SetUp() override { g_log = &log; }
    void TearDown() override {
        // The engine goes first: callbacks that its teardown triggers on live probes still need
        // g_log to point at a log.
        engine.reset();
        g_log = nullptr;
    }
    Scene& Main() { return engine->Scenes().ActiveScene(); }
    std::vector<std::string> Take() {
        // Copies and then clears, so the member stays the same vector that g_log points at.
        auto out = log;
        log.clear();
        return out;
    }
    std::vector<std::string> log;
};

using Steps = std::vector<std::string>;

TEST_F(LifecycleTest, ScenariosRunCallbacksInOrder) {
    struct Case {
        const char* name;
        std::function<void(LifecycleTest&)> act;
        Steps expected;
    };
    std::vector<Case> cases = {
        {"create active, first frame",
         [](LifecycleTest& t) {
             t.Main().CreateObject("a")->AddComponent<Probe>("a");
             t.Tick();
         },
         {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
        {"create inactive defers Awake until activation",
         [](LifecycleTest& t) {
             auto* o = t.Main().CreateObject("a");
             // Deactivated before the component is added; otherwise Awake would run at once, as in
             // the case above.
             o->SetActive(false);
             o->AddComponent<Probe>("a");
             t.Tick();
             // This marker comes first in the expected list, which proves that the earlier Tick
             // logged nothing for the inactive object.
             g_log->push_back("--");
             o->SetActive(true);
             t.Tick();
         },
         {"--", "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
        {"deactivate parent disables parent then child; Start is not repeated",
         [](LifecycleTest& t) {
             auto* p = t.Main().CreateObject("p");
             p->AddComponent<Probe>("p");
             p->CreateChild("c")->AddComponent<Probe>("c");
             t.Tick();
             // Drops the first frame's Awake, OnEnable and Start, leaving only the effects of the
             // toggling.
             t.Take();
             p->SetActive(false);
             // A frame while inactive: the expected list goes straight from c.OnDisable to
             // p.OnEnable, so no Update ran here.
             t.Tick();
             p->SetActive(true);
             t.Tick();
         },
         {"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}},
        {"destroy parent with children: children first, at the end of the frame",
         [](LifecycleTest& t) {
             auto* p = t.Main().CreateObject("p");
             p->AddComponent<Probe>("p");
             p->CreateChild("c")->AddComponent<Probe>("c");
             t.Tick();
             t.Take();
             t.engine->Destroy(p);
             // Logged between the request and the frame, to show that Destroy itself runs no
             // callback.
             g_log->push_back("requested");
             t.Tick();
         },
         {"requested", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "c.OnDisable", "c.OnDestroy", "p.OnDisable",
          "p.OnDestroy"}},
        {"destroy during Update: LateUpdate still runs that frame, nothing after",
         [](LifecycleTest& t) {
             auto* o = t.Main().CreateObject("a");
             auto* probe = o->AddComponent<Probe>("a");
             probe->onUpdate = [&t](Probe& self) { t.engine->Destroy(&self.GetGameObject()); };
             // The second frame adds nothing, because the object was destroyed at the end of the
             // first.
             t.Tick(2);
         },
         {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
        {"component added during Update starts next frame",
         [](LifecycleTest& t) {
             auto* o = t.Main().CreateObject("a");
             auto* probe = o->AddComponent<Probe>("a");
             probe->onUpdate = [](Probe& self) {
                 // Clears the hook first, so the second frame does not add another "b".
                 self.onUpdate = nullptr;
                 self.GetGameObject().AddComponent<Probe>("b");
             };
             t.Tick();
             // Throws away a's first frame and whatever "b" logged while being added. What remains
             // starts with b.Start, ahead of every Update of the next frame.
             t.Take();
             t.Tick();
         },
         {"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        {"disabled component is awoken but not enabled",
         [](LifecycleTest& t) {
             auto* o = t.Main().CreateObject("a");
             o->SetActive(false);
             auto* probe = o->AddComponent<Probe>("a");
             // Disabled before activation. The expected list holds one Update for two frames, so
             // the first frame skipped the component.
             probe->SetEnabled(false);
             o->SetActive(true);
             t.Tick();
             probe->SetEnabled(true);
             t.Tick();
         },
         {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
    };
    for (auto& c : cases) {
        // The new engine is built before the old one is destroyed, and that destruction may still
        // log; the clear therefore has to follow this line.
        engine = std::make_unique<Engine>();
        log.clear();
        c.act(*this);
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST_F(LifecycleTest, RefReadsNullOnceDestroyed) {
    auto* o = Main().CreateObject("a");
    auto* probe = o->AddComponent<Probe>("a");
    Ref<GameObject> object = o;
    Ref<Probe> component = probe;
    engine->Destroy(o);
    EXPECT_TRUE(object) << "destroy is deferred to the end of the frame";
    Tick();
    EXPECT_FALSE(object);
    // The component was not destroyed by name; it went with its object.
    EXPECT_FALSE(component);
    EXPECT_EQ(component.Get(), nullptr);
    // Get reports the loss as null, while the arrow operator throws instead of handing out a dead
    // pointer.
    EXPECT_THROW((void)component->Enabled(), std::logic_error);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    auto* o = Main().CreateObject("a");
    auto* probe = o->AddComponent<Probe>("p");
    Tick();
    engine->Destroy(probe);
    // Removal of a single component is awaited over a frame too, like that of an object.
    Tick();
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(o->IsAlive());
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndOthersRun) {
    ConsoleCapture console;
    // Keeps the expected error out of the test output. It is switched back on before the checks,
    // so a failing one cannot leave it off.
    Console::SetStderrEnabled(false);
    auto* a = Main().CreateObject("a")->AddComponent<Probe>("a");
    Main().CreateObject("b")->AddComponent<Probe>("b");
    a->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    Tick();
    Console::SetStderrEnabled(true);
    EXPECT_TRUE(console.Contains("boom"));
    // The exception did not leave Tick, and the other object still had its Update in that frame.
    EXPECT_NE(std::find(log.begin(), log.end(), "b.Update"), log.end());
}

TEST_F(LifecycleTest, FindsComponentsInParentsAndChildren) {
    auto* root = Main().CreateObject("root");
    auto* mid = root->CreateChild("mid");
    auto* leaf = mid->CreateChild("leaf");
    auto* top = root->AddComponent<Probe>("top");
    auto* bottom = leaf->AddComponent<Probe>("bottom");
    // The search starts at the object itself, so leaf finds its own probe; mid has none and goes
    // on up to root.
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), bottom);
    EXPECT_EQ(mid->GetComponentInParent<Probe>(), top);
    EXPECT_EQ(mid->GetComponentInChildren<Probe>(), bottom);
    leaf->SetActive(false);
    // Inactive objects are skipped unless the argument is true.
    EXPECT_EQ(mid->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Probe>(true), bottom);
    // Counts root's own probe as well: top and bottom make 2.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(Main().Find("root/mid/leaf"), leaf);
}

TEST_F(LifecycleTest, ReparentingChecksCyclesAndFollowsActivity) {
    auto* a = Main().CreateObject("a");
    auto* b = a->CreateChild("b");
    // b is a child of a, so this would close a loop. The rejected call leaves b under a, as the
    // later steps rely on.
    EXPECT_THROW(a->SetParent(b), std::invalid_argument);
    auto* other = Main().CreateObject("other");
    other->SetActive(false);
    b->AddComponent<Probe>("b");
    Tick();
    Take();
    // The new parent is inactive, so b is disabled by the move itself, with no Tick in between.
    b->SetParent(other);
    EXPECT_FALSE(b->ActiveInHierarchy());
    EXPECT_EQ(Take(), (Steps{"b.OnDisable"}));
    EXPECT_EQ(a->ChildCount(), 0u);
}

TEST_F(LifecycleTest, TemplatesAwakeOnlyAfterTheirBuilder) {
    engine->Templates().Register("card", [](GameObject& root) {
        root.AddComponent<Probe>("card");
        g_log->push_back("built");
    });
    auto* parent = Main().CreateObject("parent");
    GameObject* card = engine->Templates().Instantiate("card", parent);
    EXPECT_EQ(card->Parent(), parent);
    // "built" comes first: a component added by the builder waits for the builder to return before
    // it awakes.
    EXPECT_EQ(Take(), (Steps{"built", "card.Awake", "card.OnEnable"}));
    EXPECT_THROW(engine->Templates().Instantiate("missing", parent), TemplateError);

    engine->Templates().Register("broken", [](GameObject& root) {
        root.AddComponent<Probe>("x");
        throw std::runtime_error("bad template");
    });
    EXPECT_THROW(engine->Templates().Instantiate("broken", parent), std::runtime_error);
    // A builder that throws leaves no half-built root behind in the staging scene.
    EXPECT_EQ(engine->Scenes().StagingScene().RootCount(), 0u);
    // The one child is the card made earlier; the failed template added nothing.
    EXPECT_EQ(parent->ChildCount(), 1u);
}

}  // namespace

namespace {

TEST(EngineCurrentTest, TheNewestLiveEngineIsCurrentWhateverOrderEnginesEndIn) {
    auto first = std::make_unique<engine::Engine>();
    auto second = std::make_unique<engine::Engine>();
    EXPECT_EQ(&engine::Engine::Current(), second.get());
    // Ending the older engine must not take the current role from the newer one.
    first.reset();
    EXPECT_EQ(&engine::Engine::Current(), second.get());
    second.reset();
    EXPECT_EQ(engine::Engine::TryCurrent(), nullptr);
}

}  // namespace
