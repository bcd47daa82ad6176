#pragma once

#include <memory>

namespace engine {
class SceneRegistry;
class TemplateRegistry;
}

namespace parlor {

class BoosterDispatchService;
class ConfigService;
class GameStateService;
class IUiManagerService;
class JsonConfigService;
class ModelContainerService;
class PlayableMiniGamesService;
class ServiceComposition;
class VTDataProviderCollection;

// Everything the game hands the framework, in one place: its config classes and singleton
// configs, its model-container classes and the save's root, its data providers, its top-level
// states, the level-data class of each mini-game and its object templates. The framework's services know none of these on their own.
struct GameRegistrations {
    static void RegisterConfigs(ConfigService& configs);
    static void RegisterContainers(ModelContainerService& containers);
    static void RegisterGameStates(GameStateService& gameStates);
    // The level-data class of each mini-game (GameLevelTypes).
    static void RegisterLevelTypes(JsonConfigService& levels);
    // The game's own object templates (the tutorial view, the pop-ups below).
    static void RegisterTemplates(engine::TemplateRegistry& templates);
    // The screen-stack pop-ups any scene may open (the game-item tutorial, play-on and lose pop-ups).
    static void RegisterScreens(IUiManagerService& screens);
    // The mini-games the main menu offers: each game adds itself here once its scene (registered
    // in RegisterScenes) plays its levels.
    static void RegisterPlayableGames(PlayableMiniGamesService& playable);
    // The scene builders of the mini-games whose scenes exist, registered by the boot scene before
    // the empty stand-ins fill the other addresses.
    static void RegisterScenes(engine::SceneRegistry& scenes);
    // The booster commands of the command-based games, under the dispatch table's names.
    static void RegisterBoosterCommands(BoosterDispatchService& dispatch);
    static std::shared_ptr<VTDataProviderCollection> CreateDataProviders();

    // All of the above on the services of `composition` that it holds.
    static void Apply(ServiceComposition& composition);
};

}  // namespace parlor
