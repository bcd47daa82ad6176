/*
 * Turns an authored level into the record that level files use. Board size and frame are copied as
 * they stand, and each authored cell becomes one record in the same order. Nothing is checked
 * here; that is the level validator's work.
 */
#include "Game/Minigames/TableSort/Levels/TableSortLevelScriptable.h"

#include <utility>

#include "Extensions/Vector2IntExtensions.h"

namespace parlor::tablesort {

namespace {

ItemDataDto ToDto(const ItemData& item) { return {item._type, item._color}; }

}  // namespace

TableSortLevelScriptable::TableSortLevelScriptable(std::string levelId, std::string physicalLevelId, int frameId, int width, int height,
                                                   std::vector<CellData> cells, std::optional<TutorialFlowConfigReference> tutorial)
    : MiniGameLevelBaseScriptable(std::move(levelId), std::move(physicalLevelId), std::move(tutorial)),
      _frameId(frameId),
      _width(width),
      _height(height),
      _cells(std::move(cells)) {}

std::shared_ptr<TableSortLevelData> TableSortLevelScriptable::ToLevelData() const {
    // Each call makes a new GUID, so converting the same level twice gives records with different
    // ids.
    auto level = std::make_shared<TableSortLevelData>(Guid::NewGuid());
    level->Width = _width;
    level->Height = _height;
    level->FrameId = _frameId;
    for (const CellData& authored : _cells) {
        LevelCellDataDto cell;
        cell.X = authored._x;
        cell.Y = authored._y;
        cell.Type = authored._type;
        // An authored cell holds a muffin and a dispenser whatever its type, so only the record
        // its type needs is carried over; the unused defaults stay out of the file.
        if (cell.Type == BoardElementType::Item || cell.Type == BoardElementType::HiddenItem) cell.ItemData = ToDto(authored._itemData);
        if (cell.Type == BoardElementType::Spawner) {
            // The record stores the filled cell's coordinates, not the direction, so the step is
            // taken here.
            const Vector2Int target = Vector2IntExtensions::GetInDirection({cell.X, cell.Y}, authored._spawnerData._direction);
            // The list starts present but empty, so a dispenser without muffins still has "items"
            // and is not refused for lacking them.
            SpawnerDataDto spawner{target.x, target.y, std::vector<ElementDataDto>{}};
            for (const ItemData& item : authored._spawnerData._itemsData) spawner.Items->push_back({BoardElementType::Item, ToDto(item)});
            cell.SpawnerData = std::move(spawner);
        }
        level->Cells.push_back(std::move(cell));
    }
    return level;
}

}  // namespace parlor::tablesort
