/*
 * Checks that a new test fixture starts with process-wide state as a fresh process would have it.
 * A table pairs, for each piece of state, a function that changes it with one that tells whether
 * it is back to its default. One fixture changes the pieces and confirms that the changes took; a
 * later one expects none of them to remain. This is done across two cases in one run and again
 * inside a single case.
 */
#include "Contexts/ProcessState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevOps/ArgumentHelper.h"
#include "DevOps/BuildProperties.h"
#include "DevOps/DevelopmentBuild.h"
#include "Services/AnalyticsService/ScreenTouchSignals.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Components/BlimpTextManager.h"
#include "Utilities/Logging/DefaultInitializer.h"
#include "Utilities/Logging/Log.h"
#include "Utilities/Logging/StandardOutputLogProvider.h"
#include "Utilities/MainThreadHelper.h"
#include "Utilities/MnemonicHash.h"
#include "Utilities/StepSequence.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DeviceProfile.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace parlor::processstatetest {

struct Marker {
    int value = 0;
};

// Outlives the fixtures, so an action left over from one case is still noticed when it runs in the
// next.
int queuedActionsRun = 0;

// True means that no main thread has been recorded: once Init has run on the test's thread,
// another thread gets false. The join makes result ready to read.
bool OnMainThreadSeenFromAnotherThread() {
    bool result = false;
    std::thread([&] { result = MainThreadHelper::IsCurrentlyOnMainThread(); }).join();
    return result;
}

// Each piece of process-wide state: how a case (or the game it boots) sets it, and how a fresh
// process has it.
struct Piece {
    const char* name;
    std::function<void(engine::Engine&)> set;
    std::function<bool()> isFresh;
};

// The setters get an engine because some of them need a scene to put objects in; the checks get
// none and look at global state alone. The development-build setter overrides with the opposite of
// what the build track gives. On the Dev track that is false where a fresh process answers true,
// so the change shows on any track.
const std::vector<Piece>& Pieces() {
    static const std::vector<Piece> pieces{
        {"global service locator",
         [](engine::Engine&) { ServiceLocator::Global().Register<Marker>(std::make_shared<Marker>(Marker{1})); },
         [] { return ServiceLocator::Global().TryGet<Marker>() == nullptr; }},
        {"main-thread queue",
         [](engine::Engine&) {
             // Records the calling thread as the main one, which the check relies on to tell a
             // used state from a fresh one.
             MainThreadHelper::Init();
             MainThreadHelper::QueueOnMainThread([] { ++queuedActionsRun; });
         },
         [] {
             // No main thread recorded, and nothing left queued for one.
             if (!OnMainThreadSeenFromAnotherThread()) return false;
             // Reached only when no main thread is recorded. Right after the setter the check
             // returns earlier, so it does not drain the queue, and the action stays there for the
             // next fixture to clear. Here a leftover action would run in Update and raise the
             // count.
             const int before = queuedActionsRun;
             MainThreadHelper::Instance().Update();
             return queuedActionsRun == before;
         }},
        {"step-sequence pool", [](engine::Engine&) { StepSequence::Get()->Return(); }, [] { return StepSequence::PooledCount() == 0; }},
        {"floating-text manager",
         [](engine::Engine& engine) { engine.Scenes().ActiveScene().CreateObject("Blimps")->AddComponent<BlimpTextManager>(); },
         [] { return BlimpTextManager::Instance() == nullptr; }},
        {"screen-touch signals",
         [](engine::Engine&) { ScreenTouchSignals::Shown().Connect([](const std::string&) {}).Release(); },
         [] { return ScreenTouchSignals::Shown().ListenerCount() == 0; }},
        {"streaming assets", [](engine::Engine&) { StreamingAssetsFileUtil::Initialize(std::string(PARLOR_ASSETS_DIR) + "/StreamingAssets"); },
         [] { return !StreamingAssetsFileUtil::IsInitialized() && StreamingAssetsFileUtil::StreamingAssetsPath().empty(); }},
        {"word lists",
         [](engine::Engine&) {
             // The folder comes first, since loading reads from it.
             MnemonicHash::SetWordListFolder(std::string(PARLOR_ASSETS_DIR) + "/Wordlists");
             MnemonicHash::LoadWordLists();
         },
         [] { return !MnemonicHash::AreWordListsLoaded(); }},
        {"command line", [](engine::Engine&) { ArgumentHelper::SetCommandLine({"parlor", "-buildNumber", "9"}); },
         [] { return ArgumentHelper::GetCLIArgument("-buildNumber").empty(); }},
        {"development-build override",
         [](engine::Engine&) { DevelopmentBuild::SetOverride(BuildProperties::Default().BuildTrack != BuildTrack::Dev); },
         [] { return DevelopmentBuild::IsActive() == (BuildProperties::Default().BuildTrack == BuildTrack::Dev); }},
        {"log providers",
         [](engine::Engine&) {
             // Covers two separate pieces, the provider list and the initializer's own flag; the
             // check wants both reset.
             Log::AddProvider(std::make_shared<StandardOutputLogProvider>());
             DefaultInitializer::OnRuntimeMethodLoad();
         },
         [] { return Log::ProviderCount() == 0 && !DefaultInitializer::isInitialized; }},
        {"console filter", [](engine::Engine&) { engine::Console::SetFilter(engine::LogType::Error); },
         [] { return engine::Console::Filter() == engine::LogType::Log; }},
        {"gravity", [](engine::Engine&) { engine::Physics::SetGravity({0, 0, 0}); },
         [] { return engine::Physics::Gravity().y == engine::Physics::DefaultGravity.y; }},
        {"paused", [](engine::Engine&) { engine::Application::SetPaused(true); }, [] { return !engine::Application::IsPaused(); }},
        {"device profile",
         [](engine::Engine&) {
             // Works on a copy of the default profile, so Default() still gives the original inset
             // for the check to compare with.
             engine::DeviceProfile device = engine::DeviceProfile::Default();
             device.safeInsets.top = 80;
             engine::DeviceProfile::SetCurrent(device);
         },
         [] { return engine::DeviceProfile::Current().safeInsets.top == engine::DeviceProfile::Default().safeInsets.top; }},
        {"event system",
         [](engine::Engine& engine) { engine.Scenes().ActiveScene().CreateObject("Events")->AddComponent<engine::EventSystem>(); },
         [] { return engine::EventSystem::Current() == nullptr; }},
    };
    return pieces;
}

void SetEveryPiece(engine::Engine& engine) {
    for (const Piece& piece : Pieces()) {
        piece.set(engine);
        // Guards the table itself: a setter without effect, or a check that always says fresh,
        // would let the leak tests pass for nothing.
        EXPECT_FALSE(piece.isFresh()) << piece.name << " was not set";
    }
}

void ExpectEveryPieceFresh() {
    for (const Piece& piece : Pieces()) EXPECT_TRUE(piece.isFresh()) << piece.name << " leaked from the case before";
}

// Two cases in one run, in this order: the second sees nothing of the first.
class ProcessStateTest : public test::EngineTest {};

// Relies on GoogleTest running the cases of a suite in the order they are defined, unless
// shuffling is turned on.
TEST_F(ProcessStateTest, AFirstCaseSetsEveryPieceOfProcessState) { SetEveryPiece(*engine); }

TEST_F(ProcessStateTest, TheNextCaseStartsFromAFreshProcess) { ExpectEveryPieceFresh(); }

// The same within one case, for runs that give every case a process of its own.
class FixtureInstance : public test::EngineTest {
    // Test leaves this pure virtual, so it needs a body before the fixture can be created by hand.
    // Nothing calls SetUp or TearDown on such an instance; the constructor and destructor have to
    // do the work.
    void TestBody() override {}
};

TEST(ProcessStateLeakTest, ASharedFixtureLeavesNothingForTheNext) {
    {
        // The inner scope destroys this fixture before the second is built, as happens between two
        // cases.
        FixtureInstance first;
        SetEveryPiece(*first.engine);
    }
    FixtureInstance second;
    ExpectEveryPieceFresh();
}

}  // namespace parlor::processstatetest
