#include "support/BootSceneFixture.h"

#include "Game/Modules/Main/BootScene.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Utilities/Logging/DefaultInitializer.h"
#include "Utilities/Logging/Log.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor::test {

BootSceneTest::BootSceneTest() : assets("boot-assets"), data("boot-data") {
    DefaultInitializer::isInitialized = false;
    Log::SetFallbackProvider(nullptr);
    ServiceLocator::ResetStatics();
    MainThreadHelper::Reset();
    engine::Console::SetStderrEnabled(false);
    engine->SetClock(clock);
}

BootSceneTest::~BootSceneTest() {
    engine.reset();
    MainThreadHelper::Reset();
    ServiceLocator::ResetStatics();
    engine::Console::SetStderrEnabled(true);
    DefaultInitializer::isInitialized = false;
    Log::SetFallbackProvider(nullptr);
}

void BootSceneTest::Build(std::optional<std::filesystem::path> assetsRoot) {
    BootScene::Setup setup;
    setup.dataDirectory = data.Root();
    setup.assetsRoot = assetsRoot.value_or(PARLOR_ASSETS_DIR);
    BootScene::Register(engine->Scenes().Registry(), setup);
    BootScene::Build(engine->Scenes().ActiveScene(), setup);
    root = engine->Scenes().ActiveScene().Find("GlobalContext");
}

void BootSceneTest::Relaunch(std::optional<std::filesystem::path> assetsRoot) {
    root = nullptr;
    engine.reset();
    MainThreadHelper::Reset();
    ServiceLocator::ResetStatics();
    engine = std::make_unique<engine::Engine>();
    engine->SetClock(clock);
    Build(std::move(assetsRoot));
}

double BootSceneTest::RunToMainMenu(double seconds) {
    auto& states = Find<GameStateService>();
    int frames = 0;
    for (; frames < seconds * 60 && !(states.CurrentState() == GameStateType::Main && !states.IsTransitioning()); ++frames) Tick();
    return frames / 60.0;
}

std::vector<std::string> BootSceneTest::Reports(const std::string& title) {
    std::vector<std::string> texts;
    for (const auto& r : Find<CrashlyticsService>().PendingReports())
        if (r.Title == title) texts.push_back(r.Text);
    return texts;
}

}  // namespace parlor::test
