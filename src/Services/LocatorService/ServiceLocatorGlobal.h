#pragma once

#include "Services/LocatorService/ServiceLocatorBootstrapper.h"

namespace parlor {

// Makes its locator the global one, by default kept across scene loads.
class ServiceLocatorGlobal : public ServiceLocatorBootstrapper {
public:
    bool DontDestroyOnLoad() const { return _dontDestroyOnLoad; }
    void SetDontDestroyOnLoad(bool value) { _dontDestroyOnLoad = value; }

protected:
    void Bootstrap() override;

private:
    bool _dontDestroyOnLoad = true;
};

}  // namespace parlor
