#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

// Which level-data class each mini-game's level files are read into. Each game registers its
// class (column sort's also serves ColumnSortExt); a type without one has no readable levels.
class LevelTypeMap {
public:
    // A new level record read from a level file's JSON; throws when the JSON does not fit.
    using Reader = std::function<std::shared_ptr<IMiniGameLevelData>(const nlohmann::json&)>;

    template <class T>
    void Register(MiniGameType type) {
        static_assert(std::is_base_of_v<AbstractMiniGameLevelData, T>);
        _readers[type] = [](const nlohmann::json& json) {
            auto level = std::make_shared<T>();
            level->ReadJson(json);
            return std::shared_ptr<IMiniGameLevelData>(std::move(level));
        };
    }

    // Null when the type has no level class.
    const Reader* Find(MiniGameType type) const {
        const auto it = _readers.find(type);
        return it == _readers.end() ? nullptr : &it->second;
    }

private:
    std::map<MiniGameType, Reader> _readers;
};

}  // namespace parlor
