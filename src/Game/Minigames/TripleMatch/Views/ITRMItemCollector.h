#pragma once

namespace parlor::triplematch {

class ITRMFieldItem;

// Where a released selection goes: the level's game widget runs the collect when the command
// can run and the tray has room, and otherwise does nothing.
class ITRMItemCollector {
public:
    virtual ~ITRMItemCollector() = default;
    virtual void TryCollectItem(ITRMFieldItem& item) = 0;
};

}  // namespace parlor::triplematch
