#pragma once

namespace parlor::liquidsort {

// A visual a receiver lends to one pour session from its pool and takes back.
class IPoolableVisual {
public:
    virtual ~IPoolableVisual() = default;
    virtual bool IsActive() const = 0;
    virtual void OnAcquire() = 0;
    virtual void OnRelease() = 0;
};

}  // namespace parlor::liquidsort
