#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/TempAssetFolder.h"
#include "support/TestPaths.h"

extern char** environ;

namespace parlor::savekilltest {

// A child process of the save kill helper with its stdout on a pipe, read line by line.
class Child {
public:
    Child(const std::filesystem::path& dataDir, bool verifyOnly) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::string program = PARLOR_SAVE_KILL_CHILD, dir = dataDir.string(), verify = "--verify";
        std::vector<char*> argv{program.data(), dir.data()};
        if (verifyOnly) argv.push_back(verify.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        _out = fds[0];
        if (spawned != 0) throw std::runtime_error("could not start " + program);
    }
    ~Child() {
        if (_pid > 0) Kill();
        ::close(_out);
    }

    // The next whole line, or none when the child closed its output or the time ran out.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (auto newline = _buffer.find('\n'); newline != std::string::npos) {
                std::string line = _buffer.substr(0, newline);
                _buffer.erase(0, newline + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd fd{_out, POLLIN, 0};
            if (::poll(&fd, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) {
                if (left.count() <= 0) return std::nullopt;
                continue;
            }
            char chunk[4096];
            const ssize_t n = ::read(_out, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            _buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }
    void Kill() {
        ::kill(_pid, SIGKILL);
        Wait();
    }
    int Wait() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return status;
    }

private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _buffer;
};

constexpr std::chrono::seconds StartTimeout{20};

// The count in a "<word> <count>" report, or none for any other line.
std::optional<int> CountAfter(const std::string& line, const std::string& word) {
    if (line.rfind(word + " ", 0) != 0) return std::nullopt;
    return std::stoi(line.substr(word.size() + 1));
}

// Kills a process that is saving, over and over, and restarts it on the same data: each start
// must find a whole save no older than the last chain it reported finished. Each run lets a
// random number of chains finish, then kills at a random point of the next flush of the store,
// timed from the flushes seen so far, so the kills fall inside writes in fast and slow builds.
TEST(SaveKillTest, AKilledSaveAlwaysLoadsTheLastFinishedChainOrTheOneAfterIt) {
    using Clock = std::chrono::steady_clock;
    test::TempAssetFolder folder{"save-kill"};
    std::mt19937 random(20240301);
    std::uniform_int_distribution<int> chainsBeforeKill(0, 2);
    std::uniform_real_distribution<double> killPoint(0.0, 1.2);
    std::chrono::duration<double> writeTime = std::chrono::milliseconds(5);
    int lastDone = 0;
    int interruptedWrites = 0;
    const int kills = 24;

    for (int run = 0; run < kills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        if (std::filesystem::exists(folder.Root() / "prefs.json.tmp")) ++interruptedWrites;
        Child child(folder.Root(), false);
        const std::optional<std::string> first = child.ReadLine(StartTimeout);
        ASSERT_TRUE(first) << "the child did not report its start";
        const std::optional<int> loaded = CountAfter(*first, "loaded");
        ASSERT_TRUE(loaded) << *first;
        EXPECT_GE(*loaded, lastDone) << "a finished chain was lost";
        EXPECT_LE(*loaded, lastDone + 1);
        lastDone = *loaded;

        // The chains to let through, then the start of the flush to kill.
        const int chains = chainsBeforeKill(random);
        Clock::time_point writeStart{};
        for (int finished = 0;;) {
            const std::optional<std::string> line = child.ReadLine(StartTimeout);
            ASSERT_TRUE(line) << "the child stopped";
            if (*line == "write") {
                writeStart = Clock::now();
                if (finished == chains) break;
                continue;
            }
            const std::optional<int> done = CountAfter(*line, "done");
            ASSERT_TRUE(done) << *line;
            lastDone = *done;
            ++finished;
            writeTime = 0.7 * writeTime + 0.3 * std::chrono::duration<double>(Clock::now() - writeStart);
        }
        std::this_thread::sleep_for(killPoint(random) * writeTime);
        child.Kill();
        while (std::optional<std::string> line = child.ReadLine(std::chrono::milliseconds(0))) {
            if (*line == "write") continue;
            const std::optional<int> done = CountAfter(*line, "done");
            ASSERT_TRUE(done) << *line;
            lastDone = *done;
        }
    }

    Child verify(folder.Root(), true);
    const std::optional<std::string> last = verify.ReadLine(StartTimeout);
    ASSERT_TRUE(last);
    const std::optional<int> loaded = CountAfter(*last, "loaded");
    ASSERT_TRUE(loaded) << *last;
    EXPECT_GE(*loaded, lastDone);
    EXPECT_LE(*loaded, lastDone + 1);
    const int status = verify.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_GT(lastDone, 0) << "no chain ever finished: the test proved nothing";
    RecordProperty("chains", lastDone);
    RecordProperty("interrupted_writes", interruptedWrites);
}

}  // namespace parlor::savekilltest
