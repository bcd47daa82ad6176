#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named sorting layers of world renderers; lower values draw first. "Default" is 0.
class SortingLayers {
public:
    static void Define(std::string name, int value);
    // An unknown name logs "UnknownSortingLayer" and reads as 0.
    static int ValueOf(std::string_view name);
    // Every defined layer's name, lowest value first ("Default" among them).
    static std::vector<std::string> Names();
};

}  // namespace engine
