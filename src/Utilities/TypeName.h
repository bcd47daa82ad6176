#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace parlor {

// Class names as messages and storage keys print them: TypeName gives the name without its
// namespaces ("DateService"), FullTypeName the namespaces joined by dots ("parlor.DateService").
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);
std::string FullTypeName(const std::type_info& type);
std::string FullTypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

}  // namespace parlor
