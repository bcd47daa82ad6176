#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Game/Core/LevelDifficulty.h"
#include "Game/Core/LevelSequenceData.h"
#include "Utilities/Guid.h"

namespace parlor::leveltools {

// The first `count` levels of `recipes`. For level n, seeds from `baseSeed` are tried until
// `wanted(recipe)` solvable candidates are found or `attempts` run out; of the candidates a normal
// level takes the easiest one not easier than the last normal level (the hardest when none is),
// any other level the hardest. `generate(recipe, seed, n)` gives an optional level with a
// `Difficulty`. Throws std::runtime_error when a level finds no solvable board,
// std::out_of_range for more levels than recipes.
template <class Level, class Recipe, class Wanted, class Generate>
std::vector<Level> PickSequence(std::span<const Recipe> recipes, int count, int baseSeed, int attempts, Wanted wanted,
                                Generate generate) {
    if (count < 0 || static_cast<std::size_t>(count) > recipes.size())
        throw std::out_of_range(fmt::format("The sequence has {} recipes; {} levels were asked for.", recipes.size(), count));
    std::vector<Level> levels;
    int lastNormal = 0;
    for (int number = 1; number <= count; ++number) {
        const Recipe& recipe = recipes[static_cast<std::size_t>(number - 1)];
        const int want = wanted(recipe);
        std::vector<Level> candidates;
        for (int attempt = 0; attempt < attempts && static_cast<int>(candidates.size()) < want; ++attempt) {
            const int seed = baseSeed + number * 10007 + attempt * 7;
            if (auto level = generate(recipe, seed, number)) candidates.push_back(std::move(*level));
        }
        if (candidates.empty())
            throw std::runtime_error(fmt::format("Level {}: no solvable board in {} seeds.", number, attempts));
        std::ranges::stable_sort(candidates, [](const Level& a, const Level& b) { return a.Difficulty < b.Difficulty; });
        auto chosen = candidates.end() - 1;
        if (recipe.Label == LevelDifficulty::Normal) {
            const auto atLeast = std::ranges::find_if(candidates, [&](const Level& c) { return c.Difficulty >= lastNormal; });
            if (atLeast != candidates.end()) chosen = atLeast;
            lastNormal = chosen->Difficulty;
        }
        levels.push_back(std::move(*chosen));
    }
    return levels;
}

// The GUID of a generated sequence's n-th level (from 1): fixed, so regenerating keeps saves' ids.
inline Guid GeneratedLevelId(std::string_view prefix, int levelNumber) {
    return Guid::Parse(fmt::format("{}{:012d}", prefix, levelNumber));
}

inline bool IsGeneratedLevelId(std::string_view prefix, const Guid& id) { return id.ToString('D').starts_with(prefix); }

// The sequence file's record listing `levels` in order, followed by the entries of `previous`
// (the file being replaced) that are not generated levels, so hand-made levels stay listed. A
// level `previous` already listed keeps its reward flag, so a tutorial bundle survives a new run.
template <class Level>
LevelSequenceData SequenceOf(const std::vector<Level>& levels, const std::string& name, MiniGameType game, int loopFrom,
                             std::string_view generatedIdPrefix, const LevelSequenceData* previous) {
    LevelSequenceData sequence(name);
    for (const Level& level : levels) {
        bool skipReward = false;
        if (previous)
            for (const LevelSequenceEntry& entry : previous->Levels)
                if (entry.Id() == level.Level->LevelGuid()) skipReward = entry.SkipReward;
        sequence.Levels.emplace_back(level.Level->LevelGuid(), game, skipReward, level.Label);
    }
    if (previous)
        for (const LevelSequenceEntry& entry : previous->Levels)
            if (!IsGeneratedLevelId(generatedIdPrefix, entry.Id())) sequence.AddLevel(entry);
    sequence.LoopFromLevel = std::min(loopFrom, std::max(1, static_cast<int>(sequence.Levels.size())));
    return sequence;
}

}  // namespace parlor::leveltools
