#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Core/LevelDifficulty.h"
#include "support/ShippedAssets.h"

namespace parlor::test {

// Checks the shipped sequence of `game` against the generator's recipes: each generated level
// carries its recipe's label, normal levels never get easier, and a harder level is harder than
// the normal one before it. `difficultyOf(levelJson)` scores one shipped level file.
// `sequenceName` names the sequence file when it is not `game` + "LevelsSequence".
template <class Recipe, class DifficultyOf>
void ExpectShippedSequenceFollowsRecipes(const std::string& game, const std::string& sequenceName, std::span<const Recipe> recipes,
                                         DifficultyOf difficultyOf) {
    const auto sequence = nlohmann::json::parse(ReadText(ShippedConfigs / "Sequences" / (sequenceName + ".json")));
    // Hand-made levels may follow the generated ones.
    ASSERT_GE(sequence["levels"].size(), recipes.size());
    int lastNormal = 0;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const auto& entry = sequence["levels"][i];
        EXPECT_EQ(entry["difficulty"].get<LevelDifficulty>(), recipes[i].Label);
        const int difficulty = difficultyOf(
            nlohmann::json::parse(ReadText(ShippedConfigs / game / (game + "_" + entry["uuid"].get<std::string>() + ".json"))));
        if (recipes[i].Label != LevelDifficulty::Normal) {
            EXPECT_GT(difficulty, lastNormal);
            continue;
        }
        EXPECT_GE(difficulty, lastNormal);
        lastNormal = difficulty;
    }
}

template <class Recipe, class DifficultyOf>
void ExpectShippedSequenceFollowsRecipes(const std::string& game, std::span<const Recipe> recipes, DifficultyOf difficultyOf) {
    ExpectShippedSequenceFollowsRecipes(game, game + "LevelsSequence", recipes, difficultyOf);
}

}  // namespace parlor::test
