/*
 * Keeps one process-wide table from layer name to number, which Define writes and ValueOf and
 * Names read. Callers get plain ints, so redefining a name leaves numbers already handed out as
 * they were.
 */
#include "engine/world/SortingLayers.h"

#include <map>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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

std::vector<std::string> SortingLayers::Names() {
    std::vector<std::pair<int, std::string>> layers;
    for (const auto& [name, value] : Table()) layers.emplace_back(value, name);
    // The table iterates by name, so the stable sort leaves layers that share a value in name
    // order.
    std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    names.reserve(layers.size());
    for (auto& layer : layers) names.push_back(std::move(layer.second));
    return names;
}

}  // namespace engine
