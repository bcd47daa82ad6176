#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace parlor {

// A pointer to an interface that knows its implementation's life, for holding across frames,
// awaits and timer callbacks: where the implementation is an engine object, Get() reads null once
// it is destroyed; one that is not (a test's double) is held as it is.
template <class TInterface>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(TInterface* target)
        : _target(target), _object(dynamic_cast<engine::Object*>(target)), _isObject(_object.Get() != nullptr) {}

    TInterface* Get() const { return _target && (!_isObject || _object) ? _target : nullptr; }
    TInterface* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    TInterface* _target = nullptr;
    engine::Ref<engine::Object> _object;
    bool _isObject = false;
};

}  // namespace parlor
