#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Game/Core/LevelDifficulty.h"
#include "Game/Core/MiniGameType.h"
#include "Utilities/Guid.h"

namespace parlor {

// One level of a level sequence. Entries are equal when their uuid texts are.
struct LevelSequenceEntry {
    LevelSequenceEntry() = default;
    LevelSequenceEntry(const Guid& id, parlor::MiniGameType type, bool skipReward, LevelDifficulty difficulty)
        : _uuid(id.ToString('D')), SkipReward(skipReward), Difficulty(difficulty), MiniGameType(type) {}

    // The all-zero GUID for an empty uuid text. The text is checked when a file is read, so a
    // read entry always parses.
    Guid Id() const { return _uuid.empty() ? Guid::Empty : Guid::Parse(_uuid); }
    void SetId(const Guid& id) { _uuid = id.ToString('D'); }
    const std::string& UuidText() const { return _uuid; }

    template <class V>
    void Fields(V& v) {
        v("uuid", _uuid);
        v("skip_reward", SkipReward);
        v("difficulty", Difficulty);
        v("mini_game_type", MiniGameType);
    }

    // After reading: a uuid text that is no GUID fails the read of the file (FieldJsonError).
    void OnAfterDeserialize() const;

    friend bool operator==(const LevelSequenceEntry& a, const LevelSequenceEntry& b) { return a._uuid == b._uuid; }

private:
    std::string _uuid;

public:
    // Marks a level inside a tutorial bundle; the bundle's closing level has it false.
    bool SkipReward = false;
    LevelDifficulty Difficulty = LevelDifficulty::Normal;
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
};

void to_json(nlohmann::json& json, const LevelSequenceEntry& entry);
void from_json(const nlohmann::json& json, LevelSequenceEntry& entry);

}  // namespace parlor

template <>
struct std::hash<parlor::LevelSequenceEntry> {
    std::size_t operator()(const parlor::LevelSequenceEntry& entry) const noexcept {
        return std::hash<std::string>{}(entry.UuidText());
    }
};
