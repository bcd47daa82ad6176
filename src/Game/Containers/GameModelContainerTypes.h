#pragma once

namespace parlor {

class ModelContainerTypeRegistry;

// Every model-container class of the game, abstract bases included, so that a new game can clear
// each one's stored value whether or not it is loaded. A new container class is added here.
struct GameModelContainerTypes {
    static void RegisterAll(ModelContainerTypeRegistry& registry);
};

}  // namespace parlor
