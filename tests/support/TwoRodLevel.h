#pragma once

#include <nlohmann/json.hpp>

namespace parlor::test {

// The rods of the smallest column-sort level: one full rod of one colour beside an empty one.
inline nlohmann::json TwoRods() {
    nlohmann::json full = nlohmann::json::array(), empty = nlohmann::json::array();
    for (int i = 0; i < 4; ++i) {
        full.push_back({{"type", 1}, {"item_data", {{"id", 0}, {"color", 6}}}});
        empty.push_back({{"type", 0}});
    }
    return nlohmann::json::array({{{"type", 0}, {"items", full}}, {{"type", 0}, {"items", empty}}});
}

}  // namespace parlor::test
