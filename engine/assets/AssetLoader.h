#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace engine {

class AssetCatalog;
class GameObject;
class SpriteLibrary;

// Loads what the asset catalogue names, by address, asynchronously: each load completes at the
// next frame's task phase. A template entry is built by the engine's template registry under its
// address; a sprite entry names the sprite keyed by its file's stem: a procedural sprite of that
// key, else the entry's PNG, read into the library by its first load and kept there. An address
// the catalogue lacks, or one of another kind, yields nothing; a template entry without a
// registered builder fails with TemplateError.
class AssetLoader {
public:
    AssetLoader() = delete;

    // The template key to instantiate.
    static Task<std::optional<std::string>> LoadTemplateAsync(const AssetCatalog* catalog, std::string address);
    // The sprite key; nothing when the sprite library (the current one when null) lacks it and
    // the entry's file cannot be read into it.
    static Task<std::optional<std::string>> LoadSpriteAsync(const AssetCatalog* catalog, std::string address,
                                                           SpriteLibrary* sprites = nullptr);
    // A new instance at the world position and rotation under `parent` (the active scene's root
    // without one); null when there is no such template or the parent died during the load.
    static Task<GameObject*> InstantiateAsync(const AssetCatalog* catalog, std::string address, Vector3 position,
                                              float rotation, GameObject* parent);
};

}  // namespace engine
