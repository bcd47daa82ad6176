#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace parlor {

class VTModelContainer;

// The model-container classes the application knows, in registration order; each class once.
// One of them may be the save's root: the container (an ISaveRoot) stamped at every save.
class ModelContainerTypeRegistry {
public:
    using Factory = std::shared_ptr<VTModelContainer> (*)();

    template <class T>
    void Register() {
        Register(typeid(T));
    }
    void Register(std::type_index type);
    template <class T>
    void RegisterSaveRoot() {
        Register<T>();
        _saveRoot = std::type_index(typeid(T));
        _saveRootFactory = []() -> std::shared_ptr<VTModelContainer> { return std::make_shared<T>(); };
    }
    const std::vector<std::type_index>& Types() const { return _types; }
    std::optional<std::type_index> SaveRoot() const { return _saveRoot; }
    Factory SaveRootFactory() const { return _saveRootFactory; }

private:
    std::vector<std::type_index> _types;
    std::optional<std::type_index> _saveRoot;
    Factory _saveRootFactory = nullptr;
};

}  // namespace parlor
