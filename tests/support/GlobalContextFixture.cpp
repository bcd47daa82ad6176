#include "support/GlobalContextFixture.h"

#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/DateService/DateService.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor::test {

GlobalContextTest::GlobalContextTest() {
    ServiceLocator::ResetStatics();
    MainThreadHelper::Reset();
    _filter = engine::Console::Filter();
    engine::Console::SetStderrEnabled(false);
    engine->SetClock(clock);
    _boot = engine->Scenes().ActiveScene().CreateObject("GlobalContext");
    _boot->SetActive(false);  // services are wired before anything wakes
    _context = _boot->AddComponent<GlobalContext>();
    // The game's data providers need the config and level services; tests that want them set
    // GameRegistrations::CreateDataProviders() themselves.
    _context->SetDataProviderCollection(VTDataProviderCollection::Create<>());
}

GlobalContextTest::~GlobalContextTest() {
    engine.reset();
    engine::Console::SetFilter(_filter);
    engine::Console::SetStderrEnabled(true);
    MainThreadHelper::Reset();
    ServiceLocator::ResetStatics();
}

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
