#pragma once

#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

// A cell in the config assets' JSON form, {"x": .., "y": ..}, for a record's field list.
struct CtcCellFields {
    int x = 0;
    int y = 0;
    friend bool operator==(const CtcCellFields&, const CtcCellFields&) = default;
    Vector2Int Cell() const { return {x, y}; }

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
};

}  // namespace parlor::capturecat
