#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Framework/Vantor/Models/VTModel.h"
#include "Utilities/SerializableGuid.h"

namespace parlor {

// The colour variant last applied to a level.
class SeedColorVariantModel : public VTModel {
public:
    SerializableGuid LastVariantLevelId;
    // The permutation: position i takes the colour at LastVariantMapping[i].
    std::vector<std::int32_t> LastVariantMapping;
    // The progression's attempt count when it was applied.
    std::int32_t LastVariantAttemptNumber = 0;
    // The mapping as text.
    std::string LastVariantMapPairs;

    template <class V>
    void Fields(V& v) {
        v("LastVariantLevelId", LastVariantLevelId);
        v("LastVariantMapping", LastVariantMapping);
        v("LastVariantAttemptNumber", LastVariantAttemptNumber);
        v("LastVariantMapPairs", LastVariantMapPairs);
    }
};

}  // namespace parlor
