/*
 * Boots a whole engine for a benchmark and tears it down again, so that game commands can be timed
 * against live services. The constructor clears process state, registers the boot scene on an
 * empty folder and ticks until the menu is settled; the destructor undoes this in reverse.
 * Services are reached through the process-wide locator, so two instances must not be alive
 * together.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Contexts/ProcessState.h"
#include "Game/Modules/Main/BootScene.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace parlor::bench {

// The process id keeps parallel runs apart. A second call with the same name in one process wipes
// the first folder.
inline std::filesystem::path FreshDir(const char* name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("parlor-bench-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The game booted to its main menu over a data folder of its own, with a new save.
class BootedGame {
public:
    explicit BootedGame(const char* name) : _dir(FreshDir(name)) {
        ProcessState::Reset();
        engine::Console::SetStderrEnabled(false);
        _engine = std::make_unique<engine::Engine>();
        BootScene::Setup setup;
        setup.dataDirectory = _dir;
        setup.assetsRoot = engine::AssetPaths::FindRoot();
        BootScene::Register(_engine->Scenes().Registry(), setup);
        auto load = _engine->Scenes().LoadSceneAsync(BootScene::Address);
        // At 1/60 s a tick, 600 ticks allow 10 s of game time, however long they really take.
        for (int frame = 0; frame < 600; ++frame) {
            _engine->Tick(1.0f / 60.0f);
            auto* states = ServiceLocator::Global().TryGet<GameStateService>();
            // The service is null until the boot has registered it. Main alone is not enough,
            // since the state can already read Main while a transition is still running.
            if (states && states->CurrentState() == GameStateType::Main && !states->IsTransitioning()) return;
        }
        throw std::runtime_error("the main menu was not reached");
    }
    ~BootedGame() {
        // The engine goes first, while the process state and the data folder it was set up with
        // still exist.
        _engine.reset();
        ProcessState::Reset();
        std::filesystem::remove_all(_dir);
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    engine::Engine& Engine() { return *_engine; }
    CommandService& Commands() { return ServiceLocator::Global().Get<CommandService>(); }
    const std::filesystem::path& Dir() const { return _dir; }

private:
    std::filesystem::path _dir;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace parlor::bench
