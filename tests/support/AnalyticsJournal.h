#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace parlor::test {

// Every event a run wrote to its data folder's analytics journal, in order.
inline std::vector<nlohmann::json> JournalEvents(const std::filesystem::path& dataDir) {
    std::ifstream journal(dataDir / "analytics" / "events.jsonl");
    EXPECT_TRUE(journal) << "no analytics journal";
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(journal, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

// The events named `name` that a run wrote to its data folder's analytics journal, in order.
inline std::vector<nlohmann::json> JournalEvents(const std::filesystem::path& dataDir, const std::string& name) {
    std::vector<nlohmann::json> events;
    for (nlohmann::json& event : JournalEvents(dataDir))
        if (event.value("name", "") == name) events.push_back(std::move(event));
    return events;
}

// Whether a journal line is a level progression report of `step`: "start", or the end's
// "complete", "fail" or "abandon".
inline bool IsLevelReport(const nlohmann::json& line, const std::string& step) {
    if (line.value("name", "") != "progression_event") return false;
    const bool start = line.value("status", "") == "Start";
    return step == "start" ? start : !start && line["fields"].value("outcome", "") == step;
}

// The level progression reports of one step, in order.
inline std::vector<nlohmann::json> JournalLevelReports(const std::filesystem::path& dataDir, const std::string& step) {
    std::vector<nlohmann::json> reports;
    for (nlohmann::json& line : JournalEvents(dataDir))
        if (IsLevelReport(line, step)) reports.push_back(std::move(line));
    return reports;
}

// A count field ("numberOfMoves", "numberOfItemClicks") summed over the level ends a run
// reported: a level's moves and taps reach the reports only when it ends.
inline int JournalLevelEndTotal(const std::filesystem::path& dataDir, const std::string& field) {
    int total = 0;
    for (const nlohmann::json& line : JournalEvents(dataDir))
        if (line.value("name", "") == "progression_event" && line.value("status", "") != "Start")
            total += line["fields"].value(field, 0);
    return total;
}

}  // namespace parlor::test
