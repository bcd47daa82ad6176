#include "support/GlobalContextFixture.h"

#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/DateService/DateService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor::test {

GlobalContextTest::GlobalContextTest() {
    engine::Console::SetStderrEnabled(false);
    engine->SetClock(clock);
    _boot = engine->Scenes().ActiveScene().CreateObject("GlobalContext");
    _boot->SetActive(false);  // services are wired before anything wakes
    _context = _boot->AddComponent<GlobalContext>();
    // The game's data providers need the config and level services; tests that want them set
    // GameRegistrations::CreateDataProviders() themselves.
    _context->SetDataProviderCollection(VTDataProviderCollection::Create<>());
}

// The engine goes before the console capture and the clock.
GlobalContextTest::~GlobalContextTest() { engine.reset(); }

void GlobalContextTest::Compose(const ServiceComposition& composition) { composition.Build(*_boot, *_context); }

void GlobalContextTest::Boot() {
    _boot->SetActive(true);
    _context->Initialize();
}

FrameworkServicesTest::FrameworkServicesTest() {
    AddService<CrashlyticsService>();
    AddService<AnalyticsService>();
    AddService<CommandService>();
    AddService<DateService>();
}

}  // namespace parlor::test
