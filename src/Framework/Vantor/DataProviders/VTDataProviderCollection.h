#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"
#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

class ContextBase;

// The fixed set of data providers, created once by the global context: each is registered in the
// global locator under its class, resolves its services after every service has run Init, and
// refetches its containers whenever a container is set or destroyed, always in the set's order.
class VTDataProviderCollection {
public:
    template <class... TProviders>
    static std::shared_ptr<VTDataProviderCollection> Create() {
        static_assert((std::is_base_of_v<VTDataProvider, TProviders> && ...), "data providers derive from VTDataProvider");
        std::vector<Entry> entries;
        (entries.push_back(Entry{std::make_shared<TProviders>(), &RegisterAs<TProviders>}), ...);
        return std::shared_ptr<VTDataProviderCollection>(new VTDataProviderCollection(std::move(entries)));
    }

    void RegisterDataProviders(ServiceLocator& locator) const;
    void ResolveServices(ContextBase& context);
    // Nothing until ResolveServices has run: a provider without its services cannot fetch.
    void UpdateContainers();

    std::size_t Count() const { return _entries.size(); }
    // The provider of exactly class T, or null.
    template <class T>
    T* Find() const {
        for (const Entry& entry : _entries)
            if (typeid(*entry.provider) == typeid(T)) return static_cast<T*>(entry.provider.get());
        return nullptr;
    }

private:
    struct Entry {
        std::shared_ptr<VTDataProvider> provider;
        void (*registerIn)(ServiceLocator&, const std::shared_ptr<VTDataProvider>&);
    };

    explicit VTDataProviderCollection(std::vector<Entry> entries) : _entries(std::move(entries)) {}

    template <class T>
    static void RegisterAs(ServiceLocator& locator, const std::shared_ptr<VTDataProvider>& provider) {
        locator.Register<T>(std::static_pointer_cast<T>(provider));
    }

    std::vector<Entry> _entries;
    bool _servicesResolved = false;
};

}  // namespace parlor
