#pragma once

#include <cstdint>

#include "Utilities/Guid.h"

namespace parlor::tilesort {

// Where a Random-tile fill takes its seed from.
class ISeedGenerator {
public:
    virtual ~ISeedGenerator() = default;
    virtual std::int32_t GenerateSeed(const Guid& levelId) = 0;
};

}  // namespace parlor::tilesort
