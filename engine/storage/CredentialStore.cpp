/*
 * Reads a JSON object of string pairs into a map once, at construction, and from then on serves
 * lookups and edits from that map alone. An edit reaches the disk only through Save, which writes
 * the whole map again; _dirty records that an edit is waiting for it. A store without a file runs
 * the same code, except that Save just clears the flag.
 */
#include "engine/storage/CredentialStore.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/Utf8.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr int CredentialFormatVersion = 1;

// Reasons are generic on purpose: a parser message may quote the text around the fault.
std::string ParseCredentialEntries(const std::string& text, std::map<std::string, std::string>& entries) {
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) return "not valid JSON";
    if (!document.is_object()) return "not a JSON object";
    const auto version = document.find("version");
    // The type is checked before the value is taken, so 1 passes while "1" and 1.0 are refused.
    if (version == document.end() || !version->is_number_integer() || version->get<std::int64_t>() != CredentialFormatVersion) {
        return "missing or unsupported format version";
    }
    const auto list = document.find("entries");
    if (list == document.end() || !list->is_object()) return "no \"entries\" object";
    for (const auto& [key, value] : list->items()) {
        if (!value.is_string()) return "an entry is not a string";
        entries.emplace(key, value.get<std::string>());
    }
    return "";
}

}  // namespace

CredentialStore::CredentialStore(const std::filesystem::path& dataDir, StorageErrorReporter onError)
    : _file(std::in_place, dataDir / FileName, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write) {
    const auto result = _file->Load([this](const std::string& text) {
        // This may run twice, for the main file and then for its backup, so entries are gathered
        // locally and a document refused halfway leaves nothing in _entries.
        std::map<std::string, std::string> entries;
        std::string reason = ParseCredentialEntries(text, entries);
        if (reason.empty()) _entries = std::move(entries);
        return reason;
    });
    // An error can be set although entries were loaded, for instance when they came from the
    // backup.
    _lastLoadError = result.error;
    if (!_lastLoadError.empty() && onError) onError(LoadErrorCode, _lastLoadError);
}

std::optional<std::string> CredentialStore::Get(const std::string& key) const {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    return it->second;
}

void CredentialStore::Set(const std::string& key, const std::string& value) {
    // Both checks come before the map changes, because dump in Save throws on invalid UTF-8.
    if (!IsValidUtf8(key)) throw std::invalid_argument("Credential key is not valid UTF-8");
    if (!IsValidUtf8(value)) throw std::invalid_argument("Credential value for key '" + key + "' is not valid UTF-8");
    _entries.insert_or_assign(key, value);
    _dirty = true;
}

void CredentialStore::DeleteKey(const std::string& key) {
    if (_entries.erase(key) > 0) _dirty = true;
}

void CredentialStore::DeleteAll() {
    if (_entries.empty()) return;
    _entries.clear();
    _dirty = true;
}

void CredentialStore::Save() {
    if (!_file) {
        _dirty = false;
        return;
    }
    json list = json::object();
    for (const auto& [key, value] : _entries) list[key] = value;
    const json document = {{"version", CredentialFormatVersion}, {"entries", std::move(list)}};
    _file->Write(document.dump() + "\n");
    // Reached only when Write did not throw, so after a failed save the changes still count as
    // unsaved.
    _dirty = false;
}

}  // namespace engine
