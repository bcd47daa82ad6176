#pragma once

namespace parlor {

// A plain service that its installer initialises.
class IInitializableService {
public:
    virtual ~IInitializableService() = default;
    virtual void Init() = 0;
};

}  // namespace parlor
