#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

// A thread that writes snapshots of a file's content, so the thread that makes them never waits
// on the disk. Only the newest snapshot not yet started is kept: snapshots handed over while a
// write runs cost one more write, not one each.
class SnapshotWriter {
public:
    // Runs on the writer thread; throws to report a failed write.
    using WriteFunction = std::function<void(const std::string& snapshot)>;
    // Runs on the writer thread after each write: "" for success, else why it failed.
    using ResultHandler = std::function<void(const std::string& error)>;

    explicit SnapshotWriter(WriteFunction write);
    // Writes what is still pending, then stops the thread.
    ~SnapshotWriter();
    SnapshotWriter(const SnapshotWriter&) = delete;
    SnapshotWriter& operator=(const SnapshotWriter&) = delete;

    // Any thread; replaces a snapshot that has not started and returns at once.
    void Submit(std::string snapshot);
    // Blocks until every snapshot handed over so far is written or has failed; returns the last
    // write's error ("" when it succeeded or nothing was written).
    std::string Flush();
    void SetResultHandler(ResultHandler onResult);
    // Writes finished, failed ones included.
    std::uint64_t WritesDone() const;
    // The error of the last finished write; "" when it succeeded or none finished.
    std::string LastError() const;

private:
    void Run();

    WriteFunction _write;
    mutable std::mutex _mutex;  // guards every field below
    std::condition_variable _changed;
    std::optional<std::string> _pending;
    bool _writing = false;
    bool _stopping = false;
    std::uint64_t _writesDone = 0;
    std::string _lastError;
    ResultHandler _onResult;
    std::thread _thread;  // last: starts once the fields above exist
};

}  // namespace engine
