#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestPaths.h"

namespace parlor::test {

// The configs folder of the assets the game ships with.
inline const std::filesystem::path ShippedConfigs = std::filesystem::path(PARLOR_ASSETS_DIR) / "StreamingAssets/Configs";

// The file's bytes as they are, or "" when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A JSON file of the shipped assets, by its path under the assets folder.
inline nlohmann::json ReadShippedAsset(const std::filesystem::path& relative) {
    return nlohmann::json::parse(std::ifstream(std::filesystem::path(PARLOR_ASSETS_DIR) / relative));
}

}  // namespace parlor::test
