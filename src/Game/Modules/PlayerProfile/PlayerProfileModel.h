#pragma once

#include "Framework/Vantor/Models/VTModel.h"
#include "Utilities/SerializableGuid.h"

namespace parlor {

// The player's profile. For now only the selected avatar (empty when none is selected).
class PlayerProfileModel : public VTModel {
public:
    SerializableGuid SelectedAvatarId;

    template <class V>
    void Fields(V& v) {
        v("SelectedAvatarId", SelectedAvatarId);
    }
};

}  // namespace parlor
