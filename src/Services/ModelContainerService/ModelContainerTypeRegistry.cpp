/*
 * Keeps a list of container classes without duplicates, in the order they were first registered.
 */
#include "Services/ModelContainerService/ModelContainerTypeRegistry.h"

#include <algorithm>

namespace parlor {

void ModelContainerTypeRegistry::Register(std::type_index type) {
    if (std::find(_types.begin(), _types.end(), type) == _types.end()) _types.push_back(type);
}

}  // namespace parlor
