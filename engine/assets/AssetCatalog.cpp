/*
 * Holds the asset entries read from JSON catalogue files or registered in code, and finds them by
 * address or label. Entries sit in a deque in the order they were added, and a map takes each
 * address to its index there, so both must grow together. Loading and registering apply the same
 * checks to an entry, and the reading methods rely on those checks when they build a path. The Try
 * variants report a miss as nullopt, where their counterparts throw.
 */
#include "engine/assets/AssetCatalog.h"

#include <stdexcept>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/TextFile.h"

namespace engine {

namespace {

using nlohmann::json;

// Scenes and templates may go without a file; they may still name one, which is then checked like
// the others.
bool NeedsFile(AssetKind kind) { return kind != AssetKind::Scene && kind != AssetKind::Template; }

// Why an entry cannot be registered, or "" when it can.
std::string Problem(const AssetEntry& entry) {
    if (entry.address.empty()) return "empty address";
    if (entry.file.empty() && NeedsFile(entry.kind)) {
        return fmt::format("a {} asset needs a file", AssetKindName(entry.kind));
    }
    // The empty root makes this a test of the path alone, so it works before a root is known.
    if (!entry.file.empty() && !AssetPaths::ResolveInside("", entry.file)) {
        return fmt::format("file '{}' is not a path inside the assets folder", entry.file);
    }
    return "";
}

// Stops at the first fault and describes it in `problem`, which stays empty on success. The entry
// comes back partly filled after a fault, so the caller must look at `problem` before using it.
AssetEntry ParseEntry(const json& item, std::string& problem) {
    AssetEntry entry;
    if (!item.is_object()) {
        problem = "not an object";
        return entry;
    }
    const auto address = item.find("address");
    if (address == item.end() || !address->is_string()) {
        problem = "no \"address\" string";
        return entry;
    }
    // Stored before the remaining fields are checked, so a later fault can be reported with the
    // address.
    entry.address = address->get<std::string>();
    const auto kind = item.find("kind");
    if (kind == item.end() || !kind->is_string()) {
        problem = "no \"kind\" string";
        return entry;
    }
    const auto parsed = ParseAssetKind(kind->get_ref<const std::string&>());
    if (!parsed) {
        problem = fmt::format("unknown kind '{}'", kind->get_ref<const std::string&>());
        return entry;
    }
    entry.kind = *parsed;
    // Labels and file are optional, but a wrong type is an error rather than being ignored.
    if (const auto labels = item.find("labels"); labels != item.end()) {
        if (!labels->is_array()) {
            problem = "\"labels\" is not an array";
            return entry;
        }
        for (const auto& label : *labels) {
            if (!label.is_string()) {
                problem = "a label is not a string";
                return entry;
            }
            entry.labels.push_back(label.get<std::string>());
        }
    }
    if (const auto file = item.find("file"); file != item.end()) {
        if (!file->is_string()) {
            problem = "\"file\" is not a string";
            return entry;
        }
        entry.file = file->get<std::string>();
    }
    problem = Problem(entry);
    return entry;
}

}  // namespace

// The root is set before loading, and the catalogue file itself is found beneath it.
AssetCatalog::AssetCatalog(std::filesystem::path assetsRoot) : _root(std::move(assetsRoot)) {
    LoadFromFile(_root / CatalogPath);
}

void AssetCatalog::LoadFromFile(const std::filesystem::path& catalogFile) {
    const std::string name = catalogFile.string();
    std::string reason;
    const auto text = TextFile::TryRead(catalogFile, &reason);
    if (!text) throw AssetError(fmt::format("Cannot read asset catalogue '{}': {}", name, reason));

    json document;
    try {
        document = json::parse(*text);
    } catch (const json::exception& e) {  // a syntax error, or a number out of range ("1e400")
        throw AssetError(fmt::format("Asset catalogue '{}' is not valid JSON: {}", name, e.what()));
    }
    // A document that is not an object gets end() here and is refused by the next test before the
    // iterator is used.
    const auto list = document.is_object() ? document.find("entries") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        throw AssetError(fmt::format("Asset catalogue '{}' has no \"entries\" array", name));
    }

    // Entries collect here until the whole file has passed; a fault in the last one then leaves
    // the catalogue as it was.
    std::vector<AssetEntry> parsed;
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string problem;
        AssetEntry entry = ParseEntry((*list)[i], problem);
        // Two lookups are needed: `_byAddress` knows the entries already in the catalogue, while
        // `seen` catches repeats within this file, which are not in the map yet.
        if (problem.empty() && (_byAddress.contains(entry.address) || !seen.insert(entry.address).second)) {
            problem = "the address is already in the catalogue";
        }
        if (!problem.empty()) {
            const std::string which = entry.address.empty() ? "" : fmt::format(" ('{}')", entry.address);
            // The index counts from 0, so the third entry is reported as entry 2, followed by its
            // address if it has one.
            throw AssetError(fmt::format("Asset catalogue '{}', entry {}{}: {}", name, i, which, problem));
        }
        parsed.push_back(std::move(entry));
    }
    for (auto& entry : parsed) {
        // The size before the push is the index the entry is about to get, and the address must be
        // copied before the entry is moved away.
        _byAddress.emplace(entry.address, _entries.size());
        _entries.push_back(std::move(entry));
    }
    // Recorded last, so a file that failed to load is not listed in later messages.
    _sources.push_back(catalogFile);
}

// A bad entry here is the calling code's mistake, hence std::invalid_argument instead of the
// AssetError used for files. Nothing is stored when it throws.
void AssetCatalog::Register(AssetEntry entry) {
    std::string problem = Problem(entry);
    if (problem.empty() && _byAddress.contains(entry.address)) problem = "the address is already in the catalogue";
    if (!problem.empty()) throw std::invalid_argument(fmt::format("Cannot register asset '{}': {}", entry.address, problem));
    _byAddress.emplace(entry.address, _entries.size());
    _entries.push_back(std::move(entry));
}

const AssetEntry* AssetCatalog::Find(std::string_view address) const {
    const auto it = _byAddress.find(std::string(address));
    // Adding at the end of a deque does not move its elements, so this pointer survives later
    // loads and registrations.
    return it == _byAddress.end() ? nullptr : &_entries[it->second];
}

const AssetEntry& AssetCatalog::Get(std::string_view address) const {
    const AssetEntry* entry = Find(address);
    if (!entry) throw AssetError(fmt::format("Unknown asset address '{}' in {}", address, Describe()));
    return *entry;
}

std::optional<std::vector<std::string>> AssetCatalog::TryAddressesWithLabel(std::string_view label) const {
    std::vector<std::string> addresses;
    for (const auto& entry : _entries) {
        if (entry.HasLabel(label)) addresses.push_back(entry.address);
    }
    // An unused label gives nullopt, never an empty list, which is how AddressesWithLabel knows to
    // throw.
    if (addresses.empty()) return std::nullopt;
    return addresses;
}

std::vector<std::string> AssetCatalog::AddressesWithLabel(std::string_view label) const {
    auto addresses = TryAddressesWithLabel(label);
    if (!addresses) throw AssetError(fmt::format("No asset has the label '{}' in {}", label, Describe()));
    return std::move(*addresses);
}

std::filesystem::path AssetCatalog::FilePath(const AssetEntry& entry) const {
    // An entry without a file gives an empty path. The dereference relies on the file having
    // passed the check in Problem, so pass entries that came from this catalogue.
    return entry.file.empty() ? std::filesystem::path() : *AssetPaths::ResolveInside(_root, entry.file);
}

std::string AssetCatalog::ReadText(std::string_view address) const {
    const AssetEntry& entry = Get(address);
    if (entry.file.empty()) {
        throw AssetError(fmt::format("Asset '{}' ({}) has no file to read", address, AssetKindName(entry.kind)));
    }
    const auto path = FilePath(entry);
    std::string reason;
    auto text = TextFile::TryRead(path, &reason);
    if (!text) throw AssetError(fmt::format("Cannot read asset '{}' from '{}': {}", address, path.string(), reason));
    return std::move(*text);
}

std::optional<std::string> AssetCatalog::TryReadText(std::string_view address) const {
    const AssetEntry* entry = Find(address);
    // An unknown address and an entry without a file look the same to the caller; use ReadText
    // when the reason matters.
    if (!entry || entry->file.empty()) return std::nullopt;
    return TextFile::TryRead(FilePath(*entry));
}

// Joins the sources in load order, as in asset catalogue 'a.json' + 'b.json', and falls back to a
// general phrase when entries came only from code.
std::string AssetCatalog::Describe() const {
    if (_sources.empty()) return "the asset catalogue";
    std::string text = "asset catalogue '" + _sources.front().string() + "'";
    for (std::size_t i = 1; i < _sources.size(); ++i) text += " + '" + _sources[i].string() + "'";
    return text;
}

}  // namespace engine
