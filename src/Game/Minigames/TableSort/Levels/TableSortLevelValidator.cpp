/*
 * Collects the reasons a level file cannot be played, in two stages. The first checks the board's
 * size and each cell's own records, gathering every reason it finds so that an author sees them
 * together. Only if that finds nothing is the level model built, which may refuse the cells itself
 * or turn out to be solved already. ThrowIfInvalid passes the same list on to LevelRefusal.
 */
#include "Game/Minigames/TableSort/Levels/TableSortLevelValidator.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "Game/Core/Levels/LevelRefusal.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"

namespace parlor::tablesort {

namespace {

// A muffin of a kind the game knows; the reason otherwise.
void CheckKind(const ItemDataDto& kind, const std::string& where, std::vector<std::string>& reasons) {
    // Reading keeps unknown numbers as they stand, so they are caught here by their empty name.
    // Type and colour are tested separately, and one muffin can give two reasons.
    if (ItemTypeName(kind.Id).empty())
        reasons.push_back(fmt::format("Unknown ItemType: {} ({}).", static_cast<int>(kind.Id), where));
    if (ItemColorName(kind.Color).empty())
        reasons.push_back(fmt::format("Unknown ItemColor: {} ({}).", static_cast<int>(kind.Color), where));
}

}  // namespace

std::vector<std::string> TableSortLevelValidator::Validate(const TableSortLevelData& level) {
    // A bad size returns at once, since the cell bounds below would mean nothing against it.
    // MaxSide itself is allowed.
    if (level.Width < 1 || level.Height < 1 || level.Width > MaxSide || level.Height > MaxSide)
        return {fmt::format("The board is {} by {}; it takes 1 to {} columns and rows.", level.Width, level.Height, MaxSide)};
    std::vector<std::string> reasons;
    for (const LevelCellDataDto& cell : level.Cells) {
        const std::string where = fmt::format("cell ({}, {})", cell.X, cell.Y);
        // Valid columns run from 0 to Width - 1: on a board 5 wide, x = 4 fits and x = 5 does not.
        // The cell's records are still checked afterwards.
        if (cell.X < 0 || cell.X >= level.Width || cell.Y < 0 || cell.Y >= level.Height)
            reasons.push_back(fmt::format("The {} lies outside the {} by {} board.", where, level.Width, level.Height));
        switch (cell.Type) {
            case BoardElementType::Item:
            case BoardElementType::HiddenItem:
                if (!cell.ItemData)
                    reasons.push_back(fmt::format("The {} of type {} has no \"item_data\".", where, BoardElementTypeName(cell.Type)));
                else
                    CheckKind(*cell.ItemData, where, reasons);
                break;
            case BoardElementType::Spawner: {
                if (!cell.SpawnerData) {
                    reasons.push_back(fmt::format("The {} of type Spawner has no \"spawner_data\".", where));
                    // Leaves the switch only, so the remaining cells are still checked; without it
                    // the empty optional would be read below.
                    break;
                }
                const SpawnerDataDto& spawner = *cell.SpawnerData;
                // Column and row distances must add up to 1. A dispenser at (2, 3) may fill (2,
                // 4), a sum of 1, but not the diagonal (3, 4), a sum of 2, nor its own cell, a sum
                // of 0.
                if (std::abs(spawner.X - cell.X) + std::abs(spawner.Y - cell.Y) != 1)
                    reasons.push_back(fmt::format("The dispenser at ({}, {}) fills ({}, {}), which is not one of its four neighbours.", cell.X,
                                                  cell.Y, spawner.X, spawner.Y));
                if (!spawner.Items) {
                    reasons.push_back(fmt::format("The dispenser at ({}, {}) has no \"items\".", cell.X, cell.Y));
                    break;
                }
                // An empty list passes. The muffin number in the messages counts from 0.
                for (std::size_t i = 0; i < spawner.Items->size(); ++i) {
                    const ElementDataDto& element = (*spawner.Items)[i];
                    const std::string queued = fmt::format("muffin {} of the dispenser at ({}, {})", i, cell.X, cell.Y);
                    if (!element.ItemData)
                        reasons.push_back(fmt::format("The {} has no \"item_data\".", queued));
                    else
                        CheckKind(*element.ItemData, queued, reasons);
                }
                break;
            }
            case BoardElementType::Ground:
            case BoardElementType::Empty: break;
            // Reached by a number outside the enumeration, which reading lets through.
            default: reasons.push_back(fmt::format("Unknown BoardElementType: {} ({}).", static_cast<int>(cell.Type), where));
        }
    }
    // The model is built only from cells that passed, so records missing from the file never reach
    // it.
    if (!reasons.empty()) return reasons;
    // A board without a muffin would be won before the first tap.
    try {
        if (TableSortLevel(level.Width, level.Height, level.FrameId, level.Cells).IsLevelSolved())
            reasons.emplace_back(LevelRefusal::StartsSolvedMessage);
    } catch (const std::invalid_argument& e) {
        // The model's own refusal becomes one more reason, so callers get a list rather than this
        // exception. Other exception types pass through.
        reasons.emplace_back(e.what());
    }
    return reasons;
}

void TableSortLevelValidator::ThrowIfInvalid(const TableSortLevelData& level) { LevelRefusal::ThrowIfAny(Validate(level)); }

}  // namespace parlor::tablesort
