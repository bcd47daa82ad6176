#pragma once

namespace parlor {

// What nested widgets need to know of the popup that contains them.
class IVTPopup {
public:
    virtual ~IVTPopup() = default;
    virtual int SortingOrder() const = 0;
};

}  // namespace parlor
