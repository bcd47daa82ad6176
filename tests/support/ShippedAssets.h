#pragma once

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace parlor::test {

// A JSON file of the shipped assets, by its path under the assets folder.
inline nlohmann::json ReadShippedAsset(const std::filesystem::path& relative) {
    return nlohmann::json::parse(std::ifstream(std::filesystem::path(PARLOR_ASSETS_DIR) / relative));
}

}  // namespace parlor::test
