/*
 * Drives a context through Initialize, per-frame updates and Dispose, and checks the order of its
 * steps through a journal of strings. The recording context and its installers append to one
 * shared journal, so a single comparison shows how their steps interleave. Other installers do
 * real registration, which is checked by asking the scene and global locators. Installers are
 * handed to the context before Initialize, and their list order decides the order of the calls.
 * Screen contexts are tested against a fake screen stack that keeps a journal of its own.
 */
#include "Contexts/ContextBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Contexts/ScreenContextBase.h"
#include "Services/LocatorService/GlobalComponentInitializableServiceInstaller.h"
#include "Services/LocatorService/GlobalInitializableServiceInstaller.h"
#include "Services/LocatorService/SceneComponentServiceInstaller.h"
#include "Services/LocatorService/SceneServiceInstaller.h"
#include "Services/LocatorService/ServiceLocatorScene.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Screens/UiScreensList.h"
#include "support/EngineFixture.h"
#include "support/OpenWindowsStub.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor::contexttest {

using Journal = std::vector<std::string>;

// The lifecycle hooks write through journal without a null check, so it has to be set before
// Initialize or Dispose runs.
class RecordingContext : public ContextBase {
public:
    Journal* journal = nullptr;
    // Negative, which no frame time is, so a context that was never updated can be told from one
    // updated with 0.
    float lastDt = -1;

protected:
    void AwakeAdHoc() override { journal->push_back("AwakeAdHoc"); }
    void RegisterServices() override { journal->push_back("RegisterServices"); }
    void InitServices() override { journal->push_back("InitServices"); }
    void StartAdHoc() override { journal->push_back("StartAdHoc"); }
    void ActivateServices() override { journal->push_back("ActivateServices"); }
    void DisposeAdHoc() override { journal->push_back("DisposeAdHoc"); }
    void UpdateAdHoc(float dt) override { lastDt = dt; }
};

// Register is replaced without calling the base, so nothing reaches a locator and OnInit is
// journalled once per Initialize.
class RecordingInstaller : public ServiceInstallerBase {
public:
    std::string name;
    Journal* journal = nullptr;

    void Register(ContextBase&) override { journal->push_back(name + ".Register"); }
    // Journalled on entry, so a repeated call would show as a second entry whatever the base does
    // with it.
    void DeInit() override {
        journal->push_back(name + ".DeInit");
        ServiceInstallerBase::DeInit();
    }
    void Activate() override { journal->push_back(name + ".Activate"); }

protected:
    void OnInit() override { journal->push_back(name + ".OnInit"); }
};

struct Counter {
    int value = 0;
};

// Keeps the inherited Register, unlike RecordingInstaller, so a real Counter lands in the scene
// locator and can be looked up there.
class CounterInstaller : public SceneServiceInstaller<Counter> {
public:
    int onInitCalls = 0;

protected:
    std::shared_ptr<Counter> CreateService() override { return std::make_shared<Counter>(); }
    void OnInit() override { ++onInitCalls; }
};

class IThing {
public:
    virtual ~IThing() = default;
};

class Thing : public IThing, public IInitializableService {
public:
    void Init() override { initialized = true; }
    bool initialized = false;
};

class ThingInstaller : public GlobalInitializableServiceInstaller<IThing, Thing> {
protected:
    std::shared_ptr<Thing> CreateService() override { return std::make_shared<Thing>(); }
};

class ThingComponent : public engine::Component, public IThing, public IInitializableService {
public:
    // Keeps the parent as it is at this moment. The object is moved later, and the difference
    // between the two parents shows which came first.
    void Init() override { parentWhenInitialised = GetGameObject().Parent(); }
    engine::GameObject* parentWhenInitialised = nullptr;
};

// The screen stack's registrations are journalled; the rest of it plays no part here.
class FakeUiManager : public test::OpenWindowsStub {
public:
    // The views are copied into an owned string, since a string_view does not keep its text alive.
    // A typical entry is "register LevelWinPopup=Popups/LevelWin".
    void RegisterWindowPrefab(std::string_view id, std::string_view prefab) override {
        journal.push_back("register " + std::string(id) + "=" + std::string(prefab));
    }
    void UnregisterWindow(std::string_view id) override { journal.push_back("unregister " + std::string(id)); }
    Journal journal;
};

class ContextBaseTest : public test::EngineTest {
protected:
    void SetUp() override {
        scene = &engine->Scenes().ActiveScene();
        scene->CreateObject("SceneLocator")->AddComponent<ServiceLocatorScene>();
        sceneLocator = ServiceLocator::GetSceneLocator(*scene);
        root = scene->CreateObject("Context");
    }
    // Members of a derived fixture are destroyed before those of its base. Left to the base, the
    // engine would go after journal, and the callbacks would write to a dead vector.
    void TearDown() override {
        engine.reset();  // its destroy callbacks still write to the journal
    }

    // Builds one child object per name under root and hands the installers over in that order. The
    // child carries the installer's name, so a test can find and destroy it by name. The context
    // is returned uninitialised.
    RecordingContext* MakeContext(std::vector<std::string> installerNames) {
        auto* context = root->AddComponent<RecordingContext>();
        context->journal = &journal;
        std::vector<ServiceInstallerBase*> installers;
        for (auto& name : installerNames) {
            auto* installer = root->CreateChild(name)->AddComponent<RecordingInstaller>();
            installer->name = name;
            installer->journal = &journal;
            installers.push_back(installer);
        }
        context->SetServiceInstallers(installers);
        return context;
    }

    engine::Scene* scene = nullptr;
    ServiceLocator* sceneLocator = nullptr;
    engine::GameObject* root = nullptr;
    Journal journal;
    engine::ConsoleCapture console;
};

// Registration is finished for both installers before the first OnInit, so initialisation can
// count on services from installers later in the list. In each of the three phases the context's
// own hook follows its installers.
TEST_F(ContextBaseTest, InitializeRegistersAllThenInitialisesThenActivates) {
    auto* context = MakeContext({"A", "B"});
    context->Initialize();
    EXPECT_TRUE(context->IsInitialized());
    EXPECT_EQ(journal, (Journal{"AwakeAdHoc", "A.Register", "B.Register", "RegisterServices", "A.OnInit", "B.OnInit", "InitServices",
                                "StartAdHoc", "A.Activate", "B.Activate", "ActivateServices"}));
    journal.clear();
    context->Initialize();
    EXPECT_TRUE(journal.empty()) << "a second Initialize does nothing";
}

// Two Dispose calls leave three entries, so the second did nothing. Installers go down in reverse,
// so B, which came up after A, is released before it.
TEST_F(ContextBaseTest, DisposeRunsOnceInReverseAndInitializeStartsOver) {
    auto* context = MakeContext({"A", "B"});
    context->Initialize();
    journal.clear();
    context->Dispose();
    context->Dispose();
    EXPECT_EQ(journal, (Journal{"DisposeAdHoc", "B.DeInit", "A.DeInit"}));
    EXPECT_FALSE(context->IsInitialized());

    journal.clear();
    context->Initialize();
    EXPECT_EQ(journal.front(), "AwakeAdHoc");
    // Five hooks of the context plus three calls on each of two installers: 5 + 2 * 3 = 11, the
    // same full sequence as the first time.
    EXPECT_EQ(journal.size(), 11u);
}

TEST_F(ContextBaseTest, DisposeEmptiesTheSceneLocatorSoServicesRegisterAfresh) {
    auto* context = MakeContext({});
    auto* installer = root->CreateChild("Counter")->AddComponent<CounterInstaller>();
    // Replaces the empty list from MakeContext, which can only build RecordingInstallers.
    context->SetServiceInstallers({installer});

    context->Initialize();
    Counter* first = sceneLocator->TryGet<Counter>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(installer->onInitCalls, 2) << "once from Register, once from Init";

    context->Dispose();
    EXPECT_EQ(sceneLocator->Services().Count(), 0u);

    context->Initialize();
    // The address is not compared with first: once the old Counter is freed, a new one may land in
    // the same place.
    EXPECT_NE(sceneLocator->TryGet<Counter>(), nullptr);
    EXPECT_EQ(console.Count(engine::LogType::Error), 0u) << "no duplicate registration";
}

TEST_F(ContextBaseTest, StartsItselfWhenAskedAndUpdatesWithUnscaledTime) {
    auto* manual = MakeContext({});
    auto* automatic = scene->CreateObject("Auto")->AddComponent<RecordingContext>();
    automatic->journal = &journal;
    // Set before the first Tick, because the start step that reads it runs there.
    automatic->SetAutoInitializeOnStart(true);

    engine->GetTime().SetTimeScale(0.25f);
    // One frame is enough for both the start and the first update. Scaled time would give 0.1 *
    // 0.25 = 0.025, so seeing 0.1 shows that the unscaled step is passed on.
    Tick(1, 0.1f);
    EXPECT_FALSE(manual->IsInitialized());
    EXPECT_FLOAT_EQ(manual->lastDt, -1) << "no per-frame step before Initialize";
    EXPECT_TRUE(automatic->IsInitialized());
    EXPECT_FLOAT_EQ(automatic->lastDt, 0.1f);
}

// Destroying the object triggers DeInit at once. The later Dispose adds just DisposeAdHoc, so the
// context neither touches the dead installer nor releases it twice.
TEST_F(ContextBaseTest, AnInstallerDestroyedWhileInitialisedDeInitialisesItself) {
    auto* context = MakeContext({"A"});
    context->Initialize();
    journal.clear();
    engine->DestroyImmediate(root->Find("A"));
    EXPECT_EQ(journal, (Journal{"A.DeInit"}));
    context->Dispose();
    EXPECT_EQ(journal, (Journal{"A.DeInit", "DisposeAdHoc"}));
}

TEST_F(ContextBaseTest, GlobalInstallersRegisterUnderTheirInterface) {
    auto* context = MakeContext({});
    auto* plain = root->CreateChild("Thing")->AddComponent<ThingInstaller>();

    engine::GameObject* holder = root->CreateChild("Holder");
    auto* component = holder->CreateChild("ThingComponent")->AddComponent<ThingComponent>();
    auto* componentInstaller = root->CreateChild("ComponentInstaller")->AddComponent<GlobalComponentInitializableServiceInstaller<ThingComponent>>();
    componentInstaller->SetService(component);

    // The same component goes through two installers: globally under its own class, and in the
    // scene under IThing. The global IThing belongs to plain, and the two entries do not clash
    // because they sit in different locators.
    auto* sceneComponentInstaller = root->CreateChild("SceneComponent")->AddComponent<SceneComponentServiceInstaller<IThing, ThingComponent>>();
    sceneComponentInstaller->SetService(component);

    context->SetServiceInstallers({plain, componentInstaller, sceneComponentInstaller});
    context->Initialize();

    ServiceLocator& global = ServiceLocator::Global();
    ASSERT_NE(global.TryGet<IThing>(), nullptr);
    EXPECT_EQ(global.TryGet<IThing>(), plain->Service().get());
    EXPECT_EQ(global.TryGet<Thing>(), nullptr);
    EXPECT_TRUE(plain->Service()->initialized);

    EXPECT_EQ(global.TryGet<ThingComponent>(), component);
    EXPECT_EQ(component->parentWhenInitialised, holder) << "initialised before it is moved";
    EXPECT_EQ(component->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(&component->GetGameObject().GetScene(), &engine->Scenes().DontDestroyOnLoadScene());

    // IThing is not the first base of ThingComponent, so the two pointers may differ in value; the
    // cast makes the adjustment.
    EXPECT_EQ(sceneLocator->TryGet<IThing>(), static_cast<IThing*>(component));
}

class ScreenContextTest : public ContextBaseTest {
protected:
    // Without screens the list is never set, which is a different state from an empty list.
    ScreenContextBase* MakeScreenContext(bool withScreens) {
        auto* context = root->AddComponent<ScreenContextBase>();
        if (withScreens) {
            auto screens = std::make_shared<UiScreensList>();
            screens->Screens = {{"LevelWinPopup", "Popups/LevelWin"}, {"SettingsPopup", "Popups/Settings"}};
            context->SetScreens(screens);
        }
        return context;
    }
};

TEST_F(ScreenContextTest, RegistersItsScreensWithTheScreenStackAndUnregistersThemOnDispose) {
    // The test keeps its own share, so the journal can still be read after Dispose.
    auto uiManager = std::make_shared<FakeUiManager>();
    ServiceLocator::Global().Register<IUiManagerService>(uiManager);
    auto* context = MakeScreenContext(true);
    context->Initialize();
    EXPECT_EQ(context->UiManagerService(), uiManager.get());
    EXPECT_EQ(uiManager->journal, (Journal{"register LevelWinPopup=Popups/LevelWin", "register SettingsPopup=Popups/Settings"}));
    context->Dispose();
    // Two registrations plus two removals. Screens are unregistered in list order, not in reverse
    // as installers are.
    EXPECT_EQ(uiManager->journal.size(), 4u);
    EXPECT_EQ(uiManager->journal[2], "unregister LevelWinPopup");
    EXPECT_EQ(uiManager->journal[3], "unregister SettingsPopup");
}

TEST_F(ScreenContextTest, WithoutAScreenStackOnlyScreensToRegisterAreAnError) {
    auto* quiet = MakeScreenContext(false);
    EXPECT_NO_THROW(quiet->Initialize());
    EXPECT_EQ(quiet->UiManagerService(), nullptr);
    EXPECT_NO_THROW(quiet->Dispose());

    // MakeScreenContext adds to root, so a new root gives the second context an object of its own,
    // apart from the disposed one.
    root = scene->CreateObject("Screens");
    auto* loud = MakeScreenContext(true);
    try {
        loud->Initialize();
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ServiceLocator.Get: Service of type parlor.IUiManagerService not registered");
    }
    // The exception leaves Initialize part way, and the context must not count as initialised
    // after that.
    EXPECT_FALSE(loud->IsInitialized());
}

}  // namespace parlor::contexttest
