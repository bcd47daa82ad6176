/*
 * Drives the scene lifecycle service through loading, showing, hiding and unloading. A scene goes
 * from NotLoaded through Loading to PreWarmed, built but hidden, then to Active, and on leaving to
 * Standby or back to NotLoaded. The fixture registers small scenes whose root carries a context
 * and a gate, and counts how often scenes are built and contexts initialised and disposed. Loads
 * finish over several frames, so the tests tick the engine through Await, and compare the
 * service's records with the scenes the engine really has loaded.
 */
#include "Services/SceneLifecycleService/SceneLifecycleService.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "Contexts/ContextBase.h"
#include "Services/SceneLifecycleService/SceneGate.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace parlor::scenelifecycletest {

// Held by the fixture and not by the context, so the numbers can still be read after the scene and
// its context are destroyed.
struct ContextCounts {
    int initialized = 0;
    int disposed = 0;
};

class CountingContext : public ContextBase {
public:
    // Filled in by the scene's builder right after the component is added. Both hooks dereference
    // it without a check, so it must be set before the context is first initialised.
    ContextCounts* counts = nullptr;

protected:
    void RegisterServices() override { ++counts->initialized; }
    void DisposeAdHoc() override { ++counts->disposed; }
};

class SceneLifecycleServiceTest : public test::EngineTest {
protected:
    // Console output to stderr is turned off because some tests cause errors on purpose. The
    // setting outlives the test, so the destructor turns it back on.
    SceneLifecycleServiceTest() {
        engine::Console::SetStderrEnabled(false);
        service = engine->Scenes().ActiveScene().CreateObject("Services")->AddComponent<SceneLifecycleService>();
        Register("Level", RetentionPolicy::Unload);
        Register("Menu", RetentionPolicy::Standby);
    }
    ~SceneLifecycleServiceTest() override { engine::Console::SetStderrEnabled(true); }

    // A scene root with its context and gate; the gate shows and hides the child "Content".
    void Register(const std::string& address, RetentionPolicy policy, bool withGate = true, bool withContext = true) {
        // The builder runs at each load, long after Register has returned, so policy and the two
        // flags are captured by value. Only the fixture is captured by pointer.
        engine->Scenes().Registry().Register(address, [=, this](engine::Scene& scene) {
            ++builds;
            engine::GameObject* root = scene.CreateObject("Root");
            engine::GameObject* content = root->CreateChild("Content");
            // Leaving out the context or the gate produces the malformed scenes that the test of
            // failed loads needs.
            if (withContext) root->AddComponent<CountingContext>()->counts = &counts;
            if (withGate) {
                auto* gate = root->AddComponent<SceneGate>();
                gate->SetContentRoot(content);
                gate->SetRetentionPolicy(policy);
            }
        });
    }

    template <class T>
    T Await(const engine::Task<T>& task) {
        // At most ten frames, so a task that never completes fails the test instead of hanging it.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) Tick();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    void Await(const engine::Task<void>& task) {
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) Tick();
        // The assertion returns from this helper alone; the calling test runs on after a failure.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    engine::GameObject* Content(const std::string& address) {
        engine::Scene* scene = service->GetScene(address);
        // The path matches the names given in Register. Null means that the service has no such
        // scene, or that the scene lacks the object.
        return scene ? scene->Find("Root/Content") : nullptr;
    }
    // Asks the engine and not the service, so it also finds scenes the service has forgotten, and
    // counts duplicates of a name.
    int ScenesNamed(const std::string& address) {
        int n = 0;
        for (engine::Scene* scene : engine->Scenes().LoadedScenes()) n += scene->Name() == address;
        return n;
    }

    SceneLifecycleService* service = nullptr;
    ContextCounts counts;
    int builds = 0;
    engine::ConsoleCapture console;
};

TEST_F(SceneLifecycleServiceTest, SceneGoesThroughItsStatusesWithItsContextRunOnlyWhileShown) {
    EXPECT_EQ(service->GetStatus("Level"), SceneStatus::NotLoaded);

    auto load = service->LoadAsync("Level");
    EXPECT_EQ(service->GetStatus("Level"), SceneStatus::Loading);
    // IsLoaded is already true while the scene is loading; it means that the service has an entry,
    // not that the scene can be shown.
    EXPECT_TRUE(service->IsLoaded("Level"));
    EXPECT_EQ(service->GetContext("Level"), nullptr);
    EXPECT_TRUE(Await(load));

    EXPECT_EQ(service->GetStatus("Level"), SceneStatus::PreWarmed);
    ASSERT_NE(Content("Level"), nullptr);
    // Loading builds the scene but keeps its content hidden and its context uninitialised; both
    // change with the first show.
    EXPECT_FALSE(Content("Level")->ActiveSelf());
    ASSERT_NE(service->GetContext("Level"), nullptr);
    EXPECT_FALSE(service->GetContext("Level")->IsInitialized());

    Await(service->InitializeAndShowAsync("Level"));
    EXPECT_EQ(service->GetStatus("Level"), SceneStatus::Active);
    EXPECT_TRUE(Content("Level")->ActiveSelf());
    EXPECT_TRUE(service->GetContext("Level")->IsInitialized());
    // Showing a scene also makes it the engine's active scene.
    EXPECT_EQ(&engine->Scenes().ActiveScene(), service->GetScene("Level"));

    service->DeactivateScene("Level");
    EXPECT_EQ(service->GetStatus("Level"), SceneStatus::Standby);
    EXPECT_FALSE(Content("Level")->ActiveSelf());
    // Hiding disposes the context but keeps the object, so the next show can initialise it again
    // without a new load.
    EXPECT_FALSE(service->GetContext("Level")->IsInitialized());

    Await(service->InitializeAndShowAsync("Level"));
    EXPECT_EQ(service->GetStatus("Level"), SceneStatus::Active);
    EXPECT_EQ(counts.initialized, 2);  // initialised afresh on every show
    EXPECT_EQ(counts.disposed, 1);

    Await(service->UnloadAsync("Level"));  // policy Unload
    EXPECT_EQ(service->GetStatus("Level"), SceneStatus::NotLoaded);
    // One disposal came from DeactivateScene and the second from unloading the scene while it was
    // shown.
    EXPECT_EQ(counts.disposed, 2);
    EXPECT_EQ(ScenesNamed("Level"), 0);
}

TEST_F(SceneLifecycleServiceTest, StandbyPolicyHidesAnActiveSceneAndUnloadsOnTheSecondLeave) {
    Await(service->LoadAsync("Menu"));
    Await(service->InitializeAndShowAsync("Menu"));

    // With the Standby policy the first leave only hides the scene, and the engine keeps it
    // loaded.
    Await(service->UnloadAsync("Menu"));
    EXPECT_EQ(service->GetStatus("Menu"), SceneStatus::Standby);
    EXPECT_EQ(ScenesNamed("Menu"), 1);

    // The scene is no longer active, so this same call now unloads it.
    Await(service->UnloadAsync("Menu"));
    EXPECT_EQ(service->GetStatus("Menu"), SceneStatus::NotLoaded);
    EXPECT_EQ(ScenesNamed("Menu"), 0);
}

TEST_F(SceneLifecycleServiceTest, LeavingAPreWarmedSceneUnloadsItWhateverItsPolicy) {
    Await(service->LoadAsync("Menu"));
    // Standby applies to a scene that has been shown. This one is still PreWarmed, so it goes at
    // the first leave.
    Await(service->UnloadAsync("Menu"));
    EXPECT_EQ(service->GetStatus("Menu"), SceneStatus::NotLoaded);
    EXPECT_EQ(ScenesNamed("Menu"), 0);
}

TEST_F(SceneLifecycleServiceTest, ForcedUnloadOfAnActiveSceneDisposesHidesAndUnloads) {
    Await(service->LoadAsync("Menu"));
    Await(service->InitializeAndShowAsync("Menu"));
    // Skips the hiding step that UnloadAsync would take for this policy, yet the context must
    // still be disposed.
    Await(service->ForceUnloadAsync("Menu"));
    EXPECT_EQ(counts.disposed, 1);
    EXPECT_EQ(service->GetStatus("Menu"), SceneStatus::NotLoaded);
    EXPECT_EQ(ScenesNamed("Menu"), 0);
}

TEST_F(SceneLifecycleServiceTest, SecondLoadReturnsAtOnceWhileTheFirstRuns) {
    auto first = service->LoadAsync("Level");
    auto second = service->LoadAsync("Level");
    // Completion of the second task doesn't mean that the scene is there, as the first is still
    // running. A caller who needs the scene uses WaitForLoadAsync.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(first.IsCompleted());
    Await(first);
    EXPECT_EQ(builds, 1);
}

TEST_F(SceneLifecycleServiceTest, ShowingDoesNothingWhileLoadingOrActive) {
    auto load = service->LoadAsync("Level");
    auto early = service->InitializeAndShowAsync("Level");
    EXPECT_TRUE(early.IsCompletedSuccessfully());
    Await(load);
    // The early call was dropped, not queued: once the load is done the scene stays hidden until
    // it is shown again.
    EXPECT_EQ(service->GetStatus("Level"), SceneStatus::PreWarmed);

    Await(service->InitializeAndShowAsync("Level"));
    Await(service->InitializeAndShowAsync("Level"));
    EXPECT_EQ(counts.initialized, 1);
}

TEST_F(SceneLifecycleServiceTest, ShowingAnUnknownSceneIsLogged) {
    // Await asserts success, so showing an unknown scene must complete normally and leave its
    // trace in the log.
    Await(service->InitializeAndShowAsync("Level"));
    EXPECT_TRUE(console.Contains("[SceneLifecycleService] Cannot initialize scene 'Level' \u2014 not loaded"));
}

TEST_F(SceneLifecycleServiceTest, WaitingForALoadFollowsTheRunningLoad) {
    auto load = service->LoadAsync("Level");
    auto wait = service->WaitForLoadAsync("Level");
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_TRUE(Await(wait));
    EXPECT_EQ(service->GetStatus("Level"), SceneStatus::PreWarmed);
    // With the load finished the wait answers true, and for an address that was never loaded it
    // answers false instead of waiting for a load to begin.
    EXPECT_TRUE(Await(service->WaitForLoadAsync("Level")));
    EXPECT_FALSE(Await(service->WaitForLoadAsync("Nowhere")));
}

TEST_F(SceneLifecycleServiceTest, UnloadDuringTheLoadWaitsForItThenUnloads) {
    auto load = service->LoadAsync("Level");
    auto unload = service->ForceUnloadAsync("Level");
    EXPECT_FALSE(unload.IsCompleted());
    Await(unload);
    // The load is not cut short: it reports success to its own caller, and the scene is unloaded
    // after that.
    EXPECT_TRUE(load.Result());
    EXPECT_EQ(service->GetStatus("Level"), SceneStatus::NotLoaded);
    EXPECT_EQ(ScenesNamed("Level"), 0);
}

TEST_F(SceneLifecycleServiceTest, SceneUnloadedBehindTheServicesBackIsForgotten) {
    Await(service->LoadAsync("Level"));
    // Unloaded through the engine directly, so the service has to notice by itself. A stale entry
    // would point at a destroyed scene and block a new load.
    Await(engine->Scenes().UnloadSceneAsync(*service->GetScene("Level")));
    EXPECT_FALSE(service->IsLoaded("Level"));
    EXPECT_EQ(service->GetStatus("Level"), SceneStatus::NotLoaded);
}

TEST_F(SceneLifecycleServiceTest, ResetForgetsLoadedScenesSoTheyLoadAgain) {
    Await(service->LoadAsync("Level"));
    // Clears the service's entries without unloading anything, so the old scene stays in the
    // engine.
    service->Reset();
    EXPECT_FALSE(service->IsLoaded("Level"));
    EXPECT_EQ(ScenesNamed("Level"), 1);
    Await(service->LoadAsync("Level"));
    // The old scene and the newly loaded one now exist side by side under the same name.
    EXPECT_EQ(ScenesNamed("Level"), 2);
}

TEST_F(SceneLifecycleServiceTest, FailedLoadsAreReportedAndLeaveNoEntryNorScene) {
    Register("NoGate", RetentionPolicy::Unload, false, true);
    Register("NoContext", RetentionPolicy::Unload, true, false);
    engine->Scenes().Registry().Register("Throws", [](engine::Scene&) { throw std::runtime_error("builder broke"); });
    struct Case {
        std::string address;
        std::string reason;
    };
    // The first two fail before a scene is complete, the other two after it has been built, when
    // the service looks for the gate and the context. The latter have a built scene to clean up.
    const Case cases[] = {
        {"Unregistered", "Scene not registered"},
        {"Throws", "builder broke"},
        {"NoGate", "it has no SceneGate"},
        {"NoContext", "it has no ContextBase"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        console.Clear();
        auto load = service->LoadAsync(c.address);
        // Started while the load may still be running. It must answer false by the time the load
        // does, since its result is read below without another Tick.
        auto wait = service->WaitForLoadAsync(c.address);
        EXPECT_FALSE(Await(load));
        EXPECT_FALSE(wait.Result());
        EXPECT_TRUE(console.Contains("[SceneLifecycleService] Failed to load scene '" + c.address + "'"));
        EXPECT_TRUE(console.Contains(c.reason));
        EXPECT_EQ(service->GetStatus(c.address), SceneStatus::NotLoaded);
        // The entry is gone at once, but unloading a rejected scene takes frames, so the engine
        // gets two before its scenes are counted.
        Tick(2);
        EXPECT_EQ(ScenesNamed(c.address), 0);
        // Nothing is stuck: a later load runs again.
        EXPECT_FALSE(Await(service->LoadAsync(c.address)));
    }
}

}  // namespace parlor::scenelifecycletest
