/*
 * Makes both store hooks of a level container throw std::logic_error; the message is built from
 * the object's dynamic type, so it points at the concrete level class.
 */
#include "Game/Containers/AbstractMinigameModelContainer.h"

#include <stdexcept>
#include <typeinfo>

#include "Utilities/TypeName.h"

namespace parlor {

void AbstractMinigameModelContainer::ToJson(nlohmann::json& /*json*/) const {
    throw std::logic_error(TypeName(typeid(*this)) + " is a level container and is never stored");
}

void AbstractMinigameModelContainer::FromJson(const nlohmann::json& /*json*/) {
    throw std::logic_error(TypeName(typeid(*this)) + " is a level container and is never read from the store");
}

}  // namespace parlor
