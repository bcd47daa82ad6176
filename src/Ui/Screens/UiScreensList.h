#pragma once

#include <string>
#include <vector>

namespace parlor {

// A screen context's screens: each screen id with the key of its window template.
struct UiScreensList {
    struct ScreenData {
        std::string screenId;      // one of the ScreenIds
        std::string screenPrefab;  // template key of the screen's window
    };

    std::vector<ScreenData> Screens;
};

}  // namespace parlor
