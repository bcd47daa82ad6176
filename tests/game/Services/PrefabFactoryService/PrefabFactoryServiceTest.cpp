/*
 * Checks how the prefab factory builds an object: views get their context and are initialised, the
 * caller's set-up runs while the object is invisible, preparation is awaited, and then the views
 * are shown. A probe view writes its calls to a journal shared with the test, so the order of
 * steps can be compared as one list. Completion sources hold the set-up or the preparation open,
 * which lets tests cancel or fail the build midway.
 */
#include "Services/PrefabFactoryService/PrefabFactoryService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Views/VTView.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/UiServicesFixture.h"

namespace parlor::prefabfactorytest {

using Journal = std::vector<std::string>;

// Notes its calls; waits for `gate` in its preparation when one is set.
class ProbeView : public VTView<> {
public:
    // Views are created inside templates, where a test cannot pass them anything, so the journal
    // and gate reach them through statics. The journal must be set before a view is initialised,
    // since Init writes to it unchecked.
    static inline Journal* journal = nullptr;
    static inline engine::TaskCompletionSource<void>* gate = nullptr;
    ContextBase* context = nullptr;

protected:
    void Init(ContextBase& c) override {
        context = &c;
        journal->push_back("init " + GetGameObject().Name());
        // Registers the gate as preparation work, which holds the build back until the test
        // completes, fails or cancels it.
        if (gate) AddPrepareTask(gate->GetTask());
    }
    void OnShow() override { journal->push_back("show " + GetGameObject().Name()); }
};

// An empty component that gives tests a type to ask the factory for; the template "Faded" leaves
// it out on purpose.
class Badge : public engine::Component {};

class PrefabFactoryServiceTest : public test::UiServicesTest {
protected:
    void SetUp() override {
        ProbeView::journal = &journal;
        // Tests point the gate at a local variable, so it is cleared here before the next test can
        // use a pointer to an object that has gone.
        ProbeView::gate = nullptr;
        engine->Templates().Register("Card", [](engine::GameObject& root) {
            root.EnsureRectTransform();
            root.AddComponent<Badge>();
            root.AddComponent<ProbeView>();
            // The inactive child shows that views are found even on disabled objects: "Hidden" has
            // to appear in the journal like its parent.
            engine::GameObject* hidden = root.CreateChild("Hidden");
            hidden->SetActive(false);
            hidden->AddComponent<ProbeView>();
        });
        engine->Templates().Register("Faded", [](engine::GameObject& root) {
            root.EnsureRectTransform();
            root.AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
        });
        Boot();
        factory = &Service<IPrefabFactoryService>();
    }
    void TearDown() override {
        // The base tears down first, so a view that still writes to the journal then finds it. The
        // pointer is dropped afterwards because the vector dies with the fixture.
        UiServicesTest::TearDown();
        ProbeView::journal = nullptr;
    }

    static float Alpha(engine::GameObject& object) { return object.GetComponent<engine::CanvasGroup>()->Alpha(); }

    IPrefabFactoryService* factory = nullptr;
    Journal journal;
};

TEST_F(PrefabFactoryServiceTest, ViewsAreInitialisedHiddenPreparedThenShown) {
    engine::TaskCompletionSource<void> setupDone;
    float alphaDuringSetup = -1;
    engine::Task<Badge*> made = factory->InstantiateAsync<Badge>(
        Prefab<Badge>{"Card"}, engine::Vector3{10, 20, 0}, &windowContainer->GetGameObject(), [&](Badge& badge) {
            journal.push_back("setup");
            alphaDuringSetup = Alpha(badge.GetGameObject());
            return setupDone.GetTask();
        });
    // No tick has passed: with no gate set, the call itself runs through initialisation and into
    // the set-up. Parents come before children, and nothing is shown while the set-up is pending.
    EXPECT_EQ(journal, (Journal{"init Card", "init Hidden", "setup"}));
    EXPECT_EQ(alphaDuringSetup, 0.0f);
    setupDone.SetResult();
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    Badge* badge = made.Result();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(journal, (Journal{"init Card", "init Hidden", "setup", "show Card", "show Hidden"}));
    EXPECT_EQ(Alpha(badge->GetGameObject()), 1.0f);  // the canvas group added for the wait stays
    EXPECT_EQ(badge->GetGameObject().Parent(), &windowContainer->GetGameObject());
    EXPECT_EQ(badge->GetTransform().Position(), (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(badge->GetGameObject().GetComponent<ProbeView>()->context, &Context());
}

TEST_F(PrefabFactoryServiceTest, AnObjectTakesTheContextOfItsSceneOrElseTheFactorys) {
    engine::Scene& level = engine->Scenes().CreateScene("Level");
    // The context sits on the second root of the scene, so a search that looked only at the first
    // would wrongly fall back to the factory's own.
    engine::GameObject* holder = level.CreateObject("Plain");  // the first root carries no context
    auto* sceneContext = level.CreateObject("LevelContext")->AddComponent<ContextBase>();
    engine::GameObject* bare = engine->Scenes().CreateScene("Bare").CreateObject("Plain");
    struct Case {
        engine::GameObject* parent;
        ContextBase* context;
    };
    for (const Case c : {Case{holder, sceneContext}, Case{bare, &Context()}}) {
        auto made = factory->InstantiateAsync<engine::GameObject>(Prefab<>{"Card"}, {}, c.parent, nullptr);
        ASSERT_TRUE(made.IsCompletedSuccessfully());
        EXPECT_EQ(made.Result()->GetComponent<ProbeView>()->context, c.context) << c.parent->GetScene().Name();
    }
}

TEST_F(PrefabFactoryServiceTest, TheAlphaBeforeTheCallComesBack) {
    // The template starts at alpha 0.5. The set-up sees 0 because the object is hidden meanwhile,
    // and afterwards 0.5 must return; a plain reset to 1 would fail here.
    auto made = factory->InstantiateSetupAsync<engine::GameObject>(Prefab<>{"Faded"}, {}, nullptr, [&](engine::GameObject& o) {
        journal.push_back("alpha " + std::to_string(Alpha(o)));
    });
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    EXPECT_EQ(journal, (Journal{"alpha 0.000000"}));
    EXPECT_EQ(Alpha(*made.Result()), 0.5f);
}

TEST_F(PrefabFactoryServiceTest, ViewsAddedByTheSetUpAreLeftToTheCaller) {
    auto made = factory->InstantiateSetupAsync<Badge>(Prefab<Badge>{"Card"}, {}, nullptr, [](Badge& badge) {
        badge.GetGameObject().CreateChild("Late")->AddComponent<ProbeView>();
    });
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    // The late view gets neither an init nor a show line, so a set-up that adds views has to
    // initialise and show them itself.
    for (const std::string& line : journal) EXPECT_EQ(line.find("Late"), std::string::npos) << line;
}

TEST_F(PrefabFactoryServiceTest, ACancelledPreparationDestroysTheObjectAndYieldsNull) {
    engine::TaskCompletionSource<void> gate;
    // The gate is never completed, so only the cancellation can end this build.
    ProbeView::gate = &gate;
    engine::CancellationTokenSource cancel;
    auto made = factory->InstantiateAsync<Badge>(Prefab<Badge>{"Card"}, {}, &windowContainer->GetGameObject(), nullptr,
                                                cancel.Token());
    Tick();
    EXPECT_FALSE(made.IsCompleted());
    cancel.Cancel();
    Tick(2);
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    // Cancelling is not reported as a cancelled or failed task: the task succeeds with a null
    // result, so callers that pass a token must check for null.
    EXPECT_EQ(made.Result(), nullptr);
    EXPECT_EQ(windowContainer->GetGameObject().ChildCount(), 0u);
}

TEST_F(PrefabFactoryServiceTest, WithNothingToWaitForAFiredTokenIsNeverLookedAt) {
    engine::CancellationTokenSource cancel;
    // The token has fired before the call, yet the object is built. There is no gate and no
    // set-up, so the build never reaches a wait where the token would count.
    cancel.Cancel();
    auto made = factory->InstantiateAsync<Badge>(Prefab<Badge>{"Card"}, {}, nullptr, nullptr, cancel.Token());
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    EXPECT_NE(made.Result(), nullptr);
}

TEST_F(PrefabFactoryServiceTest, AFailureAfterTheObjectWentInvisibleDestroysItAndPassesOn) {
    struct Case {
        const char* name;
        bool failSetup;
    };
    for (const Case c : {Case{"set-up", true}, Case{"preparation", false}}) {
        engine::TaskCompletionSource<void> gate;
        // The set-up case leaves the gate off so that only the set-up can fail. The preparation
        // case lets the set-up pass and breaks the gate after the call, while the build is waiting
        // on it.
        ProbeView::gate = c.failSetup ? nullptr : &gate;
        auto made = factory->InstantiateAsync<Badge>(
            Prefab<Badge>{"Card"}, {}, &windowContainer->GetGameObject(), [&](Badge&) {
                if (c.failSetup) return engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("broken")));
                return engine::Task<void>::CompletedTask();
            });
        if (!c.failSetup) gate.TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
        ASSERT_TRUE(made.IsFaulted()) << c.name;
        // The original exception type must come through the task, not a wrapper or a null result
        // as with cancellation.
        EXPECT_THROW(made.Result(), std::runtime_error) << c.name;
        // The tick lets the destruction take effect before the container's children are counted.
        Tick();
        EXPECT_EQ(windowContainer->GetGameObject().ChildCount(), 0u) << c.name;
    }
}

TEST_F(PrefabFactoryServiceTest, ATemplateWithoutTheAskedComponentIsAnError) {
    // "Faded" has no Badge. This faults the task instead of yielding null, and the object already
    // created from the template must not stay under the container.
    auto made = factory->InstantiateAsync<Badge>(Prefab<Badge>{"Faded"}, {}, &windowContainer->GetGameObject(), nullptr);
    EXPECT_TRUE(made.IsFaulted());
    Tick();
    EXPECT_EQ(windowContainer->GetGameObject().ChildCount(), 0u);
}

}  // namespace parlor::prefabfactorytest
