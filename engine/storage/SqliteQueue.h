#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/StorageError.h"

namespace engine {

// One row of a persisted queue. `Id` is the row's sequence id, given by the queue on append and
// never reused within a file.
struct QueuedRow {
    std::int64_t Id = 0;
    std::string Name;
    std::string Value;
    std::string Metadata;
    std::string Stamp;

    friend bool operator==(const QueuedRow&, const QueuedRow&) = default;
};

// A bounded first-in, first-out queue kept in a table of an SQLite database (WAL journal): every
// append and every removal is one transaction, committed before the call returns, so a killed
// process loses nothing it was told was queued. Several queues may share one file, each in a
// table of its own, with their counters in a shared table. The file and its journal files are
// the owner's only.
//
// A file that is no database, or a damaged one, is moved aside ("<name>.corrupt") and a new one
// started; a file that cannot be written (read-only folder, full disk) makes the queue carry on
// in memory for the rest of the run. Both are reported; nothing throws after construction.
class SqliteQueue {
public:
    // Counters every queue keeps (see Counter).
    static constexpr const char* EvictedCounter = "evicted";   // dropped on a full queue
    static constexpr const char* TrimmedCounter = "trimmed";   // above the capacity at open
    static constexpr const char* CorruptCode = "QueueStoreCorrupt";
    static constexpr const char* UnwritableCode = "QueueStoreUnwritable";

    struct AppendResult {
        std::vector<std::int64_t> Ids;  // the new rows', in order
        std::size_t Evicted = 0;        // older rows dropped to make room
    };

    // `table`: letters, digits and '_' only (std::invalid_argument otherwise). `capacity` 0:
    // unbounded. Opens (making folders and file) and trims the queue to its capacity.
    SqliteQueue(std::filesystem::path file, std::string table, std::size_t capacity, StorageErrorReporter onError = {});
    // In memory only.
    SqliteQueue(std::string table, std::size_t capacity);
    ~SqliteQueue();
    SqliteQueue(const SqliteQueue&) = delete;
    SqliteQueue& operator=(const SqliteQueue&) = delete;

    // Appends the rows (their ids are ignored) in one transaction. On a full queue the oldest
    // rows whose ids are not in `keep` make room, counted as evicted in the same transaction.
    AppendResult Append(const std::vector<QueuedRow>& rows, const std::set<std::int64_t>& keep = {});
    // The first `count` rows, oldest first.
    std::vector<QueuedRow> Peek(std::size_t count) const;
    // Removes the rows of these ids in one transaction, adding the number removed to
    // `counter` when one is named. Ids no longer queued are skipped. Returns how many went.
    std::size_t Remove(const std::vector<std::int64_t>& ids, const std::string& counter = {});
    std::size_t Count() const;
    std::int64_t Counter(const std::string& name) const;
    std::map<std::string, std::int64_t> Counters() const;
    // Rows dropped by the trim at open.
    std::size_t TrimmedAtOpen() const { return _trimmedAtOpen; }

    // Writes the journal into the database file; the queue's contents are already safe.
    void Checkpoint();

    std::size_t Capacity() const { return _capacity; }
    const std::string& Table() const { return _table; }
    // False when the queue lives in memory (asked for, or after a failure of the file).
    bool IsPersistent() const { return _db != nullptr; }
    const std::filesystem::path& File() const { return _file; }

    // Every queue of a file with its rows and counters, read without changing anything; none
    // when the file cannot be read as a database.
    struct Snapshot {
        std::map<std::string, std::vector<QueuedRow>> Rows;
        std::map<std::string, std::map<std::string, std::int64_t>> Counters;
    };
    static std::optional<Snapshot> Read(const std::filesystem::path& file);

private:
    struct Db;

    bool Open();
    void MoveAside();
    void FallBackToMemory(const std::string& why);
    void Report(const std::string& code, const std::string& message);
    void Trim();
    // One transaction of `body`; false (the queue now in memory) when it failed and was undone.
    bool Write(const std::function<void()>& body);
    void MemoryEvict(std::size_t incoming, const std::set<std::int64_t>& keep, AppendResult& result);

    std::filesystem::path _file;
    std::string _table;
    std::size_t _capacity;
    StorageErrorReporter _onError;
    std::unique_ptr<Db> _db;
    std::size_t _trimmedAtOpen = 0;

    // The queue in memory when there is no file.
    std::deque<QueuedRow> _memory;
    std::map<std::string, std::int64_t> _memoryCounters;
    std::int64_t _nextId = 1;
};

}  // namespace engine
