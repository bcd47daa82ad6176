#pragma once

namespace parlor::capturecat {

// The part of the screen the board must appear in, as fractions of the screen.
struct CtcScreenRect {
    float X = 0;
    float Y = 0;
    float Width = 1;
    float Height = 1;
};

}  // namespace parlor::capturecat
