/*
 * Keeps a queue of rows in one table of an SQLite file, in id order, and goes on in memory when
 * the file cannot be used. _db decides which: while it is set, methods work on the file; once
 * FallBackToMemory clears it, _memory and _memoryCounters take over for good. Append and Remove
 * run through Write as one transaction; when that fails it has already switched to memory, and the
 * caller repeats the change there. Peek and Count switch over when a read fails. The connection is
 * opened without SQLite's own mutex, so calls on one queue must not overlap.
 */
#include "engine/storage/SqliteQueue.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr mode_t kQueueFileMode = 0600;
constexpr const char* kSqliteCountersTable = "queue_counters";

// Table names are pasted into SQL text, where no parameter can stand, so just letters, digits and
// '_' pass: "events_2" does, "events-2" does not. The counters table and SQLite's reserved sqlite_
// prefix are excluded so that a queue cannot collide with them.
bool SqliteIsQueueTableName(const std::string& name) {
    if (name.empty() || name == kSqliteCountersTable || name.rfind("sqlite_", 0) == 0) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool SqliteIsCorruption(int rc) {
    // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A failure of one statement, carrying SQLite's code so the caller can tell damage from the rest.
struct SqliteQueueFailure {
    int rc;
    std::string what;
};

// Owns one prepared statement and turns SQLite error codes into SqliteQueueFailure. Parameters
// count from 1, columns from 0. The order is Bind, Step, Reset: SQLite refuses to bind to a
// statement that was stepped and not reset.
class SqliteQueueStatement {
public:
    SqliteQueueStatement(sqlite3* db, const std::string& sql) : _db(db) {
        const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &_statement, nullptr);
        if (rc != SQLITE_OK) throw SqliteQueueFailure{rc, sqlite3_errmsg(db)};
    }
    ~SqliteQueueStatement() { sqlite3_finalize(_statement); }
    SqliteQueueStatement(const SqliteQueueStatement&) = delete;
    SqliteQueueStatement& operator=(const SqliteQueueStatement&) = delete;

    SqliteQueueStatement& Bind(int index, std::int64_t value) {
        Check(sqlite3_bind_int64(_statement, index, value));
        return *this;
    }
    SqliteQueueStatement& Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // True while there is a row.
    bool Step() {
        const int rc = sqlite3_step(_statement);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw SqliteQueueFailure{rc, sqlite3_errmsg(_db)};
    }
    // Also clears the bound values, so each parameter must be bound again before the next run.
    void Reset() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(_statement, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        // The byte count is asked for after the text, when it refers to the UTF-8 form, and it
        // keeps text with embedded zero bytes whole. NULL becomes an empty string.
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) throw SqliteQueueFailure{rc, sqlite3_errmsg(_db)};
    }

    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

void SqliteQueueExec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return;
    std::string what = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    throw SqliteQueueFailure{rc, what};
}

// Needs the columns in the order id, name, value, metadata, stamp. If Step throws, the Reset is
// skipped, so the caller has to reset the statement before using it again.
std::vector<QueuedRow> SqliteQueueRows(SqliteQueueStatement& select) {
    std::vector<QueuedRow> rows;
    while (select.Step()) rows.push_back({select.Int(0), select.Text(1), select.Text(2), select.Text(3), select.Text(4)});
    select.Reset();
    return rows;
}

// Makes the file (and its folder) the owner's only before SQLite opens it: SQLite gives its
// journal files the database file's mode. "" or why it cannot be used.
std::string PrepareQueueFile(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) {
        if (std::filesystem::create_directories(file.parent_path(), error))
            std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all, error);
        if (error) return "cannot make its folder: " + error.message();
    }
    // O_NOFOLLOW refuses a symbolic link as the last part of the path. A new file is left empty,
    // which SQLite accepts as an empty database.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, kQueueFileMode);
    if (fd < 0) return std::strerror(errno);
    struct stat info {};
    std::string problem;
    if (::fstat(fd, &info) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        problem = "not a regular file";
    else if ((info.st_mode & 07777 & ~kQueueFileMode) != 0 && ::fchmod(fd, info.st_mode & kQueueFileMode) != 0)
        problem = std::strerror(errno);
    ::close(fd);
    return problem;
}

}  // namespace

struct SqliteQueue::Db {
    sqlite3* handle = nullptr;
    std::unique_ptr<SqliteQueueStatement> insert, peek, remove, count, oldest, bumpCounter, counters;

    // Members are destroyed only after this body, so the statements are finalized by hand first;
    // otherwise sqlite3_close_v2 would put off the real close until the last of them was gone.
    // Open counts on the file being closed before MoveAside renames it.
    ~Db() {
        insert.reset();
        peek.reset();
        remove.reset();
        count.reset();
        oldest.reset();
        bumpCounter.reset();
        counters.reset();
        if (handle) sqlite3_close_v2(handle);
    }

    void Bump(const std::string& table, const std::string& counter, std::int64_t delta) {
        // A zero delta creates no counter row. Otherwise the upsert adds: a stored 3 and a delta
        // of 2 give 5.
        if (delta == 0) return;
        bumpCounter->Bind(1, table).Bind(2, counter).Bind(3, delta);
        bumpCounter->Step();
        bumpCounter->Reset();
    }
    // Rows removed: 1, or 0 for an id no longer queued.
    std::size_t RemoveId(std::int64_t id) {
        remove->Bind(1, id);
        remove->Step();
        remove->Reset();
        return static_cast<std::size_t>(sqlite3_changes(handle));
    }
    std::int64_t Count() {
        count->Step();
        const std::int64_t n = count->Int(0);
        count->Reset();
        return n;
    }
};

SqliteQueue::SqliteQueue(std::filesystem::path file, std::string table, std::size_t capacity, StorageErrorReporter onError)
    : _file(std::move(file)), _table(std::move(table)), _capacity(capacity), _onError(std::move(onError)) {
    // Thrown before the file is touched. A file that cannot be opened does not throw: the queue
    // then starts in memory, empty, with nothing to trim.
    if (!SqliteIsQueueTableName(_table)) throw std::invalid_argument("SqliteQueue: table name '" + _table + "' is not letters, digits and '_'");
    if (!Open()) return;
    Trim();
}

SqliteQueue::SqliteQueue(std::string table, std::size_t capacity) : _table(std::move(table)), _capacity(capacity) {
    if (!SqliteIsQueueTableName(_table)) throw std::invalid_argument("SqliteQueue: table name '" + _table + "' is not letters, digits and '_'");
}

SqliteQueue::~SqliteQueue() = default;

bool SqliteQueue::Open() {
    // The second round is for a damaged file only: the first moves it aside and the next starts on
    // a fresh one. Damage found again, or another failure in either round, ends in memory.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::string problem = PrepareQueueFile(_file);
        if (!problem.empty()) {
            FallBackToMemory("cannot open " + _file.string() + ": " + problem);
            return false;
        }
        auto db = std::make_unique<Db>();
        try {
            const int rc = sqlite3_open_v2(_file.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
            if (rc != SQLITE_OK) throw SqliteQueueFailure{rc, db->handle ? sqlite3_errmsg(db->handle) : sqlite3_errstr(rc)};
            sqlite3_extended_result_codes(db->handle, 1);
            sqlite3_busy_timeout(db->handle, 5000);
            SqliteQueueExec(db->handle, "PRAGMA journal_mode=WAL");
            // WAL with NORMAL keeps every commit through a killed process; only a power loss may
            // take back the last commits.
            SqliteQueueExec(db->handle, "PRAGMA synchronous=NORMAL");
            {
                SqliteQueueStatement check(db->handle, "PRAGMA quick_check");
                // quick_check answers with the single row "ok" for a sound file. Anything else is
                // thrown as SQLITE_CORRUPT, so it is handled like damage that SQLite reports
                // itself.
                if (!check.Step() || check.Text(0) != "ok") throw SqliteQueueFailure{SQLITE_CORRUPT, "quick_check: " + check.Text(0)};
            }
            // With AUTOINCREMENT the table does not reuse the id of a deleted row, so an old id
            // cannot come to name a newer row in the file.
            SqliteQueueExec(db->handle, "CREATE TABLE IF NOT EXISTS " + _table +
                                            " (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, value TEXT NOT NULL,"
                                            " metadata TEXT NOT NULL, stamp TEXT NOT NULL)");
            SqliteQueueExec(db->handle, std::string("CREATE TABLE IF NOT EXISTS ") + kSqliteCountersTable +
                                            " (queue TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (queue, name))");
            db->insert = std::make_unique<SqliteQueueStatement>(db->handle, "INSERT INTO " + _table +
                                                                                 " (name, value, metadata, stamp) VALUES (?, ?, ?, ?)");
            db->peek = std::make_unique<SqliteQueueStatement>(db->handle, "SELECT id, name, value, metadata, stamp FROM " + _table +
                                                                               " ORDER BY id LIMIT ?");
            db->remove = std::make_unique<SqliteQueueStatement>(db->handle, "DELETE FROM " + _table + " WHERE id = ?");
            db->count = std::make_unique<SqliteQueueStatement>(db->handle, "SELECT COUNT(*) FROM " + _table);
            db->oldest = std::make_unique<SqliteQueueStatement>(db->handle, "SELECT id FROM " + _table + " ORDER BY id LIMIT ?");
            db->bumpCounter = std::make_unique<SqliteQueueStatement>(
                db->handle, std::string("INSERT INTO ") + kSqliteCountersTable +
                                " (queue, name, value) VALUES (?, ?, ?) ON CONFLICT (queue, name) DO UPDATE SET value = value + excluded.value");
            db->counters = std::make_unique<SqliteQueueStatement>(
                db->handle, std::string("SELECT name, value FROM ") + kSqliteCountersTable + " WHERE queue = ? ORDER BY name");
            // A first write now: a file that cannot take one is found here, not at the first event.
            SqliteQueueExec(db->handle, "BEGIN IMMEDIATE; COMMIT");
            _db = std::move(db);
            return true;
        } catch (const SqliteQueueFailure& failure) {
            db.reset();
            if (attempt == 0 && SqliteIsCorruption(failure.rc)) {
                MoveAside();
                Report(CorruptCode, _file.string() + " is damaged (" + failure.what + "); moved aside, a new queue starts");
                continue;
            }
            FallBackToMemory("cannot use " + _file.string() + ": " + failure.what);
            return false;
        }
    }
    return false;
}

void SqliteQueue::MoveAside() {
    std::error_code error;
    std::filesystem::path aside = _file;
    aside += ".corrupt";
    std::filesystem::rename(_file, aside, error);
    // If the rename fails the file is deleted, since the next round needs the name free. A rename
    // that works replaces an earlier ".corrupt" file.
    if (error) std::filesystem::remove(_file, error);
    // The journal files belong to the damaged file, never to the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path journal = _file;
        journal += suffix;
        std::filesystem::path journalAside = aside;
        // "q.db-wal" becomes "q.db.corrupt-wal", the name SQLite looks for beside "q.db.corrupt".
        // For a journal that does not exist, neither call changes anything.
        journalAside += suffix;
        std::filesystem::rename(journal, journalAside, error);
        if (error) std::filesystem::remove(journal, error);
    }
}

void SqliteQueue::FallBackToMemory(const std::string& why) {
    if (_db) {
        // Carry what the file holds over, when it can still be read.
        try {
            _memory.clear();
            // A negative LIMIT means no limit in SQLite, so this reads the whole queue.
            _db->peek->Bind(1, std::int64_t{-1});
            for (QueuedRow& row : SqliteQueueRows(*_db->peek)) _memory.push_back(std::move(row));
            // Has to run while _db is still set: Counters then reads the file, but afterwards it
            // would just return _memoryCounters itself.
            _memoryCounters = Counters();
        } catch (const SqliteQueueFailure&) {
        }
        // Carried rows keep their ids, so ids a caller already holds still match; new ones go on
        // after the last, 41 after 40.
        if (!_memory.empty()) _nextId = _memory.back().Id + 1;
        _db.reset();
    }
    Report(UnwritableCode, why + "; queued in memory for this run");
}

void SqliteQueue::Report(const std::string& code, const std::string& message) {
    if (_onError) _onError(code, "queue " + _table + ": " + message);
}

// Brings a file that holds more than the capacity, such as one filled under a larger limit, down
// to it by removing the oldest rows: 130 rows with a capacity of 100 lose 30. A capacity of 0
// means unlimited.
void SqliteQueue::Trim() {
    if (_capacity == 0 || Count() <= _capacity) return;
    const std::size_t over = Count() - _capacity;
    std::vector<std::int64_t> ids;
    for (const QueuedRow& row : Peek(over)) ids.push_back(row.Id);
    _trimmedAtOpen = Remove(ids, TrimmedCounter);
}

// Makes room before the new rows go in. With a capacity of 5, 4 rows queued and 3 incoming, 4 + 3
// - 5 = 2 of the oldest go. Rows in keep are passed over, so fewer may be freed than needed.
// result must come in with Evicted at 0, because the whole figure is added to the counter.
void SqliteQueue::MemoryEvict(std::size_t incoming, const std::set<std::int64_t>& keep, AppendResult& result) {
    if (_capacity == 0) return;
    std::size_t over = _memory.size() + incoming > _capacity ? _memory.size() + incoming - _capacity : 0;
    for (auto it = _memory.begin(); over > 0 && it != _memory.end();) {
        if (keep.contains(it->Id)) {
            ++it;
            continue;
        }
        it = _memory.erase(it);
        --over;
        ++result.Evicted;
    }
    if (result.Evicted > 0) _memoryCounters[EvictedCounter] += static_cast<std::int64_t>(result.Evicted);
}

bool SqliteQueue::Write(const std::function<void()>& body) {
    try {
        // IMMEDIATE takes the write lock at once, so a lock held elsewhere fails here and not
        // halfway through the body.
        SqliteQueueExec(_db->handle, "BEGIN IMMEDIATE");
        try {
            body();
            SqliteQueueExec(_db->handle, "COMMIT");
            return true;
        } catch (const SqliteQueueFailure&) {
            sqlite3_exec(_db->handle, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (const SqliteQueueFailure& failure) {
        // Comes after the rollback, so the rows carried to memory are those from before this body.
        FallBackToMemory("cannot write to " + _file.string() + ": " + failure.what);
    }
    return false;
}

// Rows whose ids are in keep are not evicted, even if the queue then stays over its capacity. Ids
// in the result lists just the rows of this batch that are still queued afterwards.
SqliteQueue::AppendResult SqliteQueue::Append(const std::vector<QueuedRow>& rows, const std::set<std::int64_t>& keep) {
    AppendResult result;
    if (rows.empty()) return result;
    if (_db && Write([&] {
            std::vector<std::int64_t> ids;
            for (const QueuedRow& row : rows) {
                _db->insert->Bind(1, row.Name).Bind(2, row.Value).Bind(3, row.Metadata).Bind(4, row.Stamp);
                _db->insert->Step();
                _db->insert->Reset();
                ids.push_back(sqlite3_last_insert_rowid(_db->handle));
            }
            // Room is made after the insert, so rows of a batch larger than the queue can go too.
            std::set<std::int64_t> evicted;
            const std::int64_t count = _db->Count();
            const std::int64_t over = _capacity > 0 ? count - static_cast<std::int64_t>(_capacity) : 0;
            if (over > 0) {
                // The limit is the whole row count, not the surplus, because kept rows are
                // skipped. Capacity 5, ids 1 to 5 queued, two added and keep {1}: 7 - 5 = 2 must
                // go, 1 is passed over, and 2 and 3 are removed.
                _db->oldest->Bind(1, count);
                std::vector<std::int64_t> candidates;
                while (static_cast<std::int64_t>(candidates.size()) < over && _db->oldest->Step()) {
                    const std::int64_t id = _db->oldest->Int(0);
                    if (!keep.contains(id)) candidates.push_back(id);
                }
                _db->oldest->Reset();
                for (std::int64_t id : candidates)
                    if (_db->RemoveId(id) > 0) evicted.insert(id);
                _db->Bump(_table, EvictedCounter, static_cast<std::int64_t>(evicted.size()));
            }
            result = {};
            for (std::int64_t id : ids)
                if (!evicted.contains(id)) result.Ids.push_back(id);
            result.Evicted = evicted.size();
        }))
        return result;
    result = {};  // a failed transaction left nothing behind
    MemoryEvict(rows.size(), keep, result);
    for (const QueuedRow& row : rows) {
        QueuedRow stored = row;
        stored.Id = _nextId++;
        result.Ids.push_back(stored.Id);
        _memory.push_back(std::move(stored));
    }
    // A batch larger than the whole queue keeps only its newest rows.
    while (_capacity > 0 && _memory.size() > _capacity) {
        // With a capacity of 5, 2 rows queued and 8 incoming, MemoryEvict removed the 2, and this
        // loop drops the 3 oldest of the batch, whose ids leave result.Ids again. If every row is
        // to be kept, the queue stays too long.
        const auto it = std::find_if(_memory.begin(), _memory.end(), [&](const QueuedRow& row) { return !keep.contains(row.Id); });
        if (it == _memory.end()) break;
        std::erase(result.Ids, it->Id);
        _memory.erase(it);
        ++result.Evicted;
        ++_memoryCounters[EvictedCounter];
    }
    return result;
}

std::vector<QueuedRow> SqliteQueue::Peek(std::size_t count) const {
    if (count == 0) return {};
    if (_db) {
        try {
            _db->peek->Bind(1, static_cast<std::int64_t>(count));
            return SqliteQueueRows(*_db->peek);
        } catch (const SqliteQueueFailure& failure) {
            // Without the reset, FallBackToMemory could not bind this same statement to carry the
            // rows over.
            _db->peek->Reset();
            // The method is const for its callers, yet a failed read changes where the queue
            // lives; the answer then comes from memory.
            const_cast<SqliteQueue*>(this)->FallBackToMemory("cannot read " + _file.string() + ": " + failure.what);
        }
    }
    const std::size_t n = std::min(count, _memory.size());
    return {_memory.begin(), _memory.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::size_t SqliteQueue::Remove(const std::vector<std::int64_t>& ids, const std::string& counter) {
    if (ids.empty()) return 0;
    std::size_t removed = 0;
    if (_db && Write([&] {
            removed = 0;
            // An id given twice or no longer queued adds 0: {4, 4, 9} with just 4 queued removes
            // 1. The set used for memory below gives the same count.
            for (std::int64_t id : ids) removed += _db->RemoveId(id);
            if (!counter.empty()) _db->Bump(_table, counter, static_cast<std::int64_t>(removed));
        }))
        return removed;
    const std::set<std::int64_t> gone(ids.begin(), ids.end());
    removed = std::erase_if(_memory, [&](const QueuedRow& row) { return gone.contains(row.Id); });
    if (!counter.empty() && removed > 0) _memoryCounters[counter] += static_cast<std::int64_t>(removed);
    return removed;
}

std::size_t SqliteQueue::Count() const {
    if (_db) {
        try {
            return static_cast<std::size_t>(_db->Count());
        } catch (const SqliteQueueFailure& failure) {
            _db->count->Reset();
            const_cast<SqliteQueue*>(this)->FallBackToMemory("cannot read " + _file.string() + ": " + failure.what);
        }
    }
    return _memory.size();
}

// A failed read yields the counters read up to then and does not switch to memory.
// FallBackToMemory calls this method while _db is set, so switching here could recurse.
std::map<std::string, std::int64_t> SqliteQueue::Counters() const {
    if (!_db) return _memoryCounters;
    std::map<std::string, std::int64_t> counters;
    try {
        _db->counters->Bind(1, _table);
        while (_db->counters->Step()) counters[_db->counters->Text(0)] = _db->counters->Int(1);
    } catch (const SqliteQueueFailure&) {
    }
    _db->counters->Reset();
    return counters;
}

std::int64_t SqliteQueue::Counter(const std::string& name) const {
    const auto counters = Counters();
    const auto it = counters.find(name);
    return it == counters.end() ? 0 : it->second;
}

void SqliteQueue::Checkpoint() {
    // PASSIVE copies what it can without waiting for other connections; the rest stays in the WAL
    // for a later checkpoint. A queue in memory has nothing to do here.
    if (_db) sqlite3_wal_checkpoint_v2(_db->handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// Looks into a queue file through a read-only connection of its own, without repairing or trimming
// it. nullopt means no regular file, a failed open or an unreadable table list; a failure in a
// single table or in the counters just leaves that part out or incomplete.
std::optional<SqliteQueue::Snapshot> SqliteQueue::Read(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    const auto close = [&] { sqlite3_close_v2(handle); };
    if (rc != SQLITE_OK) {
        close();
        return std::nullopt;
    }
    sqlite3_busy_timeout(handle, 5000);
    Snapshot snapshot;
    try {
        std::vector<std::string> tables;
        {
            SqliteQueueStatement list(handle, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
            while (list.Step())
                if (SqliteIsQueueTableName(list.Text(0))) tables.push_back(list.Text(0));
        }
        for (const std::string& table : tables) {
            try {
                SqliteQueueStatement select(handle, "SELECT id, name, value, metadata, stamp FROM " + table + " ORDER BY id");
                // The right side is evaluated first, so a table that cannot be read leaves no
                // entry in Rows, while an empty queue leaves an empty one.
                snapshot.Rows[table] = SqliteQueueRows(select);
            } catch (const SqliteQueueFailure&) {
                // A table of another shape: not a queue.
            }
        }
        try {
            SqliteQueueStatement counters(handle, std::string("SELECT queue, name, value FROM ") + kSqliteCountersTable + " ORDER BY queue, name");
            while (counters.Step()) snapshot.Counters[counters.Text(0)][counters.Text(1)] = counters.Int(2);
        } catch (const SqliteQueueFailure&) {
        }
    } catch (const SqliteQueueFailure&) {
        close();
        return std::nullopt;
    }
    close();
    return snapshot;
}

}  // namespace engine
