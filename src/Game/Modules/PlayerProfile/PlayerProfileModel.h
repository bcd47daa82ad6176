#pragma once

#include <string>

#include "Framework/Vantor/Models/VTModel.h"
#include "Utilities/SerializableGuid.h"

namespace parlor {

// The player's display name and selected avatar.
class PlayerProfileModel : public VTModel {
public:
    // Empty until the profile is initialised with its generated default name.
    std::string Name;
    // Chosen by the player rather than generated.
    bool IsCustomName = false;
    // The selected avatar's resource config; empty when none is selected.
    SerializableGuid SelectedAvatarId;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("IsCustomName", IsCustomName);
        v("SelectedAvatarId", SelectedAvatarId);
    }
};

}  // namespace parlor
