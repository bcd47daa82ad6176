/*
 * Turns a position in the project's sorting layer list into that layer's value for the
 * LayeredWidget template.
 */
#include "Framework/Vantor/Helper/LayeredWidget.h"

#include <string>
#include <vector>

#include "Utilities/Logging/ELog.h"
#include "engine/world/SortingLayers.h"

namespace parlor {

bool LayeredWidgetSortingLayers::TryGetValueAt(int position, const char* caller, int& value) {
    const std::vector<std::string> names = engine::SortingLayers::Names();
    // Callers pass layer + 1, so with 3 layers, layer -1 gives position 0 and is accepted, while
    // layer 2 gives position 3 and is refused.
    if (position < 0 || position >= static_cast<int>(names.size())) {
        ELog::LogError(std::string("[LayeredWidget] ") + caller + ": sorting layer position " + std::to_string(position) +
                       " is outside the project's " + std::to_string(names.size()) + " layers; left unchanged");
        return false;
    }
    value = engine::SortingLayers::ValueOf(names[static_cast<size_t>(position)]);
    return true;
}

}  // namespace parlor
