// What saving costs: a command chain of the booted game to the main thread while the save's
// writer thread takes the disk, the frame's hand-over of the store to that writer, and the
// writer's own durable write beside a bare atomic, fsync'd replacement of the same bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "BenchBootedGame.h"
#include "Contexts/ProcessState.h"
#include "Game/Modules/Main/BootScene.h"
#include "Game/Modules/RedDot/AddRedDotCommand.h"
#include "Game/Modules/RedDot/ClearRedDotCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/SnapshotWriter.h"

namespace {

namespace fs = std::filesystem;

// The booted game with a command chain that changes the save.
class BootedGame : public parlor::bench::BootedGame {
public:
    using parlor::bench::BootedGame::BootedGame;
    parlor::PrefsStorageService& Storage() { return parlor::ServiceLocator::Global().Get<parlor::PrefsStorageService>(); }

    // One chain that changes the save: a red dot shown, then cleared the next time.
    void RunChain() {
        if (_shown) parlor::ClearRedDotCommandExtensions::ExecuteClearRedDotCommand(Commands(), "bench.dot");
        else parlor::AddRedDotCommandExtensions::ExecuteAddRedDotCommand(Commands(), "bench.dot");
        _shown = !_shown;
    }

private:
    bool _shown = false;
};

// The main thread's share of a chain: the command, the containers into the store, the mark for
// the frame's hand-over. The writer is not waited for; the frame's hand-over is timed apart.
void BM_CommandChainWithSaveWriter(benchmark::State& state) {
    BootedGame game("chain-writer");
    game.Storage().Flush();
    for (auto _ : state) game.RunChain();
    game.Storage().Flush();
}
BENCHMARK(BM_CommandChainWithSaveWriter)->Unit(benchmark::kMicrosecond);

// The once-a-frame hand-over in a frame that changed the save: the whole store as one snapshot
// given to the writer.
void BM_SaveHandOverOncePerFrame(benchmark::State& state) {
    BootedGame game("handover");
    auto& storage = game.Storage();
    for (auto _ : state) {
        state.PauseTiming();
        storage.Flush();  // the writer idle, as after the frame before
        game.RunChain();  // a change: a snapshot like the last one is not handed over again
        state.ResumeTiming();
        storage.UpdateService(0);
    }
    storage.Flush();
}
BENCHMARK(BM_SaveHandOverOncePerFrame)->Unit(benchmark::kMicrosecond)->Iterations(500);

// The peer of the two above: a chain whose save is on disk before it returns, as a kill-safe
// save on the frame's thread costs.
void BM_CommandChainWaitingForTheDisk(benchmark::State& state) {
    BootedGame game("chain-disk");
    for (auto _ : state) {
        game.RunChain();
        game.Storage().Flush();
    }
}
BENCHMARK(BM_CommandChainWaitingForTheDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The bytes of the booted game's save.
const std::string& SaveBytes() {
    static const std::string bytes = [] {
        BootedGame game("bytes");
        game.Storage().Flush();
        std::ifstream in(game.Dir() / "prefs.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }();
    return bytes;
}

// A handed-over snapshot until it is on disk: the writer's queue, DurableFile's temporary file,
// fsync, backup link, rename and folder fsync.
void BM_WriterDurableWrite(benchmark::State& state) {
    const std::string& bytes = SaveBytes();
    const fs::path dir = parlor::bench::FreshDir("writer-write");
    engine::DurableFile file(dir / "prefs.json", fs::perms::owner_read | fs::perms::owner_write);
    engine::SnapshotWriter writer([&](const std::string& snapshot) { file.Write(snapshot); });
    for (auto _ : state) {
        writer.Submit(bytes);
        if (!writer.Flush().empty()) state.SkipWithError("the write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    fs::remove_all(dir);
}
BENCHMARK(BM_WriterDurableWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The least an atomic, durable replacement of the same bytes costs: temporary file, write,
// fsync, rename, folder fsync.
void BM_BareAtomicFsyncWrite(benchmark::State& state) {
    const std::string& bytes = SaveBytes();
    const fs::path dir = parlor::bench::FreshDir("bare-write");
    const fs::path temp = dir / "prefs.json.tmp", target = dir / "prefs.json";
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("the write failed");
            break;
        }
        ::close(fd);
        ::rename(temp.c_str(), target.c_str());
        const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(folder);
        ::close(folder);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    fs::remove_all(dir);
}
BENCHMARK(BM_BareAtomicFsyncWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
