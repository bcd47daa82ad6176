#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Models/VTModel.h"

namespace parlor {

// The notice badges currently showing, by dotted id, in the order they were added, each once.
class RedDotModel : public VTModel {
public:
    std::vector<std::string> Entries;

    template <class V>
    void Fields(V& v) {
        v("Entries", Entries);
    }
};

}  // namespace parlor
