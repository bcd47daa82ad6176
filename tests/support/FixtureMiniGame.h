#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Core/ILevelModel.h"
#include "Game/Core/IViewDependant.h"
#include "Game/Core/Installers/GameInstallerBase.h"
#include "Game/Core/ManagerBase.h"
#include "Game/Core/Managers/GameManagerLegacyBase.h"
#include "Game/Core/Managers/IBoosterEffect.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Core/Views/GameViewBase.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "engine/async/Task.h"

namespace engine {
class Engine;
}

namespace parlor::test {

// A mini-game on the older frame that only the tests play: its board is a bare view, its level
// model two flags the test sets, its one booster effect the column-sort play-on's extra space.
// Every service writes what happens to it into the installer's journal.
using Journal = std::vector<std::string>;

struct FixtureLevelModel final : ILevelModel {
    bool solved = false;
    bool failed = false;
    bool throwOnCheck = false;
    bool IsLevelSolved() const override { return solved; }
    bool IsLevelFailed() const override {
        if (throwOnCheck) throw std::runtime_error("the board cannot be read");
        return failed;
    }
    bool CanPlay() const override { return !solved && !failed; }
};

class FixtureBoardView final : public GameViewBase {
public:
    static constexpr const char* TemplateKey = "Fixture/BoardView";
};

class FixtureTutorial final : public TutorialViewManagerBase {
public:
    parlor::MiniGameType MiniGameType() const override { return MiniGameType::ColumnSort; }
    engine::Task<void> TryShowGameItemTutorial() override;
    void Init(ContextBase& context) override;
    void DeInit() override;

    // Every fixture tutorial from now on holds its handler tutorials until `gate` is completed.
    static inline bool holdHandlerTutorials = false;
    std::shared_ptr<Journal> journal;
    // While set, the handler tutorials wait for it, as for a player reading a pop-up.
    std::optional<engine::TaskCompletionSource<void>> gate;
    int shown = 0;

protected:
    bool TryGetBubblePosition(BubbleTarget, engine::Vector3&) override { return false; }
    bool TryGetHandPosition(const Vector3Int&, engine::Vector3&, TutorialHighlightBounds&) override { return false; }
};

class FixtureBoosterEffect final : public ManagerBase, public IViewDependant, public IBoosterEffect {
public:
    explicit FixtureBoosterEffect(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
    void Init(ContextBase& context) override;
    void Activate() override;
    void DeInit() override;
    void BeforeViewChanged() override {}
    void OnViewChanged() override {}
    const BoosterConfigReference& BoosterConfig() const override { return _booster; }
    bool CanApply() override { return canApply; }
    engine::Task<void> ApplyAsync() override;

    bool canApply = true;
    bool throws = false;
    int applied = 0;

private:
    std::shared_ptr<Journal> _journal;
    BoosterConfigReference _booster{BoosterConfigConstants::Booster_ExtraSpace};
};

class FixtureGameManager final : public GameManagerLegacyBase {
public:
    FixtureGameManager(std::shared_ptr<Journal> journal, FixtureBoosterEffect& effect)
        : _journal(std::move(journal)), _effect(&effect) {}
    // Writes "Won level <index>" when the last launch's win reached the manager.
    ~FixtureGameManager() override;
    void Init(ContextBase& context) override;
    void Activate() override;
    void DeInit() override;
    bool UseOldTutorial() const override { return true; }
    void RegisterViewDependants() override { AddViewDependant(*_effect); }
    engine::Task<void> PrepareView() override;
    ILevelModel* CreateLevelModel() override;
    engine::Task<void> StartGame() override;
    std::optional<AnalyticsParameters> CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) override;
    ILevelModel* BaseLevelModel() const override { return model.get(); }

    // Every fixture level from now on fails as soon as it has started, as a player out of moves.
    static inline bool failOnStart = false;
    std::unique_ptr<FixtureLevelModel> model;
    int launches = 0;
    int starts = 0;

private:
    std::shared_ptr<Journal> _journal;
    FixtureBoosterEffect* _effect;
};

class FixtureGameInstaller final : public GameInstallerBase {
public:
    // Outlives the scene, so a test can read the tear-down.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    FixtureGameManager* Manager() const { return _manager; }
    FixtureBoosterEffect* Effect() const { return _effect; }

protected:
    void CreateGameServices() override;

private:
    FixtureGameManager* _manager = nullptr;
    FixtureBoosterEffect* _effect = nullptr;
};

struct FixtureMiniGame {
    // Registers the board template and builds the scene of `type`'s game state with the fixture
    // game in it, in place of whatever was registered there.
    static void Register(engine::Engine& engine, MiniGameType type = MiniGameType::ColumnSort);
    // The installer of the loaded fixture scene; null when none is loaded.
    static FixtureGameInstaller* Installer(engine::Engine& engine);
};

}  // namespace parlor::test
