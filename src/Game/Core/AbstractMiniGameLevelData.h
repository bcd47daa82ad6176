#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Game/Core/IMiniGameLevelData.h"

namespace parlor {

// The members every mini-game level file shares. A game's level record derives from it, passes
// its own MiniGameType, and reads and writes its own keys after the base's (ReadJson, WriteJson).
// GUIDs are kept as the texts the file holds, in the hyphenated lower-case form when set here.
class AbstractMiniGameLevelData : public IMiniGameLevelData {
public:
    const std::string& LevelName() const override { return _levelName; }
    void SetLevelName(std::string name) override { _levelName = std::move(name); }
    Guid LevelGuid() const override;
    void SetLevelGuid(const Guid& guid) override { _uuid = guid.ToString('D'); }
    MiniGameType Minigame() const override { return _minigame; }
    // The level reader's correction of a file's type (see LevelTypeMap).
    void SetMinigame(MiniGameType type) { _minigame = type; }
    const std::optional<std::vector<TutorialStep>>& TutorialSteps() const override { return _tutorialSteps; }
    bool HasTutorial() const override { return _tutorialSteps.has_value(); }
    // Replaces the level's tutorial (a level asset's referenced script, for one).
    void SetTutorialSteps(std::optional<std::vector<TutorialStep>> steps) { _tutorialSteps = std::move(steps); }
    Guid LayoutParentGuid() const override;
    void SetLayoutParentGuid(const Guid& guid) override;
    std::vector<Guid> BakedLayoutUuids() const override;
    int Seed() const override { return _seed; }
    void SetSeed(int seed) override { _seed = seed; }

    // Appends without a duplicate check.
    void AddBakedLayoutUuid(const Guid& guid) override;
    bool RemoveBakedLayoutUuid(const Guid& guid) override;
    // Empties the baked list and serves nothing enabled.
    void ClearBakedLayoutUuids() override;
    // Swaps the layout with its neighbour `direction` places away, when there is one.
    void MoveBakedLayoutUuid(const Guid& guid, int direction);
    // The baked layouts whose texts are listed as enabled (exact text); when none of them is,
    // only the first baked layout; nothing when none is baked.
    std::vector<Guid> ServedLayoutUuids() const override;
    bool IsBakedLayoutEnabled(const Guid& guid) const override;
    // Disabling the last enabled layout drops the enabled list, so the file leaves it out.
    void SetBakedLayoutEnabled(const Guid& guid, bool enabled) override;
    int ServedLayoutCount() const override { return _servedLayoutCount; }
    void SetServedLayoutCount(int count) override { _servedLayoutCount = count; }

    const std::string& ToString() const { return _levelName; }

    // Reads the shared keys; members it does not know are left to the derived record. Every GUID
    // text is checked here, so a malformed one fails the read of the file (FieldJsonError naming
    // the key), never a later use of the level.
    virtual void ReadJson(const nlohmann::json& json);
    // Writes the shared keys into `json`; absent lists ("enabled_layout_uuids", "tutorial_steps")
    // are left out.
    virtual void WriteJson(nlohmann::json& json) const;
    // The level file's text: "level_name", "mini_game_type", "uuid" and "seed" first, then the
    // other keys. `indent` as nlohmann's dump (-1: compact).
    std::string ToJsonText(int indent = 2) const;

    template <class V>
    void Fields(V& v) {
        v("level_name", _levelName);
        v("mini_game_type", _minigame);
        v("uuid", _uuid);
        v("seed", _seed);
        v("layout_parent_uuid", _layoutParentUuid);
        v("baked_layout_uuids", _bakedLayoutUuids);
        v("enabled_layout_uuids", _enabledLayoutUuids);
        v("tutorial_steps", _tutorialSteps);
    }

protected:
    explicit AbstractMiniGameLevelData(MiniGameType minigame) : _minigame(minigame) {}
    AbstractMiniGameLevelData(const Guid& levelGuid, MiniGameType minigame);

private:
    std::string _uuid;              // "D" text
    std::string _layoutParentUuid;  // "D" text; empty for a level that is no variant
    std::vector<std::string> _bakedLayoutUuids;
    std::optional<std::vector<std::string>> _enabledLayoutUuids;
    std::string _levelName;
    int _seed = 0;
    std::optional<std::vector<TutorialStep>> _tutorialSteps;
    MiniGameType _minigame;
    int _servedLayoutCount = 0;
};

}  // namespace parlor
