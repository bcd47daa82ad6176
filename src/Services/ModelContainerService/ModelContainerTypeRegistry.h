#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace parlor {

// The model-container classes the application knows, in registration order; each class once.
class ModelContainerTypeRegistry {
public:
    template <class T>
    void Register() {
        Register(typeid(T));
    }
    void Register(std::type_index type);
    const std::vector<std::type_index>& Types() const { return _types; }

private:
    std::vector<std::type_index> _types;
};

}  // namespace parlor
