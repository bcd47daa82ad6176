#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class Scene;
class SceneRegistry;
}  // namespace engine

namespace parlor {

class LiveOpsFixture;
struct AttributionFixture;

// The first scene: the camera, the boot screen, and the global context with every app-wide
// service on its child objects. The game-state service starts the machine in Boot when the
// context activates, and the start-up sequence takes it to the main menu.
class BootScene {
public:
    static constexpr const char* Address = "Boot";

    struct Setup {
        // Where the player's files live; none keeps everything in memory (tests, tools).
        std::optional<std::filesystem::path> dataDirectory;
        // The game's assets: the catalogue, the config assets and the streaming assets.
        std::filesystem::path assetsRoot;
        // What the in-process live-ops back end answers; none: the game's own.
        std::shared_ptr<const LiveOpsFixture> liveOpsFixture;
        // What the in-process attribution SDK answers for this install; none: an organic install.
        std::shared_ptr<const AttributionFixture> attributionFixture;
    };

    // Registers the boot scene, the main-menu placeholder and empty scenes for the other states.
    static void Register(engine::SceneRegistry& registry, Setup setup);
    static void Build(engine::Scene& scene, const Setup& setup);
};

}  // namespace parlor
