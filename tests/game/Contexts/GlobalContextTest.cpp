/*
 * Tests how the global context orders, registers and runs the services found in its object
 * hierarchy. The ordering is tested on its own by passing a table of small service lists straight
 * to the sort. The remaining tests build an inactive boot scene, wake it and tick the engine, then
 * read a journal the services share. Relations between services must be set before the boot, since
 * that is when they are sorted. Work queued for the main thread is checked against the same
 * journal, to show where it falls in the frame.
 */
#include "Contexts/GlobalContext.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Utilities/MainThreadHelper.h"
#include "support/EngineFixture.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor::globalcontexttest {

using Journal = std::vector<std::string>;

class IClock {
public:
    virtual ~IClock() = default;
    virtual std::string Now() const = 0;
};

// A service of its own class per letter; its relations are set by the test.
template <char Name>
class Svc : public VTService<> {
public:
    // Read through the overrides below when the services are sorted, so a test may change them at
    // any time up to the boot.
    std::optional<std::type_index> before, after;
    // Left null in the ordering table, where the services are sorted but never run; Note then does
    // nothing.
    Journal* journal = nullptr;
    // Starts as the class letter. The table overrides it to tell two services of the same class
    // apart.
    std::string tag = std::string(1, Name);

    std::optional<std::type_index> ExecuteBefore() const override { return before; }
    std::optional<std::type_index> ExecuteAfter() const override { return after; }
    void Init(ContextBase&) override { Note("Init"); }
    void Activate() override { Note("Activate"); }
    // to_string prints six decimals, so a step of 0.5 is journalled as "Update 0.500000".
    void UpdateService(float dt) override { Note("Update " + std::to_string(dt)); }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(tag + "." + what);
    }
};

// Registered under IClock as well; in Init it resolves a service that comes later in the order.
class ClockService : public VTService<IClock> {
public:
    std::string Now() const override { return "noon"; }
    // Svc<'Z'> sits on the last child and is initialised after the clock, so finding it here means
    // registration was complete before this Init began.
    void Init(ContextBase& context) override { foundLater = context.TryGetService<Svc<'Z'>>() != nullptr; }
    void Activate() override {}
    bool foundLater = false;
};

// Y is accepted here but not by Add, so a relation can name it while no such service is ever
// found.
std::type_index TypeOf(char name) {
    switch (name) {
        case 'A': return typeid(Svc<'A'>);
        case 'B': return typeid(Svc<'B'>);
        case 'C': return typeid(Svc<'C'>);
        case 'D': return typeid(Svc<'D'>);
        case 'X': return typeid(Svc<'X'>);
        case 'Y': return typeid(Svc<'Y'>);
        case 'I': return typeid(IClock);  // an interface, never a found class
    }
    throw std::invalid_argument("unknown service letter");
}

template <char Name>
VTService<>* AddSvc(engine::GameObject& object, std::optional<std::type_index> before, std::optional<std::type_index> after,
                    std::string tag) {
    auto* service = object.AddComponent<Svc<Name>>();
    service->before = before;
    service->after = after;
    service->tag = std::move(tag);
    return service;
}

// A template argument has to be known at compile time, so the letter from the table is turned into
// a class by this switch.
VTService<>* Add(engine::GameObject& object, char name, std::optional<std::type_index> before,
                 std::optional<std::type_index> after, std::string tag) {
    switch (name) {
        case 'A': return AddSvc<'A'>(object, before, after, tag);
        case 'B': return AddSvc<'B'>(object, before, after, tag);
        case 'C': return AddSvc<'C'>(object, before, after, tag);
        case 'D': return AddSvc<'D'>(object, before, after, tag);
        case 'X': return AddSvc<'X'>(object, before, after, tag);
    }
    throw std::invalid_argument("unknown service letter");
}

class GlobalContextTest : public test::EngineTest {
protected:
    // The services hold raw pointers to journal, a member of this fixture, so the engine is
    // released while journal still exists.
    void TearDown() override { engine.reset(); }

    Journal journal;
    engine::ConsoleCapture console;
};

TEST_F(GlobalContextTest, ExecutionOrderFollowsTheDeclaredRelations) {
    // Filled by position: {'A', 'X'} is A running before X, and {'A', 0, 'B'} is A running after
    // B.
    struct Service {
        char name;
        char before = 0;  // 0: no relation
        char after = 0;
        std::string tag = {};
    };
    struct Case {
        const char* name;
        std::vector<Service> found;
        std::string order;  // tags in execution order
        // Whether the sort must log the circular dependency error; the other cases must stay free
        // of it.
        bool cycle = false;
    };
    // The expected orders fit a queue that starts with the unblocked services in found order and
    // appends a service once its last predecessor is out. For C after A, A, B before C, D: the
    // queue starts as A, B, D; taking A leaves C waiting for B; taking B appends C behind D,
    // giving ABDC. With two services of class X, a relation to X binds to the later one. X1 and A
    // start unblocked and X2 follows A, giving 1A2; binding to X1 would give A21.
    const Case cases[] = {
        {"no relations keep found order", {{'X'}, {'B'}, {'A'}}, "XBA"},
        {"before: X waits behind those already queued", {{'X'}, {'B'}, {'A', 'X'}}, "BAX"},
        {"after", {{'A', 0, 'B'}, {'B'}}, "BA"},
        {"after naming a class not found", {{'B', 0, 'Y'}, {'A'}}, "BA"},
        {"before naming an interface", {{'A', 'I'}, {'B'}}, "AB"},
        {"two predecessors", {{'C', 0, 'A'}, {'A'}, {'B', 'C'}, {'D'}}, "ABDC"},
        {"chain", {{'C', 0, 'B'}, {'B', 0, 'A'}, {'A'}}, "ABC"},
        {"a shared class belongs to its later service", {{'X', 0, 0, "1"}, {'A', 'X'}, {'X', 0, 0, "2"}}, "1A2"},
        {"cycle: the rest go first, the cycle follows in found order", {{'A', 'B'}, {'B', 'A'}, {'C'}}, "CAB", true},
    };
    for (const Case& c : cases) {
        engine::GameObject* holder = engine->Scenes().ActiveScene().CreateObject(c.name);
        std::vector<VTService<>*> found;
        for (const Service& s : c.found) {
            std::optional<std::type_index> before, after;
            // A letter of 0 leaves the optional empty, which means no relation.
            if (s.before) before = TypeOf(s.before);
            if (s.after) after = TypeOf(s.after);
            found.push_back(Add(*holder, s.name, before, after, s.tag.empty() ? std::string(1, s.name) : s.tag));
        }
        // Drops the output of earlier cases, so a cycle reported by one row is not counted for the
        // next.
        console.Clear();
        std::string order;
        for (VTService<>* service : GlobalContext::SortServicesByDependencies(found)) {
            // Every tag is one character, so the order reads as a word.
            if (auto* a = dynamic_cast<Svc<'A'>*>(service)) order += a->tag;
            // The Svc classes are unrelated to each other, so exactly one of these casts succeeds
            // for a service and adds one character.
            if (auto* b = dynamic_cast<Svc<'B'>*>(service)) order += b->tag;
            if (auto* cc = dynamic_cast<Svc<'C'>*>(service)) order += cc->tag;
            if (auto* d = dynamic_cast<Svc<'D'>*>(service)) order += d->tag;
            if (auto* x = dynamic_cast<Svc<'X'>*>(service)) order += x->tag;
        }
        EXPECT_EQ(order, c.order) << c.name;
        EXPECT_EQ(console.Contains("[GlobalContext] Circular dependency detected in VTService execution order attributes."), c.cycle)
            << c.name;
    }
}

// Boot scene: the context's object holds A; child "Second" holds the clock and B (After A is
// not declared, so found order rules); an inactive child holds C; "Last" holds Z.
class BootSceneTest : public GlobalContextTest {
protected:
    void SetUp() override {
        GlobalContextTest::SetUp();
        engine::Scene& scene = engine->Scenes().ActiveScene();
        boot = scene.CreateObject("GlobalContext");
        boot->SetActive(false);  // the builder wires everything before it wakes
        a = Wire(boot->AddComponent<Svc<'A'>>());
        engine::GameObject* second = boot->CreateChild("Second");
        clock = second->AddComponent<ClockService>();
        b = Wire(second->AddComponent<Svc<'B'>>());
        engine::GameObject* inactive = boot->CreateChild("Inactive");
        inactive->SetActive(false);
        // Wired like the others, so the journal would show it if a service on an inactive object
        // were run after all.
        c = Wire(inactive->AddComponent<Svc<'C'>>());
        z = Wire(boot->CreateChild("Last")->AddComponent<Svc<'Z'>>());
        context = boot->AddComponent<GlobalContext>();
        // These services are stand-ins; the game's data providers would need the real ones.
        context->SetDataProviderCollection(VTDataProviderCollection::Create<>());
        context->SetAutoInitializeOnStart(true);
    }
    // Hands the service back so that it can be created, connected to the journal and stored in one
    // statement. The clock has no journal and is not wired.
    template <class T>
    T* Wire(T* service) {
        service->journal = &journal;
        return service;
    }
    // One tick covers both the start and the first update, so the journal already holds an Update
    // 0.500000 line for each wired, active service. Anything the boot should see has to be set
    // before this call.
    void Boot() {
        boot->SetActive(true);
        Tick(1, 0.5f);
    }

    engine::GameObject* boot = nullptr;
    Svc<'A'>* a = nullptr;
    Svc<'B'>* b = nullptr;
    Svc<'C'>* c = nullptr;
    Svc<'Z'>* z = nullptr;
    ClockService* clock = nullptr;
    GlobalContext* context = nullptr;
};

TEST_F(BootSceneTest, ServicesAreInitialisedActivatedAndUpdatedInHierarchyOrder) {
    Boot();
    EXPECT_TRUE(context->IsInitialized());
    EXPECT_EQ(journal, (Journal{"A.Init", "B.Init", "Z.Init", "A.Activate", "B.Activate", "Z.Activate", "A.Update 0.500000",
                                "B.Update 0.500000", "Z.Update 0.500000"}));
    // The clock takes its place between A and B although it writes nothing to the journal.
    // Services on the context's own object come first, then those of its children in creation
    // order.
    EXPECT_EQ(context->Services(), (std::vector<VTService<>*>{a, clock, b, z}));
}

TEST_F(BootSceneTest, EveryServiceIsRegisteredUnderItsClassAndInterfaceBeforeAnyInit) {
    Boot();
    ServiceLocator& global = ServiceLocator::Global();
    EXPECT_EQ(global.TryGet<Svc<'A'>>(), a);
    EXPECT_EQ(global.TryGet<ClockService>(), clock);
    EXPECT_EQ(global.Get<IClock>().Now(), "noon");
    EXPECT_EQ(global.TryGet<Svc<'C'>>(), nullptr) << "inactive objects are left out";
    EXPECT_TRUE(clock->foundLater);
}

TEST_F(BootSceneTest, UpdatesUseTheUnscaledFrameTime) {
    Boot();
    journal.clear();
    engine->GetTime().SetTimeScale(0.25f);
    // Scaled time would be 0.125 * 0.25 = 0.03125, so the journal tells the two apart.
    Tick(1, 0.125f);
    EXPECT_EQ(journal, (Journal{"A.Update 0.125000", "B.Update 0.125000", "Z.Update 0.125000"}));
}

TEST_F(BootSceneTest, StartUpSetsTheEngineUp) {
    // A value other than the expected 60, so the check below cannot pass on a setting that was
    // already there.
    engine->GetTime().SetTargetFrameRate(30);
    Boot();
    EXPECT_EQ(engine->GetTime().TargetFrameRate(), 60);
    EXPECT_EQ(engine::Console::Filter(), engine::LogType::Error);
    // Starts as true, so the check passes only if the thread really got the answer false.
    bool onMain = true;
    std::thread([&] { onMain = MainThreadHelper::IsCurrentlyOnMainThread(); }).join();
    EXPECT_FALSE(onMain) << "the main thread is recorded";
}

TEST_F(BootSceneTest, WorkQueuedFromAnotherThreadRunsBeforeTheNextServiceUpdate) {
    Boot();
    journal.clear();
    std::thread([&] {
        // i is copied because the action runs in the later Tick, when the loop variable is gone.
        // The journal is reached through the fixture, which is still there.
        for (int i = 1; i <= 3; ++i) MainThreadHelper::QueueOnMainThread([&, i] { journal.push_back("queued " + std::to_string(i)); });
    }).join();
    // The thread has been joined, so its three actions are queued by now; none of them has run on
    // the thread that queued it.
    EXPECT_TRUE(journal.empty());
    Tick(1, 0.25f);
    EXPECT_EQ(journal, (Journal{"queued 1", "queued 2", "queued 3", "A.Update 0.250000", "B.Update 0.250000", "Z.Update 0.250000"}));
}

TEST_F(BootSceneTest, AThrowingQueuedActionIsLoggedAndTheFrameGoesOn) {
    Boot();
    journal.clear();
    MainThreadHelper::QueueOnMainThread([] { throw std::runtime_error("callback failed"); });
    // Queued behind the throwing action, to show that the exception ends that action alone and not
    // the rest of the queue.
    MainThreadHelper::QueueOnMainThread([&] { journal.push_back("next action"); });
    Tick(1, 0.25f);
    EXPECT_TRUE(console.Contains("runtime_error: callback failed"));
    EXPECT_EQ(journal, (Journal{"next action", "A.Update 0.250000", "B.Update 0.250000", "Z.Update 0.250000"}));
}

TEST_F(BootSceneTest, ACycleIsReportedAndItsServicesStillRun) {
    // Each of the two waits for the other. The found order is A, clock, B, Z; the clock and Z are
    // free and go first, then A and B follow in found order.
    a->after = typeid(Svc<'B'>);
    b->after = typeid(Svc<'A'>);
    Boot();
    // One error for the whole cycle, not one for each service in it.
    EXPECT_EQ(console.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(console.Contains("[GlobalContext] Circular dependency detected in VTService execution order attributes."));
    EXPECT_EQ(context->Services(), (std::vector<VTService<>*>{clock, z, a, b}));
    // The clock is initialised first but keeps no journal, so Z is the first to show.
    EXPECT_EQ(journal.front(), "Z.Init");
    EXPECT_EQ(journal.back(), "B.Update 0.500000");
}

}  // namespace parlor::globalcontexttest
