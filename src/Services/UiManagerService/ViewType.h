#pragma once

#include <string>

#include "Utilities/TypeName.h"

namespace parlor {

class UiScreen;

// The class a screen's template must carry, for the view factory's type check.
struct ViewType {
    std::string Name;  // the short class name, for messages
    bool (*Matches)(const UiScreen& view) = nullptr;

    template <class TView>
    static ViewType Of() {
        return {TypeName<TView>(), [](const UiScreen& view) { return dynamic_cast<const TView*>(&view) != nullptr; }};
    }
};

}  // namespace parlor
