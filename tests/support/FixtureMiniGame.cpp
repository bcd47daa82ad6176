/*
 * Supplies a minimal game whose parts write their lifecycle steps into one journal, so a test can
 * check the order in which they ran. Register stores a recipe for the scene; when the scene is
 * built, the recipe creates the camera, board, tutorial and installer objects and links them. The
 * installer then creates the services and shares its journal with them. Counters and switches on
 * the tutorial, effect and manager let a test observe or steer a run, for example by holding a
 * tutorial or failing a level at its start.
 */
#include "support/FixtureMiniGame.h"

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Core/Views/GameViewManagerBase.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/GameStateService/GameStateService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/world/Camera.h"

namespace parlor::test {

// The journal is checked because the scene recipe assigns it only after the component has been
// added; until then it may be null.
void FixtureTutorial::Init(ContextBase& context) {
    TutorialViewManagerBase::Init(context);
    if (journal) journal->push_back("Init Tutorial");
}

void FixtureTutorial::DeInit() {
    TutorialViewManagerBase::DeInit();
    if (journal) journal->push_back("DeInit Tutorial");
}

// The call is counted before it can block. With holdHandlerTutorials set, each call makes a new
// gate and stays suspended until that gate is completed, which lets a test examine the game while
// a tutorial is still pending.
engine::Task<void> FixtureTutorial::TryShowGameItemTutorial() {
    ++shown;
    if (holdHandlerTutorials) {
        gate.emplace();
        co_await gate->GetTask();
    }
}

void FixtureBoosterEffect::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _journal->push_back("Init BoosterEffect");
}
void FixtureBoosterEffect::Activate() { _journal->push_back("Activate BoosterEffect"); }
void FixtureBoosterEffect::DeInit() { _journal->push_back("DeInit BoosterEffect"); }

// Counts attempts, not successes: with throws set, applied still goes up by one before the
// exception.
engine::Task<void> FixtureBoosterEffect::ApplyAsync() {
    ++applied;
    if (throws) throw std::runtime_error("the effect broke");
    co_return;
}

// Written at destruction, so the entry lands after the steps journalled during the manager's life
// and shows that the win result was still held then. A win with index 3 gives "Won level 3";
// without a result nothing is written.
FixtureGameManager::~FixtureGameManager() {
    if (WinCommandResult()) _journal->push_back("Won level " + std::to_string(WinCommandResult()->JustWonLevelIndex));
}

void FixtureGameManager::Init(ContextBase& context) {
    GameManagerLegacyBase::Init(context);
    _journal->push_back("Init GameManager");
}
// Here the entry comes before the base call, unlike in Init and DeInit, so anything the base
// activation journals appears after it.
void FixtureGameManager::Activate() {
    _journal->push_back("Activate GameManager");
    GameManagerLegacyBase::Activate();
}
void FixtureGameManager::DeInit() {
    GameManagerLegacyBase::DeInit();
    _journal->push_back("DeInit GameManager");
}

// Launches counts view preparations, whereas starts counts entries into StartGame. The tutorial is
// prepared only when both it and the level data exist.
engine::Task<void> FixtureGameManager::PrepareView() {
    ++launches;
    if (_tutorialManager && MiniGameLevelDataBase()) _tutorialManager->Prepare(*MiniGameLevelDataBase());
    co_return;
}

// The manager owns the model and hands out a plain pointer, which stays valid until the next call
// replaces the model or the manager is destroyed.
ILevelModel* FixtureGameManager::CreateLevelModel() {
    model = std::make_unique<FixtureLevelModel>();
    return model.get();
}

// The counter rises before the base start is awaited, so starts > 0 does not mean that the base
// start has finished. With failOnStart the model is marked failed only after that await, and the
// evaluation that follows then sees a failed level.
engine::Task<void> FixtureGameManager::StartGame() {
    ++starts;
    co_await GameManagerLegacyBase::StartGame();
    if (failOnStart) {
        model->failed = true;
        EvaluateWinLoseConditions(0).Forget();
    }
}

std::optional<AnalyticsParameters> FixtureGameManager::CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus) {
    return AnalyticsParameters{{"fixtureLaunches", static_cast<std::int64_t>(launches)}};
}

namespace {

// A service of the init list that only writes its steps into the journal.
class JournalledCameraManager final : public CameraManager {
public:
    JournalledCameraManager(engine::Camera& camera, std::shared_ptr<Journal> journal)
        : CameraManager(camera, 5, 0, 8), _journal(std::move(journal)) {}
    void Init(ContextBase& context) override {
        CameraManager::Init(context);
        _journal->push_back("Init CameraManager");
    }
    // Only Init reaches the base class; this step and DeInit do nothing but write their entry.
    void Activate() override { _journal->push_back("Activate CameraManager"); }
    void DeInit() override { _journal->push_back("DeInit CameraManager"); }

private:
    std::shared_ptr<Journal> _journal;
};

class JournalledViewManager final : public GameViewManagerBase<FixtureBoardView> {
public:
    JournalledViewManager(engine::GameObject& parent, std::shared_ptr<Journal> journal)
        : GameViewManagerBase(Prefab<FixtureBoardView>{FixtureBoardView::TemplateKey}, parent), _journal(std::move(journal)) {}
    void Init(ContextBase& context) override {
        GameViewManagerBase::Init(context);
        _journal->push_back("Init ViewManager");
    }
    void Activate() override { _journal->push_back("Activate ViewManager"); }
    void DeInit() override { _journal->push_back("DeInit ViewManager"); }

private:
    std::shared_ptr<Journal> _journal;
};

}  // namespace

// The effect is created before the manager because the manager's constructor takes it by
// reference. The init list shares ownership of both, while _effect and _manager are plain pointers
// for tests to reach them. The "Camera" and "Board" children must already exist, as both are
// dereferenced here.
void FixtureGameInstaller::CreateGameServices() {
    engine::GameObject& root = GetGameObject();
    engine::GameObject* cameraObject = root.Find("Camera");
    engine::GameObject* board = root.Find("Board");
    AddToInitList<CameraManager>(std::make_shared<JournalledCameraManager>(*cameraObject->GetComponent<engine::Camera>(), journal));
    AddViewManager(std::make_shared<JournalledViewManager>(*board, journal));
    auto effect = std::make_shared<FixtureBoosterEffect>(journal);
    _effect = effect.get();
    AddToInitList<FixtureBoosterEffect>(effect);
    auto manager = std::make_shared<FixtureGameManager>(journal, *effect);
    _manager = manager.get();
    AddToInitList<FixtureGameManager>(manager);
    SetGameManager(manager);
}

void FixtureMiniGame::Register(engine::Engine& engine, MiniGameType type) {
    engine::TemplateRegistry& templates = engine.Templates();
    // Registering a second game on the same engine reuses the board template; only the scene
    // recipe is added for each address.
    if (!templates.Has(FixtureBoardView::TemplateKey))
        templates.Register(FixtureBoardView::TemplateKey, [](engine::GameObject& root) { root.AddComponent<FixtureBoardView>(); });
    const std::string address = GameStateScenes::AddressOf(MiniGameTypeExtensions::ToGameStateType(type));
    engine.Scenes().Registry().Register(address, [](engine::Scene& scene) {
        engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, false);
        // BuildSceneRoot returns the content object, but the named root that Installer searches,
        // and that carries the context, is its parent.
        engine::GameObject& root = *content.Parent();
        root.CreateChild("Camera")->AddComponent<engine::Camera>();
        root.CreateChild("Board");
        auto* tutorial = root.CreateChild("Tutorial")->AddComponent<FixtureTutorial>();
        auto* installer = root.AddComponent<FixtureGameInstaller>();
        // The tutorial receives the installer's own journal, so its entries are interleaved with
        // those of the services. This and the next link are made before the context is given its
        // installer.
        tutorial->journal = installer->journal;
        installer->_tutorialViewManager = tutorial;
        root.GetComponent<ContextBase>()->SetServiceInstallers({installer});
    });
}

// Null while no loaded scene has the installer, so callers waiting for a level must test it before
// use. The component belongs to its scene, so the pointer should not be kept past an unload.
FixtureGameInstaller* FixtureMiniGame::Installer(engine::Engine& engine) {
    for (engine::Scene* scene : engine.Scenes().LoadedScenes())
        if (auto* root = scene->Find(GameStateScenes::RootName))
            if (auto* installer = root->GetComponent<FixtureGameInstaller>()) return installer;
    return nullptr;
}

}  // namespace parlor::test
