#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace parlor {
class LevelTypeMap;
}

namespace parlor::columnsort {

class ColumnSortLevelData;

// Reads column-sort level files and refuses those whose board cannot be set up or won.
struct ColumnSortLevelReader {
    // Throws FieldJsonError for JSON that does not fit the record and std::invalid_argument,
    // with the validator's reasons, for a level that cannot be played.
    static std::shared_ptr<ColumnSortLevelData> Read(const nlohmann::json& json);
    // Column sort and its command-based variant read their files through Read.
    static void Register(LevelTypeMap& levelTypes);
};

}  // namespace parlor::columnsort
