#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Core/MiniGameType.h"
#include "Utilities/TypeName.h"

namespace parlor {

// Which level-data class each mini-game's level files are read into. The game fills it once
// (column sort's class also serves ColumnSortExt). A type may be listed with the name of a class
// that is not built yet: its levels then answer an error naming that class, not "unknown type".
class LevelTypeMap {
public:
    // A new level record read from a level file's JSON; throws when the JSON does not fit.
    using Reader = std::function<std::shared_ptr<IMiniGameLevelData>(const nlohmann::json&)>;

    struct Entry {
        std::string ClassName;
        // Empty while the class is not built.
        Reader Read;
    };

    template <class T>
    void Register(MiniGameType type) {
        static_assert(std::is_base_of_v<AbstractMiniGameLevelData, T>);
        _entries[type] = Entry{TypeName<T>(), [type](const nlohmann::json& json) {
                                   auto level = std::make_shared<T>();
                                   level->ReadJson(json);
                                   ServeAs(*level, type);
                                   ThrowIfOtherGame(json, *level, type);
                                   return std::shared_ptr<IMiniGameLevelData>(std::move(level));
                               }};
    }
    // The same, refusing a file whose record `check` throws for.
    template <class T>
    void Register(MiniGameType type, std::function<void(const T&)> check) {
        static_assert(std::is_base_of_v<AbstractMiniGameLevelData, T>);
        _entries[type] = Entry{TypeName<T>(), [type, check = std::move(check)](const nlohmann::json& json) {
                                   auto level = std::make_shared<T>();
                                   level->ReadJson(json);
                                   ServeAs(*level, type);
                                   ThrowIfOtherGame(json, *level, type);
                                   check(*level);
                                   return std::shared_ptr<IMiniGameLevelData>(std::move(level));
                               }};
    }
    void RegisterNotBuilt(MiniGameType type, std::string className) { _entries[type] = Entry{std::move(className), {}}; }

    // Null when the type is not listed at all.
    const Entry* Find(MiniGameType type) const {
        const auto it = _entries.find(type);
        return it == _entries.end() ? nullptr : &it->second;
    }
    std::size_t Count() const { return _entries.size(); }

private:
    // A ColumnSortExt level shares column sort's class, and files written before ColumnSortExt
    // had a JSON text of its own say "column_sort" (or nothing): served from its folder, it is
    // a ColumnSortExt level.
    static void ServeAs(AbstractMiniGameLevelData& level, MiniGameType type) {
        if (type == MiniGameType::ColumnSortExt && level.Minigame() == MiniGameType::ColumnSort) level.SetMinigame(type);
    }

    // The folder and the sequence decide the game: a file naming another would open in that
    // game's scene, with the wrong rules and the wrong credit. One naming no game is its folder's.
    static void ThrowIfOtherGame(const nlohmann::json& json, AbstractMiniGameLevelData& level, MiniGameType type);

    std::map<MiniGameType, Entry> _entries;
};

}  // namespace parlor
