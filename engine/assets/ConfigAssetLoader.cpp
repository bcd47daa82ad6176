/*
 * Loads the JSON configs under one label and hands each to the reader registered for its type.
 * Readers must be registered before the load, since a type without one is an error for that file.
 * Every file passes the same checks in turn: readable, valid JSON, an object, a valid id, a known
 * type, an unused id. The first check that fails adds one error and moves on to the next file.
 */
#include "engine/assets/ConfigAssetLoader.h"

#include <cctype>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetError.h"

namespace engine {

namespace {

using nlohmann::json;

std::string LowerCase(std::string text) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char above
    // 127 can have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

ConfigAssetLoader::ConfigAssetLoader(const AssetCatalog& catalog) : _catalog(catalog) {}

void ConfigAssetLoader::RegisterReader(std::string type, Reader reader) {
    // Refused here so that a missing function shows up at registration and not later as a failure
    // of some config file.
    if (!reader) throw std::invalid_argument("Config reader for '" + type + "' is empty");
    // Checked explicitly because emplace would silently keep the first reader.
    if (_readers.contains(type)) throw std::invalid_argument("Config type '" + type + "' already has a reader");
    _readers.emplace(std::move(type), std::move(reader));
}

bool ConfigAssetLoader::HasReader(std::string_view type) const { return _readers.contains(std::string(type)); }

bool ConfigAssetLoader::IsValidId(std::string_view id) {
    if (id.size() != 32) return false;
    bool allZero = true;
    for (char c : id) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        if (c != '0') allZero = false;
    }
    return !allZero;  // the all-zero id means "no config"
}

ConfigAssetLoader::Report ConfigAssetLoader::LoadByLabel(std::string_view label) const {
    Report report;
    // Lives for one call, so duplicate ids are noticed among the files of one label load, not
    // across separate loads.
    std::unordered_map<std::string, std::string> fileById;  // lower-case id -> file that took it

    for (const auto& address : _catalog.AddressesWithLabel(label)) {
        const AssetEntry& entry = _catalog.Get(address);
        if (entry.kind != AssetKind::Config) continue;
        const std::string& file = entry.file;
        // Builds the message with the file in front, as FileError promises; each caller must still
        // `continue` or leave the iteration itself.
        auto fail = [&](const std::string& what) { report.errors.push_back({file, file + ": " + what}); };

        const auto text = _catalog.TryReadText(address);
        if (!text) {
            fail(fmt::format("cannot read '{}'", _catalog.FilePath(entry).string()));
            continue;
        }
        json config;
        try {
            config = json::parse(*text);
        } catch (const json::exception& e) {  // a syntax error, or a number out of range ("1e400")
            fail(std::string("malformed JSON: ") + e.what());
            continue;
        }
        if (!config.is_object()) {
            fail("a config must be a JSON object");
            continue;
        }
        const auto id = config.find("$id");
        if (id == config.end() || !id->is_string()) {
            fail("missing \"$id\"");
            continue;
        }
        if (!IsValidId(id->get_ref<const std::string&>())) {
            fail(fmt::format("invalid \"$id\" '{}' (32 hex digits, not all zero)", id->get_ref<const std::string&>()));
            continue;
        }
        const auto type = config.find("$type");
        if (type == config.end() || !type->is_string()) {
            fail("missing \"$type\"");
            continue;
        }
        const auto reader = _readers.find(type->get<std::string>());
        if (reader == _readers.end()) {
            fail(fmt::format("unknown \"$type\" '{}'", type->get_ref<const std::string&>()));
            continue;
        }
        // The id is claimed before the reader runs, so a duplicate never reaches a reader.
        // Lower-casing makes ids that differ only in letter case collide. With files a and b
        // sharing an id, a loads and b is reported as a duplicate of a.
        const auto [taken, fresh] = fileById.try_emplace(LowerCase(id->get<std::string>()), file);
        if (!fresh) {
            fail(fmt::format("\"$id\" {} is already used by {}", id->get_ref<const std::string&>(), taken->second));
            continue;
        }
        try {
            reader->second(config, file);
            ++report.loaded;
        } catch (const std::exception& e) {
            // Gives the id back, since this file did not load: a later file with the same id then
            // gets its turn instead of being called a duplicate.
            fileById.erase(taken);
            fail(fmt::format("{} reader failed: {}", reader->first, e.what()));
        } catch (...) {
            // A reader may throw something not derived from std::exception; it has no message to
            // quote, but it must not stop the remaining files.
            fileById.erase(taken);
            fail(fmt::format("{} reader failed", reader->first));
        }
    }
    return report;
}

}  // namespace engine
