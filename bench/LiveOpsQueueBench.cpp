// What the persisted live-ops event queue costs: appends of one and of a hundred rows per
// transaction, a batch of ten peeked and removed by its ids, opening a file with 200 queued, and
// the queue's share of one tracked event (its row written, metadata of 32 fields, one commit).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Services/Satori/SatoriEventQueue.h"
#include "Services/Satori/SatoriEventRow.h"
#include "engine/storage/SqliteQueue.h"

namespace {

namespace fs = std::filesystem;

// A folder of the benchmark's own, removed with its files.
class QueueBenchFolder {
public:
    explicit QueueBenchFolder(const std::string& name)
        : _path(fs::temp_directory_path() / ("parlor-bench-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(_path);
        fs::create_directories(_path);
    }
    ~QueueBenchFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    fs::path File() const { return _path / "queues.db"; }

private:
    fs::path _path;
};

// An event the size of a level's end: a record of some 600 bytes and 32 metadata fields.
parlor::CachedSatoriEvent QueueBenchEvent() {
    parlor::CachedSatoriEvent event;
    event.Name = "LevelEnded";
    event.Value = "{\"level_uuid\":\"c1050000-0000-4000-8000-000000000001\",\"result\":\"won\",\"moves\":" + std::string(540, '7') + "}";
    std::map<std::string, std::string> metadata;
    for (int i = 0; i < 32; ++i) metadata["field_" + std::to_string(i)] = "value of the field number " + std::to_string(i);
    event.Metadata = std::move(metadata);
    event.LocalTimestamp = std::chrono::system_clock::now();
    return event;
}

std::vector<engine::QueuedRow> QueueBenchRows(std::size_t count) {
    return std::vector<engine::QueuedRow>(count, parlor::SatoriEventRow::Encode(QueueBenchEvent()));
}

void BM_QueueAppendPerTransaction(benchmark::State& state) {
    QueueBenchFolder folder("queue-append");
    engine::SqliteQueue queue(folder.File(), "events", 0);
    const auto rows = QueueBenchRows(static_cast<std::size_t>(state.range(0)));
    std::size_t appended = 0;
    for (auto _ : state) {
        queue.Append(rows);
        appended += rows.size();
        if (appended >= 20000) {
            // Keep the table the size a queue has, outside the timing.
            state.PauseTiming();
            std::vector<std::int64_t> ids;
            for (const auto& row : queue.Peek(queue.Count())) ids.push_back(row.Id);
            queue.Remove(ids);
            appended = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QueueAppendPerTransaction)->Arg(1)->Arg(100);

void BM_QueuePeekAndRemoveBatchOfTen(benchmark::State& state) {
    QueueBenchFolder folder("queue-batch");
    engine::SqliteQueue queue(folder.File(), "events", 200);
    const auto rows = QueueBenchRows(10);
    for (int i = 0; i < 20; ++i) queue.Append(rows);
    for (auto _ : state) {
        const auto batch = queue.Peek(10);
        std::vector<std::int64_t> ids;
        for (const auto& row : batch) ids.push_back(row.Id);
        queue.Remove(ids);
        state.PauseTiming();
        queue.Append(rows);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QueuePeekAndRemoveBatchOfTen);

void BM_QueueOpenWith200Queued(benchmark::State& state) {
    QueueBenchFolder folder("queue-open");
    engine::SqliteQueue(folder.File(), "events", 200).Append(QueueBenchRows(200));
    for (auto _ : state) {
        engine::SqliteQueue queue(folder.File(), "events", 200);
        benchmark::DoNotOptimize(queue.Count());
    }
}
BENCHMARK(BM_QueueOpenWith200Queued);

// The queue's share of one Track: the event encoded and appended in its own transaction, on a
// full queue of 200, so the oldest is pushed out in the same commit.
void BM_SatoriTrackOnAFullQueue(benchmark::State& state) {
    QueueBenchFolder folder("queue-track");
    parlor::SatoriEventQueue queue(std::make_unique<engine::SqliteQueue>(folder.File(), parlor::SatoriEventQueue::TableName, 200));
    const parlor::CachedSatoriEvent event = QueueBenchEvent();
    for (int i = 0; i < 200; ++i) queue.Enqueue(event);
    for (auto _ : state) queue.Enqueue(event);
}
BENCHMARK(BM_SatoriTrackOnAFullQueue);

}  // namespace
