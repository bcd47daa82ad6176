/*
 * Rewrites stored level progression from sequence names to mini-game types. Migrate looks each
 * name up in SequenceNameTable, drops the entries it cannot map, then works out the unlocking game
 * and clears the old names. IsMigrated recognises that result; it guards Migrate here and tells
 * the migration service that a save lost its list. Init must run before Migrate, which asks the
 * data provider about the unlocking game.
 */
#include "Game/Modules/Migrations/UseMinigameTypeForProgressionKeyMigrationCommand.h"

#include <algorithm>
#include <optional>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"

namespace parlor {

namespace {
// Scans the table for an exact match and gives nullopt for an unknown name, which the caller
// treats as an entry to drop.
std::optional<MiniGameType> TypeOfSequence(const std::string& sequenceName) {
    const auto& table = UseMinigameTypeForProgressionKeyMigrationCommand::SequenceNameTable();
    const auto it = std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.first == sequenceName; });
    return it == table.end() ? std::nullopt : std::optional<MiniGameType>(it->second);
}
}  // namespace

const std::vector<std::pair<std::string, MiniGameType>>& UseMinigameTypeForProgressionKeyMigrationCommand::SequenceNameTable() {
    // Several names may lead to one type, as "LiquidSortLevelsSequence" and "Harder
    // Progression-Liquid" both do. Uneven capitals and spaces, as in "Harder progression- column
    // sort", are part of the key: tidying them would make the lookup miss and the entry be
    // dropped.
    static const std::vector<std::pair<std::string, MiniGameType>> table{
        {"ColumnSortLevelsSequence", MiniGameType::ColumnSort},
        {"TableSortLevelsSequence", MiniGameType::TableSort},
        {"TileSortLevelsSequence", MiniGameType::TileSort},
        {"ClosetSortLevelsSequence", MiniGameType::ClosetSort},
        {"LiquidSortLevelsSequence", MiniGameType::LiquidSort},
        {"ARALevelsSequence", MiniGameType::ArrowsAway},
        {"CaptureCatLevelsSequence", MiniGameType::CaptureCat},
        {"Harder Progression-Liquid", MiniGameType::LiquidSort},
        {"Harder progression- column sort", MiniGameType::ColumnSort},
        {"Harder Progression-Arrows", MiniGameType::ArrowsAway},
        {"Harder progression-Tile", MiniGameType::TileSort},
        {"Harder progression- ZKP", MiniGameType::CaptureCat},
    };
    return table;
}

void UseMinigameTypeForProgressionKeyMigrationCommand::Init(ContextBase& context) {
    MigrationCommandBase::Init(context);
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

bool UseMinigameTypeForProgressionKeyMigrationCommand::IsMigrated(const GameMetaModelContainer& meta) {
    const auto& progression = meta.LevelProgressionModel;
    const auto& entries = progression.LevelSequenceModels();
    // The test for entries is needed because all_of is true for an empty range: without it, a save
    // with no progression at all would pass as migrated.
    return !entries.empty() && progression.UnlockingSequenceName.empty() &&
           std::all_of(entries.begin(), entries.end(), [](const auto& entry) { return entry.SequenceName.empty(); });
}

void UseMinigameTypeForProgressionKeyMigrationCommand::Migrate(GameMetaModelContainer& meta) {
    // Run again on a migrated save (its list of migrations lost), it would drop every entry.
    if (IsMigrated(meta)) return;
    auto& progression = meta.LevelProgressionModel;
    auto& entries = progression.MutableLevelSequenceModels();
    // Last to first, so that removing keeps the earlier indexes valid.
    for (std::size_t i = entries.size(); i-- > 0;) {
        // An unnamed entry beside named ones is dropped like an unknown name. With the names
        // "TileSortLevelsSequence", "" and "Foo", indexes 2 and 1 are removed and index 0 becomes
        // TileSort.
        const auto type = entries[i].SequenceName.empty() ? std::nullopt : TypeOfSequence(entries[i].SequenceName);
        if (type) {
            entries[i].MiniGameType = *type;
            // The empty name marks the entry as converted; IsMigrated relies on it.
            entries[i].SequenceName.clear();
        } else {
            progression.RemoveLevelSequenceModel(i);
        }
    }

    const auto unlockingType =
        progression.UnlockingSequenceName.empty() ? std::nullopt : TypeOfSequence(progression.UnlockingSequenceName);
    // A known name is not enough: the game must also still have a config. If either is lacking,
    // the next locked game takes its place.
    if (unlockingType && _levelProgressionDataProvider->GetMinigameConfig(*unlockingType))
        progression.UnlockingMiniGame = unlockingType;
    else
        progression.UnlockingMiniGame = _levelProgressionDataProvider->GetNextLockedMinigame();
    // Cleared last, because the lookup above still reads it. Left set, it would keep IsMigrated
    // false.
    progression.UnlockingSequenceName.clear();
}

}  // namespace parlor
