// Prints every queue of a queue database as JSON lines: one line per queued row
// ({"queue", "id", "name", "value", "metadata", "stamp"}), then one per counter
// ({"queue", "counter", "value"}). The file is only read.
//
//   parlor_queues <data dir>/queues.db [queue ...]

#include <cstdio>
#include <iostream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/SqliteQueue.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: parlor_queues <queues.db> [queue ...]\n";
        return 2;
    }
    const std::set<std::string> wanted(argv + 2, argv + argc);
    const auto snapshot = engine::SqliteQueue::Read(argv[1]);
    if (!snapshot) {
        std::cerr << "parlor_queues: " << argv[1] << " cannot be read as a queue database\n";
        return 1;
    }
    const auto shown = [&](const std::string& queue) { return wanted.empty() || wanted.contains(queue); };
    const auto dump = [](const nlohmann::json& line) { return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); };
    for (const auto& [queue, rows] : snapshot->Rows) {
        if (!shown(queue)) continue;
        for (const auto& row : rows)
            std::cout << dump({{"queue", queue}, {"id", row.Id}, {"name", row.Name}, {"value", row.Value}, {"metadata", row.Metadata}, {"stamp", row.Stamp}})
                      << '\n';
    }
    for (const auto& [queue, counters] : snapshot->Counters) {
        if (!shown(queue)) continue;
        for (const auto& [name, value] : counters) std::cout << dump({{"queue", queue}, {"counter", name}, {"value", value}}) << '\n';
    }
    return 0;
}
