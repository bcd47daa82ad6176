/*
 * Maps a game and a booster to the name of the game command that carries the booster out, with the
 * condition that tells which extra value the command needs. The same booster can become a
 * different command in each game. IsCommandBasedGame names the games of the table separately, so a
 * new game needs both its rows and a place in that test.
 */
#include "Game/Modules/Booster/BoosterDispatchTable.h"

#include <array>

#include "Game/Modules/Booster/BoosterConfigConstants.h"

namespace parlor {

std::span<const BoosterDispatchTable::Row> BoosterDispatchTable::Rows() {
    using B = BoosterConfigConstants;
    using G = MiniGameType;
    using C = Condition;
    // Filled on the first call, which copies the GUID constants, and kept until the program ends,
    // so the returned span stays valid. The size must match the rows: a 19th row without raising
    // it fails to compile, while a removed row would leave a value-initialised one at the end.
    static const std::array<Row, 18> rows{{
        {G::LiquidSort, B::Booster_ExtraSpace, C::None, "AddExtraBottleCommand"},
        {G::LiquidSort, B::Booster_Undo, C::None, "LQSUndoCommand"},
        {G::LiquidSort, B::Booster_Shuffle, C::None, "LQSShuffleBoosterCommand"},
        {G::ArrowsAway, B::Booster_Hint, C::None, "ARAHintCommand"},
        {G::ArrowsAway, B::Booster_ShowGrid, C::None, "ARAShowGridCommand"},
        {G::ArrowsAway, B::Booster_RestoreAttempts, C::None, "ARAResetAttemptsCommand"},
        {G::ArrowsAway, B::Booster_Eraser, C::None, "ARAEraserBoosterCommand"},
        {G::ArrowsAway, B::Booster_MagicWand, C::None, "ARAMagicWandBoosterCommand"},
        {G::ArrowsAway, B::Booster_ExtraTime, C::ExtraTimeConfig, "ARAAddExtraTimeCommand"},
        {G::CaptureCat, B::Booster_ExtraTime, C::ExtraTimeConfig, "AddExtraTimeCommand"},
        {G::CaptureCat, B::Booster_Magnet, C::None, "ZKPMagnetBoosterCommand"},
        {G::CaptureCat, B::Booster_Balloon, C::None, "ZKPBalloonBoosterCommand"},
        {G::CaptureCat, B::Booster_TimeFreeze, C::DurationTrait, "ZKPTimeFreezeCommand"},
        {G::TripleMatch, B::Booster_ExtraTime, C::ExtraTimeConfig, "TRMAddExtraTimeBoosterCommand"},
        {G::TripleMatch, B::Booster_RestoreAttempts, C::None, "TRMResetTrayItemsCommand"},
        {G::TripleMatch, B::Booster_TimeFreeze, C::DurationTrait, "TRMTimeFreezeCommand"},
        {G::TripleMatch, B::Booster_Magnet, C::None, "TRMMagnetBoosterCommand"},
        {G::TripleMatch, B::Booster_Shuffle, C::None, "TRMShuffleBoosterCommand"},
    }};
    return rows;
}

bool BoosterDispatchTable::IsCommandBasedGame(MiniGameType game) {
    return game == MiniGameType::LiquidSort || game == MiniGameType::ArrowsAway || game == MiniGameType::CaptureCat ||
           game == MiniGameType::TripleMatch;
}

}  // namespace parlor
