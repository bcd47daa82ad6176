/*
 * Checks the conversion from mini-game to game state, including the number behind each state and
 * the error for a value that has no state. The table has to be extended by hand when a mini-game
 * is added, as nothing here walks the enumeration.
 */
#include "Extensions/MiniGameTypeExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace parlor {
namespace {

TEST(MiniGameTypeExtensionsTest, EveryMiniGameMapsToTheStateOfItsScene) {
    struct Case {
        MiniGameType game;
        GameStateType state;
        int stateValue;
    };
    // The enumerations differ in order (ColumnSortExt is the fifth game but the third state).
    const Case cases[] = {
        {MiniGameType::TableSort, GameStateType::Game_TableSort, 3},
        {MiniGameType::ColumnSort, GameStateType::Game_ColumnSort, 4},
        {MiniGameType::ClosetSort, GameStateType::Game_ClosetSort, 6},
        {MiniGameType::TileSort, GameStateType::Game_TileSort, 7},
        {MiniGameType::ColumnSortExt, GameStateType::Game_ColumnSortExt, 5},
        {MiniGameType::LiquidSort, GameStateType::Game_LiquidSort, 8},
        {MiniGameType::ArrowsAway, GameStateType::Game_ArrowsAway, 9},
        {MiniGameType::CaptureCat, GameStateType::Game_CaptureCat, 10},
        {MiniGameType::TripleMatch, GameStateType::Game_TripleMatch, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MiniGameTypeName(c.game));
        EXPECT_EQ(MiniGameTypeExtensions::ToGameStateType(c.game), c.state);
        // Looks at the enumeration alone, not at the conversion: inserting or moving a state
        // shifts these numbers and fails here even if the mapping still holds.
        EXPECT_EQ(static_cast<int>(c.state), c.stateValue);
    }
}

TEST(MiniGameTypeExtensionsTest, ValueOutsideTheEnumerationThrowsWithItsNumber) {
    try {
        MiniGameTypeExtensions::ToGameStateType(static_cast<MiniGameType>(42));
        // Reached only if the call returns; an exception of another type would leave the test and
        // be reported as a failure too.
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "MiniGameType 42 cannot be converted to GameStateType");
    }
}

}  // namespace
}  // namespace parlor
