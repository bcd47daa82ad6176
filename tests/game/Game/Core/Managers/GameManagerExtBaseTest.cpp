#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Views/VTView.h"
#include "Game/Containers/AbstractMinigameModelContainer.h"
#include "Game/Core/Installers/GameInstallerBaseExt.h"
#include "Game/Core/Managers/GameManagerExtBase.h"
#include "Game/Core/Tutorial/ITutorialWidget.h"
#include "Game/Core/Views/GameViewBase.h"
#include "Game/Core/Views/GameViewManagerBase.h"
#include "Game/Core/Views/GameWidgetBase.h"
#include "Game/Core/Views/IShowAnimationView.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "support/FixtureGameTest.h"

namespace parlor {
namespace {

// A command-based game of views only: a level container the test sets, a board of two game
// widgets, an inactive view and a view with an entrance to wait for.
class LevelContainer final : public AbstractMinigameModelContainer {
public:
    // Shares ownership of the level, so the plain pointer handed out by LevelDataInterface stays
    // valid as long as the container lives.
    explicit LevelContainer(std::shared_ptr<const IMiniGameLevelData> level = nullptr) : _level(std::move(level)) {}
    const IMiniGameLevelData* LevelDataInterface() const override { return _level.get(); }

private:
    std::shared_ptr<const IMiniGameLevelData> _level;
};

// Counts each lifecycle call, which lets the test tell a view that was prepared from one that was
// also shown.
class CountingView : public VTView<> {
public:
    int inits = 0, prepares = 0, shows = 0, resets = 0;
    engine::Task<void> Prepare() override {
        ++prepares;
        // The base preparation still runs. The count goes up as soon as the call is made, not when
        // the task ends.
        return VTView<>::Prepare();
    }

protected:
    void Init(ContextBase&) override { ++inits; }
    void OnShow() override { ++shows; }
    void OnReset() override { ++resets; }
};

class ExtBaseBoardWidget final : public GameWidgetBase<VoidType> {
protected:
    void OnParamsChanged() override {}
};

class EntranceView final : public CountingView, public IShowAnimationView {
public:
    // The entrance lasts until the test completes this source, so the test decides when the
    // tutorial may go on.
    engine::TaskCompletionSource<void> entrance;
    engine::Task<void> WaitForShowAnimation() override { return entrance.GetTask(); }
};

class Board final : public GameViewBase {
public:
    // The installer's prefab and the template registered in SetUp both use this key and must agree
    // on it.
    static constexpr const char* TemplateKey = "FixtureExt/Board";
};

// Counts the tutorial steps and answers everything else with a neutral value. Its handler tutorial
// finishes at once, so it never holds up the launch.
class TutorialWidget final : public engine::Component, public ITutorialWidget {
public:
    int steps = 0;
    ContextBase* Context() const override { return nullptr; }
    TutorialView* View() const override { return nullptr; }
    void DoTutorialStep() override { ++steps; }
    engine::Task<void> TryActivateHandlerTutorial() override { co_return; }
    bool GetDataForTutorial(const std::string&, TutorialPopUpItemConfigScriptable::Ptr&) const override { return false; }
    bool IsUiClickAllowed() const override { return true; }
    void OnPassedTutorial(TutorialHandlerBaseExt&) override {}
    void AcquireTutorialLock() override {}
    void ReleaseTutorialLock() override {}
};

class ExtManager final : public GameManagerExtBase<LevelContainer> {
public:
    bool UseOldTutorial() const override { return false; }
    std::optional<AnalyticsParameters> CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus) override {
        return std::nullopt;
    }
};

class ExtInstaller final : public GameInstallerBaseExt<TutorialWidget> {
public:
    // A borrowed pointer for the test, null until CreateGameServices has run. The shared pointer
    // created there goes to the init list and to SetGameManager.
    ExtManager* manager = nullptr;

protected:
    void CreateGameServices() override {
        // The result of Find is dereferenced directly, so the scene must already have its "Board"
        // child, which the builder in SetUp creates before it adds the installer.
        AddViewManager(std::make_shared<GameViewManagerBase<Board>>(Prefab<Board>{Board::TemplateKey}, *GetGameObject().Find("Board")));
        auto created = std::make_shared<ExtManager>();
        manager = created.get();
        AddToInitList<ExtManager>(created);
        SetGameManager(created);
    }
};

class GameManagerExtBaseTest : public test::FixtureGameTest {
protected:
    void SetUp() override {
        BootToMenu();
        // Two widgets, the hidden view and the entrance view make up the four views the test waits
        // for. Having two widgets gives the check for the first one in the hierarchy a meaning.
        engine->Templates().Register(Board::TemplateKey, [](engine::GameObject& root) {
            root.AddComponent<Board>();
            root.CreateChild("WidgetA")->AddComponent<ExtBaseBoardWidget>();
            root.CreateChild("WidgetB")->AddComponent<ExtBaseBoardWidget>();
            engine::GameObject* hidden = root.CreateChild("Hidden");
            hidden->AddComponent<CountingView>();
            hidden->SetActive(false);
            root.CreateChild("Entrance")->AddComponent<EntranceView>();
        });
        // Puts the fixture's own scene behind the liquid sort state, so an ordinary state change
        // loads it.
        engine->Scenes().Registry().Register(GameStateScenes::AddressOf(GameStateType::Game_LiquidSort), [](engine::Scene& scene) {
            engine::GameObject& root = *GameStateScenes::BuildSceneRoot(scene, false).Parent();
            root.CreateChild("Board");
            auto* installer = root.AddComponent<ExtInstaller>();
            // The widget is assigned before the context receives the installer, so the installer
            // is complete when it is handed over.
            installer->_tutorialWidget = root.CreateChild("Tutorial")->AddComponent<TutorialWidget>();
            root.GetComponent<ContextBase>()->SetServiceInstallers({installer});
        });
    }
    // Each call makes a level with a new guid and a new container, and hands the container to the
    // service. The returned pointer lets the test compare identities later.
    std::shared_ptr<LevelContainer> SetLevel() {
        auto level = std::make_shared<columnsort::ColumnSortLevelData>();
        level->SetLevelGuid(Guid::NewGuid());
        auto container = std::make_shared<LevelContainer>(level);
        Find<IModelContainerService>().SetContainer(container);
        return container;
    }
    // Searches the loaded scenes on every call and returns null until the game scene exists, so
    // callers have to wait for it first.
    ExtInstaller* Installer() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            if (auto* root = scene->Find(GameStateScenes::RootName))
                if (auto* installer = root->GetComponent<ExtInstaller>()) return installer;
        return nullptr;
    }
    engine::GameObject* BoardObject() {
        // Uses Installer() without a check, so it must be non-null here. The board is the last
        // object under the "Board" parent, or null while that parent has no children.
        auto* board = Installer()->GetGameObject().Find("Board");
        return board && board->ChildCount() > 0 ? board->Child(board->ChildCount() - 1) : nullptr;
    }
};

TEST_F(GameManagerExtBaseTest, TheBoardsViewsArePreparedAndTheShownOnesEnterBeforeTheTutorialsFirstStep) {
    auto first = SetLevel();
    Find<GameStateService>().ChangeState(GameStateType::Game_LiquidSort).Forget();
    // The order of the conditions matters: BoardObject and the manager can be reached only once
    // Installer() is non-null.
    ASSERT_TRUE(TickUntil([this] { return Installer() && BoardObject() && Installer()->manager->Views().size() == 4; }));
    ExtManager& manager = *Installer()->manager;
    engine::GameObject* board = BoardObject();
    auto* widgetA = board->Find("WidgetA")->GetComponent<ExtBaseBoardWidget>();
    auto* hidden = board->Find("Hidden")->GetComponent<CountingView>();
    auto* entrance = board->Find("Entrance")->GetComponent<EntranceView>();
    auto* tutorial = Installer()->_tutorialWidget.Get();

    EXPECT_EQ(manager.GameWidget(), widgetA) << "the first board widget in hierarchy order";
    EXPECT_EQ(hidden->inits, 1);
    EXPECT_EQ(hidden->prepares, 1);
    EXPECT_EQ(hidden->shows, 0) << "an inactive view is prepared but not shown";
    EXPECT_EQ(entrance->shows, 0) << "the goal shows first";
    ASSERT_TRUE(SkipLevelGoals());
    // The views are shown only after the level goal has been dismissed.
    ASSERT_TRUE(TickUntil([&] { return entrance->shows >= 1; }));
    EXPECT_EQ(tutorial->steps, 0) << "the first step waits for the entrances";
    entrance->entrance.SetResult();
    // No tick in between: completing the entrance runs the waiting code up to the tutorial's step
    // within the same call.
    EXPECT_EQ(tutorial->steps, 1);

    auto& locator = ServiceLocator::ForSceneOf(*Installer());
    EXPECT_EQ(locator.TryGet<GameManagerBase>(), &manager);
    EXPECT_EQ(locator.TryGet<GameManagerLegacyBase>(), nullptr) << "a command-frame manager only as the base";
    EXPECT_EQ(locator.TryGet<ITutorialWidget>(), tutorial);
    EXPECT_EQ(locator.TryGet<LevelContainer>(), first.get());
    EXPECT_EQ(manager.LevelModel(), first.get()) << "the container is the level model";

    // A replay swaps in the container the next set-up built.
    manager.TearDownLevel();
    EXPECT_EQ(hidden->resets, 1);
    EXPECT_EQ(manager.GameWidget(), nullptr);
    // The old container leaves the service before SetLevel stores a new one of the same type.
    Find<IModelContainerService>().DestroyContainer(typeid(LevelContainer));
    auto second = SetLevel();
    manager.LaunchLevel();
    Tick();
    // The variable first still holds the old container, so the new one cannot have been given the
    // same address, and equal pointers really mean the new container.
    EXPECT_EQ(locator.TryGet<LevelContainer>(), second.get()) << "the previous container is no longer registered";
    // The manager must also take its level data from the new container and not keep the data of
    // the first launch.
    EXPECT_EQ(manager.MiniGameLevelDataBase().get(), second->LevelDataInterface());
    Find<IModelContainerService>().DestroyContainer(typeid(LevelContainer));
}

}  // namespace
}  // namespace parlor
