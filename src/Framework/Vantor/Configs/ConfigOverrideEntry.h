#pragma once

#include "Framework/Vantor/Configs/VTData.h"
#include "Vantor/VTAssetReference.h"

namespace parlor {

// One local config override: the loaded config OverrideKey is replaced by the asset OverrideValue.
struct ConfigOverrideEntry : VTData {
    VTAssetReference OverrideKey;
    VTAssetReference OverrideValue;

    template <class V>
    void Fields(V& v) {
        v("OverrideKey", OverrideKey);
        v("OverrideValue", OverrideValue);
    }
};

}  // namespace parlor
