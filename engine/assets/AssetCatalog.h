#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetEntry.h"

namespace engine {

// The asset catalogue: what each address names, its labels, kind and file. Read from
// <assets>/Catalog/catalog.json:
//   {"entries":[{"address":"...","labels":["configs"],"kind":"config","file":"Configs/Lives.json"}]}
// Files are relative to the assets root. Scenes and templates built in code are registered
// without a file. Entries keep their catalogue order; errors throw AssetError naming the
// address, label or file.
class AssetCatalog {
public:
    static constexpr const char* CatalogPath = "Catalog/catalog.json";

    AssetCatalog() = default;  // empty, no root: entries registered in code only
    // Reads <assetsRoot>/Catalog/catalog.json.
    explicit AssetCatalog(std::filesystem::path assetsRoot);

    // Adds the entries of a catalogue file (files relative to Root()); all or nothing.
    void LoadFromFile(const std::filesystem::path& catalogFile);
    // Adds one entry; std::invalid_argument for an empty or taken address or an unsafe file path.
    void Register(AssetEntry entry);

    const std::filesystem::path& Root() const { return _root; }
    const std::vector<std::filesystem::path>& Sources() const { return _sources; }
    std::size_t Size() const { return _entries.size(); }

    // Pointers stay valid while the catalogue lives.
    const AssetEntry* Find(std::string_view address) const;
    const AssetEntry& Get(std::string_view address) const;

    // Addresses carrying `label`, in catalogue order; throws when no entry carries it.
    std::vector<std::string> AddressesWithLabel(std::string_view label) const;
    std::optional<std::vector<std::string>> TryAddressesWithLabel(std::string_view label) const;

    std::filesystem::path FilePath(const AssetEntry& entry) const;
    // The whole text of the entry's file.
    std::string ReadText(std::string_view address) const;
    std::optional<std::string> TryReadText(std::string_view address) const;

private:
    std::string Describe() const;  // the catalogue's files, for messages

    std::filesystem::path _root;
    std::vector<std::filesystem::path> _sources;
    std::deque<AssetEntry> _entries;
    std::unordered_map<std::string, std::size_t> _byAddress;
};

}  // namespace engine
