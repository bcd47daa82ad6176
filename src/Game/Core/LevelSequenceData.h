#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Game/Core/LevelSequenceEntry.h"

namespace parlor {

// A named, ordered list of levels: one sequence file of the streaming assets.
class LevelSequenceData {
public:
    LevelSequenceData() = default;
    explicit LevelSequenceData(std::string name) : SequenceName(std::move(name)) {}

    std::string SequenceName = "New Sequence";
    int LoopFromLevel = -1;
    std::vector<LevelSequenceEntry> Levels;
    // The name the sequence was asked for and read under; not stored.
    std::string FileName;

    const std::string& ToString() const { return SequenceName; }

    template <class V>
    void Fields(V& v) {
        v("sequence_name", SequenceName);
        v("loop_from_level", LoopFromLevel);
        v("levels", Levels);
    }
};

void to_json(nlohmann::json& json, const LevelSequenceData& sequence);
void from_json(const nlohmann::json& json, LevelSequenceData& sequence);

}  // namespace parlor
