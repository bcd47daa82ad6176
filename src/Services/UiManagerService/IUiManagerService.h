#pragma once

#include <string_view>

namespace parlor {

// The screen stack, as far as contexts need it: the window templates of their screens.
class IUiManagerService {
public:
    virtual ~IUiManagerService() = default;
    virtual void RegisterWindowPrefab(std::string_view screenId, std::string_view screenPrefab) = 0;
    virtual void UnregisterWindow(std::string_view screenId) = 0;
};

}  // namespace parlor
