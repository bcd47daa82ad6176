#pragma once

#include "Utilities/SerializableGuid.h"

namespace parlor {

// The GUIDs of the well-known resources, equal to the ids of their config assets. They key the
// saved inventory, so they never change.
struct ResourceConfigConstants {
    static inline const SerializableGuid Booster_Balloon{"8b8914684c6e049f2a5543786c08c92d"};
    static inline const SerializableGuid Booster_Eraser{"d4b4ec23c98154cd3a8be776046e2710"};
    static inline const SerializableGuid Booster_ExtraSpace{"4606d1b41a75c4dff92ea07dd15fdd8e"};
    static inline const SerializableGuid Booster_Hint{"c34c1ba7881424f77b0c4a624062a707"};
    static inline const SerializableGuid Booster_MagicWand{"31ac422feb83248599698bb15ce7cb52"};
    static inline const SerializableGuid Booster_Magnet{"7b5e0fc452b114a7f94b71eb79594675"};
    static inline const SerializableGuid Booster_ShowGrid{"84d4a66973da24a858e44aeaa211d3c7"};
    static inline const SerializableGuid Booster_Shuffle{"1dc229cd0bfa143e6ad7fa6b728e8163"};
    static inline const SerializableGuid Booster_TimeFreeze{"ee50c0417ec1d4f07913e3804623b73b"};
    static inline const SerializableGuid Booster_Undo{"bc1becff760be4ca6b9e66b5dc62af19"};
    static inline const SerializableGuid Coins{"49b19bdaf362b4cbd880f352a4c98d7d"};
    // Never stored: lives are computed from the lives model.
    static inline const SerializableGuid MinigameLife{"2099034f66a244d19b72bb9c70e03f8f"};
    static inline const SerializableGuid MinigameLifeEndless1h{"8a9d726ec5d7a4329ac0986daf94b888"};
    static inline const SerializableGuid MinigameLifeEndless2h{"0012d1431b6484fb98352cb18c13372c"};
    static inline const SerializableGuid MinigameLifeEndless18h{"2a6ce33b0dbb54eda8dd835a5407ecdd"};
    static inline const SerializableGuid MinigameLifeEndless30min{"da68fa4a413c641aea1af3681c5b1f9b"};
    static inline const SerializableGuid PlayOnToken{"d6cd537f3716d4b7294366830c9da014"};
    // Unlocks mini-games and feeds the star gallery.
    static inline const SerializableGuid Stars{"064045550e30347dca21bfb929a38de2"};
};

}  // namespace parlor
