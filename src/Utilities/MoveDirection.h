#pragma once

namespace parlor {

// Where the characters of a text entrance come from.
enum class MoveDirection {
    FromBottom = 0,
    FromTop = 1,
    FromLeft = 2,
    FromRight = 3,
    RandomExplosion = 4,  // a diagonal offset, like CustomDir
    CustomDir = 5,
    ScaleOnly = 6,  // no offset: the characters only grow and turn
    Stationary = 7,
};

}  // namespace parlor
