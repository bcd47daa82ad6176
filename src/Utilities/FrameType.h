#pragma once

namespace parlor {

// Which frame sprite a board frame piece needs.
enum class FrameType { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3, Top = 4, Bottom = 5, Left = 6, Right = 7 };

const char* ToString(FrameType type);

}  // namespace parlor
