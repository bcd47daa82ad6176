#pragma once

#include <span>

#include "ColumnSortLevelRecipe.h"

namespace parlor::columnsortext {

// The extended column sort's shipped sequence, in column sort's recipes (it has no frozen rods).
struct ColumnSortExtLevelRecipe {
    static std::span<const columnsort::ColumnSortLevelRecipe> Sequence();
};

}  // namespace parlor::columnsortext
