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

}  // namespace parlor::test
