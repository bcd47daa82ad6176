#pragma once

namespace parlor {

// Told when it is added to or removed from the Log facade.
class ILogProviderStatusReceiver {
public:
    virtual ~ILogProviderStatusReceiver() = default;
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
};

}  // namespace parlor
