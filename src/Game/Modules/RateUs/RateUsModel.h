#pragma once

#include <cstdint>

#include "Framework/Vantor/Models/VTModel.h"

namespace parlor {

// The rate-us gate's memory.
class RateUsModel : public VTModel {
public:
    bool HasBeenShown = false;
    // The platform's own rating prompt was shown: the popup is never offered again.
    bool NativeShown = false;
    std::int32_t ShowCount = 0;

    template <class V>
    void Fields(V& v) {
        v("HasBeenShown", HasBeenShown);
        v("NativeShown", NativeShown);
        v("ShowCount", ShowCount);
    }
};

}  // namespace parlor
