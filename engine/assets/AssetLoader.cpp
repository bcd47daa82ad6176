/*
 * Resolves catalogue addresses into template keys, sprite keys or new objects. Each coroutine
 * waits a frame before it looks at the catalogue, so the catalogue pointer must stay valid until
 * then. The entry's kind decides whether an address counts at all, and a template's address
 * doubles as its registry key.
 */
#include "engine/assets/AssetLoader.h"

#include <filesystem>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

namespace {

// A null catalogue, an unknown address and an entry of another kind all give nullptr, so a
// non-null result also tells the caller that `catalog` may be dereferenced.
const AssetEntry* FindOfKind(const AssetCatalog* catalog, const std::string& address, AssetKind kind) {
    if (!catalog) return nullptr;
    const AssetEntry* entry = catalog->Find(address);
    return entry && entry->kind == kind ? entry : nullptr;
}

std::optional<std::string> TemplateKeyOf(const AssetCatalog* catalog, const std::string& address) {
    if (!FindOfKind(catalog, address, AssetKind::Template)) return std::nullopt;
    if (!Engine::Current().Templates().Has(address))
        throw TemplateError("The catalogue names the template \"" + address + "\" but no builder is registered");
    return address;
}

}  // namespace

Task<std::optional<std::string>> AssetLoader::LoadTemplateAsync(const AssetCatalog* catalog, std::string address) {
    co_await NextFrame();
    co_return TemplateKeyOf(catalog, address);
}

Task<std::optional<std::string>> AssetLoader::LoadSpriteAsync(const AssetCatalog* catalog, std::string address,
                                                             SpriteLibrary* sprites) {
    co_await NextFrame();
    const AssetEntry* entry = FindOfKind(catalog, address, AssetKind::Sprite);
    if (!entry) co_return std::nullopt;
    if (!sprites) sprites = SpriteLibrary::CurrentForLoading();
    // "sprites/coin.png" gives the key "coin". Entries whose files share a stem share one key, and
    // whichever is in the library first serves both.
    std::string key = std::filesystem::path(entry->file).stem().string();
    if (!sprites || key.empty()) co_return std::nullopt;
    // Read here, once, so that drawing it never touches the disk; a catalogue without a root
    // names no files.
    if (!sprites->Has(key) && !catalog->Root().empty()) sprites->LoadFile(key, catalog->FilePath(*entry));
    // Asked again because this decides success whichever way the key was meant to arrive,
    // including when no load was attempted.
    if (!sprites->Has(key)) co_return std::nullopt;
    co_return key;
}

Task<GameObject*> AssetLoader::InstantiateAsync(const AssetCatalog* catalog, std::string address, Vector3 position,
                                                float rotation, GameObject* parent) {
    // Taken before the wait, since `parent` may be destroyed meanwhile; afterwards the raw pointer
    // is only compared with null, which tells "no parent asked for" from "parent died".
    Ref<GameObject> parentRef(parent);
    co_await NextFrame();
    std::optional<std::string> key = TemplateKeyOf(catalog, address);
    if (!key || (parent && !parentRef)) co_return nullptr;
    GameObject* instance = Engine::Current().Templates().Instantiate(*key, parentRef.Get());
    instance->GetTransform().SetPosition(position);
    instance->GetTransform().SetRotation(rotation);
    co_return instance;
}

}  // namespace engine
