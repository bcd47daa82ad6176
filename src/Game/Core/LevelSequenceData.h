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

    // Entries are looked up by Id; the first match counts.
    bool ContainsLevel(const Guid& id) const;
    // Appends unless an entry with the same Id is present.
    void AddLevel(const LevelSequenceEntry& entry);
    void RemoveLevel(const Guid& id);
    // One place towards the front, when not first already.
    void MoveLevelUp(const Guid& id);
    // One place towards the end, when not last already.
    void MoveLevelDown(const Guid& id);
    // Nothing when the target lies outside the list or is where the entry is.
    void MoveLevelToIndex(const Guid& id, int targetIndex);

    template <class V>
    void Fields(V& v) {
        v("sequence_name", SequenceName);
        v("loop_from_level", LoopFromLevel);
        v("levels", Levels);
    }

private:
    // -1 when absent.
    int IndexOf(const Guid& id) const;
};

void to_json(nlohmann::json& json, const LevelSequenceData& sequence);
void from_json(const nlohmann::json& json, LevelSequenceData& sequence);

}  // namespace parlor
