#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// Reusable objects with a limit on the idle ones. Get hands out an idle object (the one released
// last) or creates one; Release takes it back, or destroys it when maxSize idle objects are kept
// already. With collectionCheck, releasing an object that is already idle throws. Main thread only.
template <class T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(T&)>;

    ObjectPool(Create create, Action onGet = {}, Action onRelease = {}, Action onDestroy = {}, bool collectionCheck = true,
               int defaultCapacity = 10, int maxSize = 10000)
        : _create(std::move(create)), _onGet(std::move(onGet)), _onRelease(std::move(onRelease)),
          _onDestroy(std::move(onDestroy)), _collectionCheck(collectionCheck), _maxSize(maxSize) {
        if (!_create) throw std::invalid_argument("ObjectPool: the create action is missing");
        if (maxSize <= 0) throw std::invalid_argument("ObjectPool: maxSize must be greater than 0");
        _idle.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
    }

    T Get() {
        T item;
        if (_idle.empty()) {
            item = _create();
            ++_countAll;
        } else {
            item = std::move(_idle.back());
            _idle.pop_back();
        }
        if (_onGet) _onGet(item);
        return item;
    }

    void Release(T item) {
        if (_collectionCheck && std::find(_idle.begin(), _idle.end(), item) != _idle.end())
            throw std::logic_error("ObjectPool: the object has already been released to the pool");
        if (_onRelease) _onRelease(item);
        if (static_cast<int>(_idle.size()) < _maxSize) {
            _idle.push_back(std::move(item));
            return;
        }
        --_countAll;
        if (_onDestroy) _onDestroy(item);
    }

    // Destroys the idle objects.
    void Clear() {
        auto idle = std::move(_idle);
        _idle.clear();
        for (T& item : idle) {
            --_countAll;
            if (_onDestroy) _onDestroy(item);
        }
    }

    int CountInactive() const { return static_cast<int>(_idle.size()); }
    int CountAll() const { return _countAll; }
    int CountActive() const { return _countAll - CountInactive(); }

private:
    Create _create;
    Action _onGet, _onRelease, _onDestroy;
    bool _collectionCheck;
    int _maxSize;
    int _countAll = 0;
    std::vector<T> _idle;
};

}  // namespace engine
