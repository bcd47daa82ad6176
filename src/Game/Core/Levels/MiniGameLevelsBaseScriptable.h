#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Game/Core/Levels/LevelsBaseScriptable.h"
#include "Game/Core/Levels/MiniGameLevelBaseScriptable.h"

namespace parlor {

// A catalogue over level assets of type T (a MiniGameLevelBaseScriptable<TData>). The game's
// catalogue answers GameType.
template <class T, class TData>
class MiniGameLevelsBaseScriptable : public LevelsBaseScriptable {
    static_assert(std::is_base_of_v<MiniGameLevelBaseScriptable<TData>, T>);

public:
    int LevelsCount() const override { return static_cast<int>(_levels.size()); }

    // The first level asset whose id is `levelId` (exact text); null when none is.
    const T* TryGetLevelScriptable(const std::string& levelId) const {
        for (const auto& level : _levels)
            if (level && level->LevelId() == levelId) return level.get();
        return nullptr;
    }

    bool TryGetLevel(const std::string& levelId, std::shared_ptr<IMiniGameLevelData>& level) const override {
        const T* asset = TryGetLevelScriptable(levelId);
        level = asset ? asset->CreateLevelData() : nullptr;
        return level != nullptr;
    }

    bool TryGetLevelByIndex(int index, std::string& levelId) const override {
        if (index < 0 || index >= LevelsCount() || !_levels[static_cast<std::size_t>(index)]) {
            levelId.clear();
            return false;
        }
        levelId = _levels[static_cast<std::size_t>(index)]->LevelId();
        return true;
    }

protected:
    explicit MiniGameLevelsBaseScriptable(std::vector<std::shared_ptr<T>> levels) : _levels(std::move(levels)) {}

private:
    std::vector<std::shared_ptr<T>> _levels;
};

}  // namespace parlor
