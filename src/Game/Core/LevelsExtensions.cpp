/*
 * Derives a generated level's difficulty from the last digit of its 1-based number.
 */
#include "Game/Core/LevelsExtensions.h"

namespace parlor {

LevelDifficulty LevelsExtensions::ConvertIndexToDifficulty(int index, int difficultyStartAtLevel) {
    // Widened first, as adding 1 to the largest int would overflow. With a start of 10, index 3
    // stays Normal, 13 is Hard and 18 SuperHard.
    const long long number = static_cast<long long>(index) + 1;
    if (difficultyStartAtLevel > 0 && number <= difficultyStartAtLevel) return LevelDifficulty::Normal;
    switch (number % 10) {
        case 9: return LevelDifficulty::SuperHard;
        case 4: return LevelDifficulty::Hard;
        default: return LevelDifficulty::Normal;
    }
}

}  // namespace parlor
