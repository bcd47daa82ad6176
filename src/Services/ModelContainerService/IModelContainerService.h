#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Framework/Vantor/Models/VTModelContainer.h"

namespace parlor {

// Owns the model containers: loads each from the store the first time it is asked for, takes new
// ones from commands, destroys them, and writes the persistent ones back after every outermost
// command chain. Every set or destroy makes all commands, then all data providers, fetch their
// containers again. Main thread only.
class IModelContainerService {
public:
    using ContainerFactory = std::shared_ptr<VTModelContainer> (*)();

    virtual ~IModelContainerService() = default;

    // True when the save's root container (the meta-game save) is loaded or stored; asking loads it.
    virtual bool IsMetaContainerLoaded() = 0;

    // The container of class T: the loaded one, else the stored one read now, else null (nothing
    // is remembered, so a later call reads the store again). A stored value that cannot be read
    // is reported, moved to a backup key and treated as absent; it is never silently dropped.
    template <class T>
    std::shared_ptr<T> GetContainer() {
        static_assert(std::is_base_of_v<VTModelContainer, T>, "containers derive from VTModelContainer");
        return std::static_pointer_cast<T>(GetContainerOfType(typeid(T), &Create<T>));
    }

    // CommandCantExecuteException when a container of its class is already loaded.
    virtual void SetContainer(std::shared_ptr<VTModelContainer> container) = 0;
    // Deletes the class's stored value and drops the loaded container; nothing when neither exists.
    virtual void DestroyContainer(std::type_index containerType) = 0;
    template <class T>
    void DestroyContainer() {
        DestroyContainer(typeid(T));
    }
    // Stamps the meta container, then, unless the save is frozen and `force` is false, writes
    // every persistent loaded container and flushes the store.
    virtual void SaveContainers(bool force) = 0;
    // DestroyContainer for every known container class and every loaded container.
    virtual void DestroyAllContainers() = 0;
    // The loaded containers in the order they were loaded or set (the order of saving).
    virtual std::vector<std::shared_ptr<VTModelContainer>> GetAllContainers() const = 0;
    // Once the configs are loaded: the containers read from the store before that run their
    // OnAfterLoad now (a container read later runs it at once), then the dependants fetch
    // again. Nothing while no config is loaded.
    virtual void ApplyLoadedConfigs() = 0;

protected:
    // Returns a container whose class is exactly `type`, or null.
    virtual std::shared_ptr<VTModelContainer> GetContainerOfType(std::type_index type, ContainerFactory create) = 0;

private:
    template <class T>
    static std::shared_ptr<VTModelContainer> Create() {
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            return nullptr;
        } else {
            return std::make_shared<T>();
        }
    }
};

}  // namespace parlor
