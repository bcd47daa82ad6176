#pragma once

namespace parlor {

class ContextBase;

// A plain scene service that its installer initialises with the scene's context, then activates,
// and de-initialises when the scene is disposed.
class IInitializableWithContextService {
public:
    virtual ~IInitializableWithContextService() = default;
    virtual void Init(ContextBase& context) = 0;
    virtual void Activate() = 0;
    virtual void DeInit() {}
};

}  // namespace parlor
