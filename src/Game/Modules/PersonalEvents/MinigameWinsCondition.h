#pragma once

#include <cstdint>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventCondition.h"

namespace parlor {

// Holds once the mini-game is in the collection and its next level's index reaches WinCount.
class MinigameWinsCondition final : public AbstractPersonalEventCondition {
public:
    static constexpr const char* Kind = "MinigameWinsCondition";

    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    std::int32_t WinCount = 0;

    template <class V>
    void Fields(V& v) {
        SavedMiniGameType type{&MiniGameType};
        v("MiniGameType", type);
        v("WinCount", WinCount);
    }
    const char* KindName() const override { return Kind; }
    void ToJson(nlohmann::json& json) const override;
};

}  // namespace parlor
