/*
 * Passes snapshots from any thread to one writer thread through a single slot, _pending, guarded
 * by _mutex. Submit overwrites the slot; Run empties it and writes with the mutex released. One
 * condition variable serves both directions: it wakes Run for work or stopping, and Flush when the
 * writer is idle.
 */
#include "engine/storage/SnapshotWriter.h"

#include <exception>
#include <utility>

namespace engine {

SnapshotWriter::SnapshotWriter(WriteFunction write) : _write(std::move(write)), _thread([this] { Run(); }) {}

SnapshotWriter::~SnapshotWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    // Run looks at _pending before it gives up, so join returns only after the last snapshot has
    // been tried.
    _thread.join();
}

void SnapshotWriter::Submit(std::string snapshot) {
    {
        std::lock_guard lock(_mutex);
        _pending = std::move(snapshot);
    }
    _changed.notify_all();
}

std::string SnapshotWriter::Flush() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_pending && !_writing; });
    return _lastError;
}

void SnapshotWriter::SetResultHandler(ResultHandler onResult) {
    std::lock_guard lock(_mutex);
    _onResult = std::move(onResult);
}

std::uint64_t SnapshotWriter::WritesDone() const {
    std::lock_guard lock(_mutex);
    return _writesDone;
}

std::string SnapshotWriter::LastError() const {
    std::lock_guard lock(_mutex);
    return _lastError;
}

void SnapshotWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _pending || _stopping; });
        if (!_pending) return;  // stopping with nothing left to write
        std::string snapshot = std::move(*_pending);
        _pending.reset();
        // Set before the unlock: the slot is already empty, so Flush would otherwise take the
        // writer for idle during the write.
        _writing = true;
        lock.unlock();
        std::string error;
        try {
            _write(snapshot);
        } catch (const std::exception& e) {
            error = e.what();
            if (error.empty()) error = "the write failed";
        } catch (...) {
            error = "the write failed";
        }
        lock.lock();
        ++_writesDone;
        _lastError = error;
        // Called under the lock so a handler being replaced is never called half-way.
        if (_onResult) _onResult(error);
        // Cleared after the handler has run, so Flush does not return before the result was
        // reported.
        _writing = false;
        _changed.notify_all();
    }
}

}  // namespace engine
