#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "Contexts/ServiceComposition.h"

namespace engine {
class AssetCatalog;
class Button;
class GameObject;
class IPreferences;
class RectTransform;
class Text;
}  // namespace engine

namespace parlor {

class LiveOpsFixture;
struct AttributionFixture;
class TransitionScreen;

// What the global services need from the world around them. Everything is optional: a run
// without a data directory keeps its files in memory, one without containers opens no screens.
struct GlobalServicesSetup {
    // The key-value store; null keeps the values in memory.
    std::shared_ptr<engine::IPreferences> preferences;
    // Where the analytics queues and the notification schedule go; none keeps them in memory.
    std::optional<std::filesystem::path> dataDirectory;
    // The catalogue the configs and asset references come from; it must outlive the services.
    const engine::AssetCatalog* catalog = nullptr;
    // Where stack screens and framework popups are placed.
    engine::RectTransform* windowContainer = nullptr;
    engine::RectTransform* popupContainer = nullptr;
    // The boot screen, its status line and its retry button.
    engine::GameObject* bootScreen = nullptr;
    engine::Text* bootStatus = nullptr;
    engine::Button* bootRetry = nullptr;
    // The curtain between game states.
    TransitionScreen* transitionScreen = nullptr;
    // What the in-process live-ops back end answers; none: the game's own daily events.
    std::shared_ptr<const LiveOpsFixture> liveOpsFixture;
    // What the in-process attribution SDK answers for this install; none: an organic install.
    std::shared_ptr<const AttributionFixture> attributionFixture;
};

// The game's one composition root: the global context of the boot scene is built from the list
// Compose returns, and so is every test fixture that stands for it (replacing an entry or two).
// A new global service is added to one of the layers below, in its place.
class GameCompositionRoot {
public:
    // The framework: crash reporter, analytics, storage, command service, game clock, timers,
    // configs, model containers, player settings, level files, remote configs, scene lifecycle.
    static void AddCoreServices(ServiceComposition& composition, const GlobalServicesSetup& setup);
    // What puts things on screen and makes them heard and felt: safe area (before the screen
    // stack), screen stack, template factory, asset references, popups, audio, global audio,
    // haptics, local notifications, booster confirmation, automation ids, device detection, the
    // render pipeline that frames are built through.
    static void AddPresentationServices(ServiceComposition& composition, const GlobalServicesSetup& setup);
    // The game's own: save migrations, the outside SDKs' stand-ins, the transition curtain, the
    // boot screen and the game states (last, since activating them starts the game); then the
    // game's registrations with the framework.
    static void AddGameServices(ServiceComposition& composition, const GlobalServicesSetup& setup);

    // The three layers in that order.
    static ServiceComposition Compose(const GlobalServicesSetup& setup);
};

}  // namespace parlor
