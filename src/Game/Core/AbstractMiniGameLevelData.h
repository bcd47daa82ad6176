#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Game/Core/IMiniGameLevelData.h"

namespace parlor {

// The members every mini-game level file shares. A game's level record derives from it, passes
// its own MiniGameType, and reads its own keys after the base's in its ReadJson.
class AbstractMiniGameLevelData : public IMiniGameLevelData {
public:
    const std::string& LevelName() const override { return _levelName; }
    Guid LevelGuid() const override;
    MiniGameType Minigame() const override { return _minigame; }
    Guid LayoutParentGuid() const override;
    int Seed() const override { return _seed; }
    // The baked layout texts as GUIDs, in baked order.
    std::vector<Guid> BakedLayoutUuids() const;
    // The baked layouts listed as enabled; when none of them is, only the first baked layout;
    // nothing when none is baked.
    std::vector<Guid> ServedLayoutUuids() const override;
    int ServedLayoutCount() const override { return _servedLayoutCount; }
    void SetServedLayoutCount(int count) override { _servedLayoutCount = count; }

    // Reads the shared keys; members it does not know are left to the derived record. GUID texts
    // are checked here, so a malformed one fails the read (FieldJsonError).
    virtual void ReadJson(const nlohmann::json& json);

    template <class V>
    void Fields(V& v) {
        v("level_name", _levelName);
        v("mini_game_type", _minigame);
        v("uuid", _uuid);
        v("seed", _seed);
        v("layout_parent_uuid", _layoutParentUuid);
        v("baked_layout_uuids", _bakedLayoutUuids);
        v("enabled_layout_uuids", _enabledLayoutUuids);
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
    MiniGameType _minigame;
    int _servedLayoutCount = 0;
};

}  // namespace parlor
