#pragma once

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace parlor::test {

// In a copy of the shipped assets, lets the games whose board is not drawn yet start from their
// cards, as their development does.
inline void ShowGamesWithoutBoard(const std::filesystem::path& assets) {
    const std::filesystem::path file = assets / "Configs/StartGameConfig.json";
    nlohmann::json config = nlohmann::json::parse(std::ifstream(file));
    config["ShowGamesWithoutBoard"] = true;
    std::ofstream(file) << config.dump(2);
}

}  // namespace parlor::test
