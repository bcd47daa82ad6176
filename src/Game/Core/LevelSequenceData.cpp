/*
 * Edits an ordered list of levels by Id and converts it to and from JSON. The edits share one
 * linear search, and removing or moving an id that is absent changes nothing.
 */
#include "Game/Core/LevelSequenceData.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

int LevelSequenceData::IndexOf(const Guid& id) const {
    for (std::size_t i = 0; i < Levels.size(); ++i)
        if (Levels[i].Id() == id) return static_cast<int>(i);
    return -1;
}

bool LevelSequenceData::ContainsLevel(const Guid& id) const { return IndexOf(id) >= 0; }

void LevelSequenceData::AddLevel(const LevelSequenceEntry& entry) {
    if (!ContainsLevel(entry.Id())) Levels.push_back(entry);
}

void LevelSequenceData::RemoveLevel(const Guid& id) {
    const int index = IndexOf(id);
    if (index >= 0) Levels.erase(Levels.begin() + index);
}

void LevelSequenceData::MoveLevelUp(const Guid& id) {
    const int index = IndexOf(id);
    if (index >= 1) std::swap(Levels[static_cast<std::size_t>(index)], Levels[static_cast<std::size_t>(index - 1)]);
}

void LevelSequenceData::MoveLevelDown(const Guid& id) {
    const int index = IndexOf(id);
    if (index >= 0 && index + 1 < static_cast<int>(Levels.size()))
        std::swap(Levels[static_cast<std::size_t>(index)], Levels[static_cast<std::size_t>(index + 1)]);
}

void LevelSequenceData::MoveLevelToIndex(const Guid& id, int targetIndex) {
    const int index = IndexOf(id);
    if (index < 0 || targetIndex < 0 || targetIndex >= static_cast<int>(Levels.size()) || targetIndex == index) return;
    LevelSequenceEntry entry = Levels[static_cast<std::size_t>(index)];
    Levels.erase(Levels.begin() + index);
    // The target is the entry's final position, counted after it was taken out: moving A to 2 in A
    // B C D gives B C D, then B C A D. Target 3 inserts at the end, giving B C D A.
    Levels.insert(Levels.begin() + targetIndex, std::move(entry));
}

void to_json(nlohmann::json& json, const LevelSequenceData& sequence) { json = FieldJson::Write(sequence); }

void from_json(const nlohmann::json& json, LevelSequenceData& sequence) {
    // Read into a fresh object, so a read that throws leaves the caller's sequence as it was.
    // FileName is not among the stored fields and has to be carried over.
    LevelSequenceData read;
    FieldJson::ReadFields(json, read);
    read.FileName = sequence.FileName;
    sequence = std::move(read);
}

}  // namespace parlor
