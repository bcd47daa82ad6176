#pragma once

#include <set>
#include <string>

#include "Framework/Vantor/Models/VTModel.h"

namespace parlor {

// The tutorials the player has seen, by key (exact, case-sensitive).
class TutorialModel : public VTModel {
public:
    std::set<std::string> ViewedTutorialKeys;

    template <class V>
    void Fields(V& v) {
        v("ViewedTutorialKeys", ViewedTutorialKeys);
    }
};

}  // namespace parlor
