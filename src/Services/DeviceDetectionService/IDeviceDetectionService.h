#pragma once

namespace parlor {

// The device's form factor, decided once per run.
class IDeviceDetectionService {
public:
    virtual ~IDeviceDetectionService() = default;
    virtual bool IsTablet() = 0;
};

}  // namespace parlor
