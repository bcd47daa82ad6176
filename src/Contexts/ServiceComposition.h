#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Utilities/TypeName.h"
#include "engine/core/GameObject.h"

namespace parlor {

class GlobalContext;
class VTDataProviderCollection;

// The list a global context is built from: its services in hierarchy order, each entry keyed by
// the class it was added as, with the steps that configure it, and the factory of its data
// providers. The game builds one list in one place; tests replace entries by key (a recording
// stand-in for a vendor service, say) and keep everything else as the game has it.
class ServiceComposition {
public:
    // Adds the service's component to `holder` and returns it.
    using Factory = std::function<VTService<>&(engine::GameObject& holder)>;
    using DataProvidersFactory = std::function<std::shared_ptr<VTDataProviderCollection>()>;

    // A factory that constructs T with `args` (copied into the factory).
    template <class T, class... Args>
    static Factory Make(Args... args) {
        return [... args = std::move(args)](engine::GameObject& holder) -> VTService<>& {
            return *holder.AddComponent<T>(args...);
        };
    }

    // Appends T (made by `factory`, default-constructed without one). A class is added once.
    template <class T>
    void Add(Factory factory = Make<T>()) {
        Add(typeid(T), TypeName<T>(), std::move(factory));
    }
    // Runs `step` on T's service once it is made, after the steps added before.
    template <class T>
    void Configure(std::function<void(T&)> step) {
        Find(typeid(T)).steps.push_back([step = std::move(step)](VTService<>& service) {
            auto* typed = dynamic_cast<T*>(&service);
            if (!typed) throw std::logic_error("ServiceComposition: the service under " + TypeName<T>() + " is a " + TypeName(typeid(service)));
            step(*typed);
        });
    }
    // Puts another service in T's place, dropping T's configuration steps.
    template <class T>
    void Replace(Factory factory) {
        Entry& entry = Find(typeid(T));
        entry.factory = std::move(factory);
        entry.steps.clear();
    }
    template <class TOld, class TNew, class... Args>
    void Replace(Args... args) {
        Replace<TOld>(Make<TNew>(std::move(args)...));
    }
    template <class T>
    void Remove() {
        Remove(typeid(T));
    }
    template <class T>
    bool Contains() const {
        return Contains(typeid(T));
    }
    bool Contains(std::type_index key) const;

    void SetDataProviders(DataProvidersFactory factory) { _dataProviders = std::move(factory); }

    // The keys in hierarchy order.
    std::vector<std::type_index> Keys() const;

    // One child of `contextObject` per entry, in order, named after its key, each configured;
    // then the data providers handed to `context`. Build while `contextObject` is inactive, so
    // that nothing wakes before every service is in place.
    void Build(engine::GameObject& contextObject, GlobalContext& context) const;

private:
    struct Entry {
        std::type_index key;
        std::string name;
        Factory factory;
        std::vector<std::function<void(VTService<>&)>> steps;
    };

    void Add(std::type_index key, std::string name, Factory factory);
    void Remove(std::type_index key);
    Entry& Find(std::type_index key);

    std::vector<Entry> _entries;
    DataProvidersFactory _dataProviders;
};

}  // namespace parlor
