/*
 * Builds a small scene tree with a locator at each level and checks which one answers a lookup, a
 * registration or a removal. Services go in through the locators themselves or through
 * ServiceLocatorExtensions, which picks a locator from the calling component's place in the tree.
 * The tests share the fixture's tree, with the caller at its deepest point, and tell locators
 * apart by pointer or by the text in a registered marker. Later tests destroy, add or delay
 * locators to check how the scene and global ones are found, refused and replaced. Errors that are
 * logged, not thrown, are read from the console capture.
 */
#include "Services/LocatorService/ServiceLocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Services/LocatorService/ServiceLocatorGlobal.h"
#include "Services/LocatorService/ServiceLocatorScene.h"
#include "support/EngineFixture.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor::locatortest {

// The text names the locator it was put into, so a lookup's result shows where it was found.
struct Marker {
    std::string where;
};
// Stays unregistered in these tests, to bring out the failure paths.
struct Missing {};

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

// One object with two usable types, so that it can be registered under the interface or under the
// class.
class Greeter : public engine::Component, public IGreeter {
public:
    std::string Greet() const override { return "hi"; }
};

class Probe : public engine::Component {};

// Answers "service" where Greeter answers "hi", so a lookup through IGreeter shows which of the
// two was registered.
class TestService : public VTService<IGreeter> {
public:
    void Init(ContextBase&) override {}
    void Activate() override {}
    std::string Greet() const override { return "service"; }
};

// Main scene: a scene locator on root "SceneLocator"; "Outer" (object locator) > "Inner" (object
// locator) > "Caller" with a Probe; and the global locator made on demand.
class ServiceLocatorTest : public test::EngineTest {
protected:
    // ServiceLocatorScene is the bootstrapper and the ServiceLocator is a second component on the
    // same object, hence the GetComponent after the AddComponent. Global() runs last and creates
    // its own object, as no global locator has been set up in the scene.
    void SetUp() override {
        scene = &engine->Scenes().ActiveScene();
        sceneLocatorObject = scene->CreateObject("SceneLocator");
        sceneLocatorObject->AddComponent<ServiceLocatorScene>();
        sceneLocator = sceneLocatorObject->GetComponent<ServiceLocator>();
        outer = scene->CreateObject("Outer");
        outerLocator = outer->AddComponent<ServiceLocator>();
        inner = outer->CreateChild("Inner");
        innerLocator = inner->AddComponent<ServiceLocator>();
        caller = inner->CreateChild("Caller")->AddComponent<Probe>();
        global = &ServiceLocator::Global();
    }
    // The console member belongs to this class, so it would be destroyed before the inherited
    // engine. Resetting the engine here lets its shutdown run before the capture goes away.
    void TearDown() override {
        engine.reset();  // while the console capture still listens
    }

    // Makes a new marker on every call, so two calls on one locator are two different services
    // competing for one type.
    static void Put(ServiceLocator& locator, const std::string& where) { locator.Register<Marker>(std::make_shared<Marker>(Marker{where})); }

    engine::Scene* scene = nullptr;
    engine::GameObject* sceneLocatorObject = nullptr;
    engine::GameObject* outer = nullptr;
    engine::GameObject* inner = nullptr;
    ServiceLocator* sceneLocator = nullptr;
    ServiceLocator* outerLocator = nullptr;
    ServiceLocator* innerLocator = nullptr;
    ServiceLocator* global = nullptr;
    Probe* caller = nullptr;
    engine::ConsoleCapture console;
};

TEST_F(ServiceLocatorTest, LookupWalksObjectLocatorsThenTheSceneThenTheGlobalLocator) {
    // Both lookups start from the same caller but take different paths. GetLocalService climbs
    // from the nearest object locator, while GetService begins at the scene locator and passes
    // over the object locators.
    struct Case {
        bool inInner, inOuter, inScene, inGlobal;
        const char* service;  // what GetService finds, or "" when it throws
        const char* local;    // what GetLocalService finds
    };
    // In the fifth row the marker is in "inner" and in the global locator: the local lookup stops
    // at "inner", while GetService finds the scene empty and goes on to the global one. In the
    // last row only object locators hold it, so GetService fails although GetLocalService
    // succeeds.
    const Case cases[] = {
        {true, true, true, true, "scene", "inner"},
        {false, true, true, true, "scene", "outer"},
        {false, false, true, true, "scene", "scene"},
        {false, false, false, true, "global", "global"},
        {true, false, false, true, "global", "inner"},
        {true, true, false, false, "", "inner"},
    };
    for (const Case& c : cases) {
        // The locators live through the whole loop and a duplicate registration keeps the first
        // service, so markers left from one row would spoil the next.
        for (ServiceLocator* locator : {innerLocator, outerLocator, sceneLocator, global}) locator->ClearAllServices();
        if (c.inInner) Put(*innerLocator, "inner");
        if (c.inOuter) Put(*outerLocator, "outer");
        if (c.inScene) Put(*sceneLocator, "scene");
        if (c.inGlobal) Put(*global, "global");
        // The row's index, from its distance to the start of the array, names the failing row in
        // the output.
        std::string label = std::to_string(&c - cases);

        EXPECT_EQ(ServiceLocatorExtensions::GetLocalService<Marker>(*caller).where, c.local) << label;
        if (*c.service) {
            EXPECT_EQ(ServiceLocatorExtensions::GetService<Marker>(*caller).where, c.service) << label;
            EXPECT_EQ(ServiceLocatorExtensions::TryGetService<Marker>(*caller)->where, c.service) << label;
        } else {
            // The two forms differ only in how they report a missing service: GetService throws,
            // TryGetService returns null.
            EXPECT_THROW(ServiceLocatorExtensions::GetService<Marker>(*caller), std::invalid_argument) << label;
            EXPECT_EQ(ServiceLocatorExtensions::TryGetService<Marker>(*caller), nullptr) << label;
        }
    }
}

TEST_F(ServiceLocatorTest, TheLocatorsOfAComponent) {
    // The caller has no locator on its own object, so For climbs to its parent "Inner".
    EXPECT_EQ(&ServiceLocator::For(*caller), innerLocator);
    EXPECT_EQ(&ServiceLocator::ForSceneOf(*caller), sceneLocator);
    EXPECT_EQ(&ServiceLocator::ForScene(*scene), sceneLocator);
    EXPECT_EQ(ServiceLocator::GetSceneLocator(*scene), sceneLocator);
    // The scene locator's own scene lookup skips itself.
    EXPECT_EQ(&ServiceLocator::ForSceneOf(*sceneLocator), global);
    // Follows the chain link by link: inner, outer, scene, global. At the end the call returns
    // false and also sets the pointer to null, so a value from an earlier step cannot be taken for
    // a result.
    ServiceLocator* next = nullptr;
    EXPECT_TRUE(innerLocator->TryGetNextInHierarchy(next));
    EXPECT_EQ(next, outerLocator);
    EXPECT_TRUE(outerLocator->TryGetNextInHierarchy(next));
    EXPECT_EQ(next, sceneLocator);
    EXPECT_TRUE(sceneLocator->TryGetNextInHierarchy(next));
    EXPECT_EQ(next, global);
    EXPECT_FALSE(global->TryGetNextInHierarchy(next));
    EXPECT_EQ(next, nullptr);
}

TEST_F(ServiceLocatorTest, ASceneWithoutLocatorUsesTheGlobalOne) {
    engine::Scene& other = engine->Scenes().CreateScene("Other");
    // With no locator in this scene, registering, finding and unregistering as a scene service all
    // fall through to the global locator. A service registered this way is therefore visible to
    // other scenes too.
    auto* probe = other.CreateObject("Caller")->AddComponent<Probe>();
    EXPECT_EQ(ServiceLocator::GetSceneLocator(other), nullptr);
    EXPECT_EQ(&ServiceLocator::ForScene(other), global);
    ServiceLocatorExtensions::RegisterAsSceneService<Marker>(*probe, std::make_shared<Marker>(Marker{"registered"}));
    EXPECT_EQ(global->Get<Marker>().where, "registered");
    EXPECT_EQ(ServiceLocatorExtensions::GetService<Marker>(*probe).where, "registered");
    ServiceLocatorExtensions::UnregisterAsSceneService<Marker>(*probe);
    EXPECT_EQ(global->TryGet<Marker>(), nullptr);
}

TEST_F(ServiceLocatorTest, AMissingServiceNamesItsFullType) {
    // Returns the exception's text. If nothing is thrown it returns a text that matches none of
    // the expected messages, so the comparison fails. Another exception type passes through and
    // fails the test.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    // The three entry points word the failure differently, but each gives the full type name with
    // dots where C++ has "::".
    EXPECT_EQ(message([&] { ServiceLocatorExtensions::GetService<Missing>(*caller); }),
              "ServiceLocator.Get: Service of type parlor.locatortest.Missing not registered");
    EXPECT_EQ(message([&] { innerLocator->Get<Missing>(); }), "Could not resolve type 'parlor.locatortest.Missing'.");
    EXPECT_EQ(message([&] { global->Services().Get<Missing>(); }),
              "ServiceManager.Get: Service of type parlor.locatortest.Missing not registered");
    // Starts from a valid address, so the null check below proves that a failed TryGet clears the
    // pointer and does not just leave it alone.
    Missing dummy;
    Missing* out = &dummy;
    EXPECT_FALSE(innerLocator->TryGet(out));
    EXPECT_EQ(out, nullptr);
}

TEST_F(ServiceLocatorTest, ADuplicateKeepsTheFirstAndUnregisteringTwiceLogs) {
    Put(*global, "first");
    // A duplicate is logged as an error and does not throw, so the caller gets no other sign that
    // "second" was ignored.
    Put(*global, "second");
    EXPECT_EQ(global->Get<Marker>().where, "first");
    EXPECT_TRUE(console.Contains("ServiceManager.Register: Service of type parlor.locatortest.Marker already registered"));
    // Checked before the second Unregister below, which writes to the console as well.
    EXPECT_EQ(console.Count(engine::LogType::Error), 1u);

    global->Unregister<Marker>();
    EXPECT_EQ(global->TryGet<Marker>(), nullptr);
    global->Unregister<Marker>();
    EXPECT_TRUE(console.Contains("ServiceManager.Unregister: Service of type parlor.locatortest.Marker is not registered"));
}

TEST_F(ServiceLocatorTest, AServiceIsFoundOnlyUnderTheTypeItWasRegisteredUnder) {
    auto* greeter = outer->AddComponent<Greeter>();
    // The type argument is the key. Asking for Greeter finds nothing, although the registered
    // object is a Greeter.
    global->Register<IGreeter>(*greeter);
    EXPECT_EQ(global->TryGet<Greeter>(), nullptr);
    EXPECT_EQ(global->Get<IGreeter>().Greet(), "hi");

    global->ClearAllServices();
    // Without a type argument the key is deduced from the static type of the argument, here
    // Greeter, so now the interface lookup is the one that fails.
    global->Register(*greeter);
    EXPECT_EQ(global->TryGet<IGreeter>(), nullptr);
    EXPECT_EQ(global->TryGet<Greeter>(), greeter);
}

TEST_F(ServiceLocatorTest, RunTimeTypedRegistrationChecksTheType) {
    auto* service = outer->AddComponent<TestService>();
    // Register returns the locator, which allows chaining. One object may be held under several
    // types, and each type is a separate entry.
    global->Register(typeid(TestService), *service).Register(typeid(IGreeter), *service);
    EXPECT_EQ(global->TryGet<TestService>(), service);
    EXPECT_EQ(global->Get<IGreeter>().Greet(), "service");
    try {
        // TestService and Greeter share the interface but are not related to each other, so the
        // check at run time refuses the pair.
        global->Register(typeid(Greeter), *service);
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Type of service does not match type of service interface");
    }
    // The refusal comes before anything is stored, so no entry is left behind.
    EXPECT_EQ(global->TryGet<Greeter>(), nullptr);
}

TEST_F(ServiceLocatorTest, ADestroyedComponentServiceReadsAsMissing) {
    auto* greeter = outer->CreateChild("Greeter")->AddComponent<Greeter>();
    global->Register<IGreeter>(*greeter);
    // Destroy is deferred, unlike DestroyImmediate, so a tick has to pass before the lookup can
    // report the service as gone.
    engine->Destroy(&greeter->GetGameObject());
    Tick();
    EXPECT_EQ(global->TryGet<IGreeter>(), nullptr);
    auto* replacement = outer->AddComponent<Greeter>();
    // The dead entry does not count as a duplicate: the new service takes its place without
    // Unregister, and the error count below stays at zero.
    global->Register<IGreeter>(*replacement);
    EXPECT_EQ(global->TryGet<IGreeter>(), replacement);
    EXPECT_EQ(console.Count(engine::LogType::Error), 0u);
}

TEST_F(ServiceLocatorTest, TheImplicitGlobalLocatorSurvivesSceneLoadsAndIsRemadeAfterItDies) {
    EXPECT_EQ(global->GetGameObject().Name(), "ServiceLocator [Global]");
    EXPECT_EQ(&global->GetGameObject().GetScene(), &engine->Scenes().DontDestroyOnLoadScene());
    EXPECT_EQ(&ServiceLocator::Global(), global);

    // The next call to Global() has to notice that the old locator died and make a new one, which
    // starts with no services.
    engine->DestroyImmediate(&global->GetGameObject());
    ServiceLocator& remade = ServiceLocator::Global();
    EXPECT_TRUE(remade.IsAlive());
    EXPECT_EQ(remade.GetGameObject().Name(), "ServiceLocator [Global]");
    EXPECT_EQ(remade.TryGet<Marker>(), nullptr);
}

TEST_F(ServiceLocatorTest, AServiceLocatorGlobalInTheSceneIsTakenAndASecondOneIsRefused) {
    // The fixture's global locator has to go first, or the one on "Boot" would be refused as the
    // second.
    engine->DestroyImmediate(&global->GetGameObject());
    engine::GameObject* boot = scene->CreateObject("Boot");
    boot->SetActive(false);  // set the field before it wakes
    boot->AddComponent<ServiceLocatorGlobal>()->SetDontDestroyOnLoad(false);
    boot->SetActive(true);
    EXPECT_EQ(&ServiceLocator::Global().GetGameObject(), boot);
    // With the flag off the object stays in the scene that it was made in.
    EXPECT_EQ(&boot->GetScene(), scene);

    engine::GameObject* second = scene->CreateObject("Second");
    // The component is added although it is refused as global, and it stays in the scene as a
    // candidate for later.
    second->AddComponent<ServiceLocatorGlobal>();
    EXPECT_TRUE(console.Contains("ServiceLocator.ConfigureAsGlobal: Another ServiceLocator is already configured as global"));
    EXPECT_EQ(&ServiceLocator::Global().GetGameObject(), boot);

    // Once the first is gone, the remaining one among the loaded objects becomes global.
    engine->DestroyImmediate(boot);
    EXPECT_EQ(&ServiceLocator::Global().GetGameObject(), second);
    // This one kept the default setting, so it was moved out of its scene when it became global.
    EXPECT_EQ(&second->GetScene(), &engine->Scenes().DontDestroyOnLoadScene());
}

TEST_F(ServiceLocatorTest, ASecondSceneLocatorIsRefused) {
    scene->CreateObject("Another")->AddComponent<ServiceLocatorScene>();
    EXPECT_TRUE(console.Contains("ServiceLocator.ConfigureForScene: Another ServiceLocator is already configured for this scene"));
    // The refusal leaves the first scene locator in place.
    EXPECT_EQ(ServiceLocator::GetSceneLocator(*scene), sceneLocator);
}

TEST_F(ServiceLocatorTest, ASceneLocatorThatHasNotWokenYetIsStillFound) {
    engine::Scene& level = engine->Scenes().CreateScene("Level");
    engine::GameObject* root = level.CreateObject("Root");
    // Set inactive before the component is added, so the bootstrapper does not wake and has not
    // registered its locator.
    root->SetActive(false);
    auto* bootstrapper = root->AddComponent<ServiceLocatorScene>();
    auto* probe = level.CreateObject("Caller")->AddComponent<Probe>();
    EXPECT_FALSE(bootstrapper->HasBeenBootstrapped());
    // GetSceneLocator reports only a locator that is already registered. ForSceneOf also searches
    // the scene for a bootstrapper that has not run and runs it, so the order of these checks
    // matters: after ForSceneOf, GetSceneLocator finds the locator too.
    EXPECT_EQ(ServiceLocator::GetSceneLocator(level), nullptr);
    EXPECT_EQ(&ServiceLocator::ForSceneOf(*probe), bootstrapper->Container());
    EXPECT_TRUE(bootstrapper->HasBeenBootstrapped());
    EXPECT_EQ(ServiceLocator::GetSceneLocator(level), bootstrapper->Container());
}

TEST_F(ServiceLocatorTest, DestroyingAnObjectLocatorKeepsTheSceneLocatorRegistered) {
    // Takes "Inner" and the caller along with it. Those locators were not the scene's, so their
    // end must not clear the scene's entry; destroying the scene locator's own object does clear
    // it.
    engine->DestroyImmediate(outer);
    EXPECT_EQ(ServiceLocator::GetSceneLocator(*scene), sceneLocator);
    engine->DestroyImmediate(sceneLocatorObject);
    EXPECT_EQ(ServiceLocator::GetSceneLocator(*scene), nullptr);
}

TEST_F(ServiceLocatorTest, RegistrationHelpersReachTheirLocators) {
    auto* greeter = outer->AddComponent<Greeter>();
    ServiceLocatorExtensions::RegisterAsGlobalService<IGreeter>(*greeter);
    // The component argument comes first and decides which locator is used: the caller's scene
    // here, and the nearest locator above the caller, "Inner", for the object service below.
    ServiceLocatorExtensions::RegisterAsSceneService<Greeter>(*caller, *greeter);
    Marker local{"object"};
    ServiceLocatorExtensions::RegisterAsObjectService<Marker>(*caller, local);
    EXPECT_EQ(global->TryGet<IGreeter>(), greeter);
    EXPECT_EQ(sceneLocator->TryGet<Greeter>(), greeter);
    Marker* onInner = nullptr;
    EXPECT_TRUE(innerLocator->TryGetService(onInner));
    // The same address comes back, so the locator refers to the caller's object and holds no copy.
    EXPECT_EQ(onInner, &local);
    // A parent does not see what was registered on a locator below it.
    EXPECT_FALSE(outerLocator->TryGetService(onInner));
}

}  // namespace parlor::locatortest
