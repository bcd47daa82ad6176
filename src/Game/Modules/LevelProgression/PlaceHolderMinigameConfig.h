#pragma once

#include <string>

#include "Framework/Vantor/Configs/VTData.h"

namespace parlor {

// A main-menu tile of a mini-game still to come.
struct PlaceHolderMinigameConfig : VTData {
    std::string Name;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
    }
    friend bool operator==(const PlaceHolderMinigameConfig& a, const PlaceHolderMinigameConfig& b) { return a.Name == b.Name; }
};

}  // namespace parlor
