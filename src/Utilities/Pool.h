#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace parlor {

// Reusable objects of one kind, typically pointers or shared pointers. Objects are created only
// when asked for while none is idle; every object given back is kept (no limit, no pre-fill).
// The last one given back is the first one handed out. Main thread only.
template <class T>
class Pool {
public:
    using CreateFunc = std::function<T(const std::any& referenceObject)>;
    using ItemAction = std::function<void(T& item, const std::any& referenceObject)>;
    using SimpleCreateFunc = std::function<T()>;
    using SimpleItemAction = std::function<void(T& item)>;

    // Note the order: the reset action comes before the setup action. std::invalid_argument when
    // `createFunc` is empty.
    Pool(std::string name, CreateFunc createFunc, ItemAction resetAction = nullptr, ItemAction setupFunc = nullptr)
        : _name(std::move(name)), _createFunc(std::move(createFunc)), _resetAction(std::move(resetAction)),
          _setupFunc(std::move(setupFunc)) {
        if (!_createFunc) throw std::invalid_argument("Create method cannot be null");
    }
    Pool(std::string name, CreateFunc createFunc, ItemAction resetAction, ItemAction setupFunc, std::any referenceObject)
        : Pool(std::move(name), std::move(createFunc), std::move(resetAction), std::move(setupFunc)) {
        _referenceObject = std::move(referenceObject);
    }
    // Functions that take no reference object.
    Pool(std::string name, SimpleCreateFunc createFunc, SimpleItemAction resetAction = nullptr, SimpleItemAction setupFunc = nullptr)
        : Pool(std::move(name), Wrap(std::move(createFunc)), Wrap(std::move(resetAction)), Wrap(std::move(setupFunc))) {}

    virtual ~Pool() = default;

    int PoolSize() const { return static_cast<int>(_stack.size()); }
    // The live list of handed-out objects, in hand-out order.
    const std::vector<T>& ActiveObjects() const { return _activeObjects; }
    const std::string& Name() const { return _name; }

    virtual T GetFromPool() {
        T item = _stack.empty() ? _createFunc(_referenceObject) : Pop();
        _activeObjects.push_back(item);
        if (_setupFunc) _setupFunc(_activeObjects.back(), _referenceObject);
        return _activeObjects.back();
    }

    // A null item is ignored. An item given back twice is reset twice but kept once.
    virtual void AddToPool(T item) {
        if constexpr (requires { item == nullptr; }) {
            if (item == nullptr) return;
        }
        if (auto it = std::find(_activeObjects.begin(), _activeObjects.end(), item); it != _activeObjects.end())
            _activeObjects.erase(it);
        if (_resetAction) _resetAction(item, _referenceObject);
        if (std::find(_stack.begin(), _stack.end(), item) != _stack.end()) return;
        _stack.push_back(std::move(item));
    }

    // Forgets idle and handed-out objects alike, without resetting them.
    void Clear() {
        _stack.clear();
        _activeObjects.clear();
    }

    // From the last handed out to the first, so they come out again in their original order.
    void ReturnAllActiveObjectsToPool() {
        for (int i = static_cast<int>(_activeObjects.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(_activeObjects.size())) continue;  // an override removed more than one
            AddToPool(_activeObjects[i]);
        }
    }

private:
    static CreateFunc Wrap(SimpleCreateFunc create) {
        if (!create) return nullptr;
        return [create = std::move(create)](const std::any&) { return create(); };
    }
    static ItemAction Wrap(SimpleItemAction action) {
        return [action = std::move(action)](T& item, const std::any&) {
            if (action) action(item);
        };
    }
    T Pop() {
        T item = std::move(_stack.back());
        _stack.pop_back();
        return item;
    }

    std::vector<T> _stack;  // idle objects; the back is the top
    std::vector<T> _activeObjects;
    std::string _name;
    CreateFunc _createFunc;
    ItemAction _resetAction;
    ItemAction _setupFunc;
    std::any _referenceObject;
};

}  // namespace parlor
