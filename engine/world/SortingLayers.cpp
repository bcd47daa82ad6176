#include "engine/world/SortingLayers.h"

#include <map>
#include <string>

#include "engine/core/Console.h"

namespace engine {
namespace {
std::map<std::string, int, std::less<>>& Table() {
    static std::map<std::string, int, std::less<>> table{{"Default", 0}};
    return table;
}
}  // namespace

void SortingLayers::Define(std::string name, int value) { Table()[std::move(name)] = value; }

int SortingLayers::ValueOf(std::string_view name) {
    auto it = Table().find(name);
    if (it != Table().end()) return it->second;
    Console::LogError("UnknownSortingLayer: " + std::string(name));
    return 0;
}

}  // namespace engine
