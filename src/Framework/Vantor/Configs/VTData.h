#pragma once

namespace parlor {

// Base of the plain records that configs hold in their fields and lists (entries, thresholds,
// sections). A record declares its fields like a config: template <class V> void Fields(V& v).
struct VTData {
    bool operator==(const VTData&) const = default;
};

}  // namespace parlor
