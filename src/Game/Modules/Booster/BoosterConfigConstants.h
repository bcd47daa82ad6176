#pragma once

#include "Utilities/SerializableGuid.h"

namespace parlor {

// The GUIDs of the well-known booster configs, equal to the ids of their config assets. The
// dispatch into the games recognises a booster by them; they differ from the ids of the
// boosters' resources.
struct BoosterConfigConstants {
    static inline const SerializableGuid Booster_ExtraSpace{"333790160aea744aaafa9c11429f170b"};
    static inline const SerializableGuid Booster_ExtraTime{"9e62c28bb376c47739bfea023735b1f4"};
    static inline const SerializableGuid Booster_Hint{"e3949f6a0cdc44f96b5602b860b71ff2"};
    static inline const SerializableGuid Booster_Magnet{"42adb9cc01d7646cf8f5c783a9fc4c9a"};
    static inline const SerializableGuid Booster_RestoreAttempts{"7d36e3b0fb20c4e8983c300936b9e9f9"};
    static inline const SerializableGuid Booster_ShowGrid{"78a80d5e7837d45eba59efb50e6717f5"};
    static inline const SerializableGuid Booster_Shuffle{"e0059c5f3c8754124a3ea299721cec14"};
    static inline const SerializableGuid Booster_Undo{"d588a7f1394cc4f16993d5a18f023e92"};
    static inline const SerializableGuid Booster_Balloon{"8df7603eb27684d15bdac60b9b7cc53e"};
    static inline const SerializableGuid Booster_TimeFreeze{"17f8230bafd1442588a3ba8a6f54faa0"};
    static inline const SerializableGuid Booster_Eraser{"4e690932b8bdc460cb98adc1717e382f"};
    static inline const SerializableGuid Booster_MagicWand{"0fb787f8cb50e42f5a5bcdfe1d55355c"};
};

}  // namespace parlor
